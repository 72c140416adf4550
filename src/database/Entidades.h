#pragma once
// The installation's fiscal year and its entities, as the yearly database records them.

#include <QString>
#include <QStringList>

class Conexao;

// MEXER of the installation record (empty when there is none).
QString lerExercicio(Conexao& conexao);
// The entity list from TABEMPRESA: "005 - NOME", in the table's order.
QStringList lerEntidades(Conexao& conexao);
// The entity code of an entry of the entity list ("005 - NOME" gives "5"); empty for a code
// the court's three-digit field cannot carry (negative, over 999, not digits).
QString codigoEntidade(const QString& entrada);
// The message that names such an entity and says it is not generated.
QString entidadeSemCodigo(const QString& entrada);
