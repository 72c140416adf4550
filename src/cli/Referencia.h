#pragma once
// "zomir receitas" and "zomir entidades": the reference data of the revenue settings and of
// the entities windows, without a display. The same data modules as the windows, so the same
// rules, messages and all-or-nothing save; nothing is stored without --gravar.

#include <QStringList>
#include <QTextStream>

// Exit statuses as "zomir gerar": 0 done, 2 refused (arguments, installation, files), 3 the
// save failed (nothing stored).
int comandoReceitas(const QStringList& args, QTextStream& out, QTextStream& err);
int comandoEntidades(const QStringList& args, QTextStream& out, QTextStream& err);

extern const char* const kAjudaReceitas;
extern const char* const kAjudaEntidades;
