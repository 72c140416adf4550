#include "database/PorteDemo.h"

const std::vector<MetaPorte>& metasPorte()
{
    // Volumes of one month of a town of 70,000 people and of a state capital (public figures of
    // Brazilian municipalities). Bidding processes and contracts of the town: a fifth of the
    // capital's, as its ledger.
    static const std::vector<MetaPorte> t = {
        {"25_", "lançamentos contábeis", "CONDIA_TCE", "DATAE", 70000, 350000},
        {"35_", "empenhos", "DESPES", "DATAE", 1400, 5000},
        {"35_", "liquidações", "DESLIQ", "DATAE", 2000, 10000},
        {"35_", "pagamentos", "ORDPAG", "DTPAG", 2000, 12000},
        {"35_", "notas fiscais", "NOTA", "DTLAN", 800, 5000},
        {"45_", "processos licitatórios", "CADLIC", "DATAE", 30, 150},
        {"45_", "contratos", "CONTRATOS", "DTASSI", 30, 150},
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
