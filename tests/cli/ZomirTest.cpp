// The command line as a user runs it: a real demo installation, the real executable.

#include "database/Conexao.h"
#include "database/Configuracao.h"
#include "cli/Instalacao.h"
#include "cli/TelaTerminal.h"
#include "generation/LogErros.h"

#include <csignal>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Resultado {
    int codigo = -1;
    QString saida;
    QString erros;
};

QString executavel() { return qEnvironmentVariable("ZOMIR_BIN", QStringLiteral(ZOMIR_BIN_DIR)) + QStringLiteral("/zomir"); }

Resultado zomir(const QStringList& args)
{
    QProcess p;
    p.start(executavel(), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QStringList linhasDe(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<ausente>")};
    QStringList r;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.isEmpty())
            r << QString::fromLatin1(l);
    return r;
}

class Zomir : public ::testing::Test {
protected:
    static inline QTemporaryDir* s_dir = nullptr;
    static QString demo() { return s_dir->filePath(QStringLiteral("demo")); }

    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        const Resultado r = zomir({QStringLiteral("demo"), demo()});
        ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    QTemporaryDir saida;

    Resultado gerar(const QStringList& extra)
    {
        return zomir(QStringList{QStringLiteral("gerar"), QStringLiteral("--config"), demo(), QStringLiteral("--pasta"),
                                 saida.path(), QStringLiteral("--log"), saida.path()}
                     + extra);
    }
};

TEST_F(Zomir, JanuaryOfTheTownHallProducesTheBudgetAndAccountingFiles)
{
    const QString sql = saida.filePath(QStringLiteral("consultas.sql"));
    const Resultado r = gerar({QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"),
                               QStringLiteral("01"), QStringLiteral("--sql"), sql});
    ASSERT_EQ(r.codigo, 0) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("INFORMAÇÃO: Arquivos Gerados com Sucesso!")));
    const std::map<QString, int> larguras = {
        {QStringLiteral("acaogoverno.rem"), 358}, {QStringLiteral("programatrabalho.rem"), 369},
        {QStringLiteral("dotacao.rem"), 96},      {QStringLiteral("movdotmensal.rem"), 158},
        {QStringLiteral("previsaoreceita.rem"), 41}, {QStringLiteral("receitalancada.rem"), 48},
        {QStringLiteral("movconinicial.rem"), 59}, {QStringLiteral("movconmensal.rem"), 59},
        {QStringLiteral("movconfinal.rem"), 59}, {QStringLiteral("movcondetalhe.rem"), 623}};
    for (const auto& [arquivo, largura] : larguras) {
        const QStringList linhas = linhasDe(saida.filePath(arquivo));
        ASSERT_FALSE(linhas.isEmpty()) << arquivo.toStdString();
        for (const QString& l : linhas) {
            ASSERT_TRUE(l.endsWith(QLatin1Char('\r'))) << arquivo.toStdString();
            EXPECT_EQ(l.size() - 1, largura) << arquivo.toStdString();
        }
        // one output line per file, with its line count
        EXPECT_TRUE(r.saida.contains(QRegularExpression(QStringLiteral("^%1 +%2 linhas").arg(arquivo).arg(linhas.size()),
                                                        QRegularExpression::MultilineOption)))
            << arquivo.toStdString() << "\n" << r.saida.toStdString();
    }
    EXPECT_TRUE(QFile::exists(saida.filePath(QStringLiteral("LOG_ERROS.XML"))));
    EXPECT_TRUE(linhasDe(sql).contains(QStringLiteral("--********** DOTACAO.REM **********")));
}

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
    salvo.carregarXML(log);
    EXPECT_GT(salvo.count(), 0);
    EXPECT_TRUE(r.saida.contains(QStringLiteral("LOG de Erros (%1):").arg(salvo.count())));
}

TEST_F(Zomir, GroupsAndKindsNarrowTheRun)
{
    Resultado r = gerar({QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("1"),
                         QStringLiteral("--arquivos"), QStringLiteral("dotacao,MOVCONMENSAL.REM")});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    QStringList gerados = QDir(saida.path()).entryList({QStringLiteral("*.rem")}, QDir::Files, QDir::Name);
    EXPECT_EQ(gerados, (QStringList{QStringLiteral("dotacao.rem"), QStringLiteral("movconmensal.rem")}));

    QTemporaryDir outra;
    r = zomir({QStringLiteral("gerar"), QStringLiteral("--config"), demo(), QStringLiteral("--pasta"), outra.path(),
               QStringLiteral("--log"), outra.path(), QStringLiteral("--entidade"), QStringLiteral("1"),
               QStringLiteral("--mes"), QStringLiteral("01"), QStringLiteral("--grupos"), QStringLiteral("contabil")});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    gerados = QDir(outra.path()).entryList({QStringLiteral("*.rem")}, QDir::Files, QDir::Name);
    EXPECT_EQ(gerados, (QStringList{QStringLiteral("movcondetalhe.rem"), QStringLiteral("movconfinal.rem"),
                                    QStringLiteral("movconinicial.rem"), QStringLiteral("movconmensal.rem")}));
}

