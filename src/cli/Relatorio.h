#pragma once
// "zomir relatorio PASTA|ARQUIVO_LOG --pdf ARQUIVO": the printed report of any run's validation
// log as a PDF file, the same pages the window prints, without a display.

#include <QStringList>
#include <QTextStream>

extern const char* const kAjudaRelatorio;

// Returns the exit status: 0 written, 2 refused (no log, unreadable log, bad arguments),
// 3 the PDF could not be written.
int comandoRelatorio(const QStringList& args, QTextStream& out, QTextStream& err);
