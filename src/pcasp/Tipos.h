#pragma once
// Enumerations shared by the chart-of-accounts rules and their callers: the states, the
// standard expense groupings and the months of the accounting year.

#include <QString>
#include <QStringList>

// The 27 states, in the order of their two-letter codes.
enum class TPCASPUF {
    UfAC,
    UfAL,
    UfAM,
    UfAP,
    UfBA,
    UfCE,
    UfDF,
    UfES,
    UfGO,
    UfMA,
    UfMG,
    UfMS,
    UfMT,
    UfPA,
    UfPB,
    UfPE,
    UfPI,
    UfPR,
    UfRJ,
    UfRN,
    UfRO,
    UfRR,
    UfRS,
    UfSC,
    UfSE,
    UfSP,
    UfTO
};
constexpr int kQuantidadeUF = 27;

// "AC" .. "TO" in the order of TPCASPUF.
const QStringList& UFStrings();
// The position of a state code in UFStrings (letter case ignored); -1 for a code that is none
// of the 27.
int StringToUF(const QString& uf);

enum class TypeFiltrosPadrao {
    TpEnsino25EICreche,
    TpEnsino25EIPreEscola,
    TpEnsino25EF,
    TpEnsino100,
    TpFundeb60EICreche,
    TpFundeb60EIPreEscola,
    TpFundeb60EF,
    TpFundeb40EICreche,
    TpFundeb40EIPreEscola,
    TpFundeb40EF,
    TpSaude15,
    TpSaude100,
    TpNaoVinculado,
    TpIndiceComponente,
    TpLista
};

enum class TypeMeses {
    TpAbertura,
    TpJaneiro,
    TpFevereiro,
    TpMarco,
    TpAbril,
    TpMaio,
    TpJunho,
    TpJulho,
    TpAgosto,
    TpSetembro,
    TpOutubro,
    TpNovembro,
    TpDezembro,
    Tp13,
    Tp14
};
