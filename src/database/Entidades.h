#pragma once
// The installation's fiscal year and its entities, as the yearly database records them.

#include <QString>
#include <QStringList>

class Conexao;

// MEXER of the installation record (empty when there is none).
QString lerExercicio(Conexao& conexao);
// The entity list from TABEMPRESA: "005 - NOME", in the table's order.
QStringList lerEntidades(Conexao& conexao);
// The entity code of an entry of the entity list ("005 - NOME" gives "5").
QString codigoEntidade(const QString& entrada);
