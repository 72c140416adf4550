// The watch over long statements: a statement that the watch (or Cancel) stops ends at once
// with ErroCancelado, whatever form it takes (a whole reading, a sequential one, a statement
// without rows), the connection stays usable, and a watch that never stops anything changes
// no result.

#include "BancoTeste.h"
#include "ConsultaLonga.h"
#include "database/Dataset.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kConsultaLonga = consultaLonga();

const QString kBlocoLongo =
    QStringLiteral("EXECUTE BLOCK AS DECLARE I BIGINT = 0; BEGIN WHILE (I < 4000000000) DO I = I + 1; END");

struct Forma {
    const char* nome;
    std::function<void(Conexao&)> executar;
};

}   // namespace

TEST(Vigia, ALongStatementIsStoppedAtOnceAndTheConnectionStaysUsable)
{
    BancoTeste banco(QStringLiteral("VIGIA.FDB"));
    Conexao& c = banco.conexao();
    const std::vector<Forma> formas = {
        {"whole reading", [](Conexao& c) { ClientDataSet(&c).open(kConsultaLonga); }},
        {"sequential reading",
         [](Conexao& c) {
             ClientDataSet ds(&c);
             ds.setSequencial(true);
             ds.open(kConsultaLonga);
         }},
        {"statement without rows", [](Conexao& c) { c.executar(kBlocoLongo); }},
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nome);
        QElapsedTimer relogio;
        relogio.start();
        qint64 pedido = -1;
        int visitas = 0;
        c.setVigia([&] {
            ++visitas;
            if (relogio.elapsed() < 300)
                return false;
            if (pedido < 0)
                pedido = relogio.elapsed();
            return true;
        });
        EXPECT_THROW(f.executar(c), ErroCancelado);
        ASSERT_GE(pedido, 0);
        EXPECT_GE(visitas, 2);   // the watch ran while the statement did
        // stopped by the engine, not run to its end (which takes minutes)
        EXPECT_LT(relogio.elapsed() - pedido, 5000);

        // the next statement of the connection runs normally
        c.setVigia([] { return false; });
        ClientDataSet ds(&c);
        ds.open(QStringLiteral("SELECT 7 AS SETE FROM RDB$DATABASE"));
        EXPECT_EQ(ds.texto(QStringLiteral("SETE")), QStringLiteral("7"));
        c.setVigia({});
    }
}

TEST(Vigia, CancelFromTheWatchAndACancelWithNothingRunning)
{
    BancoTeste banco(QStringLiteral("VIGIA2.FDB"));
    Conexao& c = banco.conexao();

    // nothing runs: nothing to stop, and nothing left over for the next statement
    c.cancelarOperacao();
    c.setVigia([] { return true; });
    c.cancelarOperacao();
    for (int i = 0; i < 50; ++i) {
        ClientDataSet ds(&c);
        ds.open(QStringLiteral("SELECT COUNT(*) AS N FROM RDB$RELATIONS"));
        EXPECT_FALSE(ds.eof());
    }

    // Cancel pressed while the window's messages run: the watch calls cancelarOperacao
    int visitas = 0;
    c.setVigia([&] {
        if (++visitas == 3)
            c.cancelarOperacao();
        return false;
    });
    EXPECT_THROW(ClientDataSet(&c).open(kConsultaLonga), ErroCancelado);
    EXPECT_EQ(visitas, 3);

    // a statement started from the watch's messages while another runs is refused, and the
    // one running goes on
    bool recusada = false;
    c.setVigia([&] {
        try {
            c.executar(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        } catch (const ErroCancelado&) {
            throw;
        } catch (const ErroBanco& e) {
            recusada = e.mensagem().contains(QStringLiteral("ocupada"));
        }
        return recusada;
    });
    EXPECT_THROW(ClientDataSet(&c).open(kConsultaLonga), ErroCancelado);
    EXPECT_TRUE(recusada);
}

TEST(Vigia, AWatchThatStopsNothingChangesNoResultAndErrorsComeThrough)
{
    BancoTeste banco(QStringLiteral("VIGIA3.FDB"), QStringLiteral("CREATE TABLE T (N INTEGER, V NUMERIC(18,2)); COMMIT;"
                                                                  "INSERT INTO T VALUES (1, 10.5);"
                                                                  "INSERT INTO T VALUES (2, -3);"));
    Conexao& c = banco.conexao();
    c.setVigia([] { return false; });
    ClientDataSet ds(&c);
    ds.open(QStringLiteral("SELECT N, V FROM T ORDER BY N"));
    ASSERT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.texto(QStringLiteral("V")), QStringLiteral("10,5"));
    EXPECT_EQ(c.executar(QStringLiteral("UPDATE T SET V = V + 1 WHERE N = ?"), {2}), 1);
    try {
        ClientDataSet(&c).open(QStringLiteral("SELECT NADA FROM T"));
        FAIL() << "an unknown column must fail";
    } catch (const ErroCancelado&) {
        FAIL() << "an error is not a cancel";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("NADA"))) << e.mensagem().toStdString();
    }
    // a watch that throws: the statement is stopped before the error leaves
    c.setVigia([]() -> bool { throw ErroZomir(QStringLiteral("falha da janela")); });
    EXPECT_THROW(ClientDataSet(&c).open(kConsultaLonga), ErroZomir);
    c.setVigia({});
    ClientDataSet depois(&c);
    depois.open(QStringLiteral("SELECT COUNT(*) AS N FROM T"));
    EXPECT_EQ(depois.texto(QStringLiteral("N")), QStringLiteral("2"));
}
