// The programs as the IT person hands them over: installed by `cmake --install --strip` into a
// temporary prefix and run from there, without the build tree. The menu entry, help and
// version without a display, a start without TAVO.INI, a run into a folder that does not
// exist yet, the groups named as `zomir tipos` prints them, and the progress line.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Outcome of one run. codigo stays -1 when the program did not finish in time or did not exit
// normally, so that case cannot be mistaken for an exit code.
struct Resultado {
    int codigo = -1;
    QString saida;
    QString erros;
};

// The installation is done once per suite into a temporary prefix that every test shares. Each
// test gets its own fresh home folder, m_casa.
class Instalado : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Allocated here and deleted in TearDownTestSuite, so the prefix lives through all the
        // suite's tests and is removed after the last one.
        s_dir = new QTemporaryDir;
        QProcess p;
        // Runs cmake --install on the build tree into prefixo(), stripping the installed binaries.
        p.start(QStringLiteral(ZOMIR_CMAKE), {QStringLiteral("--install"), QStringLiteral(ZOMIR_BUILD_DIR),
                                              QStringLiteral("--prefix"), prefixo(), QStringLiteral("--strip")});
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    static QString prefixo() { return s_dir->filePath(QStringLiteral("prefixo")); }
    static QString programa(const QString& nome) { return prefixo() + QStringLiteral("/bin/") + nome; }
    // The desktop program is optional in the build, and tests that need it skip when it is not
    // installed.
    static bool temJanelas() { return QFileInfo(programa(QStringLiteral("ZOMIR2018"))).isExecutable(); }

    // A clean environment: no display, no configuration of the user running the tests.
    QProcessEnvironment ambiente() const
    {
        // Display and configuration variables are removed, so help and version must work without a
        // screen and nothing comes from the tester's own setup.
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ZOMIR_CONFIG", "ZOMIR_DB_SCRIPTS"})
            amb.remove(QString::fromLatin1(v));
        // HOME and the XDG folders point into the test's own home, so per-user settings are read
        // from and written there only.
        amb.insert(QStringLiteral("HOME"), m_casa.path());
        amb.insert(QStringLiteral("XDG_CONFIG_HOME"), m_casa.filePath(QStringLiteral(".config")));
        amb.insert(QStringLiteral("XDG_DATA_HOME"), m_casa.filePath(QStringLiteral(".local/share")));
        return amb;
    }

    Resultado executar(const QString& nome, const QStringList& args, QProcessEnvironment amb = {}) const
    {
        QProcess p;
        // An empty environment stands for "use ambiente()". Callers that change variables pass a
        // modified copy of ambiente().
        p.setProcessEnvironment(amb.isEmpty() ? ambiente() : amb);
        // Started from the test's home, so any relative path the program writes lands in the
        // temporary folder.
        p.setWorkingDirectory(m_casa.path());
        p.start(programa(nome), args);
        const bool terminou = p.waitForFinished(180000);
        // The exit code counts only when the process finished within 180 s and exited normally.
        // Otherwise the result is -1.
        return {terminou && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    // A demonstration installation made by the installed command line (its scripts come from
    // the prefix's share/zomir/db).
    QString demo()
    {
        // The folder's existence serves as a per-test cache. The first call in a test creates it
        // through the installed CLI, and later calls reuse it.
        const QString pasta = m_casa.filePath(QStringLiteral("demo"));
        if (!QFileInfo::exists(pasta)) {
            const Resultado r = executar(QStringLiteral("zomir"), {QStringLiteral("demo"), pasta});
            // EXPECT rather than ASSERT, so the path is still returned and the caller's own checks
            // report what is missing.
            EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
        }
        return pasta;
    }

    QTemporaryDir m_casa;

private:
    static inline QTemporaryDir* s_dir = nullptr;
};

TEST_F(Instalado, PrefixHoldsTheProgramsTheScriptsTheIconAndAValidMenuEntry)
{
    EXPECT_TRUE(QFileInfo(programa(QStringLiteral("zomir"))).isExecutable());
    // The database scripts and the demo template must be in share/zomir/db, because the installed
    // CLI reads them from there.
    for (const char* f : {"tavo_anual.sql", "tce_pcasp.sql"})
        EXPECT_TRUE(QFileInfo::exists(prefixo() + QStringLiteral("/share/zomir/db/") + QString::fromLatin1(f))) << f;
    EXPECT_FALSE(QDir(prefixo() + QStringLiteral("/share/zomir/db/demo")).isEmpty());
    // The checks on the command-line part run before this skip, so builds without windows still
    // test them.
    if (!temJanelas())
        GTEST_SKIP() << "compilado sem o programa de janelas";

    const QString entrada = prefixo() + QStringLiteral("/share/applications/zomir.desktop");
    ASSERT_TRUE(QFileInfo::exists(entrada));
    EXPECT_TRUE(QFileInfo::exists(prefixo() + QStringLiteral("/share/icons/hicolor/scalable/apps/zomir.svg")));
    // A missing validator fails the test instead of skipping it, and the message names the package
    // to install.
    const QString validador = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validador.isEmpty())
        << "falta desktop-file-validate (pacote desktop-file-utils, scripts/dependencias.sh)";
    QProcess v;
    v.start(validador, {entrada});
    ASSERT_TRUE(v.waitForFinished());
    EXPECT_EQ(v.exitCode(), 0) << v.readAllStandardOutput().toStdString() << v.readAllStandardError().toStdString();
    // Exit status 0 still lets hints through, so empty output is required as well.
    EXPECT_TRUE(v.readAllStandardOutput().isEmpty());   // not even a hint

    // the entry starts the installed program by its full path, and shows the icon installed
    QSettings ini(entrada, QSettings::IniFormat);
    // The desktop entry is INI-like, so QSettings can read its keys under the "Desktop Entry"
    // group.
    ini.beginGroup(QStringLiteral("Desktop Entry"));
    // Exec must be the full installed path, not just the program name.
    EXPECT_EQ(ini.value(QStringLiteral("Exec")).toString(), programa(QStringLiteral("ZOMIR2018")));
    EXPECT_EQ(ini.value(QStringLiteral("Icon")).toString(), QStringLiteral("zomir"));
    EXPECT_EQ(ini.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
}

TEST_F(Instalado, BothProgramsAnswerHelpAndVersionWithoutADisplayAndRefuseUnknownOptions)
{
    QStringList programas{QStringLiteral("zomir")};
    if (temJanelas())
        programas << QStringLiteral("ZOMIR2018");
    for (const QString& nome : programas) {
        // Both spellings of help must exit 0, print usage to stdout and leave stderr empty.
        for (const QString& ajuda : {QStringLiteral("--help"), QStringLiteral("-h")}) {
            const Resultado r = executar(nome, {ajuda});
            EXPECT_EQ(r.codigo, 0) << nome.toStdString() << r.erros.toStdString();
            EXPECT_TRUE(r.saida.contains(QStringLiteral("Uso:"))) << r.saida.toStdString();
            EXPECT_TRUE(r.saida.contains(QStringLiteral("--config"))) << r.saida.toStdString();
            EXPECT_TRUE(r.erros.isEmpty()) << r.erros.toStdString();
        }
        const Resultado v = executar(nome, {QStringLiteral("--version")});
        EXPECT_EQ(v.codigo, 0);
        EXPECT_TRUE(v.saida.contains(QRegularExpression(QStringLiteral("^%1 \\d+\\.\\d+\\.\\d+\\.\\d+\\n$").arg(nome))))
            << v.saida.toStdString();

        const Resultado d = executar(nome, {QStringLiteral("--nao-existe")});
        // An unknown option is refused with status 2, named in stderr, and with no Qt platform
        // messages.
        EXPECT_EQ(d.codigo, 2) << nome.toStdString();
        EXPECT_TRUE(d.erros.contains(QStringLiteral("Opção desconhecida: --nao-existe"))) << d.erros.toStdString();
        EXPECT_FALSE(d.erros.contains(QStringLiteral("qt.qpa"))) << d.erros.toStdString();
    }
}

// Started from the menu, nothing says where TAVO.INI is: the program says so, where it looked
// and how to point to it, and offers the folder chooser (answered "No" here: it ends, status 2).
TEST_F(Instalado, DesktopProgramWithoutConfigurationSaysWhereItLookedAndHowToPointToIt)
{
    if (!temJanelas())
        GTEST_SKIP() << "compilado sem o programa de janelas";
    QProcessEnvironment amb = ambiente();
    // Offscreen only here, so the desktop program can start. --capturas makes its message boxes
    // print to stdout as "[mensagem] …" and get an automatic answer.
    amb.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString capturas = m_casa.filePath(QStringLiteral("capturas"));
    const Resultado r = executar(QStringLiteral("ZOMIR2018"), {QStringLiteral("--capturas"), capturas}, amb);
    EXPECT_EQ(r.codigo, 2) << r.saida.toStdString() << r.erros.toStdString();
    // %1 is the installed program's bin folder, which is the one place named when neither a last
    // choice nor ZOMIR_CONFIG exists.
    const QString esperado =
        QStringLiteral("[mensagem] Arquivo de configuração TAVO.INI não encontrado.  Procurado em:    %1 (pasta do "
                       "programa)  O TAVO.INI do sistema de gestão indica o exercício e onde ficam os bancos de "
                       "dados. Para indicá-lo, inicie o programa com a opção --config PASTA ou defina a variável de "
                       "ambiente ZOMIR_CONFIG com a pasta que o contém (uma instalação de demonstração é criada com: "
                       "zomir demo PASTA).  Deseja escolher agora a pasta do TAVO.INI?\n")
            .arg(prefixo() + QStringLiteral("/bin"));
    EXPECT_EQ(r.saida, esperado);
    // The message must not name a default database path.
    EXPECT_FALSE(r.saida.contains(QStringLiteral("ARQ\\TAVO.FDB")));
    // The program ends before any screenshot, so the capture folder is never created.
    EXPECT_FALSE(QFileInfo::exists(capturas));

    // the folder chosen the last time is looked in too, and named
    const QString vazia = m_casa.filePath(QStringLiteral("sem-ini"));
    ASSERT_TRUE(QDir().mkpath(vazia));
    {
        // This is the per-user settings file under XDG_CONFIG_HOME, which ambiente() points into
        // the test's home. The scope ends the QSettings object so the value is written before the
        // program starts.
        QSettings s(m_casa.filePath(QStringLiteral(".config/ZOMIR2018/ZOMIR2018.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("Configuracao/PastaTavoIni"), vazia);
    }
    const Resultado l = executar(QStringLiteral("ZOMIR2018"), {QStringLiteral("--capturas"), capturas}, amb);
    EXPECT_EQ(l.codigo, 2);
    EXPECT_TRUE(l.saida.contains(vazia + QStringLiteral(" (pasta escolhida da última vez)"))) << l.saida.toStdString();

    // an explicit folder is the only place looked in, and a missing one is said to be missing
    amb.insert(QStringLiteral("ZOMIR_CONFIG"), m_casa.filePath(QStringLiteral("nao-ha")));
    // ZOMIR_CONFIG names a folder that does not exist.
    const Resultado e = executar(QStringLiteral("ZOMIR2018"), {QStringLiteral("--capturas"), capturas}, amb);
    EXPECT_EQ(e.codigo, 2);
    EXPECT_TRUE(e.saida.contains(m_casa.filePath(QStringLiteral("nao-ha")) +
                                 QStringLiteral(" (ZOMIR_CONFIG, pasta inexistente)")))
        << e.saida.toStdString();
    // With an explicit folder, the program's own folder is no longer listed.
    EXPECT_FALSE(e.saida.contains(QStringLiteral("pasta do programa"))) << e.saida.toStdString();
}

// A new month's folder is made by the command line; groups are taken as `zomir tipos` prints
// them; ZOMIR_CONFIG names the installation.
TEST_F(Instalado, RunIntoANewFolderWithGroupsAsTiposPrintsThem)
{
    const QString config = demo();
    const Resultado tipos = executar(QStringLiteral("zomir"), {QStringLiteral("tipos")});
    ASSERT_EQ(tipos.codigo, 0);
    // The spaces around the caption check that ORÇAMENTO appears as a whole word in the listing.
    ASSERT_TRUE(tipos.saida.contains(QStringLiteral(" ORÇAMENTO ")));

    QProcessEnvironment amb = ambiente();
    amb.insert(QStringLiteral("ZOMIR_CONFIG"), config);
    // remessas/2018/03 does not exist yet, and the run must create all three levels.
    const QString saida = m_casa.filePath(QStringLiteral("remessas/2018/03"));
    // The group list mixes an upper-case caption with a lower-case one, so matching is checked to
    // ignore case.
    const Resultado r = executar(QStringLiteral("zomir"),
                                 {QStringLiteral("gerar"), QStringLiteral("--entidade"), QStringLiteral("1"),
                                  QStringLiteral("--mes"), QStringLiteral("03"), QStringLiteral("--pasta"), saida,
                                  QStringLiteral("--grupos"), QStringLiteral("ORÇAMENTO,obras")},
                                 amb);
    // Status 0 or 1 is accepted. The manual gives 2 for a refusal.
    ASSERT_LE(r.codigo, 1) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Pasta de saída criada: ") + saida)) << r.erros.toStdString();
    // Sorted by name, the exact eight files come from the two groups chosen. For example, obras
    // gives obra, obralocalizacao and obramedicao.
    const QStringList arquivos = QDir(saida).entryList({QStringLiteral("*.rem")}, QDir::Files, QDir::Name);
    EXPECT_EQ(arquivos, (QStringList{QStringLiteral("acaogoverno.rem"), QStringLiteral("dotacao.rem"),
                                     QStringLiteral("movdotmensal.rem"), QStringLiteral("obra.rem"),
                                     QStringLiteral("obralocalizacao.rem"), QStringLiteral("obramedicao.rem"),
                                     QStringLiteral("previsaoreceita.rem"), QStringLiteral("programatrabalho.rem")}));
    // The error log is written next to the remittance files.
    EXPECT_TRUE(QFileInfo::exists(QDir(saida).filePath(QStringLiteral("LOG_ERROS.XML"))));

    // the captions with a space, with or without accents, name the same groups
    const Resultado c =
        executar(QStringLiteral("zomir"),
                 {QStringLiteral("gerar"), QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"),
                  QStringLiteral("03"), QStringLiteral("--pasta"), m_casa.filePath(QStringLiteral("outra")),
                  QStringLiteral("--grupos"), QStringLiteral("Execucao Orcamentaria,ATOS JURÍDICOS")},
                 amb);
    EXPECT_LE(c.codigo, 1) << c.erros.toStdString();
    // empenho.rem comes from "Execucao Orcamentaria", written without accents, and contrato.rem
    // comes from "ATOS JURÍDICOS".
    EXPECT_TRUE(QFileInfo::exists(m_casa.filePath(QStringLiteral("outra/empenho.rem"))));
    EXPECT_TRUE(QFileInfo::exists(m_casa.filePath(QStringLiteral("outra/contrato.rem"))));

    // an unknown group is still refused, before any folder is made
    const Resultado d =
        executar(QStringLiteral("zomir"),
                 {QStringLiteral("gerar"), QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--mes"),
                  QStringLiteral("03"), QStringLiteral("--pasta"), m_casa.filePath(QStringLiteral("nunca")),
                  QStringLiteral("--grupos"), QStringLiteral("FOLHA")},
                 amb);
    // An unknown group gets the same refusal status 2 as an unknown option.
    EXPECT_EQ(d.codigo, 2);
    EXPECT_TRUE(d.erros.contains(QStringLiteral("Grupo desconhecido: FOLHA"))) << d.erros.toStdString();
}

}   // namespace

// The prefix gives the staff the manual pages (each command of zomir with its exit codes) and
// the completion of zomir's commands, options, groups and kinds; the programs carry no debug
// symbols.
TEST_F(Instalado, ManualPagesCompletionAndStrippedPrograms)
{
    // man -l formats the installed page directly, without the man path. MANWIDTH fixes the width,
    // so the layout does not depend on the terminal.
    const QString manual = prefixo() + QStringLiteral("/share/man/man1/zomir.1");
    ASSERT_TRUE(QFileInfo::exists(manual));
    QProcessEnvironment amb = ambiente();
    amb.insert(QStringLiteral("MANWIDTH"), QStringLiteral("100"));
    amb.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QString());
    QProcess man;
    man.setProcessEnvironment(amb);
    man.start(QStringLiteral("man"), {QStringLiteral("-l"), manual});
    ASSERT_TRUE(man.waitForFinished(60000));
    ASSERT_EQ(man.exitCode(), 0) << man.readAllStandardError().toStdString();
    // the formatting marks (bold, underline) are left out
    const QString pagina =
        QString::fromUtf8(man.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral(".\\x08")));
    // Each command must appear alone on a line indented by three spaces, which is how the page
    // lays out its command headings. MultilineOption makes ^ and $ match at each line.
    for (const char* comando :
         {"gerar", "verificar", "relatorio", "comparar", "demo", "tipos", "entidades", "receitas"})
        EXPECT_TRUE(pagina.contains(QRegularExpression(QStringLiteral("^   %1$").arg(QString::fromLatin1(comando)),
                                                       QRegularExpression::MultilineOption)))
            << comando << "\n"
            << pagina.toStdString();
    // simplified() collapses line wrapping and indentation, so a sentence split across lines still
    // matches.
    const QString texto = pagina.simplified();
    EXPECT_TRUE(texto.contains(QStringLiteral("Confere os arquivos de remessa de uma pasta antes do envio")));
    EXPECT_TRUE(texto.contains(QStringLiteral("2 recusado (pasta inexistente ou sem arquivos de remessa, argumentos "
                                              "inválidos)")));
    if (temJanelas())
        EXPECT_TRUE(QFileInfo::exists(prefixo() + QStringLiteral("/share/man/man1/ZOMIR2018.1")));

    const QString completar = prefixo() + QStringLiteral("/share/bash-completion/completions/zomir");
    ASSERT_TRUE(QFileInfo::exists(completar));
    // The script sources the completion file, prints its registration, and then runs _zomir on
    // four cases. "ve" completes to verificar. In a group list, only the last item is completed
    // and the earlier "ORCAMENTO," is kept. A kind is completed even when the program is named by
    // its full path (%2). "--p" completes to the relatory option --pdf.
    const QString roteiro =
        QStringLiteral(
            "source '%1' && complete -p zomir && "
            "COMP_WORDS=(zomir ve); COMP_CWORD=1; _zomir; echo \"${COMPREPLY[*]}\"; "
            "COMP_WORDS=(zomir gerar --grupos ORCAMENTO,JU); COMP_CWORD=3; _zomir; echo \"${COMPREPLY[*]}\"; "
            "COMP_WORDS=('%2' gerar --arquivos EMPENHOU); COMP_CWORD=3; _zomir; echo \"${COMPREPLY[*]}\"; "
            "COMP_WORDS=(zomir relatorio --p); COMP_CWORD=2; _zomir; echo \"${COMPREPLY[*]}\"")
            .arg(completar, programa(QStringLiteral("zomir")));
    QProcess bash;
    bash.setProcessEnvironment(ambiente());
    bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), roteiro});
    ASSERT_TRUE(bash.waitForFinished(60000));
    EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
    // The first line is the output of complete -p, and the next four are the completions in order.
    EXPECT_EQ(QString::fromUtf8(bash.readAllStandardOutput()),
              QStringLiteral("complete -F _zomir zomir\nverificar\nORCAMENTO,JURIDICO\nEMPENHOUNIDADE\n--pdf\n"));

    // --strip: no debug sections left in the programs
    for (const QString& nome : {QStringLiteral("zomir"), QStringLiteral("ZOMIR2018")}) {
        // The desktop program may not be built, so it is skipped when absent.
        if (!QFileInfo::exists(programa(nome)))
            continue;
        QProcess secoes;
        // readelf -S -W lists the section headers one per line. Finding .text shows the list was
        // actually read, and .debug_info must be gone after --strip.
        secoes.start(QStringLiteral("readelf"), {QStringLiteral("-S"), QStringLiteral("-W"), programa(nome)});
        ASSERT_TRUE(secoes.waitForFinished(60000));
        const QString lista = QString::fromUtf8(secoes.readAllStandardOutput());
        EXPECT_TRUE(lista.contains(QStringLiteral(".text"))) << nome.toStdString();
        EXPECT_FALSE(lista.contains(QStringLiteral(".debug_info"))) << nome.toStdString();
    }
}
