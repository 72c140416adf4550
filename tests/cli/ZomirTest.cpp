// The command line as a user runs it: a real demo installation, the real executable.

#include "ComandoZomir.h"
#include "Espera.h"
#include "ServidorMudo.h"
#include "TabelasTribunal.h"
#include "cli/GerarTodas.h"
#include "cli/Instalacao.h"
#include "cli/TelaTerminal.h"
#include "database/Conexao.h"
#include "database/Configuracao.h"
#include "generation/LogErros.h"

#include <csignal>
#include <functional>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The outcome of one run of the real executable: its exit status and all it wrote to standard
// output and standard error, both decoded by zomir() as UTF-8.
struct Resultado {
    // Stays -1 when the process did not end with a normal exit, because zomir() maps a crash or a
    // death by signal to -1, so a test expecting 0, 1, 2 or 3 fails instead of matching by chance.
    int codigo = -1;
    QString saida;
    QString erros;
};

// The binary is looked for in the folder named by the ZOMIR_BIN environment variable, or, when
// that variable is not set, in the folder fixed at build time by ZOMIR_BIN_DIR; "/zomir" is
// appended in both cases.
QString executavel()
{
    return qEnvironmentVariable("ZOMIR_BIN", QStringLiteral(ZOMIR_BIN_DIR)) + QStringLiteral("/zomir");
}

// Runs the executable with `args` and waits up to 120000 ms. Each entry of `ambiente` is
// "NAME=value" split at its first '=' only, so "XDG_DATA_HOME=/tmp/a=b" sets XDG_DATA_HOME to
// "/tmp/a=b". The entries are laid over a copy of the test's own environment; with no entries the
// child inherits that environment unchanged.
Resultado zomir(const QStringList& args, const QStringList& ambiente = {})
{
    QProcess p;
    if (!ambiente.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& e : ambiente)
            env.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
        p.setProcessEnvironment(env);
    }
    p.start(executavel(), args);
    p.waitForFinished(120000);
    // A normal exit yields the program's own status; a crash or a kill yields -1, which no
    // expected status equals.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Returns the non-empty lines of a file split at LF only, so each line keeps its trailing CR.
// Bytes are decoded as Latin-1, one character per byte, so the callers' `size() - 1` is the byte
// width of a record without its CR: a 158-byte record plus CR LF comes back as 159 characters
// ending in '\r'.
QStringList linhasDe(const QString& caminho)
{
    QFile f(caminho);
    // A missing or unreadable file gives the single line "<ausente>" instead of an empty list, so
    // the callers' CR and width checks fail on that marker and the failure names the file.
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<ausente>")};
    QStringList r;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.isEmpty())
            r << QString::fromLatin1(l);
    return r;
}

// Fixture for runs against the demo installation that SuiteComDemo provides through demo(); each
// test gets its own empty output folder in `saida`, removed with the fixture.
class Zomir : public SuiteComDemo {
protected:
    QTemporaryDir saida;

    // A run on the demo installation into `saida`; `extra` may name its own --config, --pasta
    // or --log.
    Resultado gerar(const QStringList& extra, const QStringList& ambiente = {})
    {
        // Defaults are added only for options `extra` does not name, and they come first, so the
        // test's own arguments follow them. Only an element equal to the bare option counts:
        // "--pasta=/x" in `extra` would not suppress the default, and the run would see --pasta
        // twice. Example: extra {"--entidade","1","--mes","01"} gives gerar --config <demo>
        // --pasta <saida> --log <saida> --entidade 1 --mes 01.
        QStringList args{QStringLiteral("gerar")};
        for (const auto& [opcao, padrao] :
             {std::pair{QStringLiteral("--config"), demo()}, std::pair{QStringLiteral("--pasta"), saida.path()},
              std::pair{QStringLiteral("--log"), saida.path()}})
            if (!extra.contains(opcao))
                args << opcao << padrao;
        return zomir(args + extra, ambiente);
    }
};

// The town hall's January with a query log: every budget and accounting file exists, each line
// ends in CR LF and is exactly as wide as the court's table for that file, and the summary gives
// each file's line count.
TEST_F(Zomir, JanuaryOfTheTownHallProducesTheBudgetAndAccountingFiles)
{
    const QString sql = saida.filePath(QStringLiteral("consultas.sql"));
    // --sql names a file inside the output folder; at the end it must hold the header of the
    // DOTACAO.REM section.
    const Resultado r = gerar({QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"),
                               QStringLiteral("01"), QStringLiteral("--sql"), sql});
    ASSERT_EQ(r.codigo, 0) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("INFORMAÇÃO: Arquivos Gerados com Sucesso!")));
    const QStringList arquivos = {QStringLiteral("acaogoverno.rem"),     QStringLiteral("programatrabalho.rem"),
                                  QStringLiteral("dotacao.rem"),         QStringLiteral("movdotmensal.rem"),
                                  QStringLiteral("previsaoreceita.rem"), QStringLiteral("receitalancada.rem"),
                                  QStringLiteral("movconinicial.rem"),   QStringLiteral("movconmensal.rem"),
                                  QStringLiteral("movconfinal.rem"),     QStringLiteral("movcondetalhe.rem")};
    for (const QString& arquivo : arquivos) {
        // larguraTribunal gives the width the court's table sets for this file's records, without
        // the line end.
        const int largura = larguraTribunal(arquivo);
        const QStringList linhas = linhasDe(saida.filePath(arquivo));
        ASSERT_FALSE(linhas.isEmpty()) << arquivo.toStdString();
        for (const QString& l : linhas) {
            // ASSERT rather than EXPECT: without the CR every width below would be off by one, so
            // the test stops at the first bad line.
            ASSERT_TRUE(l.endsWith(QLatin1Char('\r'))) << arquivo.toStdString();
            // The CR is the last character linhasDe keeps, hence the minus one.
            EXPECT_EQ(l.size() - 1, largura) << arquivo.toStdString();
        }
        // one output line per file, with its line count
        EXPECT_TRUE(r.saida.contains(QRegularExpression(
            QStringLiteral("^%1 +%2 linhas").arg(arquivo).arg(linhas.size()), QRegularExpression::MultilineOption)))
            << arquivo.toStdString() << "\n"
            << r.saida.toStdString();
    }
    // The log file is written beside the files even by a run that logged no error and ended with
    // status 0.
    EXPECT_TRUE(QFile::exists(saida.filePath(QStringLiteral("LOG_ERROS.XML"))));
    EXPECT_TRUE(linhasDe(sql).contains(QStringLiteral("--********** DOTACAO.REM **********")));
}

// Entity 3 has data errors in March, so the finished run ends with status 1. Here --log names a
// file instead of a folder, and the saved log must hold as many entries as the screen announces.
TEST_F(Zomir, ErrorsInTheDataGiveExitOneAndAreListed)
{
    const QString log = saida.filePath(QStringLiteral("marco.xml"));
    const Resultado r = gerar({QStringLiteral("--entidade"), QStringLiteral("3"), QStringLiteral("--mes"),
                               QStringLiteral("03"), QStringLiteral("--log"), log});
    EXPECT_EQ(r.codigo, 1) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("ERRO: Existem Arquivos Gerados com Erro!")));
    EXPECT_TRUE(r.saida.contains(QStringLiteral("REGISTROS COM ERROS!")));
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Como resolver: ")));
    // the log went to the file named, with the entries listed
    LogErros salvo;
    // Reading back the XML shows that the log really went to marco.xml.
    salvo.carregarXML(log);
    EXPECT_GT(salvo.count(), 0);
    // The count in the heading must equal the entries saved, so screen and file agree.
    EXPECT_TRUE(r.saida.contains(QStringLiteral("LOG de Erros (%1):").arg(salvo.count())));
}

