// A newcomer's first hour, with the real executables: where the log goes, an ordinary user on
// the embedded engine, the desktop program and the command line on one installation, a demo
// that was moved, a build folder of another copy of the tree, and the command line's help,
// version, kinds list and progress line.

#include "ComandoZomir.h"
#include "TabelasTribunal.h"
#include "cli/TelaTerminal.h"
#include "filekinds/Geradores.h"
#include "generation/TabelaExecucao.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

struct Resultado {
    int codigo = -1;
    QString saida;
    QString erros;
};

QString binario(const QString& nome)
{
    return QStringLiteral(ZOMIR_BIN_DIR) + QLatin1Char('/') + nome;
}

Resultado executar(const QString& programa, const QStringList& args, const QProcessEnvironment& amb = {})
{
    QProcess p;
    if (!amb.isEmpty())
        p.setProcessEnvironment(amb);
    p.start(programa, args);
    p.waitForFinished(180000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

Resultado zomir(const QStringList& args)
{
    return executar(binario(QStringLiteral("zomir")), args);
}

QStringList argsGerar(const QString& demo, const QString& pasta)
{
    return {QStringLiteral("gerar"),      QStringLiteral("--config"), demo,
            QStringLiteral("--entidade"), QStringLiteral("1"),        QStringLiteral("--mes"),
            QStringLiteral("01"),         QStringLiteral("--pasta"),  pasta,
            QStringLiteral("--grupos"),   QStringLiteral("ORCAMENTO")};
}

class PrimeiraHora : public SuiteComDemo {
protected:
    QTemporaryDir saida;
};

TEST_F(PrimeiraHora, LogGoesNextToTheRemittanceFilesAndTheRunSaysWhere)
{
    // a log next to the program (of another program's run) is left as it is
    const QFileInfo junto(binario(QStringLiteral("LOG_ERROS.XML")));
    const QDateTime antes = junto.exists() ? junto.lastModified() : QDateTime();
    const Resultado r = zomir(argsGerar(demo(), saida.path()));
    ASSERT_EQ(r.codigo, 0) << r.saida.toStdString() << r.erros.toStdString();
    const QString log = QDir(saida.path()).filePath(QStringLiteral("LOG_ERROS.XML"));
    EXPECT_TRUE(QFileInfo(log).isFile());
    EXPECT_TRUE(r.saida.contains(QStringLiteral("LOG de erros gravado em ") + log)) << r.saida.toStdString();
    const QFileInfo depois(binario(QStringLiteral("LOG_ERROS.XML")));
    EXPECT_EQ(depois.exists() ? depois.lastModified() : QDateTime(), antes);
}

// Two real processes: the desktop program holds the yearly database on the embedded engine;
// the command line is refused with the holder's name, and works again once it has gone.
TEST_F(PrimeiraHora, SecondProgramOnTheInstallationIsToldWhichProgramHoldsIt)
{
    const QString banco = QDir(demo()).filePath(QStringLiteral("ARQ2018/TAVO2018.FDB"));
    QProcess janela;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    janela.setProcessEnvironment(amb);
    janela.start(binario(QStringLiteral("ZOMIR2018")), {QStringLiteral("--config"), demo()});
    ASSERT_TRUE(janela.waitForStarted());
    const QString pid = QString::number(janela.processId());
    // wait until it has the database open
    QElapsedTimer t;
    t.start();
    bool aberto = false;
    while (!aberto && t.elapsed() < 30000 && janela.state() == QProcess::Running) {
        QDirIterator fds(QStringLiteral("/proc/%1/fd").arg(pid), QDir::Files | QDir::System);
        while (fds.hasNext())
            aberto |= QFileInfo(fds.next()).symLinkTarget() == QFileInfo(banco).canonicalFilePath();
        if (!aberto)
            QThread::msleep(100);
    }
    ASSERT_TRUE(aberto) << QString::fromUtf8(janela.readAllStandardError()).toStdString();

    const Resultado r = zomir(argsGerar(demo(), saida.path()));
    janela.kill();
    janela.waitForFinished();
    EXPECT_EQ(r.codigo, 2) << r.saida.toStdString();
    EXPECT_TRUE(
        r.erros.contains(QStringLiteral("está aberto pelo programa ZOMIR2018 (área de trabalho), processo ") + pid))
        << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("feche o outro programa"))) << r.erros.toStdString();

    EXPECT_EQ(zomir(argsGerar(demo(), saida.path())).codigo, 0);
}

