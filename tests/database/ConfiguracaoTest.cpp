/*
 * Checks how installation paths are resolved from the workstation's configuration, and the helpers
 * around it. resolverCaminho turns a short code, a ConfigTavo and OpcoesCaminho into a folder or
 * database path; it works in server mode when Servidor is set and in local mode otherwise, and can
 * create the folders it names. CaminhoDB, lerTavoIni and camIniUsuario read tavo.ini from the
 * program folder prepared by InstalacaoTeste, and the tests rewrite that file between calls.
 * Ambiente keeps each environment variable a test changes and restores it at scope exit, so
 * APPDATA and the rest do not leak into later tests.
 */
#include "database/Configuracao.h"
#include "InstalacaoTeste.h"
#include "comum/Excecoes.h"
#include "database/AppException.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The installation of the examples: server "srv" on Linux, workstation on Windows.
ConfigTavo servidorExemplo()
{
    // Servidor is not empty, so this is server mode. Caminho_Base_Dados is the server-side path
    // that gets the "srv:" prefix, and Diretorio_Servidor is the workstation's view of the same
    // installation. SO_Servidor "LINUX" selects '/' for the server-side parts.
    ConfigTavo c;
    c.Ano = QStringLiteral("2018");
    c.Servidor = QStringLiteral("srv");
    c.SO_Servidor = QStringLiteral("LINUX");
    c.Caminho_Base_Dados = QStringLiteral("/dados/TAVO_8/");
    c.Diretorio_Servidor = QStringLiteral("F:\\TAVO_8\\");
    c.ServidorFOTOS = QStringLiteral("fotos");
    c.Caminho_Base_Fotos = QStringLiteral("/imagens/");
    return c;
}

// Servidor stays empty, so every code resolves in local mode under Caminho_Base_Dados; the TABDEF
// tests pass other values for it through cam.
ConfigTavo localExemplo(const QString& cam = QStringLiteral("C:\\TAVO_8\\"))
{
    ConfigTavo c;
    c.Ano = QStringLiteral("2018");
    c.Caminho_Base_Dados = cam;
    c.Diretorio_Servidor = QStringLiteral("C:\\TAVO_8\\");
    return c;
}

// The first member is the separator for workstation-side paths and the second asks for folder
// creation; only CreatesFoldersOrRaises passes true.
const OpcoesCaminho kWindows{QLatin1Char('\\'), false};
const OpcoesCaminho kLinux{QLatin1Char('/'), false};

// An empty esperado marks a code that server mode does not recognise.
struct Caso {
    const char* codigo;
    const char* esperado;
};

// qgetenv returns an empty array both for an unset variable and for one set to empty, so m_tinha
// is what lets the destructor unset rather than restore an empty value.
class Ambiente {
public:
    explicit Ambiente(const char* nome) : m_nome(nome), m_tinha(qEnvironmentVariableIsSet(nome)), m_valor(qgetenv(nome))
    {
    }
    ~Ambiente()
    {
        if (m_tinha)
            qputenv(m_nome, m_valor);
        else
            qunsetenv(m_nome);
    }
    void definir(const QString& v) { qputenv(m_nome, v.toUtf8()); }
    void remover() { qunsetenv(m_nome); }

private:
    // Not owned; every caller passes a string literal, which outlives the object.
    const char* m_nome;
    bool m_tinha;
    QByteArray m_valor;
};

}   // namespace

