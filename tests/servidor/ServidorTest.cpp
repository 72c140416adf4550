// Server mode against a real Firebird server: an installation whose TAVO.INI names a server
// opens both databases through it with the user and password of the environment, a generation
// through it writes exactly the files the embedded engine writes for the same installation, and
// a wrong password is refused by the server without the password ever reaching a message.
//
// The server is the one `scripts/servidor-firebird.sh iniciar` starts: the script writes host,
// port, user and password to its state file (path fixed at build time, ZOMIR_SERVIDOR_ESTADO,
// or given by the variable of the same name). Without that file, or when nothing answers at
// the address it names, every test here is skipped with the reason.

#include "comum/Excecoes.h"
#include "database/AppException.h"
#include "database/Avisos.h"
#include "database/BaseDados.h"
#include "database/Configuracao.h"
#include "database/Dataset.h"
#include "database/Demo.h"
#include "database/TrataErros.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <netdb.h>
#include <optional>
#include <ostream>
#include <sys/socket.h>
#include <unistd.h>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

struct EstadoServidor {
    QString host;
    int porta = 3050;
    QString usuario;
    QString senha;

    // The server as TAVO.INI's Servidor key and a database name take it: "host", or
    // "host/port" when the port is not the default one.
    QString servidor() const { return porta == 3050 ? host : host + QLatin1Char('/') + QString::number(porta); }
};

QString arquivoEstado()
{
    return qEnvironmentVariable("ZOMIR_SERVIDOR_ESTADO", QStringLiteral(ZOMIR_SERVIDOR_ESTADO));
}

// True when something accepts a TCP connection at host:porta.
bool responde(const QString& host, int porta)
{
    addrinfo dica{};
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), QByteArray::number(porta).constData(), &dica, &lista) != 0)
        return false;
    bool ok = false;
    for (addrinfo* a = lista; a && !ok; a = a->ai_next) {
        const int s = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s < 0)
            continue;
        ok = ::connect(s, a->ai_addr, a->ai_addrlen) == 0;
        ::close(s);
    }
    freeaddrinfo(lista);
    return ok;
}

// The server of the state file; nothing, with the reason, when it cannot be used.
std::optional<EstadoServidor> lerEstado(QString& motivo)
{
    const QString caminho = arquivoEstado();
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        motivo = QStringLiteral("sem servidor Firebird para os testes: %1 não existe "
                                "(rode scripts/servidor-firebird.sh iniciar)")
                     .arg(caminho);
        return std::nullopt;
    }
    QHash<QString, QString> v;
    for (const QByteArray& linha : f.readAll().split('\n')) {
        const int igual = linha.indexOf('=');
        if (igual > 0)
            v.insert(QString::fromUtf8(linha.left(igual)).trimmed(), QString::fromUtf8(linha.mid(igual + 1)).trimmed());
    }
    EstadoServidor e;
    e.host = v.value(QStringLiteral("ZOMIR_SERVIDOR_HOST"));
    e.porta = v.value(QStringLiteral("ZOMIR_SERVIDOR_PORTA"), QStringLiteral("3050")).toInt();
    e.usuario = v.value(QStringLiteral("ZOMIR_SERVIDOR_USUARIO"));
    e.senha = v.value(QStringLiteral("ZOMIR_SERVIDOR_SENHA"));
    if (e.host.isEmpty() || e.porta <= 0 || e.usuario.isEmpty() || e.senha.isEmpty()) {
        motivo = QStringLiteral("arquivo de estado %1 incompleto (host, porta, usuário e senha)").arg(caminho);
        return std::nullopt;
    }
    if (!responde(e.host, e.porta)) {
        motivo = QStringLiteral("o servidor Firebird de %1 (%2:%3) não responde").arg(caminho, e.host).arg(e.porta);
        return std::nullopt;
    }
    return e;
}

// The server may run under an account of its own (the package's service runs as "firebird"):
// the folders of the installation must let it through and the database files let it write.
void abrirAoServidor(const QString& raiz)
{
    const auto pasta = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                       QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const auto banco = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                       QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    QFile::setPermissions(raiz, pasta);
    QDirIterator it(raiz, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString c = it.next();
        if (it.fileInfo().isDir())
            QFile::setPermissions(c, pasta);
        else if (c.endsWith(QLatin1String(".FDB"), Qt::CaseInsensitive))
            QFile::setPermissions(c, banco);
    }
}