TEST_F(PrimeiraHora, MovedDemoNamesTavoIniAndTheMissingPath)
{
    QTemporaryDir novo;
    const QString movido = novo.filePath(QStringLiteral("movido"));
    ASSERT_TRUE(QDir().rename(demo(), movido));
    const Resultado r = zomir(argsGerar(movido, saida.path()));
    ASSERT_TRUE(QDir().rename(movido, demo()));
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Banco de dados não encontrado: ") + demo() +
                                 QStringLiteral("/ARQ2018/TAVO2018.FDB")))
        << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("TAVO.INI"))) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("zomir demo PASTA"))) << r.erros.toStdString();
}

// A system account and folders made for one test, removed with it whatever the test's end
// (the account's group goes with the account).
struct RastrosDoTeste {
    QString conta;
    bool contaCriada = false;
    QStringList pastas;
    ~RastrosDoTeste()
    {
        for (const QString& p : pastas)
            QDir(p).removeRecursively();
        if (contaCriada)
            executar(QStringLiteral("userdel"), {conta});
    }
};

// An ordinary user, not in the engine's group, whose engine lock folder is the server's own.
// The account and the folders made for it are gone when the test ends.
TEST(PrimeiraHoraUsuarioComum, DemoAndRunWorkForAUserWhoIsNotRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "precisa de root para criar o usuário comum do teste";
    const QString runuser = QStandardPaths::findExecutable(QStringLiteral("runuser"));
    const QString useradd = QStandardPaths::findExecutable(QStringLiteral("useradd"));
    const QString userdel = QStandardPaths::findExecutable(QStringLiteral("userdel"));
    if (runuser.isEmpty() || useradd.isEmpty() || userdel.isEmpty())
        GTEST_SKIP() << "runuser, useradd ou userdel ausente";
    // an account of this test alone (another run at the same time has its own)
    const QString usuario = QStringLiteral("zomirc%1").arg(::getpid());
    const QString raiz = QStringLiteral("/tmp/zomir-comum-%1").arg(::getpid());
    const QString programa = QStringLiteral("/tmp/zomir-programa-%1").arg(::getpid());
    {
        RastrosDoTeste rastros;
        rastros.conta = usuario;
        rastros.pastas = {raiz, programa};
        ASSERT_NE(executar(QStringLiteral("id"), {usuario}).codigo, 0)
            << "a conta " << usuario.toStdString() << " já existe";
        ASSERT_EQ(
            executar(useradd, {QStringLiteral("-M"), QStringLiteral("-s"), QStringLiteral("/bin/sh"), usuario}).codigo,
            0);
        rastros.contaCriada = true;
        const Resultado grupos = executar(QStringLiteral("id"), {QStringLiteral("-nG"), usuario});
        ASSERT_FALSE(grupos.saida.contains(QStringLiteral("firebird")));

        // a folder of the user's, reachable through /tmp
        QDir(raiz).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(raiz));
        ASSERT_EQ(executar(QStringLiteral("chown"), {usuario, raiz}).codigo, 0);
        // a copy of the program (with its db scripts) in a folder of root's that the user can
        // reach but not write, wherever the build folder lies
        QDir(programa).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(programa));
        ASSERT_EQ(executar(QStringLiteral("cp"), {QStringLiteral("-r"), binario(QStringLiteral("zomir")),
                                                  binario(QStringLiteral("db")), programa})
                      .codigo,
                  0);
        ASSERT_EQ(
            executar(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("go+rX,go-w"), programa}).codigo,
            0);
        auto comoUsuario = [&](const QStringList& args) {
            return executar(runuser, QStringList{QStringLiteral("-u"), usuario, QStringLiteral("--"),
                                                 programa + QStringLiteral("/zomir")} +
                                         args);
        };
        const QString demoUsuario = raiz + QStringLiteral("/demo");
        const QString saidaUsuario = raiz + QStringLiteral("/saida");
        Resultado r = comoUsuario({QStringLiteral("demo"), demoUsuario});
        ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
        ASSERT_EQ(executar(runuser,
                           {QStringLiteral("-u"), usuario, QStringLiteral("--"), QStringLiteral("mkdir"), saidaUsuario})
                      .codigo,
                  0);
        r = comoUsuario(argsGerar(demoUsuario, saidaUsuario));
        EXPECT_EQ(r.codigo, 0) << r.saida.toStdString() << r.erros.toStdString();
        EXPECT_TRUE(QFileInfo(saidaUsuario + QStringLiteral("/dotacao.rem")).isFile());
        EXPECT_TRUE(r.saida.contains(QStringLiteral("LOG de erros gravado em ") + saidaUsuario +
                                     QStringLiteral("/LOG_ERROS.XML")));
        EXPECT_FALSE(r.erros.contains(QStringLiteral("XDG_RUNTIME_DIR")))
            << r.erros.toStdString();   // no noise in English
        EXPECT_FALSE(QFileInfo::exists(programa + QStringLiteral("/LOG_ERROS.XML")));
    }
    // nothing of the test is left on the workstation
    EXPECT_NE(executar(QStringLiteral("id"), {usuario}).codigo, 0) << usuario.toStdString();
    EXPECT_FALSE(QFileInfo::exists(raiz));
    EXPECT_FALSE(QFileInfo::exists(programa));
}

