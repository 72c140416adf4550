// The demonstration installation: created in a fresh folder for both fiscal years, with and
// without data; its databases open and hold the installation rows; a second creation in the
// same folder is refused; a failed creation leaves nothing behind.

#include "database/Demo.h"
#include "PartidasDemo.h"
#include "comum/Excecoes.h"
#include "database/Avisos.h"
#include "database/BaseDados.h"
#include "database/Conexao.h"
#include "database/Configuracao.h"
#include "database/Dataset.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<Conexao> abrir(const QString& banco)
{
    // Opens a demo database file directly, outside of TAVO.INI, on a connection named for these
    // tests; the caller owns the returned connection.
    auto c = std::make_unique<Conexao>(QStringLiteral("teste-demo"));
    c->configurar(parametrosBanco(banco, true));
    c->abrir();
    return c;
}

// Reads one field of the first row, or a marker when the query returns nothing, so an empty table
// shows up in the failure message instead of as an empty string.
QString valor(Conexao& c, const QString& sql, const QString& campo)
{
    ClientDataSet ds(&c);
    ds.open(sql);
    return ds.eof() ? QStringLiteral("<sem linhas>") : ds.texto(campo);
}

int contar(Conexao& c, const QString& tabela)
{
    return valor(c, QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(tabela), QStringLiteral("N")).toInt();
}

