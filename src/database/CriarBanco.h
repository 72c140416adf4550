#pragma once
// Creating a Firebird database file and running SQL scripts into it (schemas, demo data).

#include <QString>
#include <QStringList>

class Conexao;

// Creates an empty database (dialect 3, default character set WIN1252) at `caminho`.
// Throws ErroBanco when the engine refuses (file exists, folder missing, ...).
void criarBancoFirebird(const QString& caminho, const QString& usuario, const QString& senha);

// Splits a script into statements: ";" ends a statement unless a SET TERM changed the
// terminator; comments (-- and /* */) and string literals are respected; SET TERM lines,
// SET SQL DIALECT, SET NAMES and COMMIT lines are consumed by the splitter. Throws nothing
// (nor does `ehCommit`).
QStringList dividirScript(const QString& script);

// Whether a statement of a split script is a COMMIT (or COMMIT WORK).
bool ehCommit(const QString& instrucao);

// Runs every statement of the script on the connection in one transaction, committing at
// the end (and where the script says COMMIT, since DDL must be committed before use). Throws
// ErroBanco at the first statement the engine refuses; what the script committed before it
// stays, the rest is rolled back.
void executarScript(Conexao& conexao, const QString& script);
// The same for a script file (UTF-8). Throws ErroES when the file cannot be read.
void executarArquivoScript(Conexao& conexao, const QString& caminhoArquivo);