// The tests, and the programs they start, leave nothing in the user's own folders: the data,
// settings and cache folders are the test run's own, outside the user's home.
TEST(PrimeiraHoraUsuarioComum, TestsKeepOutOfTheUsersOwnFolders)
{
    const passwd* conta = ::getpwuid(::getuid());
    ASSERT_NE(conta, nullptr);
    const QString casa = QDir(QFile::decodeName(conta->pw_dir)).canonicalPath();
    for (const auto local : {QStandardPaths::AppLocalDataLocation, QStandardPaths::GenericDataLocation,
                             QStandardPaths::GenericConfigLocation, QStandardPaths::GenericCacheLocation}) {
        const QString pasta = QStandardPaths::writableLocation(local);
        EXPECT_FALSE(pasta.startsWith(casa + QLatin1Char('/'))) << pasta.toStdString();
    }
    // a program started by a test is kept out too
    const Resultado r =
        executar(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo \"$XDG_DATA_HOME\"")});
    ASSERT_EQ(r.codigo, 0);
    const QString dados = r.saida.trimmed();
    EXPECT_FALSE(dados.isEmpty());
    EXPECT_TRUE(QFileInfo(dados).isDir()) << dados.toStdString();
    EXPECT_FALSE(QDir(dados).canonicalPath().startsWith(casa + QLatin1Char('/'))) << dados.toStdString();
}

// A copied tree whose build folder was configured for the original: the build script
// configures it afresh instead of failing with CMake's error.
TEST(PrimeiraHoraCompilacao, StaleBuildFolderIsConfiguredAfresh)
{
    const QString fonte = QFileInfo(QStringLiteral(ZOMIR_DB_DIR) + QStringLiteral("/..")).canonicalFilePath();
    QTemporaryDir copia;
    for (const char* item : {"CMakeLists.txt", "src", "tests", "bench", "db", "scripts", "dist"}) {
        const QString origem = fonte + QLatin1Char('/') + QLatin1String(item);
        if (QFileInfo::exists(origem)) {
            ASSERT_EQ(executar(QStringLiteral("cp"), {QStringLiteral("-r"), origem, copia.path()}).codigo, 0);
        }
    }
    QDir(copia.path()).mkpath(QStringLiteral("build"));
    QFile cache(copia.filePath(QStringLiteral("build/CMakeCache.txt")));
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
    cache.write("CMAKE_CACHEFILE_DIR:INTERNAL=/outra/copia/build\nCMAKE_HOME_DIRECTORY:INTERNAL=/outra/copia\n");
    cache.close();
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert(QStringLiteral("ZOMIR_SO_CONFIGURAR"), QStringLiteral("1"));
    const Resultado r = executar(QStringLiteral("bash"), {copia.filePath(QStringLiteral("scripts/compilar.sh"))}, amb);
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("configurando de novo"))) << r.saida.toStdString();
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    EXPECT_TRUE(cache.readAll().contains("CMAKE_HOME_DIRECTORY:INTERNAL=" +
                                         QFile::encodeName(QFileInfo(copia.path()).canonicalFilePath())));
}

