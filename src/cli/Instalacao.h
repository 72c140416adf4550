#pragma once
// Opens the suite's installation named by a configuration folder (the folder of TAVO.INI)
// as the desktop program does, and runs a generation on it.

#include "cli/Gerar.h"

#include <QString>
#include <QTextStream>

int gerarComInstalacao(const QString& pastaConfig, PedidoGeracao pedido, QTextStream& out, QTextStream& err);
