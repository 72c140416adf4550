// "zomir entidades" and "zomir receitas" on a demo installation: what they list, what they
// refuse (exit status 2, a Portuguese message, nothing written) and what they store.

#include "ComandoZomir.h"
#include "database/Conexao.h"
#include "database/Configuracao.h"
#include "database/Dataset.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Resultado = ResultadoZomir;

Resultado zomir(const QStringList& args)
{
    return executarZomir(args);
}

class ComandosDeReferencia : public SuiteComDemo {
protected:
    // Rows of the demo's yearly database, read once the command has ended.
    static QStringList linhas(const QString& sql)
    {
        Conexao c(QStringLiteral("verificacao"));
        c.configurar(parametrosBanco(demo() + QStringLiteral("/ARQ2018/TAVO2018.FDB"), true));
        return linhasDaConsulta(c, sql);
    }
    static QStringList entidades()
    {
        return linhas(QStringLiteral("SELECT EMPRESA, CODLO_TCE FROM TABEMPRESA ORDER BY 1"));
    }
    static QStringList receitas() { return linhas(QStringLiteral("SELECT CODRE, COD_TCE FROM RECTAB ORDER BY 1")); }
};

TEST_F(ComandosDeReferencia, EntitiesAreListedWithTheirUnitsAndNothingIsStoredWithoutGravar)
{
    const QStringList antes = entidades();
    const Resultado r = zomir({QStringLiteral("entidades"), QStringLiteral("--config"), demo(),
                               QStringLiteral("--unidade"), QStringLiteral("2=010199")});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Unid. Orç. Padrão")));
    EXPECT_TRUE(r.saida.contains(QStringLiteral("020101               PREFEITURA MUNICIPAL DE IGARAPÉ DAS GARÇAS")))
        << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("010101 -> '010199'")));
    EXPECT_TRUE(r.saida.contains(QStringLiteral("1 alteração não gravada (use --gravar para gravar).")));
    EXPECT_EQ(entidades(), antes);
}

// Text read from the database reaches the terminal with its control characters shown, never
// obeyed: an escape sequence in a name cannot clear the screen or rewrite lines.
TEST_F(ComandosDeReferencia, ControlCharactersFromTheDatabaseAreShownNotObeyed)
{
    Conexao c(QStringLiteral("alteracao"));
    c.configurar(parametrosBanco(demo() + QStringLiteral("/ARQ2018/TAVO2018.FDB"), true));
    const QString antes = linhasDaConsulta(c, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 2")).value(0);
    c.executar(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'CAMARA' || ASCII_CHAR(27) || '[2J' || ASCII_CHAR(13) || "
                              "'FALSA' || ASCII_CHAR(7) WHERE EMPRESA = 2"));
    c.fechar();
    const Resultado r = zomir({QStringLiteral("entidades"), QStringLiteral("--config"), demo()});
    c.executar(QStringLiteral("UPDATE TABEMPRESA SET NOME = ? WHERE EMPRESA = 2"), {antes});
    c.fechar();
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("CAMARA^[[2J^MFALSA^G"))) << r.saida.toStdString();
    for (const QChar ch : r.saida + r.erros)
        EXPECT_FALSE(ch.unicode() < 32 && ch != QLatin1Char('\n') && ch != QLatin1Char('\t')) << int(ch.unicode());
}

