#pragma once
// The embedded Firebird engine on a workstation: the folder of its lock files, and what the
// user is told when the engine cannot open a database file.
//
// The engine keeps its lock files in one folder (FIREBIRD_LOCK, by default /tmp/firebird).
// The server package makes that folder for its own user and group only, so an ordinary user
// outside the group could not open any database. When the folder cannot be written, the
// program points the engine at a folder of the user's own (in XDG_RUNTIME_DIR, or
// /tmp/firebird-<uid>, owner only).
// Two engines never share a database file in this mode: each takes an exclusive lock on the
// file itself, so the second program to open it is refused and told which program holds it.

#include <QString>

// None of these throws.
//
// Chooses the engine's lock folder for this process (once; later calls do nothing). Must run
// before the first connection; the connections and the database creation call it.
void prepararMotorEmbutido();
// The lock folder the engine uses in this process.
QString pastaTravasMotor();
// Decides the lock folder: `definida` (FIREBIRD_LOCK) when set; otherwise `padrao` when it
// can be used (writable, or absent under a writable parent); otherwise `propria`.
QString escolherPastaTravas(const QString& definida, const QString& padrao, const QString& propria);

// The program that has the file open, as far as this user may see, worded to follow "aberto"
// ("pelo programa ZOMIR2018 (área de trabalho), processo 123"); empty when none is found.
QString programaComArquivoAberto(const QString& arquivo);

// Portuguese texts for an engine refusal on a local database file, or empty when the refusal
// is of another kind: the file held by another program, the file missing (a moved or copied
// installation), the folder without permission.
QString mensagemFalhaAbertura(const QString& banco, const QString& erroMotor);

// The engine answers SIGINT and SIGTERM by shutting down every connection of the process under
// the program's feet (its own handler, installed at the first connection), after which the
// program can neither go on nor close its connections in order. A program that ends itself in
// order on those signals calls this once: the engine then leaves the signal to it and calls
// `aoSinal` (from a thread of its own, so it must only do what a signal handler may).
void assumirSinaisDeTermino(void (*aoSinal)());
