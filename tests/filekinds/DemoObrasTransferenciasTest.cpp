// The demonstration data of the works and voluntary-transfer kinds, loaded with two lots into a
// fresh database: every kind gives well-formed lines in its month (works in April, agreements
// in May, amendments in June), the town hall's runs are clean, and the received agreement
// stays out of every transfer file.

#include "AmbienteKinds.h"
#include "TabelasTribunal.h"

namespace {

class DemoObrasTransferencias : public AmbienteKinds {
protected:
    DemoObrasTransferencias() { entidadesDeTeste = false; }

    void SetUp() override
    {
        AmbienteKinds::SetUp();
        // the budget (allocations of the commitments) and the bank accounts come first
        carregarDemo({QStringLiteral("00_base.sql"), QStringLiteral("10_orcamento.sql"),
                      QStringLiteral("20_contabil.sql"), QStringLiteral("50_obras_transferencias.sql"),
                      QStringLiteral("55_obras_transferencias_mov.sql")},
                     2018, 2);
    }

    // The lines of the file just produced, each checked against the kind's width.
    QStringList linhas(const Kind& k)
    {
        QStringList r;
        for (const QByteArray& l : arquivo(k.nome).split('\n')) {
            if (l.isEmpty())
                continue;
            EXPECT_TRUE(l.endsWith('\r'));
            EXPECT_EQ(l.size() - 1, larguraTribunal(k.nome)) << l.toStdString();
            r << QString::fromLatin1(l.chopped(1));
        }
        return r;
    }

    QStringList gerar(const QString& kind, int mes, const QString& tipoREM)
    {
        rodarKind(kind, 2018, mes, 1, tipoREM);
        QStringList mensagens;
        for (const auto& e : dm->log().entradas())
            mensagens << e.DESCRICAO;
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QStringLiteral(" | ")).toStdString();
        return linhas(*kindPorNome(kind));
    }
};

struct Caso {
    const char* kind;
    int mes;
    int linhas;   // with two lots
    const char* tipoREM;
};

const Caso kCasos[] = {
    {"OBRA", 4, 2, "OBRAS"},          // the school of each lot
    {"OBRAMEDICAO", 4, 4, "OBRAS"},   // the school and the road (contracted in March)
    {"OBRALOCALIZACAO", 4, 2, "OBRAS"},
    {"OBRA", 3, 2, "OBRAS"},                               // the road
    {"TRANSFERENCIAVOLUNTARIA", 5, 4, "ATOS JURÍDICOS"},   // the two granted agreements
    {"TRANSFERENCIAVOLUNTARIA", 6, 6, "ATOS JURÍDICOS"},   // their three amendments
    {"CONVENENTETV", 5, 3, "ATOS JURÍDICOS"},              // the association's two activities, the person
    {"CONVENENTETV", 6, 3, "ATOS JURÍDICOS"},
    {"CERTIDAOTV", 5, 6, "ATOS JURÍDICOS"},   // two certificates and one
    {"CERTIDAOTV", 6, 10, "ATOS JURÍDICOS"},
    {"TRANSFERENCIAVOLUNTARIAEMPENHO", 5, 4, "ATOS JURÍDICOS"},
    {"TRANSFERENCIAVOLUNTARIAEMPENHO", 6, 0, "ATOS JURÍDICOS"},
};

}   // namespace

TEST_F(DemoObrasTransferencias, EveryKindGivesCleanLinesInItsMonth)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.kind) + " mes " + std::to_string(c.mes));
        EXPECT_EQ(gerar(QString::fromLatin1(c.kind), c.mes, QString::fromUtf8(c.tipoREM)).size(), c.linhas);
    }
}

TEST_F(DemoObrasTransferencias, TheReceivedAgreementAndItsCommitmentStayOut)
{
    for (int mes : {5, 6}) {
        for (const QString& l :
             gerar(QStringLiteral("TRANSFERENCIAVOLUNTARIA"), mes, QStringLiteral("ATOS JURÍDICOS"))) {
            EXPECT_FALSE(l.mid(20, 20).startsWith(QLatin1String("103/"))) << l.toStdString();
            EXPECT_FALSE(l.mid(20, 20).startsWith(QLatin1String("203/"))) << l.toStdString();
            // the authority's CPF, without punctuation
            EXPECT_EQ(l.mid(1169, 11), QStringLiteral("41873620535"));
        }
    }
    for (const QString& l :
         gerar(QStringLiteral("TRANSFERENCIAVOLUNTARIAEMPENHO"), 5, QStringLiteral("ATOS JURÍDICOS")))
        EXPECT_FALSE(l.startsWith(QLatin1String("103/")) || l.startsWith(QLatin1String("203/"))) << l.toStdString();
}