TEST_F(ComandosDeReferencia, BadEntityArgumentsAreRefusedWithExitTwoAndWriteNothing)
{
    const QStringList antes = entidades();
    const struct {
        QStringList args;
        QString mensagem;
    } casos[] = {
        {{QStringLiteral("--unidade"), QStringLiteral("2:010102")}, QStringLiteral("use EMPRESA=CODIGO")},
        {{QStringLiteral("--unidade"), QStringLiteral("2=0101")}, QStringLiteral("informe 6 dígitos")},
        {{QStringLiteral("--unidade"), QStringLiteral("2=0101020")}, QStringLiteral("informe 6 dígitos")},
        // one rule with the entities window: six digits 0 to 9, counted in characters
        {{QStringLiteral("--unidade"), QStringLiteral("2=12")}, QStringLiteral("informe 6 dígitos")},
        {{QStringLiteral("--unidade"), QStringLiteral("2=01A102")}, QStringLiteral("informe 6 dígitos")},
        {{QStringLiteral("--unidade"), QString::fromUtf8("2=\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80")},
         QStringLiteral("informe 6 dígitos")},
        {{QStringLiteral("--unidade"), QStringLiteral("2=0101\r\n")},
         QStringLiteral("\"0101^M^J\" (informe 6 dígitos")},
        {{QStringLiteral("--unidade"), QStringLiteral("2= 10101")}, QStringLiteral("informe 6 dígitos")},
        {{QStringLiteral("--unidade"), QStringLiteral("X=010102")}, QStringLiteral("Código de entidade inválido")},
        {{QStringLiteral("--unidade"), QStringLiteral("2=010102"), QStringLiteral("--unidade"),
          QStringLiteral("99=010101")},
         QStringLiteral("Entidade não encontrada: 99")},
        {{QStringLiteral("--unidade"), QStringLiteral("2=010102"), QStringLiteral("--unidade"),
          QStringLiteral("2=010103")},
         QStringLiteral("mais de uma opção --unidade")},
        {{QStringLiteral("--unidade")}, QStringLiteral("precisa de um valor")},
    };
    for (const auto& c : casos) {
        const Resultado r = zomir(QStringList{QStringLiteral("entidades"), QStringLiteral("--config"), demo()} +
                                  c.args + QStringList{QStringLiteral("--gravar")});
        EXPECT_EQ(r.codigo, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.erros.contains(c.mensagem)) << r.erros.toStdString();
        EXPECT_FALSE(r.saida.contains(QStringLiteral("Salva Com Sucesso"))) << r.saida.toStdString();
    }
    EXPECT_EQ(entidades(), antes);
}

TEST_F(ComandosDeReferencia, RevenueListAndAMalformedExchangeFileChangesNothing)
{
    const QStringList antes = receitas();
    Resultado r = zomir({QStringLiteral("receitas"), QStringLiteral("--config"), demo()});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("   101  1112.50.01     11125001")));
    EXPECT_FALSE(r.saida.contains(QStringLiteral("9517.18.01")));   // codes beginning with 95 are left out

    QTemporaryDir dir;
    const QString ruim = dir.filePath(QStringLiteral("ruim.xml"));
    QFile f(ruim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<DATAPACKET Version=\"2.0\"><ROWDATA><ROW CODIGO_TCE=\"1\"");
    f.close();
    r = zomir({QStringLiteral("receitas"), QStringLiteral("--config"), demo(), QStringLiteral("--importar"), ruim,
               QStringLiteral("--automatico"), QStringLiteral("--gravar")});
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("não é um pacote de dados XML válido"))) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Nada foi alterado.")));

    r = zomir({QStringLiteral("receitas"), QStringLiteral("--config"), demo(), QStringLiteral("--importar"),
               dir.filePath(QStringLiteral("nao-existe.xml"))});
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Arquivo de relacionamento não encontrado")));
    r = zomir({QStringLiteral("receitas"), QStringLiteral("--config"), demo(), QStringLiteral("--exportar"),
               dir.filePath(QStringLiteral("sem-pasta/x.xml"))});
    EXPECT_EQ(r.codigo, 2);
    EXPECT_EQ(receitas(), antes);
}

TEST_F(ComandosDeReferencia, RevenueImportStoresWithGravar)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("troca.xml"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
            "<FIELD attrname=\"CODIGO_TCE\" fieldtype=\"string\" WIDTH=\"30\"/>"
            "<FIELD attrname=\"CODIGO_TAVO\" fieldtype=\"string\" WIDTH=\"30\"/>"
            "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"150\"/>"
            "<FIELD attrname=\"FICHA\" fieldtype=\"string\" WIDTH=\"10\"/></FIELDS><PARAMS/></METADATA><ROWDATA>"
            "<ROW CODIGO_TCE=\"1.3.2.1.00.1.1\" CODIGO_TAVO=\"1321.00.11\" FICHA=\"109\"/>"
            "<ROW CODIGO_TCE=\"11111111\" CODIGO_TAVO=\"1321.00.11\" FICHA=\"999\"/>"
            "</ROWDATA></DATAPACKET>");
    f.close();
    const Resultado r = zomir({QStringLiteral("receitas"), QStringLiteral("--config"), demo(),
                               QStringLiteral("--importar"), arquivo, QStringLiteral("--gravar")});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Operação Concluída com Sucesso!")));
    EXPECT_TRUE(r.saida.contains(QStringLiteral("'' -> '13210011'"))) << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Salvo com sucesso!")));
    EXPECT_TRUE(receitas().contains(QStringLiteral("1321.00.11|13210011")));
}

}   // namespace
