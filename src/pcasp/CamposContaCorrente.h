#pragma once
// The SQL field sets of the account details ("conta corrente") by chart state: for each detail
// type, the select list ("S") and the group-by list ("G") that a query over the daily entries
// (CONDIA_TCE) needs to select and group the entries by that detail, and the key column
// names ("A"). One table per chart state, as data.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// Marks a group-by list that is the select list itself.
inline constexpr const char* kIgualSelect = "=S";

struct CamposContaCorrente {
    int tipo;
    const char* select;    // "S"
    const char* groupBy;   // "G": nullptr when the type has none; kIgualSelect for the select list
    const char* chaves;    // "A": column names separated by ", " (nullptr: none)
};

struct TabelaCamposUF {
    QString uf;                                   // chart state ("AM"); empty for the common set
    std::vector<CamposContaCorrente> tipos;       // by detail type
    const CamposContaCorrente* todos = nullptr;   // one set for every type (the common set)
};

// The table of a chart state: AM in full; MG, RO, MT, PA, PB, AC, PI, PE, RR, SP, BA and PR
// define sets of their own that this program does not carry (empty tables); every other state
// takes the common set.
const TabelaCamposUF& tabelaCamposUF(const QString& ufPlano);

// The fragment of a type for an option ("S", "G", "A"); an invalid QVariant when the state's
// table does not define it.
QVariant camposContaCorrente(const QString& ufPlano, int tipo, const QString& opcao);
