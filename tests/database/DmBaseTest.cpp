/*
 * Tests the data-module base and its log writer against a test installation's yearly database.
 * TdmNewLog builds its INSERT once, with the executable's path, name and version written in as
 * literals, and writes rows through that statement once a connection is set. Modules derived from
 * TdmBase declare their queries and commands as field initialisers. Built from a TDM, a module
 * binds them to its Conexao, and SetConexao rebinds them together with the log. IniciarTransacao
 * and FinalizarTransacao wrap a save so that it commits only when Erros is zero, and it is undone
 * otherwise or when the module is destroyed mid-save.
 */
#include "database/DmBase.h"
#include "InstalacaoTeste.h"
#include "database/BaseDados.h"
#include "database/Dataset.h"
#include "database/DmNewLog.h"
#include "database/Transacao.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A module as the reference windows derive them: it only declares its queries.
class TdmCadastroTeste : public TdmBase {
public:
    using TdmBase::TdmBase;
    // Field initialisers run after the TdmBase constructor, so novaConsulta and novoComando
    // already see the connection the base holds; the tests below check that both derived members
    // follow it.
    ClientDataSet& cdsCliente = novaConsulta();
    ComandoSQL& cmdAtualiza = novoComando();
};

}   // namespace

TEST(TdmNewLog, BuildsTheInsertOnceWithTheExecutable)
{
    // The single quote in the path is doubled (Prog''s) so the path survives as an SQL string
    // literal, while USUARIO is trimmed, cut to 30 characters and trimmed again by the engine
    // itself.
    EXPECT_EQ(
        TdmNewLog::montarInsert(QStringLiteral("C:\\Prog's\\ZOMIR2018.exe"), QStringLiteral("ZOMIR2018.exe"),
                                QStringLiteral("8.0.12.3")),
        QStringLiteral("INSERT INTO LOG_DB (USUARIO, ACAO, TABELA, LOG, SQL, CAMINHOARQ, NOMEARQ, VERSAOARQ) VALUES "
                       "(TRIM(SUBSTRING(TRIM(:USUARIO) FROM 1 FOR 30)), :ACAO, :TABELA, :LOG, :SQL,"
                       "'C:\\Prog''s\\ZOMIR2018.exe', 'ZOMIR2018.exe', '8.0.12.3')"));

    TdmNewLog log;
    const QString exe = caminhoExecutavel();
    EXPECT_TRUE(log.sqlInsert().endsWith(QStringLiteral(":SQL,'") + exe + QStringLiteral("', '") +
                                         QFileInfo(exe).fileName() + QStringLiteral("', '1.0.0.1')")))
        << log.sqlInsert().toStdString();
    EXPECT_EQ(log.conexao(), nullptr);
}

