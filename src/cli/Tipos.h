#pragma once
// "zomir tipos": every file kind of the run, with its group, the fiscal years it is produced
// in and its line width.

#include <QStringList>

// One line per position of the run table, in the run's order, after a title line.
QStringList linhasTipos();
