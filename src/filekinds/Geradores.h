#pragma once
// The generators of the file kinds, by kind name ("DOTACAO", "CONTAS", ...).
// The run table looks a position's generator up here; a kind without one produces nothing.

#include <QHash>
#include <QString>
#include <functional>

class TdmGerar;
using Gerador = std::function<void(TdmGerar&)>;

// Every generator known to this build, keyed by kind name in upper case.
const QHash<QString, Gerador>& geradores();

// Each group of file kinds registers its generators here (one source per group).
void registrarOrcamento(QHash<QString, Gerador>& g);   // planning and budget
void registrarContabil(QHash<QString, Gerador>& g);    // chart of accounts and balances