QStringList arquivosEm(const QString& pasta)
{
    QStringList r;
    // Lists every file and folder below pasta, hidden ones included, as sorted relative paths, so
    // two snapshots compare equal only when no entry was added or removed.
    QDirIterator it(pasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(pasta).relativeFilePath(it.next());
    r.sort();
    return r;
}

// Points the script look-up at another folder for the life of the object.
class ScriptsEm {
public:
    // Saves the previous value of ZOMIR_DB_SCRIPTS and puts it back in the destructor, so a test
    // that fails midway still restores the variable.
    explicit ScriptsEm(const QString& pasta) : m_anterior(qgetenv("ZOMIR_DB_SCRIPTS"))
    {
        qputenv("ZOMIR_DB_SCRIPTS", QFile::encodeName(pasta));
    }
    ~ScriptsEm() { qputenv("ZOMIR_DB_SCRIPTS", m_anterior); }

private:
    QByteArray m_anterior;
};

// A copy of the schemas and of the base script, plus the demo scripts given.
void pastaScripts(const QString& destino, const QList<QPair<QString, QString>>& demo)
{
    const QDir origem(pastaScriptsBanco());
    // The pcasp subfolder must exist before its base script is copied; mkpath creates demo and
    // demo/pcasp together.
    QDir().mkpath(destino + QStringLiteral("/demo/pcasp"));
    // Copies the two schemas and both base scripts from the real script folder; an ASSERT inside
    // this void helper returns only from the helper, not from the calling test.
    for (const char* nome : {"tavo_anual.sql", "tce_pcasp.sql", "demo/00_base.sql", "demo/pcasp/00_base.sql"})
        ASSERT_TRUE(QFile::copy(origem.filePath(QString::fromLatin1(nome)),
                                destino + QLatin1Char('/') + QString::fromLatin1(nome)));
    // Each given demo script is written under demo/ in UTF-8, next to the copied base script.
    for (const auto& [nome, texto] : demo) {
        QFile f(destino + QStringLiteral("/demo/") + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    }
}

struct Caso {
    int ano;
    bool vazia;
};

// Parameterised over fiscal year and over with or without data; the name built at the
// instantiation labels each run, for example 2018_vazia.
class DemoCriada : public ::testing::TestWithParam<Caso> {};

}   // namespace

TEST_P(DemoCriada, OpensAndHoldsTheInstallationRows)
{
    const Caso caso = GetParam();
    QTemporaryDir tmp;
    const QString pasta = tmp.filePath(QStringLiteral("instalacao"));
    OpcoesDemo o;
    o.pasta = pasta;
    o.ano = caso.ano;
    o.vazia = caso.vazia;
    const ResultadoDemo r = criarDemo(o);

    const QString ano = QString::number(caso.ano);
    // The expected layout puts the yearly database in ARQ<year>/TAVO<year>.FDB, and the PCASP
    // database and the reference revenue file in TABDEF.
    EXPECT_EQ(r.bancoAnual, pasta + QStringLiteral("/ARQ%1/TAVO%1.FDB").arg(ano));
    EXPECT_EQ(r.bancoPCASP, pasta + QStringLiteral("/TABDEF/TCE_PCASP.FDB"));
    EXPECT_EQ(r.receitas, pasta + QStringLiteral("/TABDEF/AM_RECEITAS_2015.xml"));
    for (const QString& f : {r.tavoIni, r.bancoAnual, r.bancoPCASP, r.receitas})
        EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();

    // TAVO.INI in local mode: no server, the databases under the installation folder.
    QSettings ini(r.tavoIni, QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("TAVO/Ano")).toString(), ano);
    EXPECT_EQ(ini.value(QStringLiteral("TAVO/Servidor")).toString(), QString());
    EXPECT_EQ(ini.value(QStringLiteral("TAVO/SO_Servidor")).toString(), QStringLiteral("LINUX"));
    // The database path is stored with a trailing slash, so it must match pasta plus '/'.
    EXPECT_EQ(ini.value(QStringLiteral("TAVO/Caminho_Base_Dados")).toString(), pasta + QLatin1Char('/'));

    {
        auto anual = abrir(r.bancoAnual);
        EXPECT_EQ(valor(*anual, QStringLiteral("SELECT * FROM CADCLI"), QStringLiteral("MEXER")), ano);
        EXPECT_EQ(valor(*anual, QStringLiteral("SELECT * FROM CADCLI"), QStringLiteral("EST")), QStringLiteral("AM"));
        EXPECT_EQ(valor(*anual, QStringLiteral("SELECT * FROM CADCLI"), QStringLiteral("CLNT1")),
                  QStringLiteral("PREFEITURA MUNICIPAL DE IGARAPÉ DAS GARÇAS"));
        EXPECT_EQ(valor(*anual, QStringLiteral("SELECT * FROM VERSAO"), QStringLiteral("NROSCRIPT")),
                  QStringLiteral("7245"));
        EXPECT_EQ(
            valor(*anual, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 2"), QStringLiteral("NOME")),
            QStringLiteral("CÂMARA MUNICIPAL DE IGARAPÉ DAS GARÇAS"));
        EXPECT_EQ(contar(*anual, QStringLiteral("TABEMPRESA")), 3);
        EXPECT_EQ(valor(*anual,
                        QStringLiteral("SELECT VALOR FROM CONFIG_TAVO WHERE MODULO = 'CONTAS' AND "
                                       "PARAMETRO = 'RECEITA_DETALHE'"),
                        QStringLiteral("VALOR")),
                  QStringLiteral("S"));
        if (caso.vazia) {
            EXPECT_EQ(contar(*anual, QStringLiteral("DESDIS")), 0);
            EXPECT_EQ(contar(*anual, QStringLiteral("CONDIA_TCE")), 0);
        } else {
            // every month of every entity balances: its debits equal its credits in each of the
            // three account-movement files
            EXPECT_GT(contar(*anual, QStringLiteral("CONDIA_TCE")), 0);
            EXPECT_EQ(mesesDesequilibrados(*anual), QStringList());
        }
    }
    {
        auto pcasp = abrir(r.bancoPCASP);
        EXPECT_EQ(valor(*pcasp, QStringLiteral("SELECT UTILIZA_PLANO_PADRAO FROM ESTADOS_PCASP WHERE UF = 'AM'"),
                        QStringLiteral("UTILIZA_PLANO_PADRAO")),
                  QStringLiteral("N"));
        // The PCASP database has correlation rows only when data was requested.
        EXPECT_EQ(contar(*pcasp, QStringLiteral("CORRELACAO_RECEITA")) > 0, !caso.vazia);
    }

    // The court's reference revenue file is a data packet with RECEITA in every row.
    QFile xml(r.receitas);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    QXmlStreamReader leitor(&xml);
    int linhas = 0;
    QStringList campos;
    // Streams the XML: DATAPACKET must be version 2.0, each FIELD adds its attrname to the column
    // list in order, and each ROW must carry a non-empty RECEITA.
    while (!leitor.atEnd()) {
        if (leitor.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (leitor.name() == QLatin1String("DATAPACKET"))
            EXPECT_EQ(leitor.attributes().value(QLatin1String("Version")), QLatin1String("2.0"));
        else if (leitor.name() == QLatin1String("FIELD"))
            campos << leitor.attributes().value(QLatin1String("attrname")).toString();
        else if (leitor.name() == QLatin1String("ROW")) {
            ++linhas;
            EXPECT_FALSE(leitor.attributes().value(QLatin1String("RECEITA")).isEmpty());
        }
    }
    EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
    EXPECT_EQ(campos, (QStringList{QStringLiteral("RECEITA"), QStringLiteral("NOME"), QStringLiteral("NIVEL"),
                                   QStringLiteral("REC_SUPERIOR")}));
    EXPECT_GT(linhas, 20);
}

// Four runs: 2018 and 2019, each complete and each empty.
INSTANTIATE_TEST_SUITE_P(Anos, DemoCriada,
                         ::testing::Values(Caso{2018, false}, Caso{2018, true}, Caso{2019, false}, Caso{2019, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.ano) + (info.param.vazia ? "_vazia" : "_completa");
                         });

TEST(Demo, SecondCreationInTheSameFolderIsRefusedAndChangesNothing)
{
    QTemporaryDir tmp;
    OpcoesDemo o;
    o.pasta = tmp.path();
    o.vazia = true;
    // The first creation uses the default year; the folder snapshot and the INI bytes taken next
    // prove that the refused attempts write nothing.
    const ResultadoDemo r = criarDemo(o);
    const QStringList antes = arquivosEm(tmp.path());
    const QByteArray ini = [&] {
        QFile f(r.tavoIni);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    // Refused whether or not data is asked for, with a message saying the folder already holds an
    // installation.
    for (bool vazia : {true, false}) {
        o.vazia = vazia;
        try {
            criarDemo(o);
            FAIL() << "a segunda criação foi aceita";
        } catch (const ErroZomir& e) {
            EXPECT_TRUE(e.mensagem().contains(QStringLiteral("já contém uma instalação"))) << e.what();
        }
    }
    EXPECT_EQ(arquivosEm(tmp.path()), antes);
    QFile f(r.tavoIni);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ini);

    // Another fiscal year in the same folder meets the same configuration file.
    o.ano = 2019;
    // Year 2019 is refused as well, because the folder already has its TAVO.INI.
    EXPECT_THROW(criarDemo(o), ErroZomir);
}

TEST(Demo, FailedCreationRemovesWhatItMade)
{
    QTemporaryDir scripts;
    // The extra demo script inserts into a table that does not exist, so creation fails after it
    // has started writing.
    pastaScripts(scripts.path(), {{QStringLiteral("10_quebrado.sql"),
                                   QStringLiteral("INSERT INTO TABELA_QUE_NAO_EXISTE (X) VALUES (1);")}});
    ScriptsEm em(scripts.path());

    QTemporaryDir tmp;
    // A file that was present beforehand must survive the cleanup, while the new nested folders
    // nova/instalacao are removed entirely.
    QFile antigo(tmp.filePath(QStringLiteral("LEIAME.TXT")));   // something that was already there
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.close();

    OpcoesDemo o;
    o.pasta = tmp.filePath(QStringLiteral("nova/instalacao"));
    try {
        criarDemo(o);
        FAIL() << "o script com erro foi aceito";
    } catch (const ErroBanco& e) {
        // The error names the failing script.
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("10_quebrado.sql"))) << e.what();
    }
    EXPECT_EQ(arquivosEm(tmp.path()), QStringList{QStringLiteral("LEIAME.TXT")});

    // With --vazia the faulty data script is not run and the creation succeeds.
    o.vazia = true;
    // That the earlier failure removed everything also lets this retry create the installation in
    // the same folder.
    EXPECT_NO_THROW(criarDemo(o));
}