// Grammar these rows pin down: B is a server-side database path (host, colon, path) and D the
// workstation folder; a T prefix selects TABDEF. A means years back, by default one, so DA3 gives
// 2018-3=2015. A count may also stand before A (B2A gives 2016), and text after it is ignored
// (B4AXYZ gives 2014). S means one year forward, but with a count it goes back like A, so DS2
// gives 2016. K drops the host, and unknown or empty codes give an empty string.
TEST(CaminhoDB, ServerModeCodesWithWindowsWorkstation)
{
    const ConfigTavo c = servidorExemplo();
    const Caso casos[] = {
        {"B", "srv:/dados/TAVO_8/ARQ2018/"},
        {"TB", "srv:/dados/TAVO_8/TABDEF/"},
        {"D", "F:\\TAVO_8\\ARQ2018\\"},
        {"TD", "F:\\TAVO_8\\TABDEF\\"},
        {"BA", "srv:/dados/TAVO_8/ARQ2017/"},
        {"DA3", "F:\\TAVO_8\\ARQ2015\\"},
        {"DA", "F:\\TAVO_8\\ARQ2017\\"},
        {"ba2", "srv:/dados/TAVO_8/ARQ2016/"},
        {"DS", "F:\\TAVO_8\\ARQ2019\\"},
        {"DS2", "F:\\TAVO_8\\ARQ2016\\"},   // a number after DS/BS counts back, as after DA/BA
        {"BS", "srv:/dados/TAVO_8/ARQ2019/"},
        {"BS1", "srv:/dados/TAVO_8/ARQ2017/"},
        {"B2A", "srv:/dados/TAVO_8/ARQ2016/"},
        {"B3A", "srv:/dados/TAVO_8/ARQ2015/"},
        {"B4AXYZ", "srv:/dados/TAVO_8/ARQ2014/"},
        {"BK", "/dados/TAVO_8/ARQ2018/"},
        {"BKA", "/dados/TAVO_8/ARQ2017/"},
        {"BKT", "/dados/TAVO_8/ARQ2018/TEMP/"},
        {"BKAD", "F:\\TAVO_8\\ARQ2018\\BCK\\"},
        {"BKAB", "/dados/TAVO_8/ARQ2018\\BCK\\"},
        {"TPD", "F:\\TAVO_8\\ARQ2018\\TEMP\\"},
        {"TPB", "/dados/TAVO_8/ARQ2018\\TEMP\\"},
        {"DE", "F:\\TAVO_8\\ARQ2018\\EXPORTA\\"},
        {"DI", "F:\\TAVO_8\\ARQ2018\\IMPORTA\\"},
        {"RTM", "F:\\TAVO_8\\RTM\\"},
        {"AP", "F:\\TAVO_8\\"},
        {"EXE", "F:\\TAVO_8\\"},
        {"DF", "F:\\TAVO_8\\FOTOS\\"},
        {"BF", "fotos:/imagens/FOTOS/TAVOFOTOS.FDB"},
        {"BKF", "/imagens/FOTOS/TAVOFOTOS.FDB"},
        {"XYZ", ""},
        {"", ""},
    };
    // Streaming the code into the failure message names the row that failed, since the loop shares
    // one assertion.
    for (const Caso& k : casos)
        EXPECT_EQ(resolverCaminho(QString::fromUtf8(k.codigo), c, kWindows), QString::fromUtf8(k.esperado))
            << "codigo " << k.codigo;
}

