#pragma once
// Files the program writes: the reason of an input/output failure in Portuguese, and the
// replacement of a file by a complete one under a temporary name.

#include <QString>

// "disco cheio", "permissão negada", ... for an error number of the system (errno); the
// system's own text for a number without a translation.
QString motivoErroES(int codigo);
// A message with operating-system errors as the C library words them in English ("Permission
// denied", "No space left on device", ...) in Portuguese, from the same table; the rest of the
// text (the path) stays as it is.
QString erroSistemaPt(const QString& texto);

// Gives the file `temporario` the name `destino`, replacing what is there (a symbolic link is
// replaced itself, never followed). On failure returns false and fills `motivo`.
bool renomearSobre(const QString& temporario, const QString& destino, QString* motivo = nullptr);

// Flushes what the system holds of an open file to the disk. False with `motivo` filled when
// the disk refuses it.
bool sincronizarDescritor(int descritor, QString* motivo = nullptr);

// Writes `conteudo` as the whole of the file `caminho`: under a temporary name beside it, made
// new (never through a link), flushed to the disk, then renamed over the old file. A failed
// write leaves the old file as it was and no temporary behind. False with `motivo` filled on
// failure.
bool gravarArquivoCompleto(const QString& caminho, const QByteArray& conteudo, QString* motivo = nullptr);