TEST_F(Zomir, RefusedRunsExitWithTwoAndWriteNothing)
{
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
    };
    for (const auto& [args, mensagem] : casos) {
        const Resultado r = gerar(args);
        EXPECT_EQ(r.codigo, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.erros.contains(mensagem)) << r.erros.toStdString();
    }
    const Resultado r = zomir({QStringLiteral("gerar"), QStringLiteral("--config"), base, QStringLiteral("--pasta"),
                               saida.filePath(QStringLiteral("nao-existe")), QStringLiteral("--entidade"),
                               QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("01")});
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Local onde o Arquivo será gerado Inexistente!")));
    EXPECT_TRUE(QDir(saida.path()).entryList({QStringLiteral("*.rem")}, QDir::Files).isEmpty());

    // a second demo in the same folder is refused
    const Resultado d = zomir({QStringLiteral("demo"), base});
    EXPECT_EQ(d.codigo, 2);
    EXPECT_FALSE(d.erros.isEmpty());
}

TEST_F(Zomir, ADatabaseErrorEndsTheRunWithExitThree)
{
    // a copy of the installation whose budget table is gone
    QTemporaryDir copia;
    for (const QString& sub : {QString(), QStringLiteral("ARQ2018"), QStringLiteral("TABDEF")}) {
        QDir().mkpath(copia.filePath(sub));
        for (const QString& f : QDir(QDir(demo()).filePath(sub)).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(QDir(demo()).filePath(sub)).filePath(f), QDir(copia.filePath(sub)).filePath(f)));
    }
    QFile ini(copia.filePath(QStringLiteral("TAVO.INI")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QString texto = QString::fromUtf8(ini.readAll()).replace(QDir(demo()).absolutePath(), copia.path());
    ini.close();
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(texto.toUtf8());
    ini.close();
    {
        Conexao c;
        ParametrosConexao p;
        p.banco = copia.filePath(QStringLiteral("ARQ2018/TAVO2018.FDB"));
        c.configurar(p);
        c.executar(QStringLiteral("DROP TABLE DESALD"));
    }
    const Resultado r = zomir({QStringLiteral("gerar"), QStringLiteral("--config"), copia.path(), QStringLiteral("--pasta"),
                               saida.path(), QStringLiteral("--log"), saida.path(), QStringLiteral("--entidade"),
                               QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("01")});
    EXPECT_EQ(r.codigo, 3) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("MOVDOTMENSAL.REM"))) << r.erros.toStdString();
    // the summary was never reached
    EXPECT_FALSE(r.saida.contains(QStringLiteral("Arquivos Gerados com Sucesso")));
}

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

} // namespace

// Ctrl+C during a run cancels it as the Cancel button does: the open file is closed with
// what it holds, later kinds are skipped, and the command ends with status 130.
TEST_F(Zomir, CtrlCCancelsTheRun)
{
    QTemporaryDir log;
    PedidoGeracao p;
    p.entidade = QStringLiteral("1");
    p.mes = 1;
    p.pasta = saida.path();
    p.pastaLog = log.path();
    QString textoSaida, textoErros;
    QTextStream out(&textoSaida), err(&textoErros);
    TelaTerminal::instalarInterrupcao();
    std::raise(SIGINT);   // pressed before the first file: noticed at the run's first pause
    const int codigo = gerarComInstalacao(demo(), p, out, err);
    TelaTerminal::limparInterrupcao();
    std::signal(SIGINT, SIG_DFL);
    EXPECT_EQ(codigo, SaidaCancelada) << textoSaida.toStdString() << textoErros.toStdString();
    EXPECT_TRUE(textoSaida.contains(QStringLiteral("Progresso Cancelado"))) << textoSaida.toStdString();
    EXPECT_FALSE(textoSaida.contains(QStringLiteral("Arquivos Gerados com Sucesso")));
    EXPECT_LE(QDir(saida.path()).entryList({QStringLiteral("*.rem")}, QDir::Files).size(), 1);
    // the log of the run's start stays as it was: empty
    LogErros salvo;
    salvo.carregarXML(QDir(log.path()).filePath(QStringLiteral("LOG_ERROS.XML")));
    EXPECT_TRUE(salvo.vazio());
}