// --arquivos takes a kind name in any case, with or without ".REM": "dotacao,MOVCONMENSAL.REM"
// yields exactly dotacao.rem and movconmensal.rem and nothing else.
TEST_F(Zomir, GroupsAndKindsNarrowTheRun)
{
    Resultado r =
        gerar({QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("1"),
               QStringLiteral("--arquivos"), QStringLiteral("dotacao,MOVCONMENSAL.REM")});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    // Sorted by name so the comparison does not depend on the order the directory returns.
    QStringList gerados = QDir(saida.path()).entryList({QStringLiteral("*.rem")}, QDir::Files, QDir::Name);
    EXPECT_EQ(gerados, (QStringList{QStringLiteral("dotacao.rem"), QStringLiteral("movconmensal.rem")}));

    // A second folder so the files of the first run do not count; the group "contabil" must yield
    // exactly the four accounting movement files.
    QTemporaryDir outra;
    r = zomir({QStringLiteral("gerar"), QStringLiteral("--config"), demo(), QStringLiteral("--pasta"), outra.path(),
               QStringLiteral("--log"), outra.path(), QStringLiteral("--entidade"), QStringLiteral("1"),
               QStringLiteral("--mes"), QStringLiteral("01"), QStringLiteral("--grupos"), QStringLiteral("contabil")});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    gerados = QDir(outra.path()).entryList({QStringLiteral("*.rem")}, QDir::Files, QDir::Name);
    EXPECT_EQ(gerados, (QStringList{QStringLiteral("movcondetalhe.rem"), QStringLiteral("movconfinal.rem"),
                                    QStringLiteral("movconinicial.rem"), QStringLiteral("movconmensal.rem")}));
}

