#pragma once
// Templates of what the tests build again and again (an empty database, a database with the
// suite's schema, a demonstration installation, a size-profile installation): each is built
// once per test run and copied for every test that needs it.
//
// Under ctest the templates are kept in the folder named by ZOMIR_MODELOS, which every test
// receives and a fixture empties at the start of each run, so that the test processes share
// them: the first process that needs a template builds it under a lock, the others wait for it
// and copy it. A test program run by hand keeps its templates in a temporary folder of its own.

#include "database/Demo.h"

#include <QString>
#include <QStringList>
#include <functional>

// The folder of the templates of this run.
QString pastaModelos();

// The path of the template `chave` (a file or a folder), built by `criar(caminho)` when this
// run has none yet. `criar` makes `caminho` (its parent exists) and throws when it fails; what
// it left behind is removed. The key names everything the template depends on.
QString modelo(const QString& chave, const std::function<void(const QString& caminho)>& criar);

// A digest of the contents of files and folders (every file under a folder, by relative path),
// for the keys of templates made from them.
QString resumoConteudo(const QStringList& caminhos);

// Turns off the engine's forced writes (a flush to disk at every commit) in the database file
// `caminho` of owner `usuario`: the copies of a template keep it off, so that the tests do not
// wait on the disk. Throws ErroBanco when the file does not open.
void semEscritaForcada(const QString& caminho, const QString& usuario);

// Copies a file, or a folder with everything in it, to `destino` (which must not exist).
// Throws ErroES when a copy fails.
void copiarArvore(const QString& origem, const QString& destino);

// A new database at `destino` (user GIRTAVO8 unless the settings say otherwise): a copy of an
// empty one, or of one with the schema scripts `esquemas` (paths of SQL files) run into it in
// order. Throws what creating the template throws.
void copiarBancoModelo(const QString& destino, const QStringList& esquemas = {}, const QString& usuario = {});

// The demonstration installation of `o` (o.pasta: where it goes, which must not exist), copied
// from a template made by criarDemo with the same options; its TAVO.INI points at the copy.
// Returns what criarDemo returns for that folder. The databases keep the engine's settings as
// criarDemo leaves them (forced writes on), as a user's installation has them.
ResultadoDemo copiarDemoModelo(const OpcoesDemo& o);
