#pragma once
// Tax numbers (CNPJ and CPF) as identifiers: a CNPJ registered since July 2026 may carry
// upper-case letters in its first twelve positions, so a document is never read as a number.

#include <QString>
#include <QStringView>

// The identifier of a tax number as typed in the suite: the punctuation (" ", ".", "/", "-",
// "_") dropped and the letters a to z turned into A to Z; every other character kept.
QString documentoLimpo(const QString& documento);

// What keeps a document from being written whole in a field of `tamanho` characters: its
// identifier (documentoLimpo) holds a character that is no digit and no letter A to Z (an en
// dash, "*", a line break, an accented letter), or is longer than the field. The writer and every
// check read the document through documentoLimpo, so a document without a fault is written
// exactly as it was checked.
enum class FalhaDocumento { Nenhuma, Caractere, Tamanho };
FalhaDocumento falhaDocumento(const QString& documento, int tamanho);

// The log entry of a document with a fault (falhaDocumento): the problem, naming the document
// and the field, and where in the suite to fix it (`onde`: "NO CADASTRO DE FORNECEDORES", ...).
QString descricaoFalhaDocumento(FalhaDocumento falha, const QString& documento, const QString& campo, int tamanho);
QString resolverFalhaDocumento(const QString& documento, const QString& onde);

// Whether a CNPJ has the form of the court's numbering: twelve upper-case letters (A to Z) or
// digits, then two numeric check digits (the check digits themselves are not checked here).
bool cnpjBemFormado(QStringView cnpj);

// The fixed-width field of a tax number: the identifier (documentoLimpo) cut to `tamanho`
// characters and right-aligned with zeros on the left. A numeric CNPJ or CPF gives the
// field the numeric kind "N" gives it; letters, among them "X", are kept.
QString RetDocumento(const QString& documento, int tamanho);
