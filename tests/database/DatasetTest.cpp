/*
 * Checks ClientDataSet over a BancoTeste database built from a script. A dataset opens an SQL text
 * with optional bound parameters and is walked with first, next and eof. Values are read by column
 * name as pt-BR text through texto, or as value and type that the static renderizar turns into
 * text. Filtering by a column's text, exact NUMERIC values and the connection's trimChar setting
 * are covered.
 */
#include "database/Dataset.h"
#include "BancoTeste.h"

#include <gtest/gtest.h>

// Decimals use a comma and drop trailing zeros (1234.50 becomes "1234,5", 1500.00 becomes "1500").
// A timestamp at midnight shows only its date. CHAR is trimmed while VARCHAR keeps its trailing
// space, and column names match without case.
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
    // After open the dataset stands on the first row, so texto reads ID 1 without a call to first.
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
    // A NULL CHAR reads as an empty string; isNull is how NULL is told apart.
    EXPECT_EQ(ds.texto("C"), "");
    EXPECT_TRUE(ds.isNull("D"));
    ds.next();
    EXPECT_EQ(ds.texto("V"), "-7");
    ds.next();
    // eof becomes true only after moving past the third row.
    EXPECT_TRUE(ds.eof());
}

// Amounts of NUMERIC columns come as the engine stores them, never through binary floating point:
// eighteen digits, the largest amount of a NUMERIC(18,2), computed columns, in every shape of query.
TEST(Dataset, ExactNumbersKeepEveryDigit)
{
    BancoTeste b(QStringLiteral("T.FDB"),
                 QStringLiteral("CREATE TABLE T (ID INTEGER, V NUMERIC(18,2), P NUMERIC(9,2), F DOUBLE PRECISION);"
                                "COMMIT;"
                                "INSERT INTO T VALUES (1, 123456789012345.67, 1234567.89, 0.5);"
                                "INSERT INTO T VALUES (2, 999999999999999.99, 0.01, NULL);"
                                "INSERT INTO T VALUES (3, -999999999999999.99, -7, NULL);"
                                "INSERT INTO T VALUES (4, 1000000, NULL, NULL);"
                                "INSERT INTO T VALUES (5, NULL, NULL, NULL);"));
    const struct {
        const char* nome;
        const char* sql;
        QVariantList parametros;
        QStringList esperado;   // the rows, their columns joined by "|"
    } casos[] = {
        {"columns",
         "SELECT ID, V, P, F FROM T ORDER BY ID",
         {},
         {"1|123456789012345,67|1234567,89|0,5", "2|999999999999999,99|0,01|", "3|-999999999999999,99|-7|",
          "4|1000000||", "5|||"}},
        {"computed, descending, with a parameter",
         "SELECT V * 2 AS DOBRO, V AS VALOR, ID FROM T WHERE ID <= ? ORDER BY ID DESC",
         {2},
         {"1999999999999999,98|999999999999999,99|2", "246913578024691,34|123456789012345,67|1"}},
        {"union of a sum and a literal",
         "SELECT SUM(V) AS V, 'S' AS ID FROM T WHERE ID IN (1, 4) UNION ALL SELECT CAST(0.1 AS NUMERIC(18,2)), 'Z' "
         "FROM RDB$DATABASE",
         {},
         {"123456790012345,67|S", "0,1|Z"}},
        {"comments and a trailing line comment",
         "/* a */ -- b\nSELECT V, ID FROM T WHERE ID = 2 -- the end",
         {},
         {"999999999999999,99|2"}},
    };
    // Each case opens a fresh dataset and renders through renderizar, so the exact digits are
    // checked apart from texto.
    for (const auto& c : casos) {
        ClientDataSet ds(&b.conexao());
        ds.open(QString::fromUtf8(c.sql), c.parametros);
        QStringList linhas;
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList valores;
            for (int i = 0; i < ds.campos().size(); ++i)
                valores << ClientDataSet::renderizar(ds.valor(ds.campos().at(i)), ds.tipo(ds.campos().at(i)), true);
            linhas << valores.join(QLatin1Char('|'));
        }
        // The case name in the message tells which query failed.
        EXPECT_EQ(linhas, c.esperado) << c.nome;
    }
    // the names of the result are kept, and a column is found by its own name
    ClientDataSet ds(&b.conexao());
    // The alias is kept as the column name, and the column is found by it.
    ds.open(QStringLiteral("SELECT V AS VALOR_TOTAL, ID FROM T WHERE ID = 1"));
    EXPECT_EQ(ds.campos(), (QStringList{QStringLiteral("VALOR_TOTAL"), QStringLiteral("ID")}));
    EXPECT_EQ(ds.texto(QStringLiteral("VALOR_TOTAL")), QStringLiteral("123456789012345,67"));
    // An aliased NUMERIC column still reports Decimal.
    EXPECT_EQ(ds.tipo(QStringLiteral("VALOR_TOTAL")), ClientDataSet::TipoCampo::Decimal);
}

TEST(Dataset, FiltersByColumnTextAndBindsParameters)
{
    BancoTeste b(
        QStringLiteral("T.FDB"),
        QStringLiteral("CREATE TABLE T (EMPRESA INTEGER, NOME VARCHAR(40));"
                       "COMMIT;"
                       "INSERT INTO T VALUES (1, 'a'); INSERT INTO T VALUES (5, 'b'); INSERT INTO T VALUES (1, 'c');"));
    ClientDataSet ds(&b.conexao());
    // The parameter is bound as a value, so the quote and SQL text in it are only compared against
    // NOME; the table keeps all three rows.
    ds.open(QStringLiteral("SELECT * FROM T WHERE NOME <> ? ORDER BY NOME"), {QStringLiteral("zzz'; DROP TABLE T")});
    // EMPRESA is an integer column, matched here by its text "1".
    ds.setFiltro(QStringLiteral("EMPRESA"), QStringLiteral("1"));
    ASSERT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.texto("NOME"), "a");
    ds.next();
    EXPECT_EQ(ds.texto("NOME"), "c");
    // recNo counts rows within the filter: "c" is second there though third overall.
    EXPECT_EQ(ds.recNo(), 2);
    ds.removeFiltro();
    EXPECT_EQ(ds.recordCount(), 3);
}

// Padding counts characters, not bytes: "ÃB" fills CHAR(2) and gets no extra spaces.
TEST(Dataset, UntrimmedCharKeepsItsDeclaredLength)
{
    BancoTeste b(QStringLiteral("T.FDB"), QStringLiteral("CREATE TABLE T (A CHAR(1), B CHAR(2), C CHAR(10));"
                                                         "COMMIT;"
                                                         "INSERT INTO T VALUES ('S', 'ÃB', 'AB');"));
    ParametrosConexao p = b.conexao().parametros();
    p.trimChar = false;
    // The connection is reconfigured before the dataset opens, and its trimChar off keeps CHAR
    // padding.
    b.conexao().configurar(p);
    ClientDataSet ds(&b.conexao());
    ds.open(QStringLiteral("SELECT A, B, C, CAST('X' AS CHAR(3)) AS D FROM T"));
    EXPECT_EQ(ds.texto("A"), "S");
    EXPECT_EQ(ds.texto("B"), QString::fromUtf8("ÃB"));
    EXPECT_EQ(ds.texto("C"), "AB        ");
    // A computed CHAR(3) is padded like a table column: "X" becomes "X  ".
    EXPECT_EQ(ds.texto("D"), "X  ");
}
