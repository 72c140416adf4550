#pragma once
// "zomir gerar --entidade todas": the month of every entity of the installation, each into its
// own subfolder of the output folder, side by side where the machine has the cores.

#include "cli/Gerar.h"
#include "comum/Funcoes.h"   // pastaDaEntidade

#include <QString>
#include <QTextStream>

// Runs `pedido` (its entity ignored) for every entity of the installation of the configuration
// folder: each entity in its own subfolder of `pedido.pasta` (created when missing) with its own
// log, on its own connections, at most `simultaneas` at a time (0: one per core). Prints each
// entity's report in the order of the entity list, then one summary line per entity and the
// total time. Returns the worst exit status of them.
int gerarTodasComInstalacao(const QString& pastaConfig, PedidoGeracao pedido, QTextStream& out, QTextStream& err,
                            int simultaneas = 0);
