// "zomir entidades" and "zomir receitas" on a demo installation: what they list, what they
// refuse (exit status 2, a Portuguese message, nothing written) and what they store.

#include "ComandoZomir.h"
#include "database/Conexao.h"
#include "database/Configuracao.h"
#include "database/Dataset.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Resultado = ResultadoZomir;

// Each test runs the command through this one name, so the arguments listed in a test are exactly
// what reaches executarZomir, and the exit code, standard output and standard error come back in
// one Resultado.
Resultado zomir(const QStringList& args)
{
    return executarZomir(args);
}

// The fixture adds readers of the demo's yearly database, so a test can take a snapshot before a
// command and compare it after. A change that was only displayed, or a refusal, then shows up as
// equal lists.
class ComandosDeReferencia : public SuiteComDemo {
protected:
    // Rows of the demo's yearly database, read once the command has ended.
    static QStringList linhas(const QString& sql)
    {
        // A new connection is built on each call, so every read reflects what the finished command
        // left in the file and nothing cached from an earlier read.
        Conexao c(QStringLiteral("verificacao"));
        c.configurar(parametrosBanco(demo() + QStringLiteral("/ARQ2018/TAVO2018.FDB"), true));
        // The import test expects each row as one string with its columns joined by a vertical
        // bar, as in '1321.00.11|13210011'.
        return linhasDaConsulta(c, sql);
    }
    static QStringList entidades()
    {
        // Ordered by EMPRESA so that two snapshots of an unchanged table compare equal element by
        // element.
        return linhas(QStringLiteral("SELECT EMPRESA, CODLO_TCE FROM TABEMPRESA ORDER BY 1"));
    }
    // Ordered by CODRE for the same reason; the revenue tests compare these lists before and after
    // each run.
    static QStringList receitas() { return linhas(QStringLiteral("SELECT CODRE, COD_TCE FROM RECTAB ORDER BY 1")); }
};

// Without --gravar the proposed unit is only reported: the listing shows the old and new code and
// counts one unsaved change, and the table must match the snapshot taken before.
TEST_F(ComandosDeReferencia, EntitiesAreListedWithTheirUnitsAndNothingIsStoredWithoutGravar)
{
    // Taken before the command so that equality at the end proves the run wrote nothing.
    const QStringList antes = entidades();
    const Resultado r = zomir({QStringLiteral("entidades"), QStringLiteral("--config"), demo(),
                               QStringLiteral("--unidade"), QStringLiteral("2=010199")});
    // ASSERT rather than EXPECT: if the command failed, its standard error is printed and the
    // output checks that follow are skipped.
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Unid. Orç. Padrão")));
    EXPECT_TRUE(r.saida.contains(QStringLiteral("020101               PREFEITURA MUNICIPAL DE IGARAPÉ DAS GARÇAS")))
        << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("010101 -> '010199'")));
    EXPECT_TRUE(r.saida.contains(QStringLiteral("1 alteração não gravada (use --gravar para gravar).")));
    EXPECT_EQ(entidades(), antes);
}

// Text read from the database reaches the terminal with its control characters shown, never
// obeyed: an escape sequence in a name cannot clear the screen or rewrite lines.
TEST_F(ComandosDeReferencia, ControlCharactersFromTheDatabaseAreShownNotObeyed)
{
    // A separate connection plants a name with ESC, CR and BEL in entity 2, runs the listing, then
    // puts the old name back.
    Conexao c(QStringLiteral("alteracao"));
    c.configurar(parametrosBanco(demo() + QStringLiteral("/ARQ2018/TAVO2018.FDB"), true));
    // The original name is kept so it can be restored; value(0) yields an empty string if no row
    // matches.
    const QString antes = linhasDaConsulta(c, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 2")).value(0);
    c.executar(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'CAMARA' || ASCII_CHAR(27) || '[2J' || ASCII_CHAR(13) || "
                              "'FALSA' || ASCII_CHAR(7) WHERE EMPRESA = 2"));
    // The connection is closed before the command runs, and again after the restore, so it is not
    // held open while the program uses the same database file.
    c.fechar();
    const Resultado r = zomir({QStringLiteral("entidades"), QStringLiteral("--config"), demo()});
    // Restored before any assertion: a failing ASSERT_EQ returns from the test and would otherwise
    // leave the demo with the altered name.
    c.executar(QStringLiteral("UPDATE TABEMPRESA SET NOME = ? WHERE EMPRESA = 2"), {antes});
    c.fechar();
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    // Caret notation: ESC becomes ^[, CR ^M and BEL ^G, so 'CAMARA' ESC '[2J' CR 'FALSA' BEL must
    // appear as the visible text CAMARA^[[2J^MFALSA^G.
    EXPECT_TRUE(r.saida.contains(QStringLiteral("CAMARA^[[2J^MFALSA^G"))) << r.saida.toStdString();
    // Every character of both streams is checked; only newline and tab may be below code 32, and a
    // failure prints the offending code.
    for (const QChar ch : r.saida + r.erros)
        EXPECT_FALSE(ch.unicode() < 32 && ch != QLatin1Char('\n') && ch != QLatin1Char('\t')) << int(ch.unicode());
}

