#pragma once
// Every file kind of this build, from the tables of the groups: the run table and the
// generators the front ends hand to the engine, by kind name ("DOTACAO", "CONTAS", ...).

#include "filekinds/Comum.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

using Gerador = std::function<void(GeracaoKind&)>;

// The tables of the groups, one per source of src/filekinds.
const std::vector<const Kinds*>& tabelasKinds();

// Every kind, in the order of the tables.
std::vector<const Kind*> todosKinds();
// The definition of a kind by name; nullptr when this build has none.
const Kind* kindPorNome(const QString& nome);

// The run table of this build, from the kinds' records: every kind's position, group and
// fiscal years, in run order.
const TabelaExecucao& tabelaExecucao();

// Every generator of this build, keyed by kind name in upper case.
const QHash<QString, Gerador>& geradores();

// The kinds of the run table that have no definition yet. A position of the run table is
// either defined by a group's table or named here; the engine reports such a position
// instead of producing its file.
const QStringList& kindsNaoConstruidos();
