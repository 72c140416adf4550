// The demonstration data of the budget execution kinds: loaded with two lots into a fresh
// database, every kind gives well-formed lines for March (EMPENHOUNIDADE in 2019, the
// withholdings also in 2014), the town hall's runs are clean, January's too, and the data check
// of the group fires on the health fund's commitment without fund source.

#include "AmbienteKinds.h"
#include "TabelasTribunal.h"

#include "filekinds/Execucao.h"

namespace {

class DemoExecucao : public AmbienteKinds {
protected:
    DemoExecucao() { entidadesDeTeste = false; }

    void carregar(int ano)
    {
        carregarDemo({QStringLiteral("00_base.sql"), QStringLiteral("10_orcamento.sql"),
                      QStringLiteral("15_orcamento_mov.sql"), QStringLiteral("20_contabil.sql"),
                      QStringLiteral("25_contabil_mov.sql"), QStringLiteral("30_execucao.sql"),
                      QStringLiteral("35_execucao_mov.sql")},
                     ano, 2);
    }

    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& e : dm->log().entradas())
            r << e.DESCRICAO + QStringLiteral(" / ") + e.RESOLVER;
        return r;
    }

    void rodarKind(const Kind& k, int ano, int mes, int empresa = 1)
    {
        rodar(
            k.nome, [&k](GeracaoKind& d) { k.executar(d); }, ano, mes, empresa,
            QStringLiteral("EXECUÇÃO ORÇAMENTÁRIA"));
    }
};

const QString kVetado = QStringLiteral("PAGAMENTORETENCAOEMPENHO");

}   // namespace

TEST_F(DemoExecucao, TownHallGetsCleanLinesOfEveryKindInMarchAndJanuary)
{
    carregar(2018);
    for (const Kind& k : kindsExecucao()) {
        if (k.nome == kVetado || k.nome == QLatin1String("EMPENHOUNIDADE"))
            continue;
        SCOPED_TRACE(k.nome.toStdString());
        rodarKind(k, 2018, 3);
        // two lots: each kind has lines of both
        EXPECT_GE(linhas(k.nome, larguraTribunal(k.nome)), 2);
        EXPECT_TRUE(dm->log().vazio()) << mensagens().join(QStringLiteral(" | ")).toStdString();

        rodarKind(k, 2018, 1);
        linhas(k.nome, larguraTribunal(k.nome));
        EXPECT_TRUE(dm->log().vazio()) << mensagens().join(QStringLiteral(" | ")).toStdString();
    }
    rodarKind(*kindPorNome(QStringLiteral("EMPENHO")), 2018, 1);
    EXPECT_EQ(linhas(QStringLiteral("EMPENHO"), 1095), 2);
}

TEST_F(DemoExecucao, In2019EmpenhoUnidadeHasTheEducationHealthAndCivilDefenceCommitments)
{
    carregar(2019);
    const Kind& k = *kindPorNome(QStringLiteral("EMPENHOUNIDADE"));
    rodarKind(k, 2019, 3);
    // per lot: 12.366 and 12.361 of the unit 02.02.02, function 06; not the unit 02.02.01 that
    // carries both 12.361 and 12.362
    EXPECT_EQ(linhas(k.nome, larguraTribunal(k.nome)), 6);
    EXPECT_FALSE(arquivo(k.nome).contains("020201"));
    // the health fund's two commitments of function 10, per lot
    rodarKind(k, 2019, 3, 3);
    EXPECT_EQ(linhas(k.nome, larguraTribunal(k.nome)), 4);
}

TEST_F(DemoExecucao, In2014TheWithholdingsComeFromThePaymentsByBankAccount)
{
    carregar(2014);
    const Kind& k = *kindPorNome(QStringLiteral("RETENCAOEMPENHO"));
    rodarKind(k, 2014, 3);
    // the consignments of both lots (the budgetary ISS has no court account to join)
    EXPECT_EQ(linhas(k.nome, larguraTribunal(k.nome)), 6);
    EXPECT_TRUE(dm->log().vazio());
}

TEST_F(DemoExecucao, TheHealthFundsCommitmentWithoutFundSourceIsLogged)
{
    carregar(2018);
    rodarKind(*kindPorNome(QStringLiteral("EMPENHO")), 2018, 3, 3);
    EXPECT_EQ(linhas(QStringLiteral("EMPENHO"), 1095), 4);
    EXPECT_EQ(mensagens(), (QStringList{
                               QStringLiteral("NÚMERO DA FONTE DE RECURSO NÃO PODE SER VAZIO / "
                                              "MÓDULO CONTAS - EMPENHO - (EMPENHO N° 1031)"),
                               QStringLiteral("NÚMERO DA FONTE DE RECURSO NÃO PODE SER VAZIO / "
                                              "MÓDULO CONTAS - EMPENHO - (EMPENHO N° 2031)"),
                           }));
}
