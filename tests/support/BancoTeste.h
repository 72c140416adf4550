#pragma once
// A real embedded Firebird database for a test, in a temporary folder removed afterwards.

#include "database/Conexao.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// The suite's schema scripts (file names in the scripts folder, "tavo_anual.sql",
// "tce_pcasp.sql") that a test database starts with.
struct ComEsquema {
    QStringList arquivos;
};

class BancoTeste {
public:
    // Creates <tmp>/<nome> (a copy of an empty database) and opens a connection to it.
    // `script` (optional) is run into it.
    explicit BancoTeste(const QString& nome = QStringLiteral("TESTE.FDB"), const QString& script = {});
    // The same, a copy of a database with the schema scripts already run (built once per run).
    BancoTeste(const QString& nome, const ComEsquema& esquema);
    Conexao& conexao() { return *m_conexao; }
    QString caminho() const { return m_caminho; }
    QString pasta() const { return m_dir.path(); }
    // Replaces the database by a copy of the database file `modelo` and opens it again.
    void substituirPor(const QString& modelo);
    // Runs a script (statements separated by ";").
    void executar(const QString& script);

private:
    void abrir();
    QTemporaryDir m_dir;
    QString m_caminho;
    std::unique_ptr<Conexao> m_conexao;
};
