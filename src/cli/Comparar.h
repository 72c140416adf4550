#pragma once
// "zomir comparar A B": compares two folders of remittance files record by record (the version
// sent and the new one) and prints what was added, removed and changed, kind by kind.

#include <QStringList>
#include <QTextStream>

extern const char* const kAjudaComparar;

// Returns the exit status: 0 the same records, 1 the folders differ, 2 refused.
int comandoComparar(const QStringList& args, QTextStream& out, QTextStream& err);
