/*
 * Tests for the data module's set-up and for connections. TDM reads the installation's ini file,
 * opens the yearly database on the embedded engine and builds the chart-of-accounts rules object
 * through a factory. Paths that would end the program (a missing chart-of-accounts database, a
 * missing client library) are only recorded in inst.avisos.encerramentos. Failures to connect
 * reach the caller as ErroBanco. A connection to an unresponsive server is given up within a time
 * limit, tried against each ServidorMudo mode. The server part of a connection string is also
 * parsed.
 */
#include "database/BaseDados.h"
#include "InstalacaoTeste.h"
#include "ServidorMudo.h"
#include "comum/Excecoes.h"
#include "database/AppException.h"
#include "database/Conexao.h"
#include "database/TrataErros.h"
#include "pcasp/IPCASP.h"
#include "pcasp/PCASPDataTAVO.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(TDM, OpensBothDatabasesThroughTavoIniOnTheEmbeddedEngine)
{
    InstalacaoTeste inst;
    inst.iniLocal();
    // Adds a column to CADCLI on the yearly database.
    inst.criarAnual(QStringLiteral("ALTER TABLE CADCLI ADD PCASP CHAR(1) DEFAULT 'S';"));
    // One row of rules for state AM. The expense flag 'S' selects the default state and the plan
    // flag 'N' selects the installation's own state.
    inst.criarPCASP(QStringLiteral("CREATE TABLE ESTADOS_PCASP (UF VARCHAR(2), UTILIZA_RECEITA_PADRAO VARCHAR(1), "
                                   "UTILIZA_DESPESA_PADRAO VARCHAR(1), UTILIZA_PLANO_PADRAO VARCHAR(1), "
                                   "EXERC_INICIAL VARCHAR(4));COMMIT;"
                                   "INSERT INTO ESTADOS_PCASP VALUES ('AM', 'N', 'S', 'N', '2014');"));

    QString est, mexer;
    {
        // The factory records the state and year it receives, then delegates to the real one, so
        // the test can see what TDM passed.
        TDM dm([&](TDM& m, const QString& e, const QString& x) {
            est = e;
            mexer = x;
            return fabricaPCASP()(m, e, x);
        });
        EXPECT_TRUE(dm.Conexao.conectado());
        EXPECT_EQ(dm.Conexao.parametros().banco, inst.caminhoAnual());
        EXPECT_EQ(dm.Conexao.parametros().usuario, usuarioBanco());
        // The yearly connection trims CHAR values, while the chart-of-accounts connection does
        // not.
        EXPECT_TRUE(dm.Conexao.trimChar());
        EXPECT_EQ(dm.mexer(), QStringLiteral("2018"));
        EXPECT_EQ(dm.est(), QStringLiteral("AM"));
        EXPECT_EQ(dm.CdsCliente.texto(QStringLiteral("CLNT1")), QStringLiteral("PREFEITURA TESTE"));

        // the rules object of the installation's state and year, which read the state's rules
        // from the chart-of-accounts database while it was created
        ASSERT_NE(dm.PCASP_OBJ, nullptr);
        EXPECT_EQ(est, QStringLiteral("AM"));
        EXPECT_EQ(mexer, QStringLiteral("2018"));
        // Traced from the row above: expense 'S' gives the default "SP", and plan 'N' gives the
        // installation's own "AM".
        EXPECT_EQ(dm.PCASP_OBJ->GetDespesaUFPadrao(), QStringLiteral("SP"));
        EXPECT_EQ(dm.PCASP_OBJ->GetPlanoUFPadrao(), QStringLiteral("AM"));
        EXPECT_EQ(dm.ConexaoPCASP.parametros().banco, inst.caminhoPCASP());
        EXPECT_FALSE(dm.ConexaoPCASP.trimChar());

        // the chart-of-accounts connection opens again on demand
        EXPECT_FALSE(dm.ConexaoPCASP.conectado());
        // Opening a dataset on the closed chart-of-accounts connection reopens it.
        dm.CdsPCASPAux.open(QStringLiteral("SELECT COUNT(*) AS N FROM ESTADOS_PCASP"));
        EXPECT_EQ(dm.CdsPCASPAux.texto(QStringLiteral("N")), QStringLiteral("1"));

        // the auxiliary datasets read the yearly database
        dm.CdsAux.open(QStringLiteral("SELECT EST FROM CADCLI"));
        EXPECT_EQ(dm.CdsAux.texto(QStringLiteral("EST")), QStringLiteral("AM"));
        // ExecSQL binds the single parameter and returns the number of rows changed, here 1.
        EXPECT_EQ(dm.qrAtualiza.ExecSQL(QStringLiteral("UPDATE CADCLI SET CLNT1 = ?"), {QStringLiteral("CÂMARA")}), 1);
        dm.CdsAux2.open(QStringLiteral("SELECT CLNT1 FROM CADCLI"));
        EXPECT_EQ(dm.CdsAux2.texto(QStringLiteral("CLNT1")), QStringLiteral("CÂMARA"));
        // CdsLogo comes with its query already set, so open() without an argument runs it.
        EXPECT_EQ(dm.CdsLogo.commandText(), QStringLiteral("SELECT * FROM LOGO"));
        dm.CdsLogo.open();
        EXPECT_TRUE(dm.CdsLogo.isEmpty());

        // the working folder
        EXPECT_EQ(dm.VarLocalServidor, inst.cam + QStringLiteral("ZOMIR2014/"));
        // Data files are kept in the same working folder as the server folder.
        EXPECT_EQ(dm.VarLocalArquivos, dm.VarLocalServidor);
        EXPECT_TRUE(QFileInfo(dm.VarLocalServidor).isDir());
        // A complete set-up shows no warning and records no end of the program.
        EXPECT_TRUE(inst.avisos.avisos.isEmpty());
        EXPECT_EQ(inst.avisos.encerramentos, 0);
    }
}

