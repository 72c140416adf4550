#pragma once
// Tax numbers (CNPJ and CPF) as identifiers: a CNPJ registered since July 2026 may carry
// upper-case letters in its first twelve positions, so a document is never read as a number.

#include <QString>
#include <QStringView>

// The identifier of a tax number as typed in the suite: the punctuation (" ", ".", "/", "-",
// "_") dropped and the letters a to z turned into A to Z; every other character kept.
QString documentoLimpo(const QString& documento);

// Whether a CNPJ has the form of the court's numbering: twelve upper-case letters (A to Z) or
// digits, then two numeric check digits (the check digits themselves are not checked here).
bool cnpjBemFormado(QStringView cnpj);

// The fixed-width field of a tax number: the identifier (documentoLimpo) cut to `tamanho`
// characters and right-aligned with zeros on the left. A numeric CNPJ or CPF gives the
// field the numeric kind "N" gives it; letters, among them "X", are kept.
QString RetDocumento(const QString& documento, int tamanho);