TEST(PrimeiraHoraLinhaDeComando, VersionHelpAndOneLineForAnUnknownOption)
{
    Resultado r = zomir({QStringLiteral("--version")});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.saida.trimmed(), QStringLiteral("zomir " ZOMIR_VERSAO));
    r = zomir({QStringLiteral("-h")});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_TRUE(r.saida.contains(QStringLiteral("zomir tipos")));
    r = zomir({QStringLiteral("gerar"), QStringLiteral("-h")});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Código de saída")));
    r = zomir({QStringLiteral("demo"), QStringLiteral("--help")});
    EXPECT_TRUE(r.saida.contains(QStringLiteral("N de 1 a 1000"))) << r.saida.toStdString();
    struct Caso {
        QStringList args;
        QString linha;
    };
    for (const Caso& c :
         {Caso{{QStringLiteral("--voar")}, QStringLiteral("Opção desconhecida: --voar (veja: zomir --help)")},
          Caso{{QStringLiteral("voar")}, QStringLiteral("Comando desconhecido: voar (veja: zomir --help)")},
          Caso{{QStringLiteral("gerar"), QStringLiteral("--voar")},
               QStringLiteral("Opção desconhecida: --voar (veja: zomir gerar --help)")},
          Caso{{QStringLiteral("demo"), QStringLiteral("--voar")},
               QStringLiteral("Opção desconhecida: --voar (veja: zomir demo --help)")}}) {
        r = zomir(c.args);
        EXPECT_EQ(r.codigo, 2);
        EXPECT_EQ(r.erros, c.linha + QLatin1Char('\n')) << c.args.join(' ').toStdString();
    }
}

TEST(PrimeiraHoraLinhaDeComando, TiposListsEveryKindWithGroupYearsAndWidth)
{
    const Resultado r = zomir({QStringLiteral("tipos")});
    ASSERT_EQ(r.codigo, 0);
    const QStringList linhas = r.saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), int(tabelaExecucao().size()) + 1);
    EXPECT_TRUE(linhas.at(0).startsWith(QStringLiteral("TIPO")));
    for (size_t i = 0; i < tabelaExecucao().size(); ++i) {
        const PosicaoExecucao& p = tabelaExecucao()[i];
        const QStringList campos =
            linhas.at(int(i) + 1).split(QRegularExpression(QStringLiteral("\\s{2,}|\\s(?=\\S+$)")));
        EXPECT_EQ(campos.value(0), p.kind());
        EXPECT_TRUE(linhas.at(int(i) + 1).contains(definicaoGrupo(p.grupo).caption));
        const Kind* k = kindPorNome(p.kind());
        EXPECT_TRUE(linhas.at(int(i) + 1)
                        .endsWith(k ? QString::number(larguraTribunal(k->nome)) : QStringLiteral("desconhecida")))
            << linhas.at(int(i) + 1).toStdString();
    }
    EXPECT_TRUE(r.saida.contains(QRegularExpression(QStringLiteral("\\nCONTAS\\s+CONTÁBIL\\s+até 2015\\s+\\d+\\n"))));
    EXPECT_TRUE(r.saida.contains(
        QRegularExpression(QStringLiteral("\\nEMPENHOUNIDADE\\s+EXECUÇÃO ORÇAMENTÁRIA\\s+2019 em diante\\s"))));
}

