#pragma once
// A real embedded Firebird database for a test, in a temporary folder removed afterwards.

#include "database/Conexao.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class BancoTeste {
public:
    // Creates <tmp>/<nome> and opens a connection to it. `script` (optional) is run into it.
    explicit BancoTeste(const QString& nome = QStringLiteral("TESTE.FDB"), const QString& script = {});
    Conexao& conexao() { return *m_conexao; }
    QString caminho() const { return m_caminho; }
    QString pasta() const { return m_dir.path(); }
    // Runs a script (statements separated by ";").
    void executar(const QString& script);

private:
    QTemporaryDir m_dir;
    QString m_caminho;
    std::unique_ptr<Conexao> m_conexao;
};
