/*
 * Reads the suite's ini files, decides which folder holds the configuration, turns path codes into
 * folders and database connection strings, and builds database connection settings from the
 * environment. `ArquivoIni` decodes a file once and keeps its keys in a hash that `lerTextoIni`
 * fills. `camIniUsuario` picks the folder, `ConfigTavo::ler` reads section TAVO from it, and
 * `resolverCaminho` combines those values into a path. `CaminhoDB` and `lerTavoIni` redo the whole
 * chain at each call, and `StatusConexao` feeds a resolved path into a throw-away `Conexao`.
 */
#include "database/Configuracao.h"
#include "comum/Funcoes.h"

#include "comum/Excecoes.h"
#include "database/AppException.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <algorithm>

namespace {

// Override set by `definirPastaPrograma`; empty means the executable's folder is used.
QString g_pastaPrograma;

QString chaveIni(const QString& secao, const QString& chave)
{
    // Section and key are trimmed, upper-cased and joined by a fixed separator character, so "
    // tavo " / "ano" and "TAVO" / "ANO" give the same hash key.
    return secao.trimmed().toUpper() + QChar(0x1f) + chave.trimmed().toUpper();
}

// Reads the text of an ini file: "[section]" lines, "key=value" lines; a line whose first
// character (after blanks) is ";" is a comment; a ";" elsewhere is part of the value. Values
// and names are trimmed and may be of any length; the first occurrence of a key in a section
// wins; lines before the first section and lines without "=" are ignored.
void lerTextoIni(const QString& texto, QHash<QString, QString>& valores, bool& temSecao)
{
    QString secao;
    bool dentroDeSecao = false;
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    // Using `<=` keeps the last line when the text does not end with a newline; a trailing newline
    // only adds an empty line, which is skipped.
    while (inicio <= n) {
        qsizetype fim = texto.indexOf(QLatin1Char('\n'), inicio);
        if (fim < 0)
            fim = n;
        // Trimming also drops the '\r' of Windows line ends, so CRLF files read like LF files.
        const QString linha = texto.mid(inicio, fim - inicio).trimmed();
        inicio = fim + 1;
        if (linha.isEmpty() || linha.startsWith(QLatin1Char(';')))
            continue;
        if (linha.startsWith(QLatin1Char('['))) {
            const qsizetype fecha = linha.indexOf(QLatin1Char(']'));
            // A header with no ']' takes the rest of the line as its name, and anything after ']'
            // is ignored: "[ Tavo ] x" gives section "Tavo".
            secao = (fecha > 0 ? linha.mid(1, fecha - 1) : linha.mid(1)).trimmed();
            dentroDeSecao = true;
            temSecao = true;
            continue;
        }
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        // `igual <= 0` skips both lines without '=' and lines like "=v" that have an empty key.
        if (!dentroDeSecao || igual <= 0)
            continue;
        const QString k = chaveIni(secao, linha.left(igual));
        // Only the first value is kept; a later duplicate key in the same section is ignored.
        if (!valores.contains(k))
            valores.insert(k, linha.mid(igual + 1).trimmed());
    }
}

bool vazio(const QString& s)
{
    return s.trimmed().isEmpty();
}

}   // namespace

// ---------------------------------------------------------------- program folder

QChar barraEstacao()
{
#ifdef Q_OS_WIN
    return QLatin1Char('\\');
#else
    return QLatin1Char('/');
#endif
}

QString caminhoExecutavel()
{
    // Without an application object, Linux's /proc/self/exe is tried; elsewhere the result is then
    // empty, and `pastaPrograma` yields a relative folder.
    if (QCoreApplication::instance())
        return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    const QFileInfo proc(QStringLiteral("/proc/self/exe"));
    if (proc.exists())
        return QDir::toNativeSeparators(proc.canonicalFilePath());
    return {};
}

QString pastaPrograma()
{
    QString p = g_pastaPrograma;
    if (p.isEmpty())
        p = QFileInfo(caminhoExecutavel()).absolutePath();
    p = QDir::toNativeSeparators(p);
    // Callers join file names directly to this folder, so it always gets a trailing separator:
    // "/opt/tavo" becomes "/opt/tavo/".
    if (!p.endsWith(barraEstacao()))
        p += barraEstacao();
    return p;
}