TEST_F(ComandosDeReferencia, BadEntityArgumentsAreRefusedWithExitTwoAndWriteNothing)
{
    const QStringList antes = entidades();
    // Each case pairs the arguments that follow "--config demo" with a fragment that the error
    // stream must contain.
    const struct {
        QStringList args;
        QString mensagem;
    } casos[] = {
        {{QStringLiteral("--unidade"), QStringLiteral("2:010102")}, QStringLiteral("use EMPRESA=CODIGO")},
        {{QStringLiteral("--unidade"), QStringLiteral("2=0101")}, QStringLiteral("informe 6 dígitos")},
        {{QStringLiteral("--unidade"), QStringLiteral("2=0101020")}, QStringLiteral("informe 6 dígitos")},
        // one rule with the entities window: six digits 0 to 9, counted in characters
        {{QStringLiteral("--unidade"), QStringLiteral("2=12")}, QStringLiteral("informe 6 dígitos")},
        {{QStringLiteral("--unidade"), QStringLiteral("2=01A102")}, QStringLiteral("informe 6 dígitos")},
        {{QStringLiteral("--unidade"), QString::fromUtf8("2=\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80")},
         QStringLiteral("informe 6 dígitos")},
        {{QStringLiteral("--unidade"), QStringLiteral("2=0101\r\n")},
         QStringLiteral("\"0101^M^J\" (informe 6 dígitos")},
        {{QStringLiteral("--unidade"), QStringLiteral("2= 10101")}, QStringLiteral("informe 6 dígitos")},
        {{QStringLiteral("--unidade"), QStringLiteral("X=010102")}, QStringLiteral("Código de entidade inválido")},
        {{QStringLiteral("--unidade"), QStringLiteral("2=010102"), QStringLiteral("--unidade"),
          QStringLiteral("99=010101")},
         QStringLiteral("Entidade não encontrada: 99")},
        {{QStringLiteral("--unidade"), QStringLiteral("2=010102"), QStringLiteral("--unidade"),
          QStringLiteral("2=010103")},
         QStringLiteral("mais de uma opção --unidade")},
        {{QStringLiteral("--unidade")}, QStringLiteral("precisa de um valor")},
    };
    // --gravar is appended to every case, so the argument check is the only thing that can stop a
    // write. Each case must exit with 2, name its reason and never print the save message.
    for (const auto& c : casos) {
        const Resultado r = zomir(QStringList{QStringLiteral("entidades"), QStringLiteral("--config"), demo()} +
                                  c.args + QStringList{QStringLiteral("--gravar")});
        EXPECT_EQ(r.codigo, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.erros.contains(c.mensagem)) << r.erros.toStdString();
        EXPECT_FALSE(r.saida.contains(QStringLiteral("Salva Com Sucesso"))) << r.saida.toStdString();
    }
    // One comparison after all cases confirms that none of them reached the table.
    EXPECT_EQ(entidades(), antes);
}

