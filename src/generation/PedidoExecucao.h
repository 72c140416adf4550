#pragma once
// What a generation run is asked to do: one entity, one reference month of one fiscal year,
// one output folder and the kinds to produce. The front ends build it (the window from its
// controls, the command line from its arguments); the engine never reads a screen.

#include "generation/TabelaExecucao.h"

#include <QList>
#include <QString>
#include <QStringList>

struct PedidoExecucao {
    QString entidade;       // entity code, digits ("5"); empty: no entity chosen
    QString entidadeNome;   // the entity as the lists show it ("5 - CAMARA MUNICIPAL"), for the log
    int mes = 0;            // reference month, 1..12
    QString exercicio;      // fiscal year as the installation holds it (MEXER); four digits to run
    QString pasta;          // output folder
    QList<Grupo> grupos;    // the groups ticked
    QStringList arquivos;   // the kinds to produce, by name ("EMPENHO"); only those of ticked groups run

    // The reference month as the queries write it: "'05'".
    QString mesLiteral() const { return QStringLiteral("'%1'").arg(mes, 2, 10, QLatin1Char('0')); }
};