TEST(TdmNewLog, GetBuildInfo)
{
    EXPECT_EQ(TdmNewLog::GetBuildInfo(), QStringLiteral("1.0.0.1"));
    EXPECT_EQ(TdmNewLog::GetBuildInfo(QStringLiteral("ZOMIR")), QStringLiteral("ZOMIR (1.0.0.1)"));
    EXPECT_EQ(TdmNewLog::formatarVersao(QStringLiteral("8.0.12.3")), QStringLiteral("8.0.12.3"));
    EXPECT_EQ(TdmNewLog::formatarVersao(QStringLiteral("8.0.12.3"), QStringLiteral("VRS")),
              QStringLiteral("VRS (8.0.12.3)"));
    EXPECT_EQ(TdmNewLog::formatarVersao(QStringLiteral("08.00.012.3")), QStringLiteral("8.0.12.3"));
    EXPECT_EQ(TdmNewLog::formatarVersao(QStringLiteral("2.1")), QStringLiteral("2.1.0.0"));
    EXPECT_EQ(TdmNewLog::formatarVersao(QString()), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(TdmNewLog::formatarVersao(QStringLiteral("versao")), QStringLiteral("0.0.0.0"));
}

TEST(TdmNewLog, ThePreparedInsertWritesARow)
{
    InstalacaoTeste inst;
    inst.iniLocal();
    inst.criarAnual();
    auto c = InstalacaoTeste::conectar(inst.caminhoAnual());
    TdmNewLog log;
    log.SetCnxProjeto(c.get());
    // The user text is three spaces, 28 A, two spaces, XYZ: the inner TRIM leaves 33 characters,
    // SUBSTRING keeps the first 30 (28 A and the two spaces), and the outer TRIM leaves the 28 A
    // checked below.
    log.Gravar(QStringLiteral("   ") + QString(28, QLatin1Char('A')) + QStringLiteral("  XYZ"),
               QStringLiteral("ALTEROU"), QStringLiteral("rectab"), QStringLiteral("linha 1\r\nlinha 2"));
    // An empty table name is stored as NULL, which the second row's check confirms.
    log.Gravar(QStringLiteral("ana"), QStringLiteral("EXECUTOU"), QString(), QStringLiteral("x"));
    ClientDataSet ds(c.get());
    ds.open(QStringLiteral("SELECT * FROM LOG_DB ORDER BY ID"));
    ASSERT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.texto(QStringLiteral("USUARIO")), QString(28, QLatin1Char('A')));   // cut at 30, trimmed again
    EXPECT_EQ(ds.texto(QStringLiteral("ACAO")), QStringLiteral("ALTEROU"));
    // Gravar upper-cases the table name: rectab is stored as RECTAB.
    EXPECT_EQ(ds.texto(QStringLiteral("TABELA")), QStringLiteral("RECTAB"));
    EXPECT_EQ(ds.texto(QStringLiteral("LOG")), QStringLiteral("linha 1\r\nlinha 2"));
    // No SQL text was given, so the column reads empty.
    EXPECT_EQ(ds.texto(QStringLiteral("SQL")), QString());
    EXPECT_EQ(ds.texto(QStringLiteral("CAMINHOARQ")), caminhoExecutavel());
    EXPECT_EQ(ds.texto(QStringLiteral("NOMEARQ")), QFileInfo(caminhoExecutavel()).fileName());
    EXPECT_EQ(ds.texto(QStringLiteral("VERSAOARQ")), QStringLiteral("1.0.0.1"));
    ds.next();
    EXPECT_TRUE(ds.isNull(QStringLiteral("TABELA")));
}

TEST(TdmBase, QueriesOfADerivedModuleReadTheYearlyDatabaseWithoutBinding)
{
    InstalacaoTeste inst;
    inst.iniLocal();
    inst.criarAnual();
    inst.criarAnual({}, 2017);
    // TDM opens the yearly database whose MEXER reads 2018; the 2017 database is created only so
    // SetConexao has another one to switch to.
    TDM dm;
    TdmCadastroTeste m(dm);
    EXPECT_EQ(m.conexao(), &dm.Conexao);
    EXPECT_EQ(m.log().conexao(), &dm.Conexao);
    m.cdsCliente.open(QStringLiteral("SELECT MEXER, CLNT1 FROM CADCLI"));
    EXPECT_EQ(m.cdsCliente.texto(QStringLiteral("MEXER")), QStringLiteral("2018"));
    m.sqlBusca.open(QStringLiteral("SELECT EST FROM CADCLI"));
    EXPECT_EQ(m.sqlBusca.texto(QStringLiteral("EST")), QStringLiteral("AM"));

    // SetConexao rebinds every query, the derived module's included
    auto anterior = InstalacaoTeste::conectar(inst.caminhoAnual(2017));
    // SetConexao moves the derived queries and command, the base module's sqlAux, sqlValida,
    // sqlBusca and sqlAtualiza, and the log onto the 2017 database; each query then reads MEXER
    // 2017.
    m.SetConexao(anterior.get());
    EXPECT_EQ(m.log().conexao(), anterior.get());
    for (ClientDataSet* q : {&m.cdsCliente, &m.sqlAux, &m.sqlValida, &m.sqlBusca}) {
        q->open(QStringLiteral("SELECT MEXER FROM CADCLI"));
        EXPECT_EQ(q->texto(QStringLiteral("MEXER")), QStringLiteral("2017"));
    }
    EXPECT_EQ(m.cmdAtualiza.conexao(), anterior.get());
    EXPECT_EQ(m.sqlAtualiza.conexao(), anterior.get());

    // without a connection data module and without a connection: unbound
    TdmCadastroTeste solto(anterior.get());
    // Built from a bare connection instead of a TDM, the derived query binds directly to that
    // connection.
    EXPECT_EQ(solto.cdsCliente.conexao(), anterior.get());
}

