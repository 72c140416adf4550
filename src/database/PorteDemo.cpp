#include "database/PorteDemo.h"

const std::vector<MetaPorte>& metasPorte()
{
    // Volumes of one month of a town of 70,000 people and of a state capital (public figures of
    // Brazilian municipalities). Bidding processes and contracts of the town: a fifth of the
    // capital's, as its ledger; so are the ledger lines on accounts with a detail (a seventh of
    // the ledger), which the detailed movement script adds to the ledger.
    // The execution: the commitments decide the lots of the execution script; invoices,
    // liquidations and payments are each completed by a script of its own, in that order (the
    // invoices' script adds liquidations and payments, the liquidations' script payments).
    static const std::vector<MetaPorte> t = {
        {"25_", "lançamentos contábeis", "CONDIA_TCE", "DATAE", nullptr, 70000, 350000},
        {"27_", "lançamentos em contas com detalhamento", "CONDIA_TCE", "DATAE", "BALCO STARTING WITH '89'", 10000,
         50000},
        {"35_", "empenhos", "DESPES", "DATAE", nullptr, 1400, 5000},
        {"36_", "notas fiscais", "NOTA", "DTLAN", nullptr, 800, 5000},
        {"37_", "liquidações", "DESLIQ", "DATAE", nullptr, 2000, 10000},
        {"38_", "pagamentos", "ORDPAG", "DTPAG", nullptr, 2000, 12000},
        {"45_", "processos licitatórios", "CADLIC", "DATAE", nullptr, 30, 150},
        {"46_", "processos licitatórios", "CADLIC", "DATAE", nullptr, 30, 150},
        {"47_", "contratos", "CONTRATOS", "DTASSI", nullptr, 30, 150},
    };
    return t;
}

const std::vector<Porte>& portes()
{
    static const std::vector<Porte> t = {{QStringLiteral("cidade"), 200}, {QStringLiteral("capital"), 1000}};
    return t;
}

const Porte* porte(const QString& nome)
{
    for (const Porte& p : portes())
        if (p.nome == nome)
            return &p;
    return nullptr;
}

int alvoPorte(const MetaPorte& m, const QString& porte)
{
    return porte == QLatin1String("capital") ? m.capital : m.cidade;
}

bool mesmaQuantidade(const MetaPorte& a, const MetaPorte& b)
{
    return qstrcmp(a.tabela, b.tabela) == 0 && qstrcmp(a.colunaData, b.colunaData) == 0 &&
           qstrcmp(a.filtro, b.filtro) == 0;
}

bool soNoPorte(const QString& nomeScript)
{
    return nomeScript.contains(QLatin1String("_porte"), Qt::CaseInsensitive);
}
