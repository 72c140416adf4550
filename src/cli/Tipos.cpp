#include "cli/Tipos.h"

#include "filekinds/Contabil.h"
#include "filekinds/Orcamento.h"
#include "generation/TabelaExecucao.h"

#include <QHash>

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

// The line width of every kind built so far, from the kinds' own definitions.
QHash<QString, int> larguras()
{
    QHash<QString, int> l;
    for (const auto& lista : {layoutsOrcamento(), layoutsContabil()})
        for (const LayoutArquivo& k : lista)
            l.insert(k.tipo, k.largura);
    return l;
}

} // namespace

QStringList linhasTipos()
{
    const QHash<QString, int> largura = larguras();
    QStringList r;
    const QString formato = QStringLiteral("%1 %2 %3 %4");
    r << formato.arg(QStringLiteral("TIPO"), -32).arg(QStringLiteral("GRUPO"), -22).arg(QStringLiteral("EXERCÍCIOS"), -15)
             .arg(QStringLiteral("LARGURA"));
    for (const PosicaoExecucao& p : tabelaExecucao()) {
        const QString kind = p.kind();
        const QString l = largura.contains(kind) ? QString::number(largura.value(kind)) : QStringLiteral("desconhecida");
        r << formato.arg(kind, -32).arg(definicaoGrupo(p.grupo).caption, -22).arg(exercicios(p.condicao), -15).arg(l);
    }
    return r;
}