TEST(Demo, MovementScriptsRunOncePerLotWithTheirTokens)
{
    QTemporaryDir scripts;
    // With escala 3, 30_teste_mov.sql runs three times and lot 3 gives DECRETO 3/2019 (ANTERIOR
    // 2018), {ANO_ANT} being the year minus one; 20_unico.sql runs once, with its {LOTE} still
    // replaced.
    pastaScripts(scripts.path(),
                 {{QStringLiteral("30_teste_mov.sql"),
                   QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DTLAN, DESCRICAO) "
                                  "VALUES ('{LOTE}', '{ANO}-03-01', 'DECRETO {LOTE}/{ANO} (ANTERIOR {ANO_ANT})');")},
                  {QStringLiteral("20_unico.sql"),
                   QStringLiteral("INSERT INTO DESHIS (HISTO, NOME) VALUES ({LOTE}, 'UNICO {ANO}');")}});
    ScriptsEm em(scripts.path());

    QTemporaryDir tmp;
    OpcoesDemo o;
    o.pasta = tmp.path();
    o.ano = 2019;
    o.escala = 3;
    const ResultadoDemo r = criarDemo(o);
    // r.scripts names each script run once, in the order shown, with the pcasp base last.
    EXPECT_EQ(r.scripts, (QStringList{QStringLiteral("00_base.sql"), QStringLiteral("20_unico.sql"),
                                      QStringLiteral("30_teste_mov.sql"), QStringLiteral("pcasp/00_base.sql")}));
    auto c = abrir(r.bancoAnual);
    EXPECT_EQ(contar(*c, QStringLiteral("CADDECRETO")), 3);
    EXPECT_EQ(
        valor(*c, QStringLiteral("SELECT DESCRICAO FROM CADDECRETO WHERE DECRETO = '3'"), QStringLiteral("DESCRICAO")),
        QStringLiteral("DECRETO 3/2019 (ANTERIOR 2018)"));
    EXPECT_EQ(valor(*c, QStringLiteral("SELECT NOME FROM DESHIS"), QStringLiteral("NOME")),
              QStringLiteral("UNICO 2019"));
    EXPECT_EQ(contar(*c, QStringLiteral("DESHIS")), 1);
}

