#include "filekinds/Geradores.h"

#include "filekinds/Contabil.h"
#include "filekinds/Execucao.h"
#include "filekinds/Orcamento.h"

const std::vector<const Kinds*>& tabelasKinds()
{
    static const std::vector<const Kinds*> t = {
        &kindsOrcamento(),
        &kindsContabil(),
        &kindsExecucao(),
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

const QHash<QString, Gerador>& geradores()
{
    static const QHash<QString, Gerador> tabela = [] {
        QHash<QString, Gerador> g;
        for (const Kind* k : todosKinds())
            g.insert(k->nome, [k](TdmGerar& dm) { k->gerar(dm, *k); });
        return g;
    }();
    return tabela;
}

const QStringList& kindsNaoConstruidos()
{
    static const QStringList l = {
        // accounting
        QStringLiteral("MOVCONDETALHE"),
        // works and voluntary transfers
        QStringLiteral("OBRA"), QStringLiteral("OBRAMEDICAO"), QStringLiteral("OBRALOCALIZACAO"),
        QStringLiteral("TRANSFERENCIAVOLUNTARIA"), QStringLiteral("CONVENENTETV"), QStringLiteral("CERTIDAOTV"),
        QStringLiteral("TRANSFERENCIAVOLUNTARIAEMPENHO"),
        // contracts, bidding, waivers, adhesions
        QStringLiteral("CONTRATO"), QStringLiteral("CONTRATOEMPENHO"), QStringLiteral("PUBLICACAO"),
        QStringLiteral("LICITACAO"), QStringLiteral("ITEMLICITACAO"), QStringLiteral("LICITACAOHISTORICO"),
        QStringLiteral("COTACAO"), QStringLiteral("PARTICIPANTELICITACAO"), QStringLiteral("CERTIDAOLICITACAO"),
        QStringLiteral("LICITACAOEMPENHO"), QStringLiteral("LICITACAODISPENSA"), QStringLiteral("ITEMLICITACAODISPENSA"),
        QStringLiteral("CERTIDAODISPENSA"), QStringLiteral("DISPENSAEMPENHO"), QStringLiteral("ITEMADESAOATA"),
        QStringLiteral("ADESAOATALICITACAO"), QStringLiteral("ADESAOATAEMPENHO"),
    };
    return l;
}
