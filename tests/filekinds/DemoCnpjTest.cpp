// The suppliers with an alphanumeric CNPJ of the demonstration (two lots, 2018): the town
// hall's March writes the identifier whole in every kind where its supplier appears and stays
// clean; the health fund's creditor with wrong check digits is reported.

#include "AmbienteKinds.h"

#include "filekinds/Geradores.h"

#include <map>

namespace {

const QByteArray kCnpj = "12ABC34501DE35";

class DemoCnpj : public AmbienteKinds {
protected:
    DemoCnpj() { entidadesDeTeste = false; }

    void SetUp() override
    {
        AmbienteKinds::SetUp();
        carregarDemo({QStringLiteral("00_base.sql"), QStringLiteral("10_orcamento.sql"),
                      QStringLiteral("15_orcamento_mov.sql"), QStringLiteral("20_contabil.sql"),
                      QStringLiteral("22_contabil_detalhe.sql"), QStringLiteral("25_contabil_mov.sql"),
                      QStringLiteral("27_contabil_detalhe_mov.sql"), QStringLiteral("30_execucao.sql"),
                      QStringLiteral("35_execucao_mov.sql"), QStringLiteral("40_juridico.sql"),
                      QStringLiteral("45_juridico_mov.sql"), QStringLiteral("57_cnpj_alfanumerico.sql")},
                     2018, 2);
        carregarPCASPDemo(2018);
        arquivoReceitas();
    }
};

}   // namespace

TEST_F(DemoCnpj, TownHallWritesTheAlphanumericCnpjWholeWhereverItsSupplierAppears)
{
    // kind -> start column of the supplier's document in the court's table
    const std::map<QString, int> esperados = {
        {QStringLiteral("EMPENHO"), 819},
        {QStringLiteral("NOTAFISCAL"), 44},
        {QStringLiteral("LIQUIDACAONOTAFISCAL"), 63},
        {QStringLiteral("CONTRATO"), 373},
        {QStringLiteral("PARTICIPANTELICITACAO"), 19},
        {QStringLiteral("MOVCONDETALHE"), 165},
    };
    std::map<QString, int> achados;
    for (const Kind* k : todosKinds()) {
        if (k->largura == 0)
            continue;   // vetoed by the court
        SCOPED_TRACE(k->nome.toStdString());
        rodarKind(k->nome, 2018, 3, 1, QStringLiteral("DEMONSTRAÇÃO"));
        const QByteArray texto = arquivo(k->nome);
        EXPECT_FALSE(texto.toUpper().contains("ABC34501DE") && !texto.contains(kCnpj));
        for (const QByteArray& l : texto.split('\n')) {
            const qsizetype p = l.indexOf(kCnpj);
            if (p < 0)
                continue;
            ++achados[k->nome];
            ASSERT_TRUE(esperados.count(k->nome));
            EXPECT_EQ(p + 1, esperados.at(k->nome)) << l.toStdString();
            EXPECT_EQ(l.size() - 1, k->largura);
        }
        QStringList log;
        for (const auto& e : dm->log().entradas())
            log << e.DESCRICAO + QLatin1Char(' ') + e.RESOLVER;
        if (esperados.count(k->nome))
            EXPECT_TRUE(dm->log().vazio()) << log.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(mensagens().contains(QStringLiteral("CNPJ INVÁLIDO")));
    }
    for (const auto& [kind, coluna] : esperados)
        EXPECT_EQ(achados[kind], 1) << kind.toStdString();
}

TEST_F(DemoCnpj, HealthFundsAlphanumericCnpjWithWrongCheckDigitsIsReported)
{
    rodarKind(QStringLiteral("MOVCONDETALHE"), 2018, 3, 3, QStringLiteral("CONTÁBEIS"));
    int linhas = 0;
    for (const QByteArray& l : arquivo(QStringLiteral("MOVCONDETALHE")).split('\n'))
        if (l.mid(164, 14) == "12ABC34501DE53")
            ++linhas;
    EXPECT_EQ(linhas, 1);   // written whole, and reported
    int relatos = 0;
    for (const auto& e : dm->log().entradas())
        if (e.RESOLVER.contains(QStringLiteral("CNPJ: 12ABC34501DE53,"))) {
            EXPECT_EQ(e.DESCRICAO, QStringLiteral("CNPJ INVÁLIDO"));
            ++relatos;
        }
    EXPECT_EQ(relatos, 1);
}