void definirPastaPrograma(const QString& pasta)
{
    g_pastaPrograma = pasta;
}

// ---------------------------------------------------------------- ini files

ArquivoIni::ArquivoIni(const QString& caminho)
{
    QFile f(caminho);
    // An unreadable or missing file leaves `m_existe` false and no keys, so every `ler` returns
    // its default.
    if (!f.open(QIODevice::ReadOnly))
        return;
    m_existe = true;
    QByteArray bytes = f.readAll();
    // The suite writes the file in the Windows code page; UTF-8 is accepted too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    // Any invalid UTF-8 sequence makes the whole file decode again as windows-1252, or as Latin-1
    // when that codec is unavailable.
    if (utf8.hasError()) {
        QStringDecoder ansi("windows-1252");
        texto = ansi.isValid() ? ansi.decode(bytes) : QString::fromLatin1(bytes);
    }
    // A byte-order mark would otherwise stick to the first line and hide a leading '[' or ';'.
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    lerTextoIni(texto, m_valores, m_temSecao);
}

QString ArquivoIni::ler(const QString& secao, const QString& chave, const QString& padrao) const
{
    const auto it = m_valores.constFind(chaveIni(secao, chave));
    return it == m_valores.constEnd() ? padrao : *it;
}

QString ArquivoIni::localizar(const QString& pasta, const QString& nome)
{
    const QString exato = pasta + nome;
    // `pasta` must already end with a separator, because the name is simply appended.
    if (QFileInfo::exists(exato))
        return exato;
    const QDir dir(pasta);
    if (dir.exists()) {
        // Only on case-sensitive file systems can this scan find something the exact test missed;
        // the first case-insensitive match in the listing wins.
        const QStringList nomes = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& n : nomes)
            if (n.compare(nome, Qt::CaseInsensitive) == 0)
                return pasta + n;
    }
    // With no match the exact path is returned anyway, so a missing file reads as empty rather
    // than failing.
    return exato;
}

QString lerTavoIni(const QString& secao, const QString& chave, const QString& padrao)
{
    const QString pasta = camIniUsuario(QStringLiteral("TAVO.INI"));
    return ArquivoIni(ArquivoIni::localizar(pasta, QStringLiteral("TAVO.INI"))).ler(secao, chave, padrao);
}

// ---------------------------------------------------------------- configuration folder

QString GetEnvVarValue(const QString& VarName)
{
    // The name is passed in the local 8-bit encoding as Qt's environment API expects; an unset
    // variable gives an empty text.
    return qEnvironmentVariable(VarName.toLocal8Bit().constData());
}

QString pastaUsuarioTavo(const QString& appdata, const QString& userdomain, const QString& pastaPrograma,
                         QChar barraDir)
{
    if (vazio(appdata))
        return {};
    // The separator follows the style of APPDATA itself, so a path given with '/' keeps '/'.
    const QChar BarraSO = appdata.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
    QString r = appdata + BarraSO + QStringLiteral("Velunor") + BarraSO;
    // For this one domain a level taken from the program path is added. Example: program "C:\Sis
    // Tavo\Cli\TAVO_8\" with barraDir '\' becomes "C:\Sis_Tavo\Cli\TAVO_8\", splits into
    // ["C:","Sis_Tavo","Cli","TAVO_8",""], and index size-3 picks "Cli". The result is
    // APPDATA\Velunor\Cli\TAVO_8\.
    if (userdomain.trimmed().toUpper() == QLatin1String("DCVELUNOR")) {
        QString p = pastaPrograma;
        p.replace(QLatin1Char(' '), QLatin1Char('_'));
        const QStringList partes = p.trimmed().split(barraDir);
        if (partes.size() > 2) {
            const QString pai = partes.at(partes.size() - 3).trimmed();
            if (!pai.isEmpty())
                r += pai + BarraSO;
        }
    }
    r += QStringLiteral("TAVO_8") + BarraSO;
    return r;
}

