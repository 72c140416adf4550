#include "database/Dataset.h"
#include "BancoTeste.h"

#include <gtest/gtest.h>

TEST(Dataset, RendersValuesAsPtBrText)
{
    BancoTeste b(
        QStringLiteral("T.FDB"),
        QStringLiteral(
            "CREATE TABLE T (ID INTEGER, V NUMERIC(18,2), D DATE, TS TIMESTAMP, C CHAR(10), VC VARCHAR(20), "
            "B BLOB SUB_TYPE TEXT, F DOUBLE PRECISION);"
            "COMMIT;"
            "INSERT INTO T VALUES (1, 1234.50, '2018-03-15', '2018-03-15 00:00:00', 'AB', 'SÃO JOÃO ', 'texto', 2.5);"
            "INSERT INTO T VALUES (2, 1500.00, NULL, '2018-03-15 10:20:30', NULL, NULL, NULL, NULL);"
            "INSERT INTO T VALUES (3, -7, NULL, NULL, NULL, NULL, NULL, NULL);"));
    ClientDataSet ds(&b.conexao());
    ds.open(QStringLiteral("SELECT * FROM T ORDER BY ID"));
    ASSERT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.texto("V"), "1234,5");
    EXPECT_EQ(ds.texto("D"), "15/03/2018");
    EXPECT_EQ(ds.texto("TS"), "15/03/2018");
    EXPECT_EQ(ds.texto("C"), "AB");
    EXPECT_EQ(ds.texto("VC"), QString::fromUtf8("SÃO JOÃO "));
    EXPECT_EQ(ds.texto("B"), "texto");
    EXPECT_EQ(ds.texto("F"), "2,5");
    EXPECT_EQ(ds.texto("id"), "1");
    ds.next();
    EXPECT_EQ(ds.texto("V"), "1500");
    EXPECT_EQ(ds.texto("TS"), "15/03/2018 10:20:30");
    EXPECT_EQ(ds.texto("C"), "");
    EXPECT_TRUE(ds.isNull("D"));
    ds.next();
    EXPECT_EQ(ds.texto("V"), "-7");
    ds.next();
    EXPECT_TRUE(ds.eof());
}

TEST(Dataset, FiltersByColumnTextAndBindsParameters)
{
    BancoTeste b(
        QStringLiteral("T.FDB"),
        QStringLiteral("CREATE TABLE T (EMPRESA INTEGER, NOME VARCHAR(40));"
                       "COMMIT;"
                       "INSERT INTO T VALUES (1, 'a'); INSERT INTO T VALUES (5, 'b'); INSERT INTO T VALUES (1, 'c');"));
    ClientDataSet ds(&b.conexao());
    ds.open(QStringLiteral("SELECT * FROM T WHERE NOME <> ? ORDER BY NOME"), {QStringLiteral("zzz'; DROP TABLE T")});
    ds.setFiltro(QStringLiteral("EMPRESA"), QStringLiteral("1"));
    ASSERT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.texto("NOME"), "a");
    ds.next();
    EXPECT_EQ(ds.texto("NOME"), "c");
    EXPECT_EQ(ds.recNo(), 2);
    ds.removeFiltro();
    EXPECT_EQ(ds.recordCount(), 3);
}

TEST(Dataset, UntrimmedCharKeepsItsDeclaredLength)
{
    BancoTeste b(QStringLiteral("T.FDB"), QStringLiteral("CREATE TABLE T (A CHAR(1), B CHAR(2), C CHAR(10));"
                                                         "COMMIT;"
                                                         "INSERT INTO T VALUES ('S', 'ÃB', 'AB');"));
    ParametrosConexao p = b.conexao().parametros();
    p.trimChar = false;
    b.conexao().configurar(p);
    ClientDataSet ds(&b.conexao());
    ds.open(QStringLiteral("SELECT A, B, C, CAST('X' AS CHAR(3)) AS D FROM T"));
    EXPECT_EQ(ds.texto("A"), "S");
    EXPECT_EQ(ds.texto("B"), QString::fromUtf8("ÃB"));
    EXPECT_EQ(ds.texto("C"), "AB        ");
    EXPECT_EQ(ds.texto("D"), "X  ");
}
