#pragma once
// Size profiles of the demonstration installation: how many lots of each movement script make
// March look like a town of 70,000 people ("cidade") or a state capital ("capital").
//
// A profile is a table of targets, one line per measured quantity: the rows of a table dated in
// March, the movement script that feeds them (by the start of its name) and the target of each
// profile. The loader runs one lot of that script, counts what the lot added and takes as many
// lots as reach the target (the largest, when a script feeds several targets). A movement
// script that no target names takes the profile's default lots: the capital's 1,000 lots
// (today's largest --escala), the town's a fifth of that, as its ledger is a fifth of the
// capital's (70,000 against 350,000 lines).

#include <QString>
#include <vector>

struct MetaPorte {
    const char* script;       // start of the movement script's file name: "25_"
    const char* descricao;    // what is counted, for messages: "lançamentos contábeis"
    const char* tabela;       // the table whose rows of March are counted
    const char* colunaData;   // its date column
    int cidade;               // target for March in the town profile
    int capital;              // target for March in the capital profile
};

struct Porte {
    QString nome;      // "cidade", "capital"
    int lotesPadrao;   // lots of a movement script that no target names
};

// The targets of both profiles (a line whose script is missing is left out by the loader).
const std::vector<MetaPorte>& metasPorte();

// The profiles; porte("capital") / porte("cidade"); nullptr for another name.
const std::vector<Porte>& portes();
const Porte* porte(const QString& nome);

// The target of a line in the named profile.
int alvoPorte(const MetaPorte& m, const QString& porte);

// The largest number of lots of a movement script: its keys are {LOTE}*100000 + n, which must
// fit in an INTEGER column.
constexpr int kLotesMaximo = 21473;