// Each case is a request the program must refuse with status 2 and a message on standard error;
// after all cases the output folder must still hold no remittance file.
TEST_F(Zomir, RefusedRunsExitWithTwoAndWriteNothing)
{
    // An empty folder: given as --config, it has no TAVO.INI.
    QTemporaryDir semIni;
    const QString base = demo();
    const std::vector<std::pair<QStringList, QString>> casos = {
        {{QStringLiteral("--entidade"), QStringLiteral("1")}, QStringLiteral("Falta a opção --mes")},
        {{QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("13")},
         QStringLiteral("Mês de referência inválido")},
        {{QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("01"),
          QStringLiteral("--grupos"), QStringLiteral("FOLHA")},
         QStringLiteral("Grupo desconhecido: FOLHA")},
        {{QStringLiteral("--entidade"), QStringLiteral("99"), QStringLiteral("--mes"), QStringLiteral("01")},
         QStringLiteral("Entidade 99 não encontrada")},
        {{QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("01"),
          QStringLiteral("--arquivos"), QStringLiteral("UNIDADE")},
         QStringLiteral("UNIDADE")},
        {{QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("01"),
          QStringLiteral("--depressa")},
         QStringLiteral("Opção desconhecida: --depressa")},
        {{QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("01"),
          QStringLiteral("--config"), semIni.path()},
         QStringLiteral("TAVO.INI não encontrado")},
        // an entity number that overflows is not read as entity 0
        {{QStringLiteral("--entidade"), QStringLiteral("18446744073709551616"), QStringLiteral("--mes"),
          QStringLiteral("01")},
         QStringLiteral("Código de entidade inválido")},
        {{QStringLiteral("--entidade"), QStringLiteral("4294967296"), QStringLiteral("--mes"), QStringLiteral("01")},
         QStringLiteral("Código de entidade inválido")},
        // a repeated option is refused, not silently overridden
        {{QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("01"),
          QStringLiteral("--entidade"), QStringLiteral("3")},
         QStringLiteral("A opção --entidade foi informada mais de uma vez")},
        {{QStringLiteral("--entidade=1"), QStringLiteral("--mes"), QStringLiteral("01"), QStringLiteral("--mes=02")},
         QStringLiteral("A opção --mes foi informada mais de uma vez")},
        // a selection that produces no kind (a vetoed kind only, which is not even offered) is not a
        // successful run
        {{QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("01"),
          QStringLiteral("--arquivos"), QStringLiteral("PAGAMENTORETENCAOEMPENHO")},
         QStringLiteral("Arquivos que não podem ser gerados com os grupos e o exercício escolhidos: "
                        "PAGAMENTORETENCAOEMPENHO")},
    };
    // `gerar` adds --config, --pasta and --log only when a case does not name them, so the
    // --config case above replaces only the installation.
    for (const auto& [args, mensagem] : casos) {
        const Resultado r = gerar(args);
        EXPECT_EQ(r.codigo, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.erros.contains(mensagem)) << r.erros.toStdString();
    }
    // an output "folder" that is a file is refused (a missing folder is made: see the install tests)
    QFile arquivo(saida.filePath(QStringLiteral("nao-e-pasta")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    // Called without the fixture's helper, so no --log is added and the only output place the run
    // is given is the plain file.
    const Resultado r =
        zomir({QStringLiteral("gerar"), QStringLiteral("--config"), base, QStringLiteral("--pasta"), arquivo.fileName(),
               QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("01")});
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Local onde o Arquivo será gerado Inexistente!")));
    // Covers all the refused runs above as well, since each of them had `saida` as --pasta.
    EXPECT_TRUE(QDir(saida.path()).entryList({QStringLiteral("*.rem")}, QDir::Files).isEmpty());

    // a second demo in the same folder is refused
    const Resultado d = zomir({QStringLiteral("demo"), base});
    EXPECT_EQ(d.codigo, 2);
    EXPECT_FALSE(d.erros.isEmpty());
}

// Status 3 marks a failure while reading the database, apart from the 2 of a refused run. The
// copy's table DESALD is dropped, standard error must name MOVDOTMENSAL.REM, and the summary must
// not appear.
TEST_F(Zomir, ADatabaseErrorEndsTheRunWithExitThree)
{
    // a copy of the installation whose budget table is gone
    QTemporaryDir copia;
    // Only the files directly in the root, ARQ2018 and TABDEF are copied, not deeper folders; the
    // empty name stands for the root itself.
    for (const QString& sub : {QString(), QStringLiteral("ARQ2018"), QStringLiteral("TABDEF")}) {
        QDir().mkpath(copia.filePath(sub));
        for (const QString& f : QDir(QDir(demo()).filePath(sub)).entryList(QDir::Files))
            ASSERT_TRUE(
                QFile::copy(QDir(QDir(demo()).filePath(sub)).filePath(f), QDir(copia.filePath(sub)).filePath(f)));
    }
    QFile ini(copia.filePath(QStringLiteral("TAVO.INI")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // TAVO.INI holds absolute paths into the demo. Replacing them with the copy's path makes the
    // run use the copy, so the table dropped below is never dropped from the demo the other tests
    // share.
    QString texto = QString::fromUtf8(ini.readAll()).replace(QDir(demo()).absolutePath(), copia.path());
    ini.close();
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(texto.toUtf8());
    ini.close();
    {
        Conexao c;
        ParametrosConexao p;
        // The copy's database file, at the path the rewritten TAVO.INI now names.
        p.banco = copia.filePath(QStringLiteral("ARQ2018/TAVO2018.FDB"));
        c.configurar(p);
        c.executar(QStringLiteral("DROP TABLE DESALD"));
    }
    const Resultado r =
        zomir({QStringLiteral("gerar"), QStringLiteral("--config"), copia.path(), QStringLiteral("--pasta"),
               saida.path(), QStringLiteral("--log"), saida.path(), QStringLiteral("--entidade"), QStringLiteral("1"),
               QStringLiteral("--mes"), QStringLiteral("01")});
    EXPECT_EQ(r.codigo, 3) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("MOVDOTMENSAL.REM"))) << r.erros.toStdString();
    // the summary was never reached
    EXPECT_FALSE(r.saida.contains(QStringLiteral("Arquivos Gerados com Sucesso")));
}

// Broken installations end with a clear message naming what is wrong and status 2, never
// with an abort.
TEST_F(Zomir, BrokenInstallationsAreNamedAndRefused)
{
    // The same copy as in the test above, without asserts; a copy that went wrong would show up as
    // a wrong message or status below.
    auto copiar = [&](QTemporaryDir& copia) {
        for (const QString& sub : {QString(), QStringLiteral("ARQ2018"), QStringLiteral("TABDEF")}) {
            QDir().mkpath(copia.filePath(sub));
            for (const QString& f : QDir(QDir(demo()).filePath(sub)).entryList(QDir::Files))
                QFile::copy(QDir(QDir(demo()).filePath(sub)).filePath(f), QDir(copia.filePath(sub)).filePath(f));
        }
        QFile ini(copia.filePath(QStringLiteral("TAVO.INI")));
        ini.open(QIODevice::ReadOnly);
        // Redirects the copy's absolute paths from the demo to the copy, so each damage stays
        // inside the copy.
        const QString texto = QString::fromUtf8(ini.readAll()).replace(QDir(demo()).absolutePath(), copia.path());
        ini.close();
        ini.open(QIODevice::WriteOnly | QIODevice::Truncate);
        ini.write(texto.toUtf8());
    };
    // One damage: a name for failure messages, a function that spoils the installation at the
    // given path, and a text that standard error must contain.
    struct Caso {
        QString nome;
        std::function<void(const QString&)> estragar;
        QString mensagem;
    };
    // The damages are an emptied TAVO.INI, an overwritten TAVO.INI, the court's revenue table or
    // chart-of-accounts database removed from TABDEF, and an emptied CADCLI table; the message
    // must name what is wrong.
    const std::vector<Caso> casos = {
        {QStringLiteral("TAVO.INI vazio"),
         [](const QString& p) {
             QFile f(QDir(p).filePath(QStringLiteral("TAVO.INI")));
             // Opening with Truncate and closing at the end of the lambda leaves a file of zero
             // bytes.
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
         },
         QStringLiteral("TAVO.INI está vazio ou danificado")},
        {QStringLiteral("TAVO.INI ilegível"),
         [](const QString& p) {
             QFile f(QDir(p).filePath(QStringLiteral("TAVO.INI")));
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write(QByteArray("\x00\x01\xff\xfe lixo binario \x02\x03"));
         },
         QStringLiteral("TAVO.INI está vazio ou danificado")},
        {QStringLiteral("sem AM_RECEITAS_2015.xml"),
         [](const QString& p) { QFile::remove(QDir(p).filePath(QStringLiteral("TABDEF/AM_RECEITAS_2015.xml"))); },
         QStringLiteral("AM_RECEITAS_2015.xml")},
        {QStringLiteral("sem o banco do plano de contas"),
         [](const QString& p) { QFile::remove(QDir(p).filePath(QStringLiteral("TABDEF/TCE_PCASP.FDB"))); },
         QStringLiteral("TCE_PCASP")},
        {QStringLiteral("CADCLI vazio"),
         [](const QString& p) {
             // The copy's own database; the emptied CADCLI belongs only to this case's copy.
             Conexao c;
             ParametrosConexao pc;
             pc.banco = QDir(p).filePath(QStringLiteral("ARQ2018/TAVO2018.FDB"));
             c.configurar(pc);
             c.executar(QStringLiteral("DELETE FROM CADCLI"));
         },
         QStringLiteral("CADCLI")},
    };
    for (const Caso& c : casos) {
        // A fresh copy for each case, so the damages never add up.
        QTemporaryDir copia;
        copiar(copia);
        c.estragar(copia.path());
        const Resultado r =
            zomir({QStringLiteral("gerar"), QStringLiteral("--config"), copia.path(), QStringLiteral("--pasta"),
                   saida.path(), QStringLiteral("--log"), saida.path(), QStringLiteral("--entidade"),
                   QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("01")});
        EXPECT_EQ(r.codigo, 2) << c.nome.toStdString() << "\n" << r.saida.toStdString() << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(c.mensagem)) << c.nome.toStdString() << "\n" << r.erros.toStdString();
        // `saida` is shared by the cases, so no case may leave a remittance file there.
        EXPECT_TRUE(QDir(saida.path()).entryList({QStringLiteral("*.rem")}, QDir::Files).isEmpty())
            << c.nome.toStdString();
    }
}

// Help and unknown commands need no installation, so this test has no fixture: --help of the
// program and of each command exits 0, and an unknown command exits 2.
TEST(ZomirAjuda, HelpIsInPortugueseAndUsageErrorsExitTwo)
{
    Resultado r = zomir({QStringLiteral("--help")});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_TRUE(r.saida.contains(QStringLiteral("zomir gerar")));
    r = zomir({QStringLiteral("gerar"), QStringLiteral("--help")});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Código de saída")));
    r = zomir({QStringLiteral("demo"), QStringLiteral("--help")});
    EXPECT_EQ(r.codigo, 0);
    r = zomir({QStringLiteral("voar")});
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Comando desconhecido")));
}

}   // namespace