TEST_F(ComandosDeReferencia, RevenueListAndAMalformedExchangeFileChangesNothing)
{
    const QStringList antes = receitas();
    // A plain listing with no options must succeed; the row shows the allocation, the dotted code
    // and the stored code.
    Resultado r = zomir({QStringLiteral("receitas"), QStringLiteral("--config"), demo()});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("   101  1112.50.01     11125001")));
    EXPECT_FALSE(r.saida.contains(QStringLiteral("9517.18.01")));   // codes beginning with 95 are left out

    QTemporaryDir dir;
    const QString ruim = dir.filePath(QStringLiteral("ruim.xml"));
    QFile f(ruim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The XML is cut off after the first attribute, with no closing tags, so parsing fails rather
    // than finding zero rows.
    f.write("<DATAPACKET Version=\"2.0\"><ROWDATA><ROW CODIGO_TCE=\"1\"");
    f.close();
    // --automatico and --gravar are both given, so only the rejection of the file prevents a
    // change.
    r = zomir({QStringLiteral("receitas"), QStringLiteral("--config"), demo(), QStringLiteral("--importar"), ruim,
               QStringLiteral("--automatico"), QStringLiteral("--gravar")});
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("não é um pacote de dados XML válido"))) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Nada foi alterado.")));

    r = zomir({QStringLiteral("receitas"), QStringLiteral("--config"), demo(), QStringLiteral("--importar"),
               dir.filePath(QStringLiteral("nao-existe.xml"))});
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Arquivo de relacionamento não encontrado")));
    // An export into a folder that does not exist must also exit with 2; no message is checked for
    // this case.
    r = zomir({QStringLiteral("receitas"), QStringLiteral("--config"), demo(), QStringLiteral("--exportar"),
               dir.filePath(QStringLiteral("sem-pasta/x.xml"))});
    EXPECT_EQ(r.codigo, 2);
    // None of the three refused runs may have changed the revenue rows.
    EXPECT_EQ(receitas(), antes);
}

TEST_F(ComandosDeReferencia, RevenueImportStoresWithGravar)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("troca.xml"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two rows: one names allocation 109 with dotted code 1321.00.11, and the other carries FICHA
    // 999; only the first one's result is asserted.
    f.write("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
            "<FIELD attrname=\"CODIGO_TCE\" fieldtype=\"string\" WIDTH=\"30\"/>"
            "<FIELD attrname=\"CODIGO_TAVO\" fieldtype=\"string\" WIDTH=\"30\"/>"
            "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"150\"/>"
            "<FIELD attrname=\"FICHA\" fieldtype=\"string\" WIDTH=\"10\"/></FIELDS><PARAMS/></METADATA><ROWDATA>"
            "<ROW CODIGO_TCE=\"1.3.2.1.00.1.1\" CODIGO_TAVO=\"1321.00.11\" FICHA=\"109\"/>"
            "<ROW CODIGO_TCE=\"11111111\" CODIGO_TAVO=\"1321.00.11\" FICHA=\"999\"/>"
            "</ROWDATA></DATAPACKET>");
    f.close();
    const Resultado r = zomir({QStringLiteral("receitas"), QStringLiteral("--config"), demo(),
                               QStringLiteral("--importar"), arquivo, QStringLiteral("--gravar")});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Operação Concluída com Sucesso!")));
    // The empty left side shows that the row's COD_TCE was blank before the import.
    EXPECT_TRUE(r.saida.contains(QStringLiteral("'' -> '13210011'"))) << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Salvo com sucesso!")));
    // Read back from the database after the run, this proves that --gravar stored the new code.
    EXPECT_TRUE(receitas().contains(QStringLiteral("1321.00.11|13210011")));
}