// In local mode B, D and BK are the same path, because there is no host and no separate
// workstation folder. Year arithmetic still applies, and every code not listed falls back to
// TABDEF.
TEST(CaminhoDB, LocalModeCodes)
{
    const ConfigTavo c = localExemplo();
    const Caso casos[] = {
        {"B", "C:\\TAVO_8\\ARQ2018\\"},
        {"D", "C:\\TAVO_8\\ARQ2018\\"},
        {"BK", "C:\\TAVO_8\\ARQ2018\\"},
        {"TD", "C:\\TAVO_8\\TABDEF\\"},
        {"TB", "C:\\TAVO_8\\TABDEF\\"},
        {"BA", "C:\\TAVO_8\\ARQ2017\\"},
        {"DA2", "C:\\TAVO_8\\ARQ2016\\"},
        {"B3A", "C:\\TAVO_8\\ARQ2015\\"},
        {"AP", "C:\\TAVO_8\\"},
        {"EXE", "C:\\TAVO_8\\"},
        {"BKAD", "C:\\TAVO_8\\ARQ2018\\BCK\\"},
        {"BKAB", "C:\\TAVO_8\\ARQ2018\\BCK\\"},
        {"TPB", "C:\\TAVO_8\\ARQ2018\\TEMP\\"},
        {"TPD", "C:\\TAVO_8\\ARQ2018\\TEMP\\"},
        {"DE", "C:\\TAVO_8\\ARQ2018\\EXPORTA\\"},
        {"DI", "C:\\TAVO_8\\ARQ2018\\IMPORTA\\"},
        {"RTM", "C:\\TAVO_8\\RTM\\"},
        // every other code: the TABDEF folder
        {"DS", "C:\\TAVO_8\\TABDEF\\"},
        {"BS", "C:\\TAVO_8\\TABDEF\\"},
        {"DF", "C:\\TAVO_8\\TABDEF\\"},
        {"BF", "C:\\TAVO_8\\TABDEF\\"},
        {"BKA", "C:\\TAVO_8\\TABDEF\\"},
        {"BKT", "C:\\TAVO_8\\TABDEF\\"},
        {"XYZ", "C:\\TAVO_8\\TABDEF\\"},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(resolverCaminho(QString::fromUtf8(k.codigo), c, kWindows), QString::fromUtf8(k.esperado))
            << "codigo " << k.codigo;
    // The result always ends in a separator here, so a database file name can be appended
    // directly.
    EXPECT_EQ(resolverCaminho(QStringLiteral("B"), c, kWindows) + QStringLiteral("TAVO2018.FDB"),
              QStringLiteral("C:\\TAVO_8\\ARQ2018\\TAVO2018.FDB"));
}

// cortarTavo8 keeps the text up to the TAVO_8 folder and drops what follows it.
TEST(CaminhoDB, Tavo8CutAndTabdefFolder)
{
    // the cut finds TAVO_8 in any case and writes it in upper case, without separator after it
    EXPECT_EQ(cortarTavo8(QStringLiteral("D:\\Sistemas\\tavo_8\\Bases\\")), QStringLiteral("D:\\Sistemas\\TAVO_8"));
    // A path without TAVO_8 comes back unchanged, including its trailing separator.
    EXPECT_EQ(cortarTavo8(QStringLiteral("E:\\Dados\\")), QStringLiteral("E:\\Dados\\"));
    EXPECT_EQ(
        resolverCaminho(QStringLiteral("TB"), localExemplo(QStringLiteral("D:\\Sistemas\\tavo_8\\Bases\\")), kWindows),
        QStringLiteral("D:\\Sistemas\\TAVO_8\\TABDEF\\"));
    // without TAVO_8 the whole value is used, and its own separator is not doubled
    EXPECT_EQ(resolverCaminho(QStringLiteral("TB"), localExemplo(QStringLiteral("E:\\Dados\\")), kWindows),
              QStringLiteral("E:\\Dados\\TABDEF\\"));
    // A missing trailing separator is added: "E:\\Dados" becomes "E:\\Dados\\".
    EXPECT_EQ(resolverCaminho(QStringLiteral("EXE"), localExemplo(QStringLiteral("E:\\Dados")), kWindows),
              QStringLiteral("E:\\Dados\\"));

    // The TABDEF overrides are applied one at a time. ServidorTABDEF replaces only the host of TB,
    // and Caminho_Base_Dados_TABDEF replaces its path. Diretorio_Servidor_TABDEF feeds TD and is
    // cut at its Tavo_8 like the main folder.
    ConfigTavo s = servidorExemplo();
    s.ServidorTABDEF = QStringLiteral("tabsrv");
    EXPECT_EQ(resolverCaminho(QStringLiteral("TB"), s, kWindows), QStringLiteral("tabsrv:/dados/TAVO_8/TABDEF/"));
    s.Caminho_Base_Dados_TABDEF = QStringLiteral("/outra/");
    EXPECT_EQ(resolverCaminho(QStringLiteral("TB"), s, kWindows), QStringLiteral("tabsrv:/outra/TABDEF/"));
    s.Diretorio_Servidor_TABDEF = QStringLiteral("G:\\Compartilhado\\Tavo_8\\Sub\\");
    // A value of only spaces counts as unset, so DF falls back to Diretorio_Servidor.
    s.Diretorio_Servidor_FOTOS = QStringLiteral("   ");
    EXPECT_EQ(resolverCaminho(QStringLiteral("TD"), s, kWindows),
              QStringLiteral("G:\\Compartilhado\\TAVO_8\\TABDEF\\"));
    EXPECT_EQ(resolverCaminho(QStringLiteral("DF"), s, kWindows), QStringLiteral("F:\\TAVO_8\\FOTOS\\"));
}

TEST(CaminhoDB, ServerSeparatorAndPhotoDatabase)
{
    ConfigTavo c = servidorExemplo();
    // In the "linux" spelling the server side uses '\\', which is why a drive-letter path follows
    // the host unchanged.
    c.SO_Servidor = QStringLiteral("linux");   // only "LINUX" exactly selects "/"
    c.Caminho_Base_Dados = QStringLiteral("D:\\TAVO_8\\");
    EXPECT_EQ(resolverCaminho(QStringLiteral("B"), c, kWindows), QStringLiteral("srv:D:\\TAVO_8\\ARQ2018\\"));
    EXPECT_EQ(resolverCaminho(QStringLiteral("TB"), c, kWindows), QStringLiteral("srv:D:\\TAVO_8\\TABDEF\\"));

    c = servidorExemplo();
    // A Caminho_Base_Fotos that already names a .fdb file is used as it stands. With "/imagens/"
    // the result was "/imagens/FOTOS/TAVOFOTOS.FDB".
    c.Caminho_Base_Fotos = QStringLiteral("/imagens/Fotos2018.fdb");
    EXPECT_EQ(resolverCaminho(QStringLiteral("BF"), c, kWindows), QStringLiteral("fotos:/imagens/Fotos2018.fdb"));
    EXPECT_EQ(resolverCaminho(QStringLiteral("BKF"), c, kWindows), QStringLiteral("/imagens/Fotos2018.fdb"));
}

TEST(CaminhoDB, LinuxWorkstationSeparator)
{
    // D and DA keep the lower-case tavo_8 because they are not cut, while TD and EXE go through
    // the cut and come out as TAVO_8. The BCK part of BKAB takes the workstation separator, so
    // with kLinux the whole path uses '/'.
    ConfigTavo c = servidorExemplo();
    c.Diretorio_Servidor = QStringLiteral("/mnt/servidor/tavo_8/");
    EXPECT_EQ(resolverCaminho(QStringLiteral("D"), c, kLinux), QStringLiteral("/mnt/servidor/tavo_8/ARQ2018/"));
    EXPECT_EQ(resolverCaminho(QStringLiteral("DA"), c, kLinux), QStringLiteral("/mnt/servidor/tavo_8/ARQ2017/"));
    EXPECT_EQ(resolverCaminho(QStringLiteral("TD"), c, kLinux), QStringLiteral("/mnt/servidor/TAVO_8/TABDEF/"));
    EXPECT_EQ(resolverCaminho(QStringLiteral("EXE"), c, kLinux), QStringLiteral("/mnt/servidor/TAVO_8/"));
    EXPECT_EQ(resolverCaminho(QStringLiteral("BKAB"), c, kLinux), QStringLiteral("/dados/TAVO_8/ARQ2018/BCK/"));

    // Without Servidor this is local mode with '/' on both sides; XYZ falls back to TABDEF as on
    // Windows.
    ConfigTavo l;
    l.Ano = QStringLiteral("2018");
    l.SO_Servidor = QStringLiteral("LINUX");
    l.Caminho_Base_Dados = QStringLiteral("/srv/TAVO_8/");
    EXPECT_EQ(resolverCaminho(QStringLiteral("B"), l, kLinux), QStringLiteral("/srv/TAVO_8/ARQ2018/"));
    EXPECT_EQ(resolverCaminho(QStringLiteral("TB"), l, kLinux), QStringLiteral("/srv/TAVO_8/TABDEF/"));
    EXPECT_EQ(resolverCaminho(QStringLiteral("XYZ"), l, kLinux), QStringLiteral("/srv/TAVO_8/TABDEF/"));
}

// ErroConversao is raised whenever year arithmetic meets a non-number, whether in the count after
// A or S ("DAX", "BS?") or in Ano itself.
TEST(CaminhoDB, NonNumericYearOrCountIsAConversionError)
{
    ConfigTavo c = servidorExemplo();
    EXPECT_THROW(resolverCaminho(QStringLiteral("DAX"), c, kWindows), ErroConversao);
    EXPECT_THROW(resolverCaminho(QStringLiteral("BS?"), c, kWindows), ErroConversao);
    c.Ano = QStringLiteral("abc");
    EXPECT_THROW(resolverCaminho(QStringLiteral("BA"), c, kWindows), ErroConversao);
    EXPECT_THROW(resolverCaminho(QStringLiteral("DS"), c, kWindows), ErroConversao);
    // codes without year arithmetic just join the text
    EXPECT_EQ(resolverCaminho(QStringLiteral("B"), c, kWindows), QStringLiteral("srv:/dados/TAVO_8/ARQabc/"));
    // Local mode still applies year arithmetic to B4A, so the non-numeric Ano raises there as
    // well.
    c.Servidor.clear();
    EXPECT_THROW(resolverCaminho(QStringLiteral("B4A"), c, kWindows), ErroConversao);
}

// Creation is for workstation-side folders in server mode and database-side folders in local mode.
// Some codes create only their last level and others create parents, so the order of calls below
// matters.
TEST(CaminhoDB, CreatesFoldersOrRaises)
{
    QTemporaryDir tmp;
    const QString base = tmp.path() + QStringLiteral("/");
    ConfigTavo c;
    c.Ano = QStringLiteral("2018");
    c.Servidor = QStringLiteral("srv");
    c.SO_Servidor = QStringLiteral("LINUX");
    c.Caminho_Base_Dados = QStringLiteral("/dados/TAVO_8/");
    c.Diretorio_Servidor = base + QStringLiteral("est/");
    const OpcoesCaminho criar{QLatin1Char('/'), true};

    // the last level only: the year folder does not exist yet
    const QString tpd = base + QStringLiteral("est/ARQ2018/TEMP/");
    // TPD creates only its last level and ARQ2018 does not exist yet, so it must raise ErroES.
    try {
        resolverCaminho(QStringLiteral("TPD"), c, criar);
        FAIL() << "TPD without its parent folder must raise";
    } catch (const ErroES& e) {
        // The message is this fixed text followed by the full path that could not be made.
        EXPECT_EQ(e.mensagem(), QStringLiteral("Não é possível criar o diretório: ") + tpd);
    }
    // with parents
    EXPECT_EQ(resolverCaminho(QStringLiteral("BKAD"), c, criar), base + QStringLiteral("est/ARQ2018/BCK/"));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("est/ARQ2018/BCK")).isDir());
    EXPECT_EQ(resolverCaminho(QStringLiteral("TPD"), c, criar), tpd);
    EXPECT_TRUE(QFileInfo(tpd).isDir());
    EXPECT_EQ(resolverCaminho(QStringLiteral("DE"), c, criar), base + QStringLiteral("est/ARQ2018/EXPORTA/"));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("est/ARQ2018/EXPORTA")).isDir());
    // In server mode TD is created on the workstation side under Diretorio_Servidor.
    EXPECT_EQ(resolverCaminho(QStringLiteral("TD"), c, criar), base + QStringLiteral("est/TABDEF/"));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("est/TABDEF")).isDir());

    // local mode: created on the database side
    ConfigTavo l;
    // No Servidor, so folders are made under Caminho_Base_Dados; base + "local/" does not exist
    // yet.
    l.Ano = QStringLiteral("2018");
    l.SO_Servidor = QStringLiteral("LINUX");
    l.Caminho_Base_Dados = base + QStringLiteral("local/");
    // RTM makes only its last level and "local/" is still missing. DI creates parents, which makes
    // "local/", so RTM works afterwards.
    EXPECT_THROW(resolverCaminho(QStringLiteral("RTM"), l, criar), ErroES);   // parent missing
    EXPECT_EQ(resolverCaminho(QStringLiteral("DI"), l, criar), base + QStringLiteral("local/ARQ2018/IMPORTA/"));
    EXPECT_EQ(resolverCaminho(QStringLiteral("RTM"), l, criar), base + QStringLiteral("local/RTM/"));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("local/RTM")).isDir());
    // "TB" and the TABDEF rule are never created
    EXPECT_EQ(resolverCaminho(QStringLiteral("TD"), l, criar), base + QStringLiteral("local/TABDEF/"));
    // TD resolves, but in local mode its folder is not created.
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("local/TABDEF")));
}

