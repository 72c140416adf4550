#include "cli/Tipos.h"

#include "filekinds/Geradores.h"
#include "generation/TabelaExecucao.h"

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
        const QString l = k ? QString::number(k->largura()) : QStringLiteral("desconhecida");
        // a vetoed kind is never generated, whatever the year
        const QString anos = p.vetado ? QStringLiteral("vetado") : p.exercicios.texto();
        r << formato.arg(kind, -32).arg(definicaoGrupo(p.grupo).caption, -22).arg(anos, -15).arg(l);
    }
    return r;
}
