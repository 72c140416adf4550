#pragma once
// The rules a written line of a remittance file must satisfy, field by field. Each rule reads a
// field by its role (CampoLayout::papelLido), never by its name:
//   - the characters a field can hold: no control character (0x00 to 0x1F, 0x7F; a tab is
//     allowed in text), and in a code none of what the numeric kind removes (a space, ".", "/",
//     "-", "x"); letters are kept by that kind, so they are allowed;
//   - the shapes of dates (AAAAMMDD or zeros), amounts (sign or digit, digits, point, two
//     decimals), flags ("S" or "N"), fiscal years (AAAA) and competences (AAAAMM);
//   - the check digits of a CPF or a CNPJ, the kind of document read from the record's own
//     type field ("1" CPF, "2" CNPJ, anything else: no document to check);
//   - the competence: a fiscal year, a competence or a date of the month against the one the
//     folder is for.
// The folder check applies them to every line it reads.

#include "generation/Layout.h"

#include <QString>
#include <QStringView>

namespace regras {

// The column (0-based) of the first control character of a field, or -1. A tab is allowed in
// a text field.
qsizetype controle(QStringView valor, bool texto);

// What is wrong with a field's text, or an empty text when nothing is. `tipoPessoa` is the text
// of the record's TipoPessoa field, for a CpfOuCnpj field; without one (a layout that has no
// type field) the field may hold either a CPF or a CNPJ.
QString problemaCampo(const CampoLayout& campo, QStringView valor, const QStringView* tipoPessoa = nullptr);

// The competence a field carries: the fiscal year "AAAA" of an Exercicio field, the "AAAAMM" of
// a Competencia field or of a DataDoMes field (its year and month); empty for any other field,
// for a value of the wrong shape and for a date of zeros.
QString competenciaDoCampo(PapelCampo papel, QStringView valor);

// The competence rule: what is wrong with a field's competence (competenciaDoCampo) against the
// folder's ("AAAAMM", or "AAAA" when only the fiscal year is known); empty when it agrees.
QString problemaCompetencia(PapelCampo papel, const QString& doCampo, const QString& daPasta);

}   // namespace regras
