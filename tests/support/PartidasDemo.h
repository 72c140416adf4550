#pragma once
// The books of a demonstration database: the months whose entries of one entity and one range of
// entry types (opening 0 and 1, ordinary 2 to 31, closing 32 and above: the three account-movement
// files) do not add up to as many debits as credits.

#include <QStringList>

class Conexao;

// "entidade 1, mês 3, mensal: débitos - créditos = 3840.40", one per unbalanced month.
QStringList mesesDesequilibrados(Conexao& c);