// The chart-of-accounts database is missing. The problem surfaces on first use, not while TDM is
// built.
TEST(TDM, MissingChartOfAccountsDatabaseEndsTheProgram)
{
    InstalacaoTeste inst;
    inst.iniLocal();
    inst.criarAnual();
    // Construction still succeeds, but no rules object is built.
    TDM dm;
    EXPECT_EQ(dm.PCASP_OBJ, nullptr);
    try {
        // The first use shows the error, records an end of the program and throws ErroAbortado.
        dm.CdsPCasp.open(QStringLiteral("SELECT * FROM ESTADOS_PCASP"));
        FAIL() << "the connection must not open";
    } catch (const ErroAbortado& e) {
        // the global handler shows nothing more for it
        EXPECT_FALSE(TfrmAppException::classificar(e).mostrar);
    }
    EXPECT_FALSE(dm.ConexaoPCASP.conectado());
    ASSERT_EQ(inst.avisos.avisos.size(), 1);
    EXPECT_EQ(
        inst.avisos.avisos[0].texto,
        QStringLiteral("Base de Dados com o plano de contas TCE/AM não encontrada TCE_PCASP.FDB!!! O Sistema será "
                       "finalizado."));
    EXPECT_EQ(inst.avisos.avisos[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(inst.avisos.avisos[0].titulo, QStringLiteral("Erro na Base de Dados"));
    // Exactly one end is recorded, which stands in for the program being closed.
    EXPECT_EQ(inst.avisos.encerramentos, 1);
}

// The client-library check: a missing library records an end, yet the set-up still connects.
TEST(TDM, DriverCheckEndsTheProgramButTheSetUpGoesOn)
{
    // An empty or blank setting, the bare library name and a full path to it are all accepted,
    // while an unknown name is refused.
    EXPECT_TRUE(driverFirebirdDisponivel(QString()));
    EXPECT_TRUE(driverFirebirdDisponivel(QStringLiteral("  ")));
    EXPECT_TRUE(driverFirebirdDisponivel(QStringLiteral("FBCLIENT.DLL")));
    EXPECT_TRUE(driverFirebirdDisponivel(QStringLiteral("C:\\Program Files\\Firebird\\fbclient.dll")));
    EXPECT_FALSE(driverFirebirdDisponivel(QStringLiteral("nao_existe.dll")));

    InstalacaoTeste inst;
    // The ini file names a library that does not exist.
    inst.iniLocal(2018, QStringLiteral("DLL=nao_existe.dll\n"));
    inst.criarAnual();
    TDM dm;
    ASSERT_EQ(inst.avisos.avisos.size(), 1);
    // The message text is fixed and does not repeat the name configured in the ini file.
    EXPECT_EQ(inst.avisos.avisos[0].texto,
              QStringLiteral("Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado "
                             "(dbxfb.dlll) !!! \r\rSOLUÇÃO:\rFaça atualização do sistema utilizando o atualizador "
                             "automático e marque a opção \"Biblioteca para Conexão Nova\" .\r\rO Sistema será "
                             "finalizado."));
    EXPECT_EQ(inst.avisos.avisos[0].titulo, QStringLiteral("Erro na Base de Dados"));
    EXPECT_EQ(inst.avisos.encerramentos, 1);
    // Even so, the set-up goes on and the yearly connection opens.
    EXPECT_TRUE(dm.Conexao.conectado());
}

// Connection failures during construction escape TDM's constructor as ErroBanco.
TEST(TDM, FailuresToConnectReachTheCaller)
{
    InstalacaoTeste inst;
    // yearly database missing: the engine's error
    inst.iniLocal(2018);
    // No yearly database was created, so the engine's own error, which names the missing path,
    // comes through.
    try {
        TDM dm;
        FAIL() << "no yearly database";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.textoBanco().contains(inst.caminhoAnual())) << e.textoBanco().toStdString();
    }

    // server mode: "host:path" goes to a server (none listens here)
    inst.escreverIni(QStringLiteral("[TAVO]\nAno=2018\nServidor=127.0.0.1/3999\nSO_Servidor=LINUX\n"
                                    "Caminho_Base_Dados=/dados/TAVO_8/\nDiretorio_Servidor=%1\n")
                         .arg(inst.cam));
    // Nothing listens on port 3999, so the engine reports a failed network request. The text is
    // compared in upper case through maiusculasErro.
    try {
        TDM dm;
        FAIL() << "no server";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(maiusculasErro(e.textoBanco())
                        .contains(QStringLiteral("UNABLE TO COMPLETE NETWORK REQUEST TO HOST \"127.0.0.1\"")))
            << e.textoBanco().toStdString();
    }
}

// A server that does not answer is given up after the time of the setting, with a
// Portuguese message, instead of being waited for: one whose host takes no connection, and one
// that takes the connection and never speaks. One that says no at once is reported at once, in
// the engine's words, however long the setting.
TEST(Conexao, AServerThatDoesNotAnswerIsGivenUpInBoundedTime)
{
    using Modo = ServidorMudo::Modo;
    // limite is the connection time limit in seconds. silencio says whether the timeout message is
    // expected.
    struct Caso {
        Modo modo;
        const char* nome;
        int limite;
        bool silencio;
    };
    // The four stalling modes use a 1-second limit and must report "não respondeu em 1 segundos".
    // Refusal and an immediate close use a 30-second limit and must still fail at once, in the
    // engine's words.
    for (const Caso& caso : {Caso{Modo::FilaCheia, "takes no connection", 1, true},
                             Caso{Modo::AceitaECala, "takes the connection and never speaks", 1, true},
                             Caso{Modo::MeioPacote, "answers half a packet and stalls", 1, true},
                             Caso{Modo::AceitaEPara, "accepts the protocol and stalls", 1, true},
                             Caso{Modo::Recusa, "refuses the connection", 30, false},
                             Caso{Modo::FechaAoAceitar, "closes the connection at once", 30, false}}) {
        SCOPED_TRACE(caso.nome);
        ServidorMudo mudo(caso.modo);
        Conexao c;
        ParametrosConexao p;
        // The "host/port:path" form points the connection at the listener's port.
        p.banco = QStringLiteral("127.0.0.1/%1:/dados/TAVO2018.FDB").arg(mudo.porta());
        p.tempoLimiteConexao = caso.limite;
        c.configurar(p);
        QElapsedTimer relogio;
        relogio.start();
        try {
            c.abrir();
            ADD_FAILURE() << "connected to a server that does not answer";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.mensagem().contains(QStringLiteral("não respondeu em 1 segundos")), caso.silencio)
                << e.mensagem().toStdString();
            if (!caso.silencio) {
                EXPECT_FALSE(e.mensagem().contains(QStringLiteral("não respondeu"))) << e.mensagem().toStdString();
                EXPECT_FALSE(e.textoBanco().isEmpty());
            }
        }
        // Every mode must finish within 5 seconds, including the 30-second ones, which shows that
        // a refusal is not waited out.
        EXPECT_LT(relogio.elapsed(), 5000);
        EXPECT_FALSE(c.conectado());
    }
}

TEST(Conexao, ServerPartOfAConnectionString)
{
    // Expected host and port, or null pointers when the string names no server.
    struct Caso {
        const char* banco;
        const char* host;
        const char* porta;
    };
    // "host:path" gets port 3050 and "host/port:path" keeps the given port. A drive-letter path,
    // an absolute path and a bare file name give no server, even though the first one contains a
    // colon.
    for (const Caso& c :
         {Caso{"srv:/dados/A.FDB", "srv", "3050"}, Caso{"10.0.0.1/3051:C:\\TAVO_8\\A.FDB", "10.0.0.1", "3051"},
          Caso{"C:\\TAVO_8\\A.FDB", nullptr, nullptr}, Caso{"/dados/A.FDB", nullptr, nullptr},
          Caso{"A.FDB", nullptr, nullptr}}) {
        const auto e = enderecoServidor(QString::fromUtf8(c.banco));
        ASSERT_EQ(e.has_value(), c.host != nullptr) << c.banco;
        if (e) {
            EXPECT_EQ(e->host, QString::fromUtf8(c.host));
            EXPECT_EQ(e->porta, QString::fromUtf8(c.porta));
        }
    }
}
