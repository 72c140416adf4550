#pragma once
// Files the program writes: the reason of an input/output failure in Portuguese, and the
// replacement of a file by a complete one under a temporary name.

#include <QString>

// "disco cheio", "permissão negada", ... for an error number of the system (errno); the
// system's own text for a number without a translation.
QString motivoErroES(int codigo);

// Gives the file `temporario` the name `destino`, replacing what is there (a symbolic link is
// replaced itself, never followed). On failure returns false and fills `motivo`.
bool renomearSobre(const QString& temporario, const QString& destino, QString* motivo = nullptr);

// Flushes what the system holds of an open file to the disk. False with `motivo` filled when
// the disk refuses it.
bool sincronizarDescritor(int descritor, QString* motivo = nullptr);
