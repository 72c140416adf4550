#pragma once
// The suite's configuration file TAVO.INI, the location of the suite's folders and databases
// (the path resolver `CaminhoDB`), the database user settings and the throw-away test
// connection.
//
// TAVO.INI is read afresh at every call (editing it while the program runs affects later
// calls) and is never written. File, section and key names are matched without regard to case.
//
// Two separators take part in a path: the server's (`Barra`: "/" when SO_Servidor is exactly
// "LINUX", else "\") and the workstation's (`BarraDir`): "\" on Windows and "/" elsewhere.
// The resolver takes the workstation separator as an option so that both can be exercised.
//
// Database user and password: kept outside the code and outside TAVO.INI, in the environment
// of the process: ZOMIR_USUARIO_BANCO (default "GIRTAVO8") and ZOMIR_SENHA_BANCO (default
// empty; the embedded engine does not check it, a server does). Both connections, the test
// connection and the error translator's connection use the same two settings. The password is
// never written to a log or shown.

#include "database/Conexao.h"

#include <QChar>
#include <QHash>
#include <QString>

// ---- program folder ----

// Unless said otherwise below, these functions throw nothing.
//
// The workstation's path separator: '\\' on Windows, '/' elsewhere.
QChar barraEstacao();
// Full path of the running executable.
QString caminhoExecutavel();
// The folder of the executable, ending with the workstation separator. `definirPastaPrograma`
// replaces it (tools and tests that work on another installation); an empty text restores it.
QString pastaPrograma();
void definirPastaPrograma(const QString& pasta);

// ---- ini files ----

// One ini file as read at construction (a missing file reads as empty). Section and key names
// without regard to case; the first occurrence of a key in a section wins; values are trimmed
// and read whole, whatever their length; only a line that begins with ";" is a comment.
// A file in the Windows code page is accepted as well as UTF-8.
class ArquivoIni {
public:
    explicit ArquivoIni(const QString& caminho);
    bool existe() const { return m_existe; }
    // Whether the file holds at least one section (an empty or garbled file holds none).
    bool temSecao() const { return m_temSecao; }
    // The value, or `padrao` when the key is absent (a key present with an empty value gives "").
    QString ler(const QString& secao, const QString& chave, const QString& padrao = {}) const;

    // The path of the file `nome` in `pasta`, the name matched without regard to case;
    // pasta + nome when there is none.
    static QString localizar(const QString& pasta, const QString& nome);

private:
    bool m_existe = false;
    bool m_temSecao = false;
    QHash<QString, QString> m_valores;
};

// Reads a key of TAVO.INI in the configuration folder (`camIniUsuario`).
QString lerTavoIni(const QString& secao, const QString& chave, const QString& padrao = {});

// ---- configuration folder ----

// The folder (ending with a separator) in which the configuration file `arqIni` is to be
// read: the program folder, or on terminal servers (TERMINAL_SERVICES=S in the program
// folder's TAVO.INI) a per-user copy, made on first use. Installs the global exception handler
// (unless the program is the suite's server program). Throws nothing: a per-user copy that
// cannot be made leaves the folder where the file is read as it is.
QString camIniUsuario(const QString& arqIni);
// The per-user folder of terminal mode, from APPDATA and USERDOMAIN; empty when APPDATA is.
QString pastaUsuarioTavo(const QString& appdata, const QString& userdomain, const QString& pastaPrograma,
                         QChar barraDir = barraEstacao());
// A process environment variable, empty when unset.
QString GetEnvVarValue(const QString& VarName);

// ---- path resolver ----

// The keys of section TAVO that the resolver reads.
struct ConfigTavo {
    QString Ano;
    QString Servidor;
    QString ServidorFOTOS;
    QString ServidorTABDEF;
    QString SO_Servidor = QStringLiteral("WINDOWS");
    QString Caminho_Base_Dados;
    QString Caminho_Base_Fotos;
    QString Diretorio_Servidor;
    QString Caminho_Base_Dados_TABDEF;
    QString Diretorio_Servidor_TABDEF;
    QString Diretorio_Servidor_FOTOS;

    // Reads them from TAVO.INI in the configuration folder.
    static ConfigTavo ler();
};

struct OpcoesCaminho {
    QChar barraDir = barraEstacao();   // the workstation separator
    bool criarPastas = true;           // codes that create their folder do so
};

// The path of a path code ("B", "D", "TB", "TD", "DA3", ...) under a configuration. Codes that
// create a folder throw ErroES "Não é possível criar o diretório: <pasta>" when they cannot;
// codes that compute a year throw ErroConversao for a non-numeric Ano or n.
QString resolverCaminho(const QString& Tipo, const ConfigTavo& cfg, const OpcoesCaminho& opcoes = {});
// The same, reading TAVO.INI now; throws as `resolverCaminho`.
QString CaminhoDB(const QString& Tipo);
// The beginning of `valor` up to and including the first "TAVO_8" (any case, written in upper
// case); the whole value when it has none.
QString cortarTavo8(const QString& valor);

// ---- database user, client library and connections ----

QString usuarioBanco();
QString senhaBanco();
// Connection parameters with the user settings: dialect 3, the given database, trimmed CHAR
// columns when `trimChar`.
ParametrosConexao parametrosBanco(const QString& banco, bool trimChar);
// The client library named by the DLL setting: `dll` trimmed, or "fbclient.dll" when empty.
QString bibliotecaCliente(const QString& dll);

// True when a connection to CaminhoDB(code) + `Caminho` opens, code being `Tipo` with its first
// "D" replaced by "B" (so "TD" tests the "TB" folder). Never throws.
bool StatusConexao(const QString& Caminho, const QString& Tipo);

// Starts another program with the command line `Caminho`; does not wait. True when it started.
// Never throws.
bool AbreModulo(const QString& Caminho);
