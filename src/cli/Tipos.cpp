#include "cli/Tipos.h"

#include "filekinds/Geradores.h"
#include "generation/TabelaExecucao.h"

namespace {

QString exercicios(Condicao c)
{
    switch (c) {
    case Condicao::Sempre: return QStringLiteral("todos");
    case Condicao::Ate2015: return QStringLiteral("até 2015");
    case Condicao::Desde2016: return QStringLiteral("2016 em diante");
    case Condicao::Desde2019: return QStringLiteral("2019 em diante");
    case Condicao::Apenas2014: return QStringLiteral("só 2014");
    }
    return {};
}

}   // namespace

QStringList linhasTipos()
{
    QStringList r;
    const QString formato = QStringLiteral("%1 %2 %3 %4");
    r << formato.arg(QStringLiteral("TIPO"), -32)
             .arg(QStringLiteral("GRUPO"), -22)
             .arg(QStringLiteral("EXERCÍCIOS"), -15)
             .arg(QStringLiteral("LARGURA"));
    for (const PosicaoExecucao& p : tabelaExecucao()) {
        const QString kind = p.kind();
        // the width from the kind's definition; a kind not built yet has none
        const Kind* k = kindPorNome(kind);
        const QString l = k ? QString::number(k->largura) : QStringLiteral("desconhecida");
        // a vetoed kind is never generated, whatever the year
        const QString anos = kindVetado(kind) ? QStringLiteral("vetado") : exercicios(p.condicao);
        r << formato.arg(kind, -32).arg(definicaoGrupo(p.grupo).caption, -22).arg(anos, -15).arg(l);
    }
    return r;
}