// The path of the installation's file `nome` (searched under the demo folder).
QString daInstalacao(const QString& demo, const QString& nome)
{
    // A recursive search that returns the first file found with that exact name, or an empty
    // string; the order of the search is not defined if several match.
    QDirIterator it(demo, {nome}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QByteArray bytes(const QString& caminho)
{
    QFile f(caminho);
    // A file that cannot be opened reads as the marker "<ausente>", so a file that disappeared
    // compares unequal with the bytes it had before.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// The address space the import of a large exchange file runs in (the program and its
// embedded engine included).
constexpr qint64 kLimiteImportacaoKb = 512 * 1024;

// A shared header with four string fields and an open ROWDATA; callers append rows and the closing
// tags.
const QByteArray kCabecalhoTroca = "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                                   "<FIELD attrname=\"CODIGO_TCE\" fieldtype=\"string\" WIDTH=\"30\"/>"
                                   "<FIELD attrname=\"CODIGO_TAVO\" fieldtype=\"string\" WIDTH=\"30\"/>"
                                   "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"150\"/>"
                                   "<FIELD attrname=\"FICHA\" fieldtype=\"string\" WIDTH=\"10\"/></FIELDS><PARAMS/>"
                                   "</METADATA><ROWDATA>";

// An export never destroys what lies at its path: the installation's databases (one of them
// open), its configuration, the court's revenue file, a validation log, what a link points to,
// a device. Each is refused with exit 2 and a Portuguese message, before anything is changed;
// an exchange file is replaced.
TEST_F(ComandosDeReferencia, ExportReplacesOnlyAnExchangeFile)
{
    QTemporaryDir dir;
    const QString anual = daInstalacao(demo(), QStringLiteral("TAVO2018.FDB"));
    const QString pcasp = daInstalacao(demo(), QStringLiteral("TCE_PCASP.FDB"));
    const QString ini = daInstalacao(demo(), QStringLiteral("TAVO.INI"));
    const QString corte = daInstalacao(demo(), QStringLiteral("AM_RECEITAS_2015.xml"));
    // An empty path would make a case test nothing, so each installation file must be found first.
    for (const QString& c : {anual, pcasp, ini, corte})
        ASSERT_FALSE(c.isEmpty());
    // The log has validation-log fields and an empty ROWDATA, so it is well-formed XML but not a
    // revenue exchange file.
    const QString log = dir.filePath(QStringLiteral("LOG_ERROS.XML"));
    {
        // Kept in its own block so the QFile is closed before any export runs.
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                "<FIELD attrname=\"STATUS\" fieldtype=\"string\" WIDTH=\"11\"/>"
                "<FIELD attrname=\"TIPOARQUIVO\" fieldtype=\"string\" WIDTH=\"50\"/>"
                "<FIELD attrname=\"ARQUIVO\" fieldtype=\"string\" WIDTH=\"50\"/>"
                "<FIELD attrname=\"REGISTRO\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"5000\"/>"
                "<FIELD attrname=\"RESOLVER\" fieldtype=\"string\" WIDTH=\"5000\"/></FIELDS><PARAMS/>"
                "</METADATA><ROWDATA/></DATAPACKET>");
    }
    const QString link = dir.filePath(QStringLiteral("link.xml"));
    // A link to an existing file, the configuration, which must be refused for being a link and
    // not for its contents.
    ASSERT_TRUE(QFile::link(ini, link));
    const QString pendente = dir.filePath(QStringLiteral("pendente.xml"));
    // A dangling link whose target does not exist; afterwards the target must still not exist, so
    // the link was not followed.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nada.xml")), pendente));

    const struct {
        QString arquivo;
        QString mensagem;
    } casos[] = {
        {anual, QStringLiteral("não é um arquivo de relacionamento de receitas")},
        {pcasp, QStringLiteral("não é um arquivo de relacionamento de receitas")},
        {ini, QStringLiteral("não é um arquivo de relacionamento de receitas")},
        {corte, QStringLiteral("não é um arquivo de relacionamento de receitas")},
        {log, QStringLiteral("não é um arquivo de relacionamento de receitas")},
        {link, QStringLiteral("link simbólico")},
        {pendente, QStringLiteral("link simbólico")},
        {QStringLiteral("/dev/full"), QStringLiteral("não é um arquivo comum")},
        {QStringLiteral("/dev/null"), QStringLiteral("não é um arquivo comum")},
    };
    // Byte snapshots of every target except the yearly database, which is checked by size and
    // through its rows instead.
    std::vector<std::pair<QString, QByteArray>> antes;
    for (const QString& c : {pcasp, ini, corte, log})
        antes.push_back({c, bytes(c)});
    const qint64 tamanhoAnual = QFileInfo(anual).size();
    const QStringList receitasAntes = receitas();
    // Every export runs with --automatico and --gravar, so only the check of the target can refuse
    // it.
    for (const auto& c : casos) {
        const Resultado r =
            zomir({QStringLiteral("receitas"), QStringLiteral("--config"), demo(), QStringLiteral("--automatico"),
                   QStringLiteral("--exportar"), c.arquivo, QStringLiteral("--gravar")});
        EXPECT_EQ(r.codigo, 2) << c.arquivo.toStdString() << "\n" << r.saida.toStdString();
        EXPECT_TRUE(r.erros.contains(c.mensagem)) << c.arquivo.toStdString() << "\n" << r.erros.toStdString();
        EXPECT_FALSE(r.saida.contains(QStringLiteral("Sucesso"))) << r.saida.toStdString();
    }
    for (const auto& [arquivo, conteudo] : antes)
        EXPECT_EQ(bytes(arquivo), conteudo) << arquivo.toStdString();
    // the open database is still a database, and nothing was stored in it
    EXPECT_EQ(QFileInfo(anual).size(), tamanhoAnual);
    EXPECT_EQ(receitas(), receitasAntes);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nada.xml"))));
    // Exactly three entries remain: the log and the two links. QDir::System makes the dangling
    // link count, so a fourth entry would be a leftover temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 3);   // no temporary

    // an exchange file of an earlier export is replaced, twice
    const QString troca = dir.filePath(QStringLiteral("troca.xml"));
    // The first run creates the exchange file and the second replaces it, so replacing a file this
    // command wrote earlier is covered.
    for (int vez = 0; vez < 2; ++vez) {
        const Resultado r = zomir(
            {QStringLiteral("receitas"), QStringLiteral("--config"), demo(), QStringLiteral("--exportar"), troca});
        ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
        EXPECT_TRUE(r.saida.contains(QStringLiteral("foi Salvo com Sucesso!")));
        EXPECT_TRUE(bytes(troca).contains("attrname=\"CODIGO_TAVO\""));
    }
}

// An export that the disk cannot take (a real, full file system) is a failure: exit 3, the
// reason in Portuguese, nothing said to be saved, the earlier file as it was and no temporary.
TEST_F(ComandosDeReferencia, AnExportThatDoesNotFitIsAFailure)
{
    QTemporaryDir pequeno;
    // For a non-root user the check short-circuits and no mount is tried; a failed mount also
    // skips the test.
    if (::geteuid() != 0 ||
        QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=64k"), QStringLiteral("tmpfs"), pequeno.path()}) != 0)
        GTEST_SKIP() << "a small file system needs root";
    // Declared after the mount, so the unmount runs on every exit from the test, including an
    // early ASSERT. Because it is destroyed before pequeno, the unmount comes before the temporary
    // folder is removed.
    struct Desmontar {
        QString ponto;
        ~Desmontar() { QProcess::execute(QStringLiteral("umount"), {ponto}); }
    } desmontar{pequeno.path()};
    const QString troca = pequeno.filePath(QStringLiteral("troca.xml"));
    // The earlier file holds a complete packet with no rows; after the run it must be byte for
    // byte the same.
    const QByteArray anterior = kCabecalhoTroca + "</ROWDATA></DATAPACKET>";
    {
        QFile f(troca);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(anterior), anterior.size());
        f.close();
        // the rest of the file system taken
        QFile enchimento(pequeno.filePath(QStringLiteral("enchimento")));
        // Unbuffered so each write reaches the file system at once; the loop stops at the first
        // block of 4096 bytes that is not written in full, that is, when the disk is full.
        ASSERT_TRUE(enchimento.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray bloco(4096, 'x');
        while (enchimento.write(bloco) == bloco.size()) {
        }
    }
    // Exit 3, unlike the refusals with exit 2, marks a failure while writing.
    const Resultado r = zomir({QStringLiteral("receitas"), QStringLiteral("--config"), demo(),
                               QStringLiteral("--automatico"), QStringLiteral("--exportar"), troca});
    EXPECT_EQ(r.codigo, 3) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("disco cheio"))) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Nada foi gravado."))) << r.erros.toStdString();
    EXPECT_FALSE(r.saida.contains(QStringLiteral("Sucesso"))) << r.saida.toStdString();
    EXPECT_EQ(bytes(troca), anterior);
    // Only the filler and the untouched exchange file remain, in name order, so no temporary file
    // was left.
    EXPECT_EQ(QDir(pequeno.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("enchimento"), QStringLiteral("troca.xml")}));
}

