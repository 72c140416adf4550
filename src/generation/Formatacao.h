#pragma once
// The field formatter: one value text becomes one fixed-width field of a remittance line.

#include <QString>

// Formats `Campo` as a field of kind `Tipo` ("N", "I", "S", "C", "D", "V", "V5", "NDIR"; any
// other kind returns the text as it is) and width `Tamanho`. Throws ErroConversao for a date
// or an amount it cannot read. An amount wider than its field is cut as the rule says and,
// when `naoCabe` is given, reported there (true) so the caller can log it: the court would
// read another amount.
QString Ret(const QString& Tipo, const QString& Campo, int Tamanho, bool* naoCabe = nullptr);
