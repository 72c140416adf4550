#pragma once
// Opens the suite's installation named by a configuration folder (the folder of TAVO.INI)
// as the desktop program does, and runs a command (a generation) on it.

#include "cli/Gerar.h"

#include <QString>
#include <QTextStream>
#include <functional>
#include <optional>

class TDM;

// Opens the installation of the configuration folder (TAVO.INI there, the yearly database
// connected, the database side's messages on `err`) and runs `trabalho` on it; returns its exit
// status, or SaidaRecusada when the installation cannot be opened.
// The configuration folder of a command: --config when given, else the ZOMIR_CONFIG
// environment variable, else the program's folder.
QString pastaConfiguracao(const std::optional<QString>& opcaoConfig);

int comInstalacao(const QString& pastaConfig, QTextStream& err, const std::function<int(TDM&)>& trabalho);

// Opens what a run needs besides the yearly database (the chart-of-accounts database, the
// court's auxiliary file) and sets the request's table-definition folder; returns the exit
// status when the run cannot go on (the reason written on `err`).
std::optional<int> prepararGeracao(TDM& tdm, PedidoGeracao& pedido, QTextStream& err);

int gerarComInstalacao(const QString& pastaConfig, PedidoGeracao pedido, QTextStream& out, QTextStream& err);