// The progress line on a terminal: the files of the run counted, the current file filling up.
TEST(PrimeiraHoraLinhaDeComando, ProgressLineMoves)
{
    TelaTerminal tela(true);
    tela.intervaloMs = 0;
    QList<QByteArray> quadros;
    tela.escrever = [&](const QByteArray& q) { quadros << q; };
    tela.execucaoIniciada(2);
    for (const QString& arquivo : {QStringLiteral("dotacao.rem"), QStringLiteral("empenho.rem")}) {
        tela.arquivoIniciado(arquivo, QStringLiteral("ORÇAMENTO"));
        tela.arquivoTotal(4);
        for (int i = 0; i < 4; ++i)
            tela.arquivoAvancou();
        ArquivoConcluido a;
        a.arquivo = arquivo;
        a.estado = EstadoArquivo::Gerado;
        a.linhas = 4;
        tela.arquivoConcluido(a);
    }
    QStringList vistos;
    for (const QByteArray& q : quadros) {
        // the frames of the bar (a file's first frames, before its total is known, count its rows)
        const QString t = QString::fromLocal8Bit(q).trimmed();
        if (t.startsWith(QLatin1Char('[')))
            vistos << t.section(QLatin1Char(']'), 0, 0) + QLatin1Char(']') + t.section(QLatin1Char(' '), -1);
    }
    // the kinds done of the run's total and the time so far (this run takes well under a second)
    const QStringList esperado = {
        QStringLiteral("[ 0/2 concluídos 0:00]0%"),   QStringLiteral("[ 0/2 concluídos 0:00]25%"),
        QStringLiteral("[ 0/2 concluídos 0:00]50%"),  QStringLiteral("[ 0/2 concluídos 0:00]75%"),
        QStringLiteral("[ 0/2 concluídos 0:00]100%"), QStringLiteral("[ 1/2 concluídos 0:00]100%"),
        QStringLiteral("[ 2/2 concluídos 0:00]100%")};
    ASSERT_GE(vistos.size(), esperado.size()) << vistos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vistos.mid(0, 6), esperado.mid(0, 6)) << vistos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vistos.last(), QStringLiteral("[ 2/2 concluídos 0:00]100%"));
    // a line fits a terminal of 80 columns, so that each frame overwrites the previous one
    for (const QByteArray& q : quadros)
        EXPECT_LE(QString::fromLocal8Bit(q).trimmed().size(), 80) << q.toStdString();
}

}   // namespace

// While a file's query runs there is no total: the line says what it waits for and keeps turning;
// once rows are walked it counts them.
TEST(PrimeiraHoraLinhaDeComando, ProgressLineSaysWhatAQueryWaitsFor)
{
    TelaTerminal tela(true);
    tela.intervaloMs = 0;
    QList<QByteArray> quadros;
    tela.escrever = [&](const QByteArray& q) { quadros << q; };
    tela.execucaoIniciada(1);
    tela.arquivoIniciado(QStringLiteral("movcondetalhe.rem"), QStringLiteral("CONTÁBEIS"));
    tela.arquivoTotal(0);
    for (int i = 0; i < 3; ++i)
        tela.processarEventos();   // what the query's watch calls while the engine works
    QStringList vistos;
    for (const QByteArray& q : quadros)
        vistos << QString::fromLocal8Bit(q).trimmed();
    ASSERT_GE(vistos.size(), 4);
    // the whole run first (no kind done yet), then the file and what it waits for, in 80 columns
    for (const QString& v : vistos) {
        EXPECT_TRUE(v.startsWith(QStringLiteral("[ 0/1 concluídos 0:00] movcondetalhe.rem")) &&
                    v.contains(QStringLiteral("aguardando o banco de dados")))
            << v.toStdString();
        EXPECT_LE(v.size(), 80) << v.toStdString();
    }
    EXPECT_NE(vistos.at(1).right(1), vistos.at(2).right(1));   // the mark turns
    tela.arquivoAvancou();
    EXPECT_TRUE(QString::fromLocal8Bit(quadros.last()).endsWith(QStringLiteral("1 linhas")));
}
