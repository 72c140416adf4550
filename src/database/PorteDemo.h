#pragma once
// Size profiles of the demonstration installation: how many lots of each movement script make
// March look like a town of 70,000 people ("cidade") or a state capital ("capital").
//
// A profile is a table of targets, one line per measured quantity and script: the rows of a table
// dated in March (or a part of them), the movement script that feeds them (by the start of its
// name) and the target of each profile. The loader runs one lot of that script, counts what the
// lot added and takes as many lots as reach the target (the largest, when a script feeds several
// targets). A movement script that no target names takes the profile's default lots: the
// capital's 1,000 lots (today's largest --escala), the town's a fifth of that, as its ledger is a
// fifth of the capital's (70,000 against 350,000 lines).
//
// One lot of a script has one mix (so many commitments for so many payments), while the town's
// and the capital's months have different mixes; so a quantity may be completed by a later
// script that adds little else (the movement scripts named "_porte", loaded only in a profile):
// - a line whose quantity a later script also names stays at or under its target (whole lots),
//   the later script completes it;
// - a line on a part of a table (`filtro`) reserves that part: a line of an earlier script on
//   the whole table leaves to it the rows it still has to add.

#include <QString>
#include <vector>

struct MetaPorte {
    const char* script;       // start of the movement script's file name: "25_"
    const char* descricao;    // what is counted, for messages: "lançamentos contábeis"
    const char* tabela;       // the table whose rows of March are counted
    const char* colunaData;   // its date column
    const char* filtro;       // nullptr: every row of March; else the condition of a part of them
    int cidade;               // target for March in the town profile
    int capital;              // target for March in the capital profile
};

struct Porte {
    QString nome;      // "cidade", "capital"
    int lotesPadrao;   // lots of a movement script that no target names
};

// None of these throws.
//
// The targets of both profiles (a line whose script is missing is left out by the loader).
const std::vector<MetaPorte>& metasPorte();

// Whether two lines count the same rows (same table, date and part).
bool mesmaQuantidade(const MetaPorte& a, const MetaPorte& b);

// Movement scripts loaded only with a profile: their name contains "_porte".
bool soNoPorte(const QString& nomeScript);

// The profiles; porte("capital") / porte("cidade"); nullptr for another name.
const std::vector<Porte>& portes();
const Porte* porte(const QString& nome);

// The target of a line in the named profile.
int alvoPorte(const MetaPorte& m, const QString& porte);

// The largest number of lots of a movement script: its keys are {LOTE}*100000 + n, which must
// fit in an INTEGER column.
constexpr int kLotesMaximo = 21473;
