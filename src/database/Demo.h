#pragma once
// Demonstration installation: a folder laid out as the suite lays out a local installation
// (TAVO.INI, the yearly database under ARQ<year>, the chart-of-accounts database and the court's
// reference revenue file under TABDEF), filled with the fictional municipality of
// Igarapé das Garças (AM), so that the program can be tried and tested end to end.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Where a demo's load stands: the script being loaded (its place among the scripts of its
// database) and the lots being sent ("lote 3", "lotes 2 a 1000"; empty for a script without lots).
struct ProgressoDemo {
    int script = 0;   // 1-based
    int scripts = 0;
    QString nome;   // "25_contabil_mov.sql", "pcasp/..." for the chart database
    QString lotes;
};

struct OpcoesDemo {
    QString pasta;        // folder of the installation; created when missing
    int ano = 2018;       // fiscal year of the yearly database
    bool vazia = false;   // only the schemas and the installation rows
    int escala = 1;       // how many times the movement scripts are loaded (1..1000)
    // Size profile ("cidade", "capital"; empty: none): the lots of each movement script come
    // from the profile's targets instead of `escala` (see PorteDemo.h).
    QString porte;
    // Lots generated inside the database (each statement once, in a block that loops the lot
    // number). False sends every statement once per lot, as the scripts read: the reference
    // the tests compare the blocks against.
    bool lotesNoBanco = true;
    // Database user and password; empty takes the settings the program connects with
    // (usuarioBanco(), senhaBanco()).
    QString usuario;
    QString senha;
    // Told before each script and each lot or block of lots (a terminal's progress line).
    std::function<void(const ProgressoDemo&)> progresso;
};

struct ResultadoDemo {
    QString tavoIni;       // DIR/TAVO.INI
    QString bancoAnual;    // DIR/ARQ<ano>/TAVO<ano>.FDB
    QString bancoPCASP;    // <TABDEF>/TCE_PCASP.FDB
    QString receitas;      // <TABDEF>/AM_RECEITAS_2015.xml
    QStringList scripts;   // demo scripts loaded, in order ("pcasp/" for the chart database)
    struct Lotes {
        QString script;   // as in `scripts`
        int lotes;
    };
    std::vector<Lotes> lotes;   // lots of each movement script
    struct Volume {
        QString descricao;   // the profile's quantity ("lançamentos contábeis")
        int alvo;            // the profile's target for March
        int obtido;          // rows of March after the load
    };
    std::vector<Volume> volumes;   // with a profile: each target met
};

// Creates the demonstration installation. Refuses (ErroZomir, Portuguese message) a folder that
// already holds an installation and invalid options; on any failure removes every file and
// folder it created and rethrows: ErroBanco from the engine (wrapped with the script and lot
// that failed), ErroES for files.
ResultadoDemo criarDemo(const OpcoesDemo& o);

// The folder of the SQL scripts (schemas and demo data): $ZOMIR_DB_SCRIPTS when set, else the
// folder "db" beside the executable, else the source tree's db folder (build definition
// ZOMIR_DB_DIR). Throws ErroZomir when none holds the schemas.
QString pastaScriptsBanco();

// Replaces the demo tokens {ANO}, {ANO_ANT} and {LOTE} by their integer values. Throws nothing
// (nor does `blocoLotes`).
QString substituirTokensDemo(QString script, int ano, int lote);

// One statement of a movement script (tokens {ANO} already replaced) as a block that runs it
// for the lots `de` to `ate` inside the database: {LOTE} outside quotes becomes the block's
// lot variable, inside a quoted literal the literal is cut and the variable concatenated.
QString blocoLotes(const QString& instrucao, int de, int ate);

// Writes the court's reference revenue file (client-dataset XML data packet with the fields
// RECEITA, NOME, NIVEL and REC_SUPERIOR) at `caminho`. Throws ErroES.
void escreverReceitasReferencia(const QString& caminho);