// An import reads its file as a stream: a file of tens of megabytes is read under a memory
// limit far below what holding its records would take, and only what names a row of the list
// is applied; a file beyond the stated size is refused with a message and changes nothing.
TEST_F(ComandosDeReferencia, ImportMemoryStaysBoundedAndAnOversizedFileIsRefused)
{
    QTemporaryDir dir;
    // Builds a file of at least tamanho bytes: the header, then blocks of 1000 records naming code
    // 99999999, and finally the one record for allocation 109. The file can overshoot the size by
    // up to one block.
    auto gerar = [&](const QString& nome, qint64 tamanho) {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        // EXPECT, because an ASSERT cannot return from a lambda that yields a QString.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kCabecalhoTroca);
        // records that name no row of the list, then one that names allocation 109
        QByteArray bloco;
        for (int i = 0; i < 1000; ++i)
            bloco += "<ROW CODIGO_TCE=\"99999999\" CODIGO_TAVO=\"9999.99." + QByteArray::number(i % 100) +
                     "\" DESCRICAO=\"RECEITA QUE NAO EXISTE NESTA INSTALACAO\" FICHA=\"" +
                     QByteArray::number(100000 + i) + "\"/>\n";
        while (f.size() < tamanho)
            f.write(bloco);
        f.write("<ROW CODIGO_TCE=\"1.3.2.1.00.1.1\" CODIGO_TAVO=\"1321.00.11\" FICHA=\"109\"/>"
                "</ROWDATA></DATAPACKET>");
        return caminho;
    };
    const QStringList antes = receitas();
    // sh applies ulimit -v in kilobytes and then execs the program, so the limit binds zomir
    // itself; $0 is the binary path and $@ the remaining arguments. A run that ends abnormally
    // reports code -1.
    auto importar = [&](const QString& arquivo, qint64 limiteKb) {
        // the program under a limit of its address space
        QProcess p;
        p.start(QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("ulimit -v %1 && exec \"$0\" \"$@\"").arg(limiteKb),
                 qEnvironmentVariable("ZOMIR_BIN", QStringLiteral(ZOMIR_BIN_DIR)) + QStringLiteral("/zomir"),
                 QStringLiteral("receitas"), QStringLiteral("--config"), demo(), QStringLiteral("--importar"),
                 arquivo});
        // Waits up to 300 seconds for files of tens of megabytes.
        p.waitForFinished(300000);
        return Resultado{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                         QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    };
    // 48 MiB of records under a 512 MiB address space; success shows that the one matching record
    // near the end was still found and applied.
    const Resultado grande = importar(gerar(QStringLiteral("grande.xml"), 48LL * 1024 * 1024), kLimiteImportacaoKb);
    EXPECT_EQ(grande.codigo, 0) << grande.erros.toStdString();
    EXPECT_TRUE(grande.saida.contains(QStringLiteral("'' -> '13210011'"))) << grande.saida.toStdString();
    EXPECT_TRUE(grande.saida.contains(QStringLiteral("Operação Concluída com Sucesso!")));

    // At 65 MiB the file is over the 64 MB cap and must be refused before anything changes.
    const Resultado demais = importar(gerar(QStringLiteral("demais.xml"), 65LL * 1024 * 1024), kLimiteImportacaoKb);
    EXPECT_EQ(demais.codigo, 2) << demais.saida.toStdString();
    EXPECT_TRUE(demais.erros.contains(QStringLiteral("no máximo 64 MB"))) << demais.erros.toStdString();
    EXPECT_TRUE(demais.erros.contains(QStringLiteral("Nada foi alterado.")));
    // Neither import passes --gravar, so the table must match the snapshot taken before both runs.
    EXPECT_EQ(receitas(), antes);
}

}   // namespace
