// The indexes of the yearly schema that the queries rely on for speed: found by their columns
// whatever their names, and, when missing, named with the statement that adds them.

#include "database/IndicesRecomendados.h"
#include "BancoTeste.h"
#include "database/CriarBanco.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QString esquemaAnual()
{
    return QDir(QStringLiteral(ZOMIR_DB_DIR)).filePath(QStringLiteral("tavo_anual.sql"));
}

QStringList nomes(const std::vector<IndiceRecomendado>& v)
{
    QStringList r;
    for (const IndiceRecomendado& i : v)
        r << i.nome;
    return r;
}

}   // namespace

TEST(IndicesRecomendados, TheYearlySchemaHasThemAll)
{
    BancoTeste banco(QStringLiteral("TAVO.FDB"));
    executarArquivoScript(banco.conexao(), esquemaAnual());
    EXPECT_EQ(nomes(indicesAusentes(banco.conexao())), QStringList());
}

TEST(IndicesRecomendados, AMissingIndexIsNamedWithTheStatementThatAddsIt)
{
    BancoTeste banco(QStringLiteral("TAVO.FDB"));
    executarArquivoScript(banco.conexao(), esquemaAnual());
    banco.executar(QStringLiteral("DROP INDEX IDX_CADCONV_NUMCONV_ANO;"));
    const auto ausentes = indicesAusentes(banco.conexao());
    ASSERT_EQ(nomes(ausentes), QStringList{QStringLiteral("IDX_CADCONV_NUMCONV_ANO")});
    EXPECT_EQ(comandoCriacao(ausentes.front()),
              QStringLiteral("CREATE INDEX IDX_CADCONV_NUMCONV_ANO ON CADCONV (NUMCONV, ANO);"));
    EXPECT_TRUE(avisoIndiceAusente(ausentes.front()).contains(comandoCriacao(ausentes.front())));
    EXPECT_TRUE(avisoIndiceAusente(ausentes.front()).contains(QStringLiteral("MOVCONDETALHE")));

    // the statement given is the one that mends it
    banco.executar(comandoCriacao(ausentes.front()));
    EXPECT_EQ(nomes(indicesAusentes(banco.conexao())), QStringList());
}

TEST(IndicesRecomendados, AnIndexOfAnotherNameOnTheSameLeadingColumnsCounts)
{
    BancoTeste banco(QStringLiteral("TAVO.FDB"));
    executarArquivoScript(banco.conexao(), esquemaAnual());
    banco.executar(QStringLiteral("DROP INDEX IDX_CADCONV_NUMCONV_ANO;"
                                  "CREATE INDEX IDX_DA_SUITE ON CADCONV (NUMCONV, ANO, EMPRESA);"));
    EXPECT_EQ(nomes(indicesAusentes(banco.conexao())), QStringList());
    // the same columns in another order do not serve the join
    banco.executar(QStringLiteral("DROP INDEX IDX_DA_SUITE; CREATE INDEX IDX_DA_SUITE ON CADCONV (ANO, NUMCONV);"));
    EXPECT_EQ(nomes(indicesAusentes(banco.conexao())), QStringList{QStringLiteral("IDX_CADCONV_NUMCONV_ANO")});
}