// Ctrl+C during a run cancels it as the Cancel button does: the open file is closed with
// what it holds, later kinds are skipped, and the command ends with status 130.
TEST_F(Zomir, CtrlCCancelsTheRun)
{
    // An in-process run: the generation is called directly with a request and in-memory streams,
    // so the test can raise the signal itself. The log has its own folder, so its contents can be
    // checked apart from the output.
    QTemporaryDir log;
    PedidoGeracao p;
    p.entidade = QStringLiteral("1");
    p.mes = 1;
    p.pasta = saida.path();
    p.pastaLog = log.path();
    QString textoSaida, textoErros;
    QTextStream out(&textoSaida), err(&textoErros);
    // The handler is installed and the run marked cancellable before the raise, so SIGINT is taken
    // as a cancel request instead of ending the test process.
    TelaTerminal::instalarInterrupcao();
    TelaTerminal::definirCancelavel(true);
    std::raise(SIGINT);   // pressed before the first file: noticed at the run's first pause
    const int codigo = gerarComInstalacao(demo(), p, out, err);
    // Restores the default action, so a later SIGINT to the test binary behaves normally again.
    TelaTerminal::limparInterrupcao();
    std::signal(SIGINT, SIG_DFL);
    EXPECT_EQ(codigo, SaidaCancelada) << textoSaida.toStdString() << textoErros.toStdString();
    EXPECT_TRUE(textoSaida.contains(QStringLiteral("Progresso Cancelado"))) << textoSaida.toStdString();
    EXPECT_FALSE(textoSaida.contains(QStringLiteral("Arquivos Gerados com Sucesso")));
    // The bound allows the one file that may be open when the cancel is noticed; every later kind
    // must be skipped.
    EXPECT_LE(QDir(saida.path()).entryList({QStringLiteral("*.rem")}, QDir::Files).size(), 1);
    // the log of the run's start stays as it was: empty
    LogErros salvo;
    // Loads the log written at the run's start; vazio() must hold, so the cancelled run saved no
    // entries over it.
    salvo.carregarXML(QDir(log.path()).filePath(QStringLiteral("LOG_ERROS.XML")));
    EXPECT_TRUE(salvo.vazio());
}

// Every entity at once: one folder per entity, each with the files of a run of that entity
// alone, byte for byte, side by side or one after the other; the summary names every entity
// and the status is the worst of them (the fund's data have errors).
TEST_F(Zomir, EveryEntityAtOnceWritesTheFilesOfSingleRuns)
{
    // Reference runs: each entity alone into a folder named as the all-entities run names it, so
    // file lists and bytes can be compared name by name.
    QTemporaryDir sozinhas;
    // The names pastaDaEntidade gives the three demo entities; the all-entities run must create
    // exactly these folders.
    const QStringList pastas = {QStringLiteral("001_PREFEITURA_MUNICIPAL_DE_IGARAPE_DAS_GARCAS"),
                                QStringLiteral("002_CAMARA_MUNICIPAL_DE_IGARAPE_DAS_GARCAS"),
                                QStringLiteral("003_FUNDO_MUNICIPAL_DE_SAUDE_DE_IGARAPE_DAS_GARCAS")};
    for (int e = 0; e < pastas.size(); ++e) {
        const QString pasta = sozinhas.filePath(pastas.at(e));
        ASSERT_TRUE(QDir().mkpath(pasta));
        const Resultado r =
            gerar({QStringLiteral("--entidade"), QString::number(e + 1), QStringLiteral("--mes"), QStringLiteral("03"),
                   QStringLiteral("--pasta"), pasta, QStringLiteral("--log"), pasta});
        // Status 1 is allowed, since the fund's run logs data errors.
        ASSERT_LE(r.codigo, 1) << r.erros.toStdString();
    }
    // With three entities at once and with one at a time, the bytes must be the same, so the
    // comparison also covers parallel runs.
    for (const QString simultaneas : {QStringLiteral("3"), QStringLiteral("1")}) {
        QTemporaryDir todas;
        // No --log: each entity's log lands in its own folder, checked below.
        const Resultado r =
            zomir({QStringLiteral("gerar"), QStringLiteral("--config"), demo(), QStringLiteral("--entidade"),
                   QStringLiteral("todas"), QStringLiteral("--mes"), QStringLiteral("03"), QStringLiteral("--pasta"),
                   todas.path(), QStringLiteral("--simultaneas"), simultaneas});
        // 1 is the worst status of the three, from the fund's errors.
        EXPECT_EQ(r.codigo, 1) << r.saida.toStdString() << r.erros.toStdString();
        // The folders come back sorted by name, and the 001/002/003 prefixes make that the order
        // of `pastas`.
        EXPECT_EQ(QDir(todas.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), pastas);
        int arquivos = 0;
        for (const QString& pasta : pastas) {
            const QDir sozinha(sozinhas.filePath(pasta));
            const QDir junto(QDir(todas.path()).filePath(pasta));
            const QStringList rem = sozinha.entryList({QStringLiteral("*.rem")}, QDir::Files);
            // The same set of file names as the lone run, before the contents are compared.
            EXPECT_EQ(junto.entryList({QStringLiteral("*.rem")}, QDir::Files), rem) << pasta.toStdString();
            for (const QString& f : rem) {
                QFile a(sozinha.filePath(f)), b(junto.filePath(f));
                ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << f.toStdString();
                EXPECT_EQ(a.readAll(), b.readAll()) << pasta.toStdString() << "/" << f.toStdString();
                ++arquivos;
            }
            EXPECT_TRUE(junto.exists(QStringLiteral("LOG_ERROS.XML"))) << pasta.toStdString();
        }
        // More than thirty files over the three entities, so a comparison of nearly nothing cannot
        // pass.
        EXPECT_GT(arquivos, 3 * 10);
        // The town hall's summary row: its name, two numbers, an error count of 0, a time in
        // seconds, and "sem erros".
        EXPECT_TRUE(r.saida.contains(
            QRegularExpression(QStringLiteral("^001 - PREFEITURA .* +\\d+ +\\d+ +0 +[\\d,]+ s  sem erros$"),
                               QRegularExpression::MultilineOption)))
            << r.saida.toStdString();
        // The fund's row has an error count of at least 1 and says its errors are in the log.
        EXPECT_TRUE(r.saida.contains(
            QRegularExpression(QStringLiteral("^003 - FUNDO .* +\\d+ +\\d+ +[1-9]\\d* +[\\d,]+ s  com erros no log$"),
                               QRegularExpression::MultilineOption)))
            << r.saida.toStdString();
        EXPECT_TRUE(r.saida.contains(QStringLiteral("para 3 entidades, até %1 ao mesmo tempo").arg(simultaneas)))
            << r.saida.toStdString();
    }
}

// Options that cannot serve several entities are refused before anything is written.
TEST_F(Zomir, EveryEntityAtOnceRefusesOneLogForAll)
{
    // With --entidade todas, a single --sql file, a single --log path or zero simultaneous runs
    // cannot serve the run: each must be refused with status 2 before anything is written.
    for (const QStringList& extra : {QStringList{QStringLiteral("--sql"), saida.filePath(QStringLiteral("c.sql"))},
                                     QStringList{QStringLiteral("--log"), saida.path()},
                                     QStringList{QStringLiteral("--simultaneas"), QStringLiteral("0")}}) {
        const Resultado r =
            zomir(QStringList{QStringLiteral("gerar"), QStringLiteral("--config"), demo(), QStringLiteral("--entidade"),
                              QStringLiteral("todas"), QStringLiteral("--mes"), QStringLiteral("03"),
                              QStringLiteral("--pasta"), saida.path()} +
                  extra);
        EXPECT_EQ(r.codigo, 2) << extra.join(' ').toStdString();
        // QDir::isEmpty counts every entry except . and .., so even an entity folder or a lock
        // file would fail this check.
        EXPECT_TRUE(QDir(saida.path()).isEmpty()) << extra.join(' ').toStdString();
    }
}

