// The detailed account movement over the demonstration data (two lots, fiscal years 2018 and
// 2019): the town hall gets clean records of every detail type in January and March, the health
// fund's March entries fire every check, and the file holds the same records, in the same order
// and with the same numbers, as one query per account would give.

#include "AmbienteKinds.h"

#include "filekinds/ContabilDetalhe.h"
#include "generation/Formatacao.h"
#include "pcasp/IPCASP.h"

#include <QSet>

namespace {

class ContabilDetalheDemo : public AmbienteKinds, public ::testing::WithParamInterface<int> {
protected:
    ContabilDetalheDemo() { entidadesDeTeste = false; }

    int ano() const { return GetParam(); }

    void SetUp() override
    {
        AmbienteKinds::SetUp();
        carregarDemo({QStringLiteral("00_base.sql"), QStringLiteral("10_orcamento.sql"),
                      QStringLiteral("20_contabil.sql"), QStringLiteral("22_contabil_detalhe.sql"),
                      QStringLiteral("25_contabil_mov.sql"), QStringLiteral("27_contabil_detalhe_mov.sql")},
                     ano(), 2);
        carregarPCASPDemo(ano());
    }

    void gerar(int mes, int empresa)
    {
        rodar(QStringLiteral("MOVCONDETALHE"), MOVCONDETALHE, ano(), mes, empresa, QStringLiteral("CONTÁBEIS"));
    }

    QStringList linhas()
    {
        QStringList r;
        for (const QByteArray& l : arquivo(QStringLiteral("MOVCONDETALHE")).split('\n'))
            if (!l.isEmpty()) {
                EXPECT_TRUE(l.endsWith('\r'));
                r << QString::fromLatin1(l.chopped(1));
            }
        return r;
    }
};

}   // namespace

TEST_P(ContabilDetalheDemo, TownHallGetsCleanRecordsOfEveryDetailTypeInJanuaryAndMarch)
{
    for (int mes : {1, 3}) {
        SCOPED_TRACE(mes);
        gerar(mes, 1);
        QSet<int> tipos;
        for (const QString& l : linhas()) {
            EXPECT_EQ(l.size(), 623);
            tipos.insert(l.left(2).toInt());
        }
        for (int tipo = 1; tipo <= 33; ++tipo)
            EXPECT_TRUE(tipos.contains(tipo)) << tipo;
        EXPECT_TRUE(dm->log().vazio()) << mensagens().join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_P(ContabilDetalheDemo, HealthFundFiresEveryCheck)
{
    gerar(3, 3);
    const QStringList m = mensagens();
    for (const char* esperada :
         {"BANCO VAZIO", "AGENCIA VAZIA", "CONTA VAZIA", "CATEGORIA ECONÔMICA VAZIA", "CÓD. RECEITA VAZIA",
          "CAMPO DATA_XML VAZIO", "CÓDIGO OU NOME DO FORNECEDOR VAZIO", "CPF/CNPJ VAZIO", "DOC. FORNECEDOR VAZIO",
          "CONTRATO OU ADITIVO VAZIO", "NÚMERO DO CONVÊNIO VAZIO", "CNPJ INVÁLIDO", "CPF INVÁLIDO"})
        EXPECT_TRUE(m.contains(QString::fromUtf8(esperada))) << esperada;
    for (const QString& l : linhas())
        EXPECT_EQ(l.size(), 623);
}

// One query per account, as the court's rule reads: the same records in the same order, with
// the same record numbers in the log.
TEST_P(ContabilDetalheDemo, SameRecordsAsOneQueryPerAccount)
{
    for (int empresa : {1, 3}) {
        SCOPED_TRACE(empresa);
        gerar(3, empresa);
        const QStringList arquivo = linhas();
        ClientDataSet contas(&banco.conexao());
        contas.open(sqlMOVCONDETALHE(dm->geracao().visao()));
        QStringList esperado;
        for (contas.first(); !contas.eof(); contas.next()) {
            const int tipo = *tipoDetalhe(contas.texto(QStringLiteral("CC")));
            ClientDataSet conta(&banco.conexao());
            conta.open(sqlContaCorrente(dm->geracao().visao(), tipo, camposDetalhe(*dm->geracao().getPCASP_OBJ(), tipo),
                                        QStringLiteral("AND CONPLA_TCE.BALCO = ? AND CONDIA_TCE.UG = ? "),
                                        colunasLancamentos(banco.conexao())),
                       {contas.texto(QStringLiteral("BALCO")), contas.texto(QStringLiteral("EMPRESA")).toInt()});
            for (conta.first(); !conta.eof(); conta.next())
                esperado << conta.texto(QStringLiteral("BALCO")) + QLatin1Char('|') +
                                Ret(QStringLiteral("V"), conta.texto(QStringLiteral("DEBITO")), 16) +
                                Ret(QStringLiteral("V"), conta.texto(QStringLiteral("CREDITO")), 16);
        }
        QStringList gerado;
        for (const QString& l : arquivo)
            gerado << l.mid(8, 18).trimmed() + QLatin1Char('|') + l.mid(87, 32);
        EXPECT_EQ(gerado, esperado);
        EXPECT_GT(gerado.size(), 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Exercicios, ContabilDetalheDemo, ::testing::Values(2018, 2019));