TEST(TdmBase, SaveIsAllOrNothing)
{
    InstalacaoTeste inst;
    inst.iniLocal();
    inst.criarAnual();
    TDM dm;
    TdmCadastroTeste m(dm);
    auto nome = [&] {
        m.sqlAux.open(QStringLiteral("SELECT CLNT1 FROM CADCLI"));
        return m.sqlAux.texto(QStringLiteral("CLNT1"));
    };

    // First save: the update runs inside the module's transaction, and Erros at 1 makes
    // FinalizarTransacao return false and roll back, so the name stays as the installation created
    // it.
    m.IniciarTransacao();
    ASSERT_EQ(m.TD, &dm.Conexao);
    m.cmdAtualiza.ExecSQL(QStringLiteral("UPDATE CADCLI SET CLNT1 = ?"), {QStringLiteral("NOVO")});
    m.Erros = 1;
    EXPECT_FALSE(m.FinalizarTransacao());
    EXPECT_EQ(m.TD, nullptr);
    EXPECT_EQ(nome(), QStringLiteral("PREFEITURA TESTE"));

    // Second save, this time through the base module's sqlAtualiza: with Erros at 0,
    // FinalizarTransacao commits and returns true.
    m.IniciarTransacao();
    m.sqlAtualiza.ExecSQL(QStringLiteral("UPDATE CADCLI SET CLNT1 = ?"), {QStringLiteral("NOVO")});
    m.Erros = 0;
    EXPECT_TRUE(m.FinalizarTransacao());
    EXPECT_EQ(nome(), QStringLiteral("NOVO"));

    // a transaction the save did not open is not its to end
    Transacao outra(dm.Conexao);
    // With a transaction already open on the connection, IniciarTransacao does not take it over,
    // so FinalizarTransacao returns false and leaves the outer transaction running for its owner
    // to undo.
    m.IniciarTransacao();
    EXPECT_EQ(m.TD, nullptr);
    EXPECT_FALSE(m.FinalizarTransacao());
    EXPECT_TRUE(dm.Conexao.emTransacao());
    outra.desfazer();
}

TEST(TdmBase, AModuleGoneInTheMiddleOfASaveLeavesNothingBehind)
{
    InstalacaoTeste inst;
    inst.iniLocal();
    inst.criarAnual();
    TDM dm;
    {
        TdmCadastroTeste m(dm);
        m.IniciarTransacao();
        m.cmdAtualiza.ExecSQL(QStringLiteral("UPDATE CADCLI SET CLNT1 = ?"), {QStringLiteral("NOVO")});
        // the save is abandoned (an error between the start and the end): the module goes
    }
    // Destroying the module while its save is open rolls the transaction back, so the connection
    // is free again and the update is gone.
    EXPECT_FALSE(dm.Conexao.emTransacao());
    ClientDataSet ds(&dm.Conexao);
    ds.open(QStringLiteral("SELECT CLNT1 FROM CADCLI"));
    EXPECT_EQ(ds.texto(QStringLiteral("CLNT1")), QStringLiteral("PREFEITURA TESTE"));
}
