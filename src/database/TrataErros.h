#pragma once
// The translator of the database's error texts into messages for the user (`Tratar_Erro`),
// called by the windows with the text of an error that the database returned for an update.
// The path resolver of the suite's folders lives beside it (see Configuracao.h).

#include "database/Configuracao.h"

#include <QString>

// Searches `Msg` (upper-cased for the letters a to z only) for the suite's constraint names and
// phrases and shows one message per matching rule (through `avisos()`); may look into the
// yearly database (blocked database, CONTAS settings) over a connection of its own, and asks
// the program to end for a deadlock. Returns true (every path ends with a message). Throws
// nothing of its own: a failure of its own connection falls back to the generic message.
bool Tratar_Erro(const QString& Msg);

// Upper case for the letters a to z only: accented letters keep their case. Throws nothing (nor
// does RETORNA).
QString maiusculasErro(const QString& texto);

// A line feed followed by the characters of `Msg` from position I (1-based) up to and including
// the first double quote at or after I, or to the end when there is none.
QString RETORNA(const QString& Msg, int I);
