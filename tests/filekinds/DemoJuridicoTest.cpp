// The demonstration data of the legal-acts kinds (contracts, bidding, waivers, adhesions):
// loaded with two lots, the town hall's March gives clean lines of every kind, and the health
// fund's March fires every data check of these kinds.

#include "AmbienteKinds.h"
#include "TabelasTribunal.h"

#include "filekinds/Adesao.h"
#include "filekinds/Contratos.h"
#include "filekinds/Dispensa.h"
#include "filekinds/Licitacao.h"

#include <set>

namespace {

// Fixture for the legal-acts kinds that works on the demonstration lots only. Each test reads the
// database prepared once in SetUp.
class DemoJuridico : public AmbienteKinds {
protected:
    // Clears the base fixture's entidadesDeTeste flag in the constructor. Google Test builds the
    // fixture before SetUp runs, so the flag is already set when the base SetUp runs.
    DemoJuridico() { entidadesDeTeste = false; }

    void SetUp() override
    {
        // The base setup runs first, and the demo scripts are loaded after it.
        AmbienteKinds::SetUp();
        // Loads the base, budget and legal-acts scripts for 2018. The last argument is 2, which
        // gives the two lots that the parity check below relies on.
        carregarDemo({QStringLiteral("00_base.sql"), QStringLiteral("10_orcamento.sql"),
                      QStringLiteral("40_juridico.sql"), QStringLiteral("45_juridico_mov.sql")},
                     2018, 2);
    }
};

// One row of the table. Only the kind varies: the year, the month, the entity and the group are
// fixed by each test.
struct Caso {
    const char* kind;
};

// The seventeen kinds run by both tests, each under the ATOS JURÍDICOS group.
const Caso kCasos[] = {
    {"CONTRATO"},          {"ITEMADESAOATA"},     {"ADESAOATALICITACAO"},
    {"LICITACAO"},         {"ITEMLICITACAO"},     {"LICITACAOHISTORICO"},
    {"COTACAO"},           {"LICITACAODISPENSA"}, {"ITEMLICITACAODISPENSA"},
    {"CERTIDAOLICITACAO"}, {"CERTIDAODISPENSA"},  {"PARTICIPANTELICITACAO"},
    {"CONTRATOEMPENHO"},   {"PUBLICACAO"},        {"ADESAOATAEMPENHO"},
    {"LICITACAOEMPENHO"},  {"DISPENSAEMPENHO"},
};

}   // namespace

TEST_F(DemoJuridico, TownHallGetsCleanLinesOfEveryKindInMarch)
{
    // Each kind is run on its own for entity 1 in March 2018, and its file and log are checked
    // before the next kind runs.
    for (const Caso& c : kCasos) {
        const QString kind = QString::fromLatin1(c.kind);
        // Names the failing kind in the message of every expectation inside this iteration.
        SCOPED_TRACE(c.kind);
        rodarKind(kind, 2018, 3, 1, QStringLiteral("ATOS JURÍDICOS"));
        // At least one line of the width that larguraTribunal gives for this kind.
        EXPECT_GT(linhas(kind, larguraTribunal(QString::fromLatin1(c.kind))), 0);
        QStringList msgs;
        // Only the descriptions are gathered, so a failure message lists what fired without the
        // hint of where to fix it.
        for (const auto& e : dm->log().entradas())
            msgs << e.DESCRICAO;
        // An empty list is what makes the run clean. On failure the messages are joined with " | "
        // so they can be read in one line.
        EXPECT_TRUE(msgs.isEmpty()) << msgs.join(QStringLiteral(" | ")).toStdString();
        // the second lot repeats the first one's processes
        EXPECT_EQ(linhas(kind, larguraTribunal(QString::fromLatin1(c.kind))) % 2, 0);
    }
}

// Runs the same kinds for entity 3 and gathers every message logged, to check that each of these
// kinds' data checks is reached.
TEST_F(DemoJuridico, HealthFundFiresEveryDataCheck)
{
    // A set, because several kinds can log the same description. Only whether a message appears
    // counts, not how often it appears.
    std::set<QString> vistas;
    for (const Caso& c : kCasos) {
        // The month and year are the same as the clean run; only the entity changes to 3.
        rodarKind(QString::fromLatin1(c.kind), 2018, 3, 3, QStringLiteral("ATOS JURÍDICOS"));
        // The set collects across all kinds before any check, since a given message may come from
        // whichever kind reads that field.
        for (const auto& e : dm->log().entradas())
            vistas.insert(e.DESCRICAO);
    }
    // the dates of signature are never empty: they place the contract and the amendment in the month
    const QStringList esperadas = {
        QStringLiteral(
            "UNIDADE ORÇAMENTÁRIA DO CONTRATO NÃO PODE SER VAZIO. INFORME A UNIDADE PADRÃO PARA A ENTIDADE."),
        QStringLiteral("OBJETIVO DO CONTRATO NÃO PODE SER VAZIO"),
        QStringLiteral("DATA DO ENCERRAMENTO DO CONTRATO NÃO PODE SER VAZIO"),
        QStringLiteral("NÚMERO DO PROCESSO LICITATÓRIO"),
        QStringLiteral("DESCRIÇÃO DO ADITIVO 0021/2018-1 NÃO PODE SER VAZIO"),
        QStringLiteral("DATA DO ENCERRAMENTO DO ADITIVO 0021/2018-1 NÃO PODE SER VAZIO"),
        QStringLiteral("REGIME DE EXECUÇÃO VAZIO"),
        QStringLiteral("NÚMERO DE PUBLICAÇÃO DE DIÁRIO OFICIAL DA LICITAÇÃO NÃO PODE SER VAZIO"),
        QStringLiteral("DATA DE PUBLICAÇÃO DO TIPO EDITAL DA LICITAÇÃO NÃO PODE SER VAZIO"),
        QStringLiteral("UNIDADE DE MEDIDA DO PRODUTO NÃO PODE SER VAZIO"),
        QStringLiteral("DATA DE HOMOLOGAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO"),
        QStringLiteral("DATA DE PUBLICAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO"),
        QStringLiteral("JUSTIFICATIVA"),
        QStringLiteral("RAZÃO"),
        QStringLiteral("DOCUMENTO (CNPJ / CPF) DO FORNECEDOR NÃO PODE SER VAZIO"),
        QStringLiteral("DATA DE ENCERRAMENTO DA LICITAÇÃO NÃO PODE SER VAZIO"),
        QStringLiteral("NÚMERO DE PUBLICAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO"),
        QStringLiteral("DATA DE REALIZAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO"),
    };
    // Each expected message must appear at least once. Extra messages in the set do not fail the
    // test.
    for (const QString& m : esperadas)
        EXPECT_TRUE(vistas.count(m)) << m.toStdString();
}