TEST(Demo, InvalidOptionsAreRefusedBeforeAnythingIsWritten)
{
    QTemporaryDir tmp;
    const struct {
        int ano;
        int escala;
        const char* pasta;
    } casos[] = {{2018, 0, "a"}, {2018, 1001, "b"}, {1999, 1, "c"}, {2018, 1, ""}, {2018, 1, "tavo_8/demo"}};
    for (const auto& c : casos) {
        OpcoesDemo o;
        o.pasta = *c.pasta ? tmp.filePath(QString::fromLatin1(c.pasta)) : QString();
        o.ano = c.ano;
        o.escala = c.escala;
        EXPECT_THROW(criarDemo(o), ErroZomir) << c.pasta;
    }
    EXPECT_TRUE(arquivosEm(tmp.path()).isEmpty());
}

TEST(Demo, ScriptFolderFollowsTheEnvironment)
{
    QTemporaryDir vazia;
    {
        ScriptsEm em(vazia.path());   // no schemas there: the next candidates are used
        EXPECT_NE(pastaScriptsBanco(), QDir(vazia.path()).absolutePath());
    }
    QTemporaryDir scripts;
    pastaScripts(scripts.path(), {});
    ScriptsEm em(scripts.path());
    // A folder that holds the schemas is taken as given, compared as an absolute path.
    EXPECT_EQ(pastaScriptsBanco(), QDir(scripts.path()).absolutePath());
}

// The program finds both databases and the reference revenue file through the demo's TAVO.INI,
// with the same connection module and path resolver it runs with.
TEST(Demo, OpensThroughTavoIniAsTheProgramDoes)
{
    QTemporaryDir tmp;
    OpcoesDemo o;
    o.pasta = tmp.filePath(QStringLiteral("TAVO_8"));
    o.ano = 2019;
    const ResultadoDemo r = criarDemo(o);

    // For its scope, routes warnings to a recorder and points the program folder at the
    // installation, then undoes both in reverse order so that later tests see the previous state.
    struct Ambiente {
        AvisosGravados avisos;
        IAvisos* anterior;
        explicit Ambiente(const QString& programa) : anterior(definirAvisos(&avisos))
        {
            definirPastaPrograma(programa);
        }
        ~Ambiente()
        {
            definirPastaPrograma({});
            definirAvisos(anterior);
        }
    } amb(o.pasta + QLatin1Char('/'));

    {
        TDM dm;
        EXPECT_EQ(dm.mexer(), QStringLiteral("2019"));
        EXPECT_EQ(dm.est(), QStringLiteral("AM"));
        // TDM is built as the program builds it and finds the yearly database through TAVO.INI;
        // canonical paths let the opened file be compared with the created one whatever the
        // separators or links.
        EXPECT_EQ(QFileInfo(dm.Conexao.parametros().banco).canonicalFilePath(),
                  QFileInfo(r.bancoAnual).canonicalFilePath());
        EXPECT_TRUE(StatusConexao(QStringLiteral("TCE_PCASP.FDB"), QStringLiteral("TD")));
        dm.CdsPCasp.open(QStringLiteral("SELECT UF FROM ESTADOS_PCASP"));
        EXPECT_EQ(dm.CdsPCasp.texto(QStringLiteral("UF")), QStringLiteral("AM"));
        EXPECT_TRUE(QFileInfo::exists(CaminhoDB(QStringLiteral("TD")) + QStringLiteral("AM_RECEITAS_2015.xml")));
        dm.CdsAux.open(QStringLiteral("SELECT COUNT(*) AS N FROM TABEMPRESA"));
        EXPECT_EQ(dm.CdsAux.texto(QStringLiteral("N")), QStringLiteral("3"));
    }
    // Any warning raised while opening becomes a test failure with its text, and no close may be
    // requested.
    for (const auto& a : amb.avisos.avisos)
        ADD_FAILURE() << a.texto.toStdString();
    EXPECT_EQ(amb.avisos.encerramentos, 0);
}
