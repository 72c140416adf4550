#include "filekinds/Geradores.h"

#include "filekinds/Adesao.h"
#include "filekinds/Contabil.h"
#include "filekinds/ContabilDetalhe.h"
#include "filekinds/Contratos.h"
#include "filekinds/Dispensa.h"
#include "filekinds/Execucao.h"
#include "filekinds/Licitacao.h"
#include "filekinds/Obras.h"
#include "filekinds/Orcamento.h"
#include "filekinds/Transferencias.h"

#include <algorithm>

const std::vector<const Kinds*>& tabelasKinds()
{
    static const std::vector<const Kinds*> t = {
        &kindsOrcamento(), &kindsContabil(),        &kindsContratos(), &kindsLicitacao(), &kindsDispensa(),
        &kindsAdesao(),    &kindsContabilDetalhe(), &kindsExecucao(),  &kindsObras(),     &kindsTransferencias(),
    };
    return t;
}

std::vector<const Kind*> todosKinds()
{
    std::vector<const Kind*> r;
    for (const Kinds* t : tabelasKinds())
        for (const Kind& k : *t)
            r.push_back(&k);
    return r;
}

const Kind* kindPorNome(const QString& nome)
{
    for (const Kind* k : todosKinds())
        if (k->nome == nome)
            return k;
    return nullptr;
}

const TabelaExecucao& tabelaExecucao()
{
    static const TabelaExecucao t = [] {
        TabelaExecucao r;
        for (const Kind* k : todosKinds())
            r.push_back({k->ordem, k->arquivo(), k->grupo, k->exercicios, k->lista, k->vetado});
        // in run order; of two kinds of one position, the one of the later fiscal years first
        std::stable_sort(r.begin(), r.end(), [](const PosicaoExecucao& a, const PosicaoExecucao& b) {
            // Two kinds at one position, say 12, with fiscal years from 2014 and from 2019 come
            // out with the 2019 kind first; equal positions and equal years keep table order
            // because the sort is stable.
            return a.ordem != b.ordem ? a.ordem < b.ordem : a.exercicios.desde > b.exercicios.desde;
        });
        return r;
    }();
    return t;
}

const QHash<QString, Gerador>& geradores()
{
    static const QHash<QString, Gerador> tabela = [] {
        QHash<QString, Gerador> g;
        // A name that appears twice keeps the generator of the later kind, because QHash::insert
        // replaces the value already stored under that key.
        for (const Kind* k : todosKinds())
            g.insert(k->nome, [k](GeracaoKind& ger) { k->executar(ger); });
        return g;
    }();
    return tabela;
}

const QStringList& kindsNaoConstruidos()
{
    static const QStringList l = {};   // every kind of the run table is built
    return l;
}