// CaminhoDB and lerTavoIni open tavo.ini in the program folder on every call. File, section and
// key names match regardless of case, and spaces around "=" are dropped. A missing key returns the
// given default, but a key present with an empty value returns an empty string, not the default.
TEST(TavoIni, ReadAfreshWithoutRegardToCase)
{
    InstalacaoTeste inst;
    // file, section and key names in other cases; the file in the Windows code page
    const QByteArray ini = QByteArray("; configuracao da estacao\r\n[tavo]\r\nano = 2018\r\nSERVIDOR=\r\n"
                                      "so_servidor=LINUX\r\ncaminho_base_dados=/dados/S") +
                           char(0xE3) + QByteArray("o Jo") + char(0xE3) +
                           QByteArray("o/TAVO_8/\r\n[DRAKE2013]\r\nBLOCO_NOTAS=gedit\r\n");
    {
        // The file is written in lower case and still found.
        QFile f(inst.programa + QStringLiteral("tavo.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }
    EXPECT_EQ(CaminhoDB(QStringLiteral("B")), QStringLiteral("/dados/São João/TAVO_8/ARQ2018/"));
    EXPECT_EQ(lerTavoIni(QStringLiteral("drake2013"), QStringLiteral("bloco_notas")), QStringLiteral("gedit"));
    EXPECT_EQ(lerTavoIni(QStringLiteral("TAVO"), QStringLiteral("DLL"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(lerTavoIni(QStringLiteral("TAVO"), QStringLiteral("Servidor"), QStringLiteral("x")), QString());

    // no cache: the next call sees the edited file
    inst.escreverIni(QStringLiteral("[TAVO]\nAno=2019\nServidor=srv\nSO_Servidor=LINUX\nCaminho_Base_Dados=/b/\n"),
                     QStringLiteral("tavo.ini"));
    // escreverIni replaces the file, and the new Servidor switches CaminhoDB to server mode within
    // the same process.
    EXPECT_EQ(CaminhoDB(QStringLiteral("B")), QStringLiteral("srv:/b/ARQ2019/"));
    // installing the exception handler is a side effect of finding the configuration folder
    EXPECT_NE(frmAppException, nullptr);
}

// Values of any length are read whole; ";" inside a value is part of it; only a line that
// begins with ";" is a comment.
TEST(TavoIni, ValuesAreReadWhole)
{
    // ArquivoIni is used directly here, without a program folder or InstalacaoTeste.
    QTemporaryDir dir;
    const QString longo = QStringLiteral("/dados/") + QString(300, QLatin1Char('x')) + QStringLiteral("/TAVO_8/");
    const QString caminho = dir.filePath(QStringLiteral("TAVO.INI"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Traced rules: a key before any section ("Antes") belongs to none, and spaces inside the
        // brackets are trimmed. A line without "=", or with an empty name, is skipped. When a key
        // repeats, the first value wins: Ano is 2018, not 1999.
        f.write(QStringLiteral("\xFEFF; comentario\r\n  ; outro comentario\r\nAntes=da secao\r\n[ TAVO ]\r\n"
                               "Caminho_Base_Dados = %1\r\nDLL=fbclient.dll;com ponto e virgula\r\n"
                               "  Servidor=srv;1\r\nlinha sem igual\r\n=sem nome\r\nAno=2018\r\nano=1999\r\n")
                    .arg(longo)
                    .toUtf8());
    }
    const ArquivoIni ini(caminho);
    EXPECT_TRUE(ini.temSecao());
    EXPECT_EQ(ini.ler(QStringLiteral("TAVO"), QStringLiteral("Caminho_Base_Dados")), longo);
    EXPECT_EQ(ini.ler(QStringLiteral("tavo"), QStringLiteral("dll")),
              QStringLiteral("fbclient.dll;com ponto e virgula"));
    EXPECT_EQ(ini.ler(QStringLiteral("TAVO"), QStringLiteral("Servidor")), QStringLiteral("srv;1"));
    EXPECT_EQ(ini.ler(QStringLiteral("TAVO"), QStringLiteral("Ano")), QStringLiteral("2018"));
    EXPECT_EQ(ini.ler(QStringLiteral("TAVO"), QStringLiteral("Antes"), QStringLiteral("-")), QStringLiteral("-"));
    // An empty key name returns the default rather than matching the nameless line.
    EXPECT_EQ(ini.ler(QStringLiteral("TAVO"), QString(), QStringLiteral("-")), QStringLiteral("-"));
    // A missing file gives no section instead of an error.
    EXPECT_FALSE(ArquivoIni(dir.filePath(QStringLiteral("nenhum.ini"))).temSecao());
}

// pastaUsuarioTavo(appdata, domain, program path, separator). The domain is trimmed and compared
// without case, and only the support domain adds the name of the folder holding the program
// folder, with spaces turned into underscores ("Cidade X" becomes "Cidade_X").
TEST(TavoIni, PerUserFolderName)
{
    const QString prog = QStringLiteral("C:\\Clientes\\Cidade X\\ZOMIR2018\\");
    const QString appdata = QStringLiteral("C:\\Users\\ana\\AppData\\Roaming");
    EXPECT_EQ(pastaUsuarioTavo(appdata, QStringLiteral(" dcvelunor "), prog, QLatin1Char('\\')),
              QStringLiteral("C:\\Users\\ana\\AppData\\Roaming\\Velunor\\Cidade_X\\TAVO_8\\"));
    EXPECT_EQ(pastaUsuarioTavo(appdata, QStringLiteral("PREFEITURA"), prog, QLatin1Char('\\')),
              QStringLiteral("C:\\Users\\ana\\AppData\\Roaming\\Velunor\\TAVO_8\\"));
    // too short a program path: nothing appended
    EXPECT_EQ(pastaUsuarioTavo(appdata, QStringLiteral("DCVELUNOR"), QStringLiteral("C:\\"), QLatin1Char('\\')),
              QStringLiteral("C:\\Users\\ana\\AppData\\Roaming\\Velunor\\TAVO_8\\"));
    EXPECT_EQ(pastaUsuarioTavo(QStringLiteral("/home/ana/.config"), QStringLiteral("DCVELUNOR"),
                               QStringLiteral("/opt/Cidade Y/zomir/"), QLatin1Char('/')),
              QStringLiteral("/home/ana/.config/Velunor/Cidade_Y/TAVO_8/"));
    // A blank appdata yields an empty string, meaning there is no per-user folder.
    EXPECT_EQ(pastaUsuarioTavo(QStringLiteral("  "), {}, prog, QLatin1Char('\\')), QString());
}

TEST(TavoIni, TerminalModeUsesAPerUserCopy)
{
    // APPDATA and USERDOMAIN are set through Ambiente, so their earlier values come back when the
    // test ends.
    InstalacaoTeste inst;
    Ambiente appdata("APPDATA"), dominio("USERDOMAIN");
    const QString dirUsuario = inst.raiz + QStringLiteral("usuarios/ana");
    appdata.definir(dirUsuario);
    dominio.definir(QStringLiteral("PREFEITURA"));
    const QString pastaUsuario = dirUsuario + QStringLiteral("/Velunor/TAVO_8/");

    // outside terminal mode: the program folder
    inst.escreverIni(QStringLiteral("[TAVO]\nAno=2018\nServidor=\nSO_Servidor=LINUX\nCaminho_Base_Dados=/p/\n"));
    // Outside terminal mode the program folder is returned, and nothing is created for the user.
    EXPECT_EQ(camIniUsuario(QStringLiteral("TAVO.INI")), inst.programa);
    EXPECT_FALSE(QFileInfo::exists(pastaUsuario));

    // terminal mode: the copy is made on first use and read from then on
    inst.escreverIni(QStringLiteral("[TAVO]\nTERMINAL_SERVICES= S \nAno=2018\nServidor=\nSO_Servidor=LINUX\n"
                                    "Caminho_Base_Dados=/p/\n"));
    // TERMINAL_SERVICES is trimmed before the check, so " S " enables terminal mode. The first
    // call creates the per-user folder and copies the file into it.
    EXPECT_EQ(camIniUsuario(QStringLiteral("TAVO.INI")), pastaUsuario);
    EXPECT_TRUE(QFileInfo::exists(pastaUsuario + QStringLiteral("TAVO.INI")));
    EXPECT_EQ(CaminhoDB(QStringLiteral("B")), QStringLiteral("/p/ARQ2018/"));

    // an existing copy is not refreshed: the user's own keys win (TERMINAL_SERVICES still
    // comes from the program folder)
    InstalacaoTeste::escrever(
        pastaUsuario + QStringLiteral("TAVO.INI"),
        QStringLiteral("[TAVO]\nAno=2020\nServidor=\nSO_Servidor=LINUX\nCaminho_Base_Dados=/u/\n"));
    // The copy is not overwritten, so CaminhoDB now reads the user's own Ano and path.
    EXPECT_EQ(CaminhoDB(QStringLiteral("B")), QStringLiteral("/u/ARQ2020/"));

    // the support domain adds the name of the folder that holds the program folder
    dominio.definir(QStringLiteral("DCVELUNOR"));
    // pai is the name of inst.raiz, the folder that holds the program folder.
    const QString pai = QDir(inst.raiz).dirName();
    EXPECT_EQ(camIniUsuario(QStringLiteral("TAVO.INI")),
              dirUsuario + QStringLiteral("/Velunor/") + pai + QStringLiteral("/TAVO_8/"));

    // a copy that cannot be made is no error: the program folder's file is used
    dominio.definir(QStringLiteral("PREFEITURA"));
    // APPDATA points at a regular file, so the folder cannot be made and camIniUsuario falls back
    // to the program folder without raising.
    InstalacaoTeste::escrever(inst.raiz + QStringLiteral("arquivo"), QStringLiteral("x"));
    appdata.definir(inst.raiz + QStringLiteral("arquivo"));
    EXPECT_EQ(camIniUsuario(QStringLiteral("TAVO.INI")), inst.programa);
    // without APPDATA there is no per-user folder
    appdata.remover();
    EXPECT_EQ(camIniUsuario(QStringLiteral("TAVO.INI")), inst.programa);
}

TEST(TavoIni, EnvironmentVariables)
{
    // A name unlikely to exist, restored by Ambiente on exit.
    Ambiente v("ZOMIR_TESTE_VAR");
    v.definir(QStringLiteral("valor com espaço"));
    EXPECT_EQ(GetEnvVarValue(QStringLiteral("ZOMIR_TESTE_VAR")), QStringLiteral("valor com espaço"));
    v.remover();
    // An unset variable reads as an empty string.
    EXPECT_EQ(GetEnvVarValue(QStringLiteral("ZOMIR_TESTE_VAR")), QString());

    Ambiente u("ZOMIR_USUARIO_BANCO");
    u.remover();
    // GIRTAVO8 is the fallback when ZOMIR_USUARIO_BANCO is unset.
    EXPECT_EQ(usuarioBanco(), QStringLiteral("GIRTAVO8"));
    u.definir(QStringLiteral("OUTRO"));
    EXPECT_EQ(usuarioBanco(), QStringLiteral("OUTRO"));
    // The argument is trimmed, and a blank one falls back to fbclient.dll.
    EXPECT_EQ(bibliotecaCliente(QStringLiteral("  ")), QStringLiteral("fbclient.dll"));
    EXPECT_EQ(bibliotecaCliente(QStringLiteral(" gds32.dll ")), QStringLiteral("gds32.dll"));
}

TEST(StatusConexao, OpensTheTestConnectionAndSwallowsErrors)
{
    InstalacaoTeste inst;
    // iniLocal and criarPCASP prepare a local-mode ini and the TABDEF database the first checks
    // open.
    inst.iniLocal();
    inst.criarPCASP();
    // The TD and TB codes both reach the same file in local mode.
    EXPECT_TRUE(StatusConexao(QStringLiteral("TCE_PCASP.FDB"), QStringLiteral("TD")));
    EXPECT_TRUE(StatusConexao(QStringLiteral("TCE_PCASP.FDB"), QStringLiteral("TB")));
    EXPECT_FALSE(StatusConexao(QStringLiteral("NAO_EXISTE.FDB"), QStringLiteral("TD")));
    // The yearly database does not exist until criarAnual, so the same call turns from false to
    // true.
    EXPECT_FALSE(StatusConexao(QStringLiteral("TAVO2018.FDB"), QStringLiteral("D")));   // yearly database not created
    inst.criarAnual();
    EXPECT_TRUE(StatusConexao(QStringLiteral("TAVO2018.FDB"), QStringLiteral("D")));
    // a conversion error of the resolver is swallowed too
    inst.escreverIni(QStringLiteral("[TAVO]\nAno=abc\nSO_Servidor=LINUX\nCaminho_Base_Dados=%1\n").arg(inst.cam));
    // With Ano "abc", resolving DA raises ErroConversao, and StatusConexao reports false instead
    // of letting it escape.
    EXPECT_FALSE(StatusConexao(QStringLiteral("X.FDB"), QStringLiteral("DA")));
}

TEST(AbreModulo, StartsWithoutWaiting)
{
    // The text is split into program and arguments; the result reports whether the process
    // started.
    EXPECT_TRUE(AbreModulo(QStringLiteral("/bin/true --argumento")));
    EXPECT_FALSE(AbreModulo(QStringLiteral("/nao/existe/programa")));
    // An empty command line is refused with false.
    EXPECT_FALSE(AbreModulo(QString()));
}
