/*
 * Tests the Transacao guard on a scratch database with one table T. A transaction that is not
 * confirmed is rolled back when the guard goes out of scope, whether by exception or normally.
 * confirmar commits and deactivates the guard, after which desfazer does nothing. A connection
 * accepts only one guard at a time, and COMMITs inside a script stay even when a later statement
 * fails.
 */
#include "database/Transacao.h"
#include "BancoTeste.h"
#include "comum/Excecoes.h"
#include "database/CriarBanco.h"
#include "database/Dataset.h"

#include <gtest/gtest.h>

namespace {

int contar(Conexao& c)
{
    ClientDataSet ds(&c);
    ds.open(QStringLiteral("SELECT COUNT(*) AS N FROM T"));
    return ds.texto(QStringLiteral("N")).toInt();
}

}   // namespace

TEST(Transacao, RollsBackWhenLeftByAnExceptionAndKeepsWhatWasCommitted)
{
    BancoTeste b(QStringLiteral("T.FDB"), QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY)"));
    Conexao& c = b.conexao();

    // The second insert repeats key 1, so the engine throws ErroBanco before confirmar; leaving
    // the block rolls back the first insert too, leaving 0 rows and no open transaction.
    EXPECT_THROW(
        {
            Transacao t(c);
            c.executar(QStringLiteral("INSERT INTO T VALUES (1)"));
            c.executar(QStringLiteral("INSERT INTO T VALUES (1)"));   // primary key
            t.confirmar();
        },
        ErroBanco);
    EXPECT_FALSE(c.emTransacao());
    EXPECT_EQ(contar(c), 0);

    {
        Transacao t(c);
        c.executar(QStringLiteral("INSERT INTO T VALUES (2)"));
        // left without a commit: undone
    }
    EXPECT_EQ(contar(c), 0);

    {
        Transacao t(c);
        c.executar(QStringLiteral("INSERT INTO T VALUES (3)"));
        t.confirmar();
        EXPECT_FALSE(t.ativa());
        t.desfazer();   // nothing left to undo
    }
    EXPECT_EQ(contar(c), 1);
}

TEST(Transacao, OneAtATimeOnAConnection)
{
    BancoTeste b(QStringLiteral("T.FDB"), QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY)"));
    Conexao& c = b.conexao();
    Transacao t(c);
    // A second guard on a connection already in a transaction throws ErroDataset, and the first
    // guard stays active.
    EXPECT_THROW(Transacao segunda(c), ErroDataset);
    EXPECT_TRUE(t.ativa());
    EXPECT_TRUE(c.emTransacao());
    t.desfazer();
    EXPECT_FALSE(c.emTransacao());
}

TEST(Transacao, ScriptCommitsStayWhenALaterStatementFails)
{
    BancoTeste b(QStringLiteral("T.FDB"), QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY)"));
    Conexao& c = b.conexao();
    // The script's COMMIT keeps row 1; the duplicate 2 fails and the uncommitted first 2 is rolled
    // back, so exactly one row remains and no transaction is left open.
    EXPECT_THROW(executarScript(c, QStringLiteral("INSERT INTO T VALUES (1);\nCOMMIT;\nINSERT INTO T VALUES (2);\n"
                                                  "INSERT INTO T VALUES (2);")),
                 ErroBanco);
    EXPECT_FALSE(c.emTransacao());
    EXPECT_EQ(contar(c), 1);
}