// A signal received before the entities start: none starts, the status says cancelled.
TEST_F(Zomir, CtrlCBeforeEveryEntityStartsNone)
{
    // No entity is set on the request, and gerarTodasComInstalacao runs every entity of the
    // installation. The signal is raised after the handler is installed and before the call, so it
    // is already pending when the run begins.
    PedidoGeracao p;
    p.mes = 3;
    p.pasta = saida.path();
    QString textoSaida, textoErros;
    QTextStream out(&textoSaida), err(&textoErros);
    TelaTerminal::instalarInterrupcao();
    TelaTerminal::definirCancelavel(true);
    std::raise(SIGINT);
    const int codigo = gerarTodasComInstalacao(demo(), p, out, err);
    TelaTerminal::limparInterrupcao();
    std::signal(SIGINT, SIG_DFL);
    EXPECT_EQ(codigo, SaidaCancelada) << textoSaida.toStdString() << textoErros.toStdString();
    // One "não gerada (cancelada)" line for each of the three demo entities.
    EXPECT_EQ(textoSaida.count(QStringLiteral("não gerada (cancelada)")), 3) << textoSaida.toStdString();
    // Entity folders may exist, but none may hold a remittance file, finished or partial: "*.rem*"
    // also matches names such as movdotmensal.rem.parcial.
    for (const QString& d : QDir(saida.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_TRUE(QDir(saida.filePath(d)).entryList({QStringLiteral("*.rem*")}, QDir::Files).isEmpty());
}

// An entity's folder: its number and name in letters, digits and underscores.
TEST(PastaDaEntidade, NumberAndNameWithoutAccentsNorSeparators)
{
    // Each input is an entity's "number - name" text paired with the folder expected: accents
    // reduced to the base letter, any run of spaces, slashes, colons, quotes or wildcards turned
    // into one underscore with none trailing, "../" leaving no path step, and an empty text
    // falling back to ENTIDADE.
    const struct {
        const char* entrada;
        const char* pasta;
    } casos[] = {
        {"001 - PREFEITURA MUNICIPAL DE IGARAPÉ DAS GARÇAS", "001_PREFEITURA_MUNICIPAL_DE_IGARAPE_DAS_GARCAS"},
        {"012 - C\u00c2MARA / FUNDO: \"A\" * ?", "012_CAMARA_FUNDO_A"},
        {"003 - ../../etc", "003_etc"},
        {"", "ENTIDADE"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(pastaDaEntidade(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.pasta)) << c.entrada;
    // An input of 204 characters must come out at 60 characters or fewer.
    EXPECT_LE(pastaDaEntidade(QStringLiteral("1 - ") + QString(200, QLatin1Char('X'))).size(), 60);
}

// The works of April and the voluntary transfers of May and June of the demo: every file
// written, with the line length of its table.
TEST_F(Zomir, WorksAndTransfersOfTheirMonthsHaveTheirLineLengths)
{
    // Each month with the kinds the demo fills then; only those kinds are asked for, and each file
    // must hold lines of its table's width plus the CR.
    const struct {
        const char* mes;
        QStringList arquivos;
    } casos[] = {
        {"04", {QStringLiteral("obra.rem"), QStringLiteral("obramedicao.rem"), QStringLiteral("obralocalizacao.rem")}},
        {"05",
         {QStringLiteral("transferenciavoluntaria.rem"), QStringLiteral("convenentetv.rem"),
          QStringLiteral("certidaotv.rem"), QStringLiteral("transferenciavoluntariaempenho.rem")}},
        {"06",
         {QStringLiteral("transferenciavoluntaria.rem"), QStringLiteral("convenentetv.rem"),
          QStringLiteral("certidaotv.rem")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mes);
        // A folder for each month, so the files of one month never satisfy the checks of the next.
        QTemporaryDir pasta;
        const QStringList& arquivos = c.arquivos;
        const Resultado r =
            zomir({QStringLiteral("gerar"), QStringLiteral("--config"), demo(), QStringLiteral("--pasta"), pasta.path(),
                   QStringLiteral("--log"), pasta.path(), QStringLiteral("--entidade"), QStringLiteral("1"),
                   QStringLiteral("--mes"), QString::fromLatin1(c.mes), QStringLiteral("--arquivos"),
                   arquivos.join(QLatin1Char(','))});
        ASSERT_EQ(r.codigo, 0) << r.saida.toStdString() << r.erros.toStdString();
        for (const QString& arquivo : arquivos) {
            const int largura = larguraTribunal(arquivo);
            const QStringList linhas = linhasDe(pasta.filePath(arquivo));
            EXPECT_FALSE(linhas.isEmpty()) << arquivo.toStdString();
            for (const QString& l : linhas) {
                ASSERT_TRUE(l.endsWith(QLatin1Char('\r'))) << arquivo.toStdString();
                EXPECT_EQ(l.size() - 1, largura) << arquivo.toStdString();
            }
        }
    }
}
// ------------------------------------------------------------------ hostile and unlucky runs

namespace {

// The bytes of a file, or "<ausente>" when it cannot be read, so a file a run deleted compares
// unequal to the contents taken before.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// The plain request of the following tests: the town hall, January.
const QStringList kJaneiro = {QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"),
                              QStringLiteral("01")};

}   // namespace

// --log and --sql never replace a file of another kind, never write through a link, and the
// log never takes the name of a remittance file of the run.
TEST_F(Zomir, OutputsNeverDestroyOtherFiles)
{
    // The installation's database, whose bytes must be unchanged after every refused run.
    const QString banco = QDir(demo()).filePath(QStringLiteral("ARQ2018/TAVO2018.FDB"));
    const QByteArray bancoAntes = conteudo(banco);
    QTemporaryDir outra;
    // A foreign remittance file, which must survive unchanged, and a minimal empty data packet,
    // which the last runs accept and replace as a log; the working link below points at the
    // packet.
    const QString remessaAlheia = outra.filePath(QStringLiteral("empenho.rem"));
    const QString logAlheio = outra.filePath(QStringLiteral("log.xml"));
    for (const auto& [arquivo, texto] : {std::pair{remessaAlheia, QByteArray("000123EMPENHO 2018\r\n")},
                                         std::pair{logAlheio, QByteArray("<?xml version=\"1.0\"?><DATAPACKET/>")}}) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    // data packets that are not a validation log: the court's revenue file of the installation
    // (every run needs it) and a revenue exchange file
    QString receitasCorte;
    // Searches the whole installation for the court's revenue file; when there are several
    // matches, the last one is kept.
    for (QDirIterator it(demo(), {QStringLiteral("AM_RECEITAS_2015.xml")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        receitasCorte = it.next();
    ASSERT_FALSE(receitasCorte.isEmpty());
    const QByteArray receitasAntes = conteudo(receitasCorte);
    // A revenue exchange packet whose fields are CODIGO_TCE, CODIGO_TAVO and FICHA; as --log it
    // must be refused as not being a log.
    const QString troca = outra.filePath(QStringLiteral("troca.xml"));
    const QByteArray trocaAntes =
        "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"CODIGO_TCE\" fieldtype=\"string\" WIDTH=\"30\"/>"
        "<FIELD attrname=\"CODIGO_TAVO\" fieldtype=\"string\" WIDTH=\"30\"/>"
        "<FIELD attrname=\"FICHA\" fieldtype=\"string\" WIDTH=\"10\"/></FIELDS><PARAMS/></METADATA>"
        "<ROWDATA><ROW CODIGO_TCE=\"1\" CODIGO_TAVO=\"1\" FICHA=\"1\"/></ROWDATA></DATAPACKET>";
    {
        QFile f(troca);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(trocaAntes);
    }
    const QString link = outra.filePath(QStringLiteral("link.xml"));
    // A working link to the packet: refused even though the packet itself is accepted as a log at
    // the end.
    ASSERT_TRUE(QFile::link(logAlheio, link));
    const QString pendente = outra.filePath(QStringLiteral("pendente.xml"));
    // A dangling link: writing through it would create alvo-inexistente.xml, which must still not
    // exist afterwards.
    ASSERT_TRUE(QFile::link(outra.filePath(QStringLiteral("alvo-inexistente.xml")), pendente));

    // Arguments added to the January request, and a text that standard error must contain.
    struct Caso {
        QStringList args;
        QString mensagem;
    };
    // --log at dotacao.rem in the output folder collides with a file this very run writes;
    // /dev/null and /dev/full are not regular files, so they are refused even though writing to
    // them would harm nothing on disk.
    const std::vector<Caso> casos = {
        {{QStringLiteral("--log"), banco}, QStringLiteral("não é um log de erros")},
        {{QStringLiteral("--log"), saida.filePath(QStringLiteral("dotacao.rem"))},
         QStringLiteral("arquivo de remessa")},
        {{QStringLiteral("--log"), remessaAlheia}, QStringLiteral("não é um log de erros")},
        {{QStringLiteral("--sql"), remessaAlheia}, QStringLiteral("não é um log de consultas")},
        {{QStringLiteral("--sql"), banco}, QStringLiteral("não é um log de consultas")},
        {{QStringLiteral("--log"), link}, QStringLiteral("link simbólico")},
        {{QStringLiteral("--log"), pendente}, QStringLiteral("link simbólico")},
        {{QStringLiteral("--sql"), pendente}, QStringLiteral("link simbólico")},
        {{QStringLiteral("--log"), QStringLiteral("/dev/null")}, QStringLiteral("não é um arquivo comum")},
        {{QStringLiteral("--log"), QStringLiteral("/dev/full")}, QStringLiteral("não é um arquivo comum")},
        {{QStringLiteral("--sql"), QStringLiteral("/dev/full")}, QStringLiteral("não é um arquivo comum")},
        {{QStringLiteral("--log"), receitasCorte}, QStringLiteral("não é um log de erros")},
        {{QStringLiteral("--log"), troca}, QStringLiteral("não é um log de erros")},
        {{QStringLiteral("--sql"), receitasCorte}, QStringLiteral("não é um log de consultas")},
    };
    for (const Caso& c : casos) {
        // `gerar` supplies --log only when a case does not, so the case's own --log or --sql is
        // the one used.
        const Resultado r = gerar(kJaneiro + c.args);
        EXPECT_EQ(r.codigo, 2) << c.args.join(' ').toStdString() << "\n" << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(c.mensagem)) << c.args.join(' ').toStdString() << "\n" << r.erros.toStdString();
    }
    // Byte comparisons, so any change of content or a truncation shows.
    EXPECT_EQ(conteudo(banco), bancoAntes);
    EXPECT_EQ(conteudo(receitasCorte), receitasAntes);
    EXPECT_EQ(conteudo(troca), trocaAntes);
    EXPECT_EQ(conteudo(remessaAlheia), QByteArray("000123EMPENHO 2018\r\n"));
    EXPECT_FALSE(QFileInfo::exists(outra.filePath(QStringLiteral("alvo-inexistente.xml"))));
    // No refused case got as far as writing a remittance file.
    EXPECT_TRUE(QDir(saida.path()).entryList({QStringLiteral("*.rem")}, QDir::Files).isEmpty());

    // a log of this program, and a query log, are replaced as asked
    const QString sql = outra.filePath(QStringLiteral("consultas.sql"));
    // The first run replaces the packet with a real log and creates the query log; the second
    // replaces both again, now files of this program, which must also be accepted.
    Resultado r = gerar(kJaneiro + QStringList{QStringLiteral("--log"), logAlheio, QStringLiteral("--sql"), sql});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    r = gerar(kJaneiro + QStringList{QStringLiteral("--log"), logAlheio, QStringLiteral("--sql"), sql});
    EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
    // The query log starts with a section header, so it was rewritten from its first byte.
    EXPECT_TRUE(conteudo(sql).startsWith("--********** "));
}

// A run holds its output folder; a second run into it is refused and names the other one.
TEST_F(Zomir, ASecondRunIntoTheSameFolderIsRefused)
{
    // The lock file name the program uses for its output folder; the test takes it first, without
    // waiting, as another run would.
    QLockFile outra(saida.filePath(QStringLiteral(".zomir-geracao.lock")));
    ASSERT_TRUE(outra.tryLock(0));
    Resultado r = gerar(kJaneiro);
    EXPECT_EQ(r.codigo, 2) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Outra geração está gravando na pasta"))) << r.erros.toStdString();
    // QLockFile records the holder's process id, here the test process's, and the refusal must
    // name it.
    EXPECT_TRUE(r.erros.contains(QStringLiteral("processo %1").arg(QCoreApplication::applicationPid())))
        << r.erros.toStdString();
    EXPECT_TRUE(QDir(saida.path()).entryList({QStringLiteral("*.rem")}, QDir::Files).isEmpty());
    // Once the lock is released, the same request runs with status 0.
    outra.unlock();
    r = gerar(kJaneiro);
    EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
    // the run let the folder go when it ended
    EXPECT_FALSE(QFileInfo::exists(saida.filePath(QStringLiteral(".zomir-geracao.lock"))));
}

// A log that cannot be saved (a full disk: a real, small file system) is not lost: it goes to
// the user's folder, the run says where, and ends with status 3.
TEST_F(Zomir, ALogThatCannotBeSavedGoesToTheUsersFolder)
{
    // Mounting a 64 KiB tmpfs needs root; otherwise the test is skipped. XDG_DATA_HOME points the
    // user's data folder at `usuario`.
    QTemporaryDir pequeno, usuario;
    const QByteArray ponto = QFile::encodeName(pequeno.path());
    if (geteuid() != 0 || QProcess::execute(QStringLiteral("mount"),
                                            {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                             QStringLiteral("size=64k"), QStringLiteral("tmpfs"), pequeno.path()}) != 0)
        GTEST_SKIP() << "a small file system needs root";
    // The destructor unmounts on every way out of the test, a failed ASSERT included, and since
    // `desmontar` is declared after `pequeno`, the unmount comes before the folder is removed.
    struct Desmontar {
        QString ponto;
        ~Desmontar() { QProcess::execute(QStringLiteral("umount"), {ponto}); }
    } desmontar{pequeno.path()};
    {
        // all but one page taken: the empty log of the run's start fits, the full one does not
        QFile enchimento(QDir(pequeno.path()).filePath(QStringLiteral("enchimento")));
        ASSERT_TRUE(enchimento.open(QIODevice::WriteOnly));
        // 60 × 1024 = 61440 of the 65536 bytes; the ASSERT makes sure the filler really took that
        // space.
        ASSERT_EQ(enchimento.write(QByteArray(60 * 1024, 'x')), 60 * 1024);
    }
    const QString log = QDir(pequeno.path()).filePath(QStringLiteral("LOG_ERROS.XML"));
    // The fund's March logs errors, so its full log is larger than the empty one written at the
    // start.
    const Resultado r = gerar({QStringLiteral("--entidade"), QStringLiteral("3"), QStringLiteral("--mes"),
                               QStringLiteral("03"), QStringLiteral("--log"), log},
                              {QStringLiteral("XDG_DATA_HOME=") + usuario.path()});
    // 3 even though the data errors alone would give 1: the log that could not be saved decides
    // the status.
    EXPECT_EQ(r.codigo, 3) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("disco cheio"))) << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(QDir::toNativeSeparators(log))) << r.saida.toStdString();
    // Exactly one fallback log named LOG_ERROS-*.XML in <usuario>/zomir, and its full path must be
    // printed.
    const QStringList gravados =
        QDir(usuario.filePath(QStringLiteral("zomir"))).entryList({QStringLiteral("LOG_ERROS-*.XML")}, QDir::Files);
    ASSERT_EQ(gravados.size(), 1) << r.saida.toStdString();
    const QString alternativo = QDir(usuario.filePath(QStringLiteral("zomir"))).filePath(gravados.first());
    EXPECT_TRUE(r.saida.contains(alternativo)) << r.saida.toStdString();
    LogErros salvo;
    salvo.carregarXML(alternativo);
    // The fallback holds the entries, and the heading's count agrees with it.
    EXPECT_GT(salvo.count(), 0);
    EXPECT_TRUE(r.saida.contains(QStringLiteral("LOG de Erros (%1):").arg(salvo.count())));
}

// SIGINT and SIGTERM, sent to the real program while a remittance file is being written, end
// the run as Cancel does: the file is removed, its line says "Cancelado", and the status tells
// which signal it was.
TEST_F(Zomir, ASignalDuringAFileLeavesNothingThatLooksComplete)
{
    // SIGTERM must end in 143 and SIGINT in 130, that is 128 plus the signal number, yet as a
    // normal exit: the program handles the signal itself.
    for (const auto& [sinal, status] : {std::pair{SIGTERM, 143}, std::pair{SIGINT, 130}}) {
        bool pego = false;
        // Up to eight tries for each signal; a try counts only when the program is stopped while
        // the partial file exists.
        for (int tentativa = 0; tentativa < 8 && !pego; ++tentativa) {
            QTemporaryDir pasta;
            // IN_CREATE on the empty folder reports, by name, each file the run creates.
            const int notificador = inotify_init1(IN_CLOEXEC);
            ASSERT_GE(notificador, 0);
            inotify_add_watch(notificador, QFile::encodeName(pasta.path()).constData(), IN_CREATE);
            QProcess p;
            // Only MOVDOTMENSAL of the fund's March is asked for, so the partial file to catch is
            // known in advance.
            p.start(executavel(), {QStringLiteral("gerar"), QStringLiteral("--config"), demo(),
                                   QStringLiteral("--pasta"), pasta.path(), QStringLiteral("--log"), pasta.path(),
                                   QStringLiteral("--entidade"), QStringLiteral("3"), QStringLiteral("--mes"),
                                   QStringLiteral("03"), QStringLiteral("--arquivos"), QStringLiteral("MOVDOTMENSAL")});
            ASSERT_TRUE(p.waitForStarted());
            // stop the program as soon as the file appears under its temporary name
            const QString parcial = pasta.filePath(QStringLiteral("movdotmensal.rem.parcial"));
            pollfd pf{notificador, POLLIN, 0};
            // Each wait for events lasts at most 5 s; a timeout or an error ends the try uncaught.
            while (!pego && poll(&pf, 1, 5000) > 0) {
                // Aligned for inotify_event, because the events are read in place through the cast
                // below.
                alignas(inotify_event) char buf[4096];
                const ssize_t n = read(notificador, buf, sizeof buf);
                // Events are packed: each takes the fixed header plus `len` bytes of name, so `i`
                // moves by that sum. A failed read gives n = -1, and the loop does nothing.
                for (ssize_t i = 0; i < n;) {
                    const auto* ev = reinterpret_cast<const inotify_event*>(buf + i);
                    if (ev->len && QByteArray(ev->name) == "movdotmensal.rem.parcial") {
                        // SIGSTOP first, then the check: a partial file that still exists while
                        // the program is frozen is surely being written when the signal comes.
                        kill(pid_t(p.processId()), SIGSTOP);
                        pego = QFileInfo::exists(parcial);
                        break;
                    }
                    i += ssize_t(sizeof(inotify_event) + ev->len);
                }
                if (!pego && QFileInfo::exists(pasta.filePath(QStringLiteral("movdotmensal.rem"))))
                    break;   // the file was complete before the program could be stopped: again
            }
            close(notificador);
            if (pego)
                kill(pid_t(p.processId()), sinal);
            // SIGCONT goes out on every try, caught or not, so a program stopped without a catch
            // runs on to its end instead of blocking waitForFinished.
            kill(pid_t(p.processId()), SIGCONT);
            ASSERT_TRUE(p.waitForFinished(60000));
            // An uncaught try is discarded only after its process has ended.
            if (!pego)
                continue;
            const QString saidaTexto = QString::fromUtf8(p.readAllStandardOutput());
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), status) << saidaTexto.toStdString();
            // "*.rem*" covers both the final name and the partial one: nothing that could pass for
            // a file of the run may remain.
            EXPECT_TRUE(QDir(pasta.path()).entryList({QStringLiteral("*.rem*")}, QDir::Files).isEmpty())
                << QDir(pasta.path()).entryList(QDir::Files).join(' ').toStdString();
            EXPECT_TRUE(saidaTexto.contains(QRegularExpression(QStringLiteral("^movdotmensal.rem .*Cancelado$"),
                                                               QRegularExpression::MultilineOption)))
                << saidaTexto.toStdString();
            EXPECT_FALSE(saidaTexto.contains(QStringLiteral("Gerado com Sucesso")));
            EXPECT_FALSE(saidaTexto.contains(QStringLiteral("LOG de Erros")));
            // what the screen says of the log is what the file holds: nothing
            EXPECT_FALSE(saidaTexto.contains(QStringLiteral("LOG de erros gravado")));
            EXPECT_TRUE(saidaTexto.contains(QStringLiteral("o LOG de erros não foi gravado")))
                << saidaTexto.toStdString();
            // The log the run started with must still load as empty.
            LogErros salvo;
            salvo.carregarXML(pasta.filePath(QStringLiteral("LOG_ERROS.XML")));
            EXPECT_TRUE(salvo.vazio());
        }
        // Eight tries without a catch fail the test, instead of passing on nothing checked.
        EXPECT_TRUE(pego) << "the program was never caught writing a file";
    }
}

// A database server that does not answer, whether it takes no connection, takes it and never
// speaks, or answers half a packet (or accepts the protocol) and stalls: the run gives up after the
// time of the setting with status 2, and Ctrl+C ends the wait at once.
TEST(ZomirServidor, AServerThatDoesNotAnswerIsGivenUpAndCtrlCEndsTheWait)
{
    // The four ways of not answering that ServidorMudo is run in; SCOPED_TRACE names the mode by
    // its number in failures.
    for (const ServidorMudo::Modo modo : {ServidorMudo::Modo::FilaCheia, ServidorMudo::Modo::AceitaECala,
                                          ServidorMudo::Modo::MeioPacote, ServidorMudo::Modo::AceitaEPara}) {
        SCOPED_TRACE(int(modo));
        ServidorMudo mudo(modo);
        QTemporaryDir config, saida;
        {
            QFile ini(config.filePath(QStringLiteral("TAVO.INI")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(
                QStringLiteral(
                    "[TAVO]\nAno=2018\nServidor=127.0.0.1/%1\nSO_Servidor=LINUX\nCaminho_Base_Dados=/dados/TAVO_8/\n"
                    "Diretorio_Servidor=%2/\nTERMINAL_SERVICES=N\n")
                    .arg(mudo.porta())
                    .arg(config.path())
                    .toUtf8());
        }
        const QStringList args = {QStringLiteral("gerar"),
                                  QStringLiteral("--config"),
                                  config.path(),
                                  QStringLiteral("--pasta"),
                                  saida.path(),
                                  QStringLiteral("--log"),
                                  saida.path(),
                                  QStringLiteral("--entidade"),
                                  QStringLiteral("1"),
                                  QStringLiteral("--mes"),
                                  QStringLiteral("01")};
        QElapsedTimer relogio;
        relogio.start();
        // ZOMIR_TEMPO_CONEXAO=1 sets the wait to 1 second; the run must give up with status 2,
        // well within 10 s.
        const Resultado r = zomir(args, {QStringLiteral("ZOMIR_TEMPO_CONEXAO=1")});
        EXPECT_EQ(r.codigo, 2) << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(QStringLiteral("não respondeu em 1 segundos"))) << r.erros.toStdString();
        EXPECT_LT(relogio.elapsed(), 10000);

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A 60 s wait this time, far longer than the 3 s the SIGINT is allowed to take below.
        env.insert(QStringLiteral("ZOMIR_TEMPO_CONEXAO"), QStringLiteral("60"));
        p.setProcessEnvironment(env);
        p.start(executavel(), args);
        ASSERT_TRUE(p.waitForStarted());
        // the program is waiting for the server
        esperarAte([&] { return processoConectandoA(p.processId(), mudo.porta()) || p.state() != QProcess::Running; },
                   30000);
        // The clock restarts only once the program is connecting to the server's port, or has
        // ended, so the 3000 ms below measures the reaction to SIGINT alone.
        relogio.restart();
        kill(pid_t(p.processId()), SIGINT);
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_LT(relogio.elapsed(), 3000);
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        // 130 with a normal exit: the program ended the wait itself instead of being cut off by
        // the signal's default action.
        EXPECT_EQ(p.exitCode(), 130);
    }
}

namespace {

// A small file system of its own (root only): mounted for the test, unmounted after it.
struct SistemaPequeno {
    // The mount point: a temporary folder that outlives the unmount, because members are destroyed
    // after the destructor's body runs.
    QTemporaryDir ponto;
    // True only when the process runs as root and mount returned 0; the tests skip when it is
    // false.
    bool montado = false;
    // `opcoes` goes as it is to mount -o, for example "ro,size=64k" or "size=16k".
    explicit SistemaPequeno(const QString& opcoes)
    {
        montado =
            geteuid() == 0 && QProcess::execute(QStringLiteral("mount"),
                                                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                 opcoes, QStringLiteral("tmpfs"), ponto.path()}) == 0;
    }
    ~SistemaPequeno()
    {
        // Unmounts only what this object mounted.
        if (montado)
            QProcess::execute(QStringLiteral("umount"), {ponto.path()});
    }
    QString path() const { return ponto.path(); }
};

}   // namespace

// A read-only output folder with the log in its default place (beside the files) is refused
// before anything is touched, as with the log elsewhere: the folder is named, status 2.
TEST_F(Zomir, AReadOnlyFolderWithTheLogBesideTheFilesIsRefusedWithTwo)
{
    // A read-only 64 KiB tmpfs as the output folder.
    SistemaPequeno somenteLeitura(QStringLiteral("ro,size=64k"));
    if (!somenteLeitura.montado)
        GTEST_SKIP() << "a read-only file system needs root";
    // No --log: the log's place is then the output folder itself.
    const Resultado r = zomir(QStringList{QStringLiteral("gerar"), QStringLiteral("--config"), demo(),
                                          QStringLiteral("--pasta"), somenteLeitura.path()} +
                              kJaneiro);
    EXPECT_EQ(r.codigo, 2) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Não é possível gravar na pasta %1").arg(somenteLeitura.path())))
        << r.erros.toStdString();
    // No "descartado" in the message: the run was refused before any file was begun, so nothing
    // was thrown away.
    EXPECT_FALSE(r.erros.contains(QStringLiteral("descartado"))) << r.erros.toStdString();
}

// A disk that fills up in the middle of a run: the errors found until then are printed and
// saved in the log, marked as an interrupted run; the file being written leaves nothing.
TEST_F(Zomir, AFullDiskMidRunKeepsTheErrorsFoundUntilThen)
{
    // 16 KiB fills up during the fund's March run.
    SistemaPequeno pequeno(QStringLiteral("size=16k"));
    if (!pequeno.montado)
        GTEST_SKIP() << "a small file system needs root";
    // --log is left to the fixture's default, `saida`, which has room: the log survives while the
    // remittance files do not fit.
    const Resultado r = gerar({QStringLiteral("--pasta"), pequeno.path(), QStringLiteral("--entidade"),
                               QStringLiteral("3"), QStringLiteral("--mes"), QStringLiteral("03")});
    EXPECT_EQ(r.codigo, 3) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("disco cheio"))) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("foi descartado"))) << r.erros.toStdString();
    // QDir::Hidden also lists partial files whose names start with a dot, so none may survive in
    // any form.
    EXPECT_TRUE(QDir(pequeno.path()).entryList({QStringLiteral("*.parcial")}, QDir::Files | QDir::Hidden).isEmpty());
    // what the detailed movement found before the disk filled up
    LogErros salvo;
    salvo.carregarXML(saida.filePath(QStringLiteral("LOG_ERROS.XML")));
    ASSERT_GT(salvo.count(), 1);
    int movimento = 0;
    for (const EntradaLog& e : salvo.entradas())
        movimento += e.ARQUIVO == QLatin1String("MOVCONDETALHE.REM");
    EXPECT_GT(movimento, 0);
    // The last entry marks the run as interrupted.
    EXPECT_TRUE(salvo.entrada(salvo.count() - 1).DESCRICAO.startsWith(QStringLiteral("GERAÇÃO INTERROMPIDA")));
    EXPECT_TRUE(r.saida.contains(QStringLiteral("LOG de Erros (%1):").arg(salvo.count()))) << r.saida.toStdString();
    // Standard error must give the path where that log was saved.
    EXPECT_TRUE(r.erros.contains(QStringLiteral("LOG de erros da geração interrompida gravado em ") +
                                 saida.filePath(QStringLiteral("LOG_ERROS.XML"))))
        << r.erros.toStdString();
}