QString camIniUsuario(const QString& arqIni)
{
    // The executable's base name is compared lower-cased, so "RILK_SERVIDOR.exe" also skips
    // `verificaAppException`.
    if (QFileInfo(caminhoExecutavel()).completeBaseName().trimmed().toLower() != QLatin1String("rilk_servidor"))
        verificaAppException();

    const QString programa = pastaPrograma();
    const QString usuario = pastaUsuarioTavo(GetEnvVarValue(QStringLiteral("APPDATA")),
                                             GetEnvVarValue(QStringLiteral("USERDOMAIN")), programa);

    const ArquivoIni iniPrograma(ArquivoIni::localizar(programa, QStringLiteral("TAVO.INI")));
    // Only a trimmed value of exactly upper-case "S" turns terminal mode on; "s" or "Sim" do not.
    const bool terminal =
        iniPrograma.ler(QStringLiteral("TAVO"), QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")).trimmed() ==
        QLatin1String("S");
    // Without APPDATA there is no per-user folder: everybody reads the program folder's file.
    if (!terminal || usuario.isEmpty())
        return programa;

    // The per-user copy is made only when none exists, so later edits in the program folder do not
    // reach users who already have a copy.
    if (!QFileInfo::exists(ArquivoIni::localizar(usuario, arqIni))) {
        if (!QDir().mkpath(usuario))
            return programa;
        // QFile::copy never overwrites.
        if (!QFile::copy(ArquivoIni::localizar(programa, arqIni), usuario + arqIni))
            return programa;
    }
    // The final existence check also covers a copy that reported success but left no file.
    return QFileInfo::exists(ArquivoIni::localizar(usuario, arqIni)) ? usuario : programa;
}

// ---------------------------------------------------------------- path resolver

ConfigTavo ConfigTavo::ler()
{
    const QString pasta = camIniUsuario(QStringLiteral("TAVO.INI"));
    const ArquivoIni ini(ArquivoIni::localizar(pasta, QStringLiteral("TAVO.INI")));
    const QString s = QStringLiteral("TAVO");
    ConfigTavo c;
    c.Ano = ini.ler(s, QStringLiteral("Ano"));
    c.Servidor = ini.ler(s, QStringLiteral("Servidor"));
    c.ServidorFOTOS = ini.ler(s, QStringLiteral("ServidorFOTOS"));
    c.ServidorTABDEF = ini.ler(s, QStringLiteral("ServidorTABDEF"));
    // Missing keys read as empty, except SO_Servidor, which defaults to WINDOWS and so selects '\'
    // as the server separator.
    c.SO_Servidor = ini.ler(s, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
    c.Caminho_Base_Dados = ini.ler(s, QStringLiteral("Caminho_Base_Dados"));
    c.Caminho_Base_Fotos = ini.ler(s, QStringLiteral("Caminho_Base_Fotos"));
    c.Diretorio_Servidor = ini.ler(s, QStringLiteral("Diretorio_Servidor"));
    c.Caminho_Base_Dados_TABDEF = ini.ler(s, QStringLiteral("Caminho_Base_Dados_TABDEF"));
    c.Diretorio_Servidor_TABDEF = ini.ler(s, QStringLiteral("Diretorio_Servidor_TABDEF"));
    c.Diretorio_Servidor_FOTOS = ini.ler(s, QStringLiteral("Diretorio_Servidor_FOTOS"));
    return c;
}

QString cortarTavo8(const QString& valor)
{
    static const QString alvo = QStringLiteral("TAVO_8");
    // Each position is compared in upper case against "TAVO_8". Example: "d:\dados\tavo_8\base\"
    // gives "d:\dados\TAVO_8", with no trailing separator; callers add one with `comBarra`.
    for (int i = 0; i < valor.size(); ++i)
        if (UpperAscii(valor.mid(i, alvo.size())) == alvo)
            return valor.left(i) + alvo;
    return valor;
}

namespace {

void criarPasta(const QString& pasta, bool comPais, const OpcoesCaminho& o)
{
    // Nothing is done when folder creation is switched off or the folder already exists. Otherwise
    // `mkdir` needs the parent to exist, while `mkpath` builds the missing levels.
    if (!o.criarPastas || QFileInfo(pasta).isDir())
        return;
    const bool ok = comPais ? QDir().mkpath(pasta) : QDir().mkdir(pasta);
    if (!ok)
        throw ErroES(QStringLiteral("Não é possível criar o diretório: ") + pasta, pasta);
}

int inteiro(const QString& texto)
{
    bool ok = false;
    // Surrounding blanks are allowed; an empty or non-numeric text, such as an Ano left blank,
    // throws ErroConversao.
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ErroConversao(ErroConversao::Tipo::Numero, texto);
    return v;
}

QString comBarra(const QString& s, const QString& barra)
{
    return s.endsWith(barra) ? s : s + barra;
}

}   // namespace

QString resolverCaminho(const QString& TipoInformado, const ConfigTavo& cfg, const OpcoesCaminho& o)
{
    const QString Tipo = UpperAscii(TipoInformado);
    const QString& Ano = cfg.Ano;
    const QString& Ser = cfg.Servidor;
    const QString& SerFOTO = cfg.ServidorFOTOS;
    const QString& Cam = cfg.Caminho_Base_Dados;
    const QString& CamFOTO = cfg.Caminho_Base_Fotos;
    const QString& Dir = cfg.Diretorio_Servidor;
    // The TABDEF and FOTOS server folders, the TABDEF base path and the TABDEF server fall back to
    // the general settings when left blank. The base path falls back to the part of
    // Caminho_Base_Dados up to TAVO_8.
    const QString DirTABDEF = vazio(cfg.Diretorio_Servidor_TABDEF) ? Dir : cfg.Diretorio_Servidor_TABDEF;
    const QString DirFOTOS = vazio(cfg.Diretorio_Servidor_FOTOS) ? Dir : cfg.Diretorio_Servidor_FOTOS;
    const QString CamTAVO8 = cortarTavo8(Cam);
    const QString SerTB = vazio(cfg.Caminho_Base_Dados_TABDEF) ? CamTAVO8 : cfg.Caminho_Base_Dados_TABDEF;
    const QString SerTABDEF = vazio(cfg.ServidorTABDEF) ? Ser : cfg.ServidorTABDEF;
    const QString DirTAVO8 = cortarTavo8(Dir);
    const QString DirTAVO8_TABDEF = cortarTavo8(DirTABDEF);
    const QString Barra = cfg.SO_Servidor == QLatin1String("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
    const QString BarraDir(o.barraDir);

    const QString ARQ = QStringLiteral("ARQ");
    // Year arithmetic parses Ano only when a code needs it, so plain codes work with a non-numeric
    // Ano.
    auto ano = [&](int delta) { return QString::number(inteiro(Ano) + delta); };
    // n of "DA"n, "DS"n, "BA"n, "BS"n: 1 when absent.
    const bool temN = Tipo.size() > 2;
    // For "DA3", mid(2) is "3"; for "DA" the count is 1. A code like "DAX" throws ErroConversao.
    auto n = [&]() { return temN ? inteiro(Tipo.mid(2)) : 1; };
    auto casa = [&](const char* codigo) {
        const QString c = QLatin1String(codigo);
        // These seven codes match as prefixes so that they can carry a count or digit; every other
        // code must match exactly, so "D" does not capture "DA3".
        if (c == QLatin1String("DA") || c == QLatin1String("DS") || c == QLatin1String("BA") ||
            c == QLatin1String("BS") || c == QLatin1String("B2A") || c == QLatin1String("B3A") ||
            c == QLatin1String("B4A"))
            return Tipo.startsWith(c);
        return Tipo == c;
    };
    // The digit after 'B' is the number of years back: "B3A" with Ano 2024 gives ARQ2021.
    auto anosAtras = [&]() { return Tipo.at(1).digitValue(); };   // B2A, B3A, B4A
    const QString tabdefLocal = comBarra(CamTAVO8, Barra) + QStringLiteral("TABDEF") + Barra;
    // The photo path names a database file only when its last '.' comes after the last '\', '/' or
    // ':' and the extension is ".FDB" in any case. "srv:d:\fotos\base.fdb" qualifies; "d:\fotos\"
    // gets FOTOS\TAVOFOTOS.FDB appended.
    auto ehFdb = [&]() {
        const QString t = CamFOTO.trimmed();
        const int inicio = std::max({int(t.lastIndexOf(QLatin1Char('\\'))), int(t.lastIndexOf(QLatin1Char('/'))),
                                     int(t.lastIndexOf(QLatin1Char(':')))});
        const int ponto = t.lastIndexOf(QLatin1Char('.'));
        return ponto > inicio && UpperAscii(t.mid(ponto)) == QLatin1String(".FDB");
    };

    // A non-empty Servidor selects server mode. "D" codes then give workstation folders under
    // Diretorio_Servidor with the workstation separator, and "B" codes give "server:path"
    // connection strings with the server separator.
    if (!Ser.isEmpty()) {
        // ---------------- server mode
        if (casa("D"))
            return Dir + ARQ + Ano + BarraDir;
        if (casa("DF"))
            return DirFOTOS + QStringLiteral("FOTOS") + BarraDir;
        if (casa("B"))
            return Ser + QLatin1Char(':') + Cam + ARQ + Ano + Barra;
        if (casa("BF"))
            return ehFdb() ? SerFOTO + QLatin1Char(':') + CamFOTO
                           : SerFOTO + QLatin1Char(':') + CamFOTO + QStringLiteral("FOTOS") + Barra +
                                 QStringLiteral("TAVOFOTOS.FDB");
        if (casa("DA"))
            return Dir + ARQ + ano(-n()) + BarraDir;
        // Without a count, "DS" means the following year: Ano 2024 gives ARQ2025. With a count it
        // goes back like "DA".
        if (casa("DS"))
            return Dir + ARQ + (temN ? ano(-n()) : ano(1)) + BarraDir;
        if (casa("BA"))
            return Ser + QLatin1Char(':') + Cam + ARQ + ano(-n()) + Barra;
        if (casa("BS"))
            return Ser + QLatin1Char(':') + Cam + ARQ + (temN ? ano(-n()) : ano(1)) + Barra;
        if (casa("B2A") || casa("B3A") || casa("B4A"))
            return Ser + QLatin1Char(':') + Cam + ARQ + ano(-anosAtras()) + Barra;
        if (casa("TD")) {
            const QString p = comBarra(DirTAVO8_TABDEF, BarraDir) + QStringLiteral("TABDEF") + BarraDir;
            criarPasta(p, true, o);
            return p;
        }
        if (casa("TB"))
            return comBarra(SerTABDEF + QLatin1Char(':') + SerTB, Barra) + QStringLiteral("TABDEF") + Barra;
        if (casa("BK"))
            return Cam + ARQ + Ano + Barra;
        if (casa("BKF"))
            return ehFdb() ? CamFOTO : CamFOTO + QStringLiteral("FOTOS") + Barra + QStringLiteral("TAVOFOTOS.FDB");
        if (casa("BKA"))
            return Cam + ARQ + ano(-1) + Barra;
        if (casa("BKT"))
            return Cam + ARQ + Ano + Barra + QStringLiteral("TEMP") + Barra;
        // Both codes create the backup folder as the workstation sees it. "BKAB" then returns the
        // same folder under the server's database path instead.
        if (casa("BKAD") || casa("BKAB")) {
            const QString p = Dir + ARQ + Ano + BarraDir + QStringLiteral("BCK") + BarraDir;
            criarPasta(p, true, o);
            return casa("BKAD") ? p : Cam + ARQ + Ano + BarraDir + QStringLiteral("BCK") + BarraDir;
        }
        if (casa("AP"))
            return Dir;
        if (casa("TPD") || casa("TPB")) {
            const QString p = Dir + ARQ + Ano + BarraDir + QStringLiteral("TEMP") + BarraDir;
            // Only the last level is created here, so the ARQ<Ano> folder must already exist or
            // ErroES is thrown.
            criarPasta(p, false, o);
            return casa("TPD") ? p : Cam + ARQ + Ano + BarraDir + QStringLiteral("TEMP") + BarraDir;
        }
        if (casa("DE") || casa("DI")) {
            const QString p = Dir + ARQ + Ano + BarraDir +
                              (casa("DE") ? QStringLiteral("EXPORTA") : QStringLiteral("IMPORTA")) + BarraDir;
            criarPasta(p, true, o);
            return p;
        }
        if (casa("RTM")) {
            const QString p = Dir + QStringLiteral("RTM") + BarraDir;
            criarPasta(p, false, o);
            return p;
        }
        if (casa("EXE"))
            return comBarra(DirTAVO8, BarraDir);
        // An unknown code gives an empty path in server mode.
        return {};
    }

    // ---------------- local mode
    if (casa("B") || casa("D") || casa("BK"))
        return Cam + ARQ + Ano + Barra;
    if (casa("BA") || casa("DA"))
        return Cam + ARQ + ano(-n()) + Barra;
    if (casa("B2A") || casa("B3A") || casa("B4A"))
        return Cam + ARQ + ano(-anosAtras()) + Barra;
    if (casa("AP"))
        return Cam;
    if (casa("BKAD") || casa("BKAB")) {
        const QString p = Cam + ARQ + Ano + Barra + QStringLiteral("BCK") + Barra;
        criarPasta(p, true, o);
        return p;
    }
    if (casa("TPB") || casa("TPD")) {
        const QString p = Cam + ARQ + Ano + Barra + QStringLiteral("TEMP") + Barra;
        criarPasta(p, false, o);
        return p;
    }
    if (casa("DE") || casa("DI")) {
        const QString p =
            Cam + ARQ + Ano + Barra + (casa("DE") ? QStringLiteral("EXPORTA") : QStringLiteral("IMPORTA")) + Barra;
        criarPasta(p, true, o);
        return p;
    }
    if (casa("RTM")) {
        const QString p = Cam + QStringLiteral("RTM") + Barra;
        criarPasta(p, false, o);
        return p;
    }
    if (casa("EXE"))
        return comBarra(CamTAVO8, Barra);
    // Every code not matched above, including "TB", "TD" and unknown codes, falls to the local
    // TABDEF folder.
    return tabdefLocal;
}

QString CaminhoDB(const QString& Tipo)
{
    // TAVO.INI is read again at each call, so the configuration folder may be chosen again, along
    // with the per-user copy step.
    return resolverCaminho(Tipo, ConfigTavo::ler());
}

// ---------------------------------------------------------------- database user and connections

QString usuarioBanco()
{
    // A blank or unset variable gives the default user.
    const QString u = GetEnvVarValue(QStringLiteral("ZOMIR_USUARIO_BANCO")).trimmed();
    return u.isEmpty() ? QStringLiteral("GIRTAVO8") : u;
}

QString senhaBanco()
{
    return GetEnvVarValue(QStringLiteral("ZOMIR_SENHA_BANCO"));
}

ParametrosConexao parametrosBanco(const QString& banco, bool trimChar)
{
    ParametrosConexao p;
    p.banco = banco;
    p.usuario = usuarioBanco();
    p.senha = senhaBanco();
    p.trimChar = trimChar;
    // ZOMIR_TEMPO_CONEXAO: seconds a database server has to answer (15 by default)
    bool ok = false;
    // A negative or non-numeric ZOMIR_TEMPO_CONEXAO is ignored, which keeps 15 seconds; 0 is
    // accepted and means no limit.
    const int tempo = qEnvironmentVariable("ZOMIR_TEMPO_CONEXAO").trimmed().toInt(&ok);
    if (ok && tempo >= 0)
        p.tempoLimiteConexao = tempo;
    return p;
}

QString bibliotecaCliente(const QString& dll)
{
    const QString t = dll.trimmed();
    return t.isEmpty() ? QStringLiteral("fbclient.dll") : t;
}

bool StatusConexao(const QString& Caminho, const QString& Tipo)
{
    try {
        QString codigo = Tipo;
        // Only the first 'D' changes: "DA2" becomes "BA2" and "DF" becomes "BF", so a workstation
        // folder code tests the matching database path.
        const int d = codigo.indexOf(QLatin1Char('D'));
        if (d >= 0)
            codigo[d] = QLatin1Char('B');
        Conexao teste(QStringLiteral("StatusConexao"));
        // `Caminho` is appended to the resolved folder, so it is expected to name the database
        // file.
        teste.configurar(parametrosBanco(CaminhoDB(codigo) + Caminho, false));
        teste.abrir();
        teste.fechar();
        return true;
    } catch (...) {
        return false;
    }
}

bool AbreModulo(const QString& Caminho)
{
    // The command line is split respecting quotes, so a quoted program path with spaces stays one
    // token; the first token is the program and the rest are its arguments.
    QStringList partes = QProcess::splitCommand(Caminho);
    if (partes.isEmpty())
        return false;
    const QString programa = partes.takeFirst();
    return QProcess::startDetached(programa, partes);
}