struct Resultado {
    int codigo = -1;
    QString saida;
    QString erros;
};

// The command line as a user runs it, with the database user and password in its environment.
Resultado zomir(const QStringList& args, const QString& usuario, const QString& senha)
{
    QProcess p;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert(QStringLiteral("ZOMIR_USUARIO_BANCO"), usuario);
    amb.insert(QStringLiteral("ZOMIR_SENHA_BANCO"), senha);
    p.setProcessEnvironment(amb);
    p.start(qEnvironmentVariable("ZOMIR_BIN", QStringLiteral(ZOMIR_BIN_DIR)) + QStringLiteral("/zomir"), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

QStringList arquivosRem(const QString& pasta)
{
    return QDir(pasta).entryList({QStringLiteral("*.rem")}, QDir::Files, QDir::Name);
}

// One demo installation per test program, its databases owned by the tests' server user:
// <tmp>/TAVO_8/ with its own TAVO.INI in local mode, and <tmp>/servidor/TAVO.INI, the same
// installation in server mode.
class ModoServidor : public ::testing::Test {
protected:
    static inline std::optional<EstadoServidor> s_srv;
    static inline QString s_motivo;
    static inline QString s_erro;
    static inline QTemporaryDir* s_dir = nullptr;

    static QString cam() { return s_dir->path() + QStringLiteral("/TAVO_8/"); }
    static QString configLocal() { return cam(); }
    static QString configServidor() { return s_dir->path() + QStringLiteral("/servidor/"); }

    static void SetUpTestSuite()
    {
        s_srv = lerEstado(s_motivo);
        if (!s_srv)
            return;
        // Under /tmp: a folder the server reaches whatever the TMPDIR of the tests.
        s_dir = new QTemporaryDir(QStringLiteral("/tmp/zomir-servidor-XXXXXX"));
        try {
            OpcoesDemo o;
            o.pasta = cam();
            o.usuario = s_srv->usuario;
            o.senha = s_srv->senha;
            const ResultadoDemo demo = criarDemo(o);

            QFile ini(demo.tavoIni);
            if (!ini.open(QIODevice::ReadOnly))
                throw ErroZomir(QStringLiteral("TAVO.INI da demonstração ilegível"));
            QString texto = QString::fromUtf8(ini.readAll());
            static const QRegularExpression chave(QStringLiteral("^Servidor=.*$"), QRegularExpression::MultilineOption);
            if (!texto.contains(chave))
                throw ErroZomir(QStringLiteral("TAVO.INI da demonstração sem a chave Servidor"));
            texto.replace(chave, QStringLiteral("Servidor=") + s_srv->servidor());
            QDir().mkpath(configServidor());
            QFile saida(configServidor() + QStringLiteral("TAVO.INI"));
            if (!saida.open(QIODevice::WriteOnly) || saida.write(texto.toUtf8()) < 0)
                throw ErroZomir(QStringLiteral("TAVO.INI do modo servidor não gravado"));
        } catch (const ErroZomir& e) {
            s_erro = e.mensagem();
        }
        abrirAoServidor(s_dir->path());
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    void SetUp() override
    {
        if (!s_srv)
            GTEST_SKIP() << s_motivo.toStdString();
        ASSERT_TRUE(s_erro.isEmpty()) << s_erro.toStdString();
        m_usuario = qgetenv("ZOMIR_USUARIO_BANCO");
        m_senha = qgetenv("ZOMIR_SENHA_BANCO");
        qputenv("ZOMIR_USUARIO_BANCO", s_srv->usuario.toUtf8());
        qputenv("ZOMIR_SENHA_BANCO", s_srv->senha.toUtf8());
        m_avisosAnteriores = definirAvisos(&avisos);
        m_configurado = true;
    }
    void TearDown() override
    {
        if (!m_configurado)
            return;
        definirPastaPrograma({});
        definirAvisos(m_avisosAnteriores);
        qputenv("ZOMIR_USUARIO_BANCO", m_usuario);
        qputenv("ZOMIR_SENHA_BANCO", m_senha);
    }

    AvisosGravados avisos;

private:
    QByteArray m_usuario, m_senha;
    IAvisos* m_avisosAnteriores = nullptr;
    bool m_configurado = false;
};

TEST_F(ModoServidor, BothConnectionsOpenThroughTheServerNamedInTavoIni)
{
    definirPastaPrograma(configServidor());
    const QString prefixo = s_srv->servidor() + QLatin1Char(':');
    const QString consulta = QStringLiteral(
        "SELECT RDB$GET_CONTEXT('SYSTEM', 'NETWORK_PROTOCOL') AS PROTOCOLO, CURRENT_USER AS USUARIO FROM RDB$DATABASE");
    {
        TDM dm;
        EXPECT_EQ(dm.Conexao.parametros().banco, prefixo + cam() + QStringLiteral("ARQ2018/TAVO2018.FDB"));
        EXPECT_EQ(dm.Conexao.parametros().usuario, s_srv->usuario);
        EXPECT_EQ(dm.mexer(), QStringLiteral("2018"));
        EXPECT_EQ(dm.est(), QStringLiteral("AM"));

        // the attachment is the server's, over the network, as the tests' user
        dm.CdsAux.open(consulta);
        EXPECT_TRUE(dm.CdsAux.texto(QStringLiteral("PROTOCOLO")).startsWith(QLatin1String("TCP")))
            << dm.CdsAux.texto(QStringLiteral("PROTOCOLO")).toStdString();
        EXPECT_EQ(dm.CdsAux.texto(QStringLiteral("USUARIO")), s_srv->usuario.toUpper());

        // the chart-of-accounts connection, with its test connection first, goes the same way
        dm.CdsPCASPAux.open(consulta);
        EXPECT_EQ(dm.ConexaoPCASP.parametros().banco, prefixo + cam() + QStringLiteral("TABDEF/TCE_PCASP.FDB"));
        EXPECT_TRUE(dm.CdsPCASPAux.texto(QStringLiteral("PROTOCOLO")).startsWith(QLatin1String("TCP")));
        dm.CdsPCASPAux.open(QStringLiteral("SELECT UF FROM ESTADOS_PCASP"));
        EXPECT_EQ(dm.CdsPCASPAux.texto(QStringLiteral("UF")), QStringLiteral("AM"));

        // the working folder is the workstation's
        EXPECT_EQ(dm.VarLocalServidor, cam() + QStringLiteral("ZOMIR2014/"));
        EXPECT_TRUE(QFileInfo(dm.VarLocalServidor).isDir());
    }
    EXPECT_TRUE(avisos.avisos.isEmpty()) << avisos.avisos.value(0).texto.toStdString();
    EXPECT_EQ(avisos.encerramentos, 0);
}

TEST_F(ModoServidor, AGenerationThroughTheServerWritesTheSameFilesAsTheEmbeddedEngine)
{
    struct Caso {
        const char* entidade;
        const char* mes;
        int codigo;   // exit status of both runs
    };
    // the town hall's January is clean; the fund's March has data errors in the log
    const Caso casos[] = {{"1", "01", 0}, {"3", "03", 1}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string("entidade ") + caso.entidade + ", mês " + caso.mes);
        QTemporaryDir local, servidor;
        auto gerar = [&](const QString& config, const QString& saida) {
            return zomir({QStringLiteral("gerar"), QStringLiteral("--config"), config, QStringLiteral("--pasta"), saida,
                          QStringLiteral("--log"), saida, QStringLiteral("--entidade"),
                          QString::fromLatin1(caso.entidade), QStringLiteral("--mes"), QString::fromLatin1(caso.mes)},
                         s_srv->usuario, s_srv->senha);
        };
        // one after the other: the embedded engine and the server never hold the files at once
        const Resultado l = gerar(configLocal(), local.path());
        ASSERT_EQ(l.codigo, caso.codigo) << l.saida.toStdString() << l.erros.toStdString();
        const Resultado s = gerar(configServidor(), servidor.path());
        ASSERT_EQ(s.codigo, caso.codigo) << s.saida.toStdString() << s.erros.toStdString();

        // the same listing, log entries and summary (each names its own folder for the log)
        EXPECT_EQ(QString(s.saida).replace(servidor.path(), QStringLiteral("<pasta>")),
                  QString(l.saida).replace(local.path(), QStringLiteral("<pasta>")));
        EXPECT_TRUE(s.erros.isEmpty()) << s.erros.toStdString();

        const QStringList nomes = arquivosRem(local.path());
        ASSERT_GE(nomes.size(), 9);
        EXPECT_EQ(arquivosRem(servidor.path()), nomes);
        qint64 bytes = 0;
        bool acentos = false;
        for (const QString& nome : nomes) {
            const QByteArray esperado = conteudo(QDir(local.path()).filePath(nome));
            EXPECT_EQ(conteudo(QDir(servidor.path()).filePath(nome)), esperado) << nome.toStdString();
            bytes += esperado.size();
            acentos = acentos || std::any_of(esperado.begin(), esperado.end(), [](char c) { return c & 0x80; });
        }
        EXPECT_GT(bytes, 0);
        if (caso.codigo == 0) {   // the town hall's names ("MANUTENÇÃO ...") crossed the server in WIN1252
            EXPECT_TRUE(acentos);
        }
    }
}

TEST_F(ModoServidor, AWrongPasswordIsRefusedByTheServerAndNeverShown)
{
    const QString errada = QStringLiteral("senha-errada-7391");
    qputenv("ZOMIR_SENHA_BANCO", errada.toUtf8());
    definirPastaPrograma(configServidor());
    auto semSenha = [&](const QString& texto) {
        EXPECT_FALSE(texto.contains(errada)) << texto.toStdString();
        EXPECT_FALSE(texto.contains(s_srv->senha)) << texto.toStdString();
    };

    bool recusada = false;
    try {
        TDM dm;
    } catch (const ErroBanco& e) {
        recusada = true;
        EXPECT_TRUE(
            maiusculasErro(e.textoBanco()).contains(QLatin1String("YOUR USER NAME AND PASSWORD ARE NOT DEFINED")))
            << e.textoBanco().toStdString();
        semSenha(e.textoBanco());
        semSenha(QString::fromUtf8(e.what()));

        // what the global handler shows for it, as it shows it
        const RespostaExcecao r = TfrmAppException::classificar(e);
        EXPECT_TRUE(r.mostrar);
        EXPECT_FALSE(r.reconectar);
        EXPECT_EQ(r.titulo, QStringLiteral("Atenção"));
        EXPECT_TRUE(r.texto.startsWith(
            QStringLiteral("O servidor de banco de dados recusou o usuário ou a senha configurados.")))
            << r.texto.toStdString();
        ASSERT_TRUE(tratarExcecaoNaoTratada(std::current_exception()));
        ASSERT_EQ(avisos.avisos.size(), 1);
        EXPECT_EQ(avisos.avisos.at(0).texto, r.texto);
        semSenha(avisos.avisos.at(0).texto);
    }
    EXPECT_TRUE(recusada);
    EXPECT_EQ(avisos.encerramentos, 0);

    // the command line refuses the run the same way and writes nothing
    QTemporaryDir saida;
    const Resultado r =
        zomir({QStringLiteral("gerar"), QStringLiteral("--config"), configServidor(), QStringLiteral("--pasta"),
               saida.path(), QStringLiteral("--log"), saida.path(), QStringLiteral("--entidade"), QStringLiteral("1"),
               QStringLiteral("--mes"), QStringLiteral("01")},
              s_srv->usuario, errada);
    EXPECT_EQ(r.codigo, 2) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Não foi possível abrir o banco de dados do exercício")))
        << r.erros.toStdString();
    semSenha(r.saida);
    semSenha(r.erros);
    EXPECT_TRUE(arquivosRem(saida.path()).isEmpty());
}

// Six runs started together into one output folder through the server (the log beside the
// files): one writes, each of the others is refused naming the folder (status 2) and changes
// nothing there, and no run fails on another's files.
TEST_F(ModoServidor, SixRunsIntoOneFolderAtOnceWriteOnceAndRefuseTheRest)
{
    for (int rodada = 0; rodada < 4; ++rodada) {
        SCOPED_TRACE(rodada);
        QTemporaryDir pasta;
        std::vector<std::unique_ptr<QProcess>> processos;
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert(QStringLiteral("ZOMIR_USUARIO_BANCO"), s_srv->usuario);
        amb.insert(QStringLiteral("ZOMIR_SENHA_BANCO"), s_srv->senha);
        for (int i = 0; i < 6; ++i) {
            processos.push_back(std::make_unique<QProcess>());
            processos.back()->setProcessEnvironment(amb);
            processos.back()->start(qEnvironmentVariable("ZOMIR_BIN", QStringLiteral(ZOMIR_BIN_DIR)) +
                                        QStringLiteral("/zomir"),
                                    {QStringLiteral("gerar"), QStringLiteral("--config"), configServidor(),
                                     QStringLiteral("--pasta"), pasta.path(), QStringLiteral("--entidade"),
                                     QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("01")});
        }
        int gravaram = 0;
        for (auto& p : processos) {
            ASSERT_TRUE(p->waitForFinished(120000));
            const QString erros = QString::fromUtf8(p->readAllStandardError());
            if (p->exitCode() == 0) {
                ++gravaram;
                continue;
            }
            EXPECT_EQ(p->exitCode(), 2) << erros.toStdString();
            EXPECT_TRUE(erros.contains(QStringLiteral("Outra geração está gravando na pasta"))) << erros.toStdString();
        }
        EXPECT_GE(gravaram, 1);
        EXPECT_TRUE(QDir(pasta.path()).entryList({QStringLiteral("*.parcial")}, QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_TRUE(conteudo(pasta.filePath(QStringLiteral("LOG_ERROS.XML"))).contains("<ROWDATA"));
        EXPECT_GE(arquivosRem(pasta.path()).size(), 9);
    }
}

// The imported relation and the automatic one saved at the same time through the server: the
// automatic relation never replaces a code the import stored (a save over a code changed since it
// was read is a conflict that saves nothing); whichever saved last over what it read wins.
TEST_F(ModoServidor, ImportAndAutomaticRelationSavedTogetherNeverOverwriteEachOther)
{
    definirPastaPrograma(configServidor());
    TDM dm;
    const QString codre = QStringLiteral("1321.00.11");   // the automatic relation gives it 13250100
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("relacao.xml"));
    dm.Conexao.executar(QStringLiteral("UPDATE RECTAB SET COD_TCE = '99999999' WHERE CODRE = ?"), {codre});
    const Resultado exportado = zomir({QStringLiteral("receitas"), QStringLiteral("--config"), configServidor(),
                                       QStringLiteral("--exportar"), arquivo},
                                      s_srv->usuario, s_srv->senha);
    ASSERT_EQ(exportado.codigo, 0) << exportado.erros.toStdString();
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert(QStringLiteral("ZOMIR_USUARIO_BANCO"), s_srv->usuario);
    amb.insert(QStringLiteral("ZOMIR_SENHA_BANCO"), s_srv->senha);
    int conflitos = 0;
    for (int rodada = 0; rodada < 30; ++rodada) {
        SCOPED_TRACE(rodada);
        dm.Conexao.executar(QStringLiteral("UPDATE RECTAB SET COD_TCE = NULL WHERE CODRE = ?"), {codre});
        QProcess importar, automatico;
        for (QProcess* p : {&importar, &automatico})
            p->setProcessEnvironment(amb);
        const QString programa =
            qEnvironmentVariable("ZOMIR_BIN", QStringLiteral(ZOMIR_BIN_DIR)) + QStringLiteral("/zomir");
        importar.start(programa, {QStringLiteral("receitas"), QStringLiteral("--config"), configServidor(),
                                  QStringLiteral("--importar"), arquivo, QStringLiteral("--gravar")});
        automatico.start(programa, {QStringLiteral("receitas"), QStringLiteral("--config"), configServidor(),
                                    QStringLiteral("--automatico"), QStringLiteral("--gravar")});
        ASSERT_TRUE(importar.waitForFinished(120000));
        ASSERT_TRUE(automatico.waitForFinished(120000));
        const QString saidaImportar =
            QString::fromUtf8(importar.readAllStandardOutput() + importar.readAllStandardError());
        const QString saidaAutomatico =
            QString::fromUtf8(automatico.readAllStandardOutput() + automatico.readAllStandardError());
        ClientDataSet ds(&dm.Conexao);
        ds.open(QStringLiteral("SELECT COD_TCE FROM RECTAB WHERE CODRE = ?"), {codre});
        ds.first();
        const QString final = ds.texto(QStringLiteral("COD_TCE")).trimmed();
        const bool importou = importar.exitCode() == 0;
        const bool relacionou = automatico.exitCode() == 0;
        if (importou)
            EXPECT_EQ(final, QStringLiteral("99999999")) << saidaAutomatico.toStdString();
        else if (relacionou)
            EXPECT_EQ(final, QStringLiteral("13250100"));
        if (!importou || !relacionou) {
            ++conflitos;
            EXPECT_TRUE(
                (saidaImportar + saidaAutomatico).contains(QStringLiteral("alterado ou excluído por outro usuário")))
                << saidaImportar.toStdString() << saidaAutomatico.toStdString();
        }
    }
    RecordProperty("conflitos", conflitos);
}

}   // namespace
