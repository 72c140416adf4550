#pragma once
// "zomir verificar PASTA": checks a folder of remittance files before the upload and prints one
// line per problem and a summary.

#include <QStringList>
#include <QTextStream>

extern const char* const kAjudaVerificar;

// Returns the exit status: 0 no problem (warnings alone included), 1 problems found, 2 refused.
int comandoVerificar(const QStringList& args, QTextStream& out, QTextStream& err);
