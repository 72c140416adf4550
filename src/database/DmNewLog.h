#pragma once
// The audit-log module `TdmNewLog`: the suite's shared writer of its audit trail, table LOG_DB
// of the yearly database. Creating it builds the insert statement (with the running
// executable's path, name and version); `SetCnxProjeto` binds it to a connection. This program
// creates it and binds it but writes no row through it.

#include "database/ComandoSQL.h"

#include <QString>

class Conexao;

class TdmNewLog {
public:
    // Builds the insert statement. Throws nothing.
    TdmNewLog();

    // Binds the insert statement to a connection (the module has none of its own). Throws
    // nothing.
    void SetCnxProjeto(Conexao* conexao);
    Conexao* conexao() const { return m_insert.conexao(); }

    // The statement built at creation; parameters USUARIO, ACAO, TABELA, LOG and SQL.
    const QString& sqlInsert() const { return m_insert.commandText(); }

    // Writes one event (the statement itself cuts the user name to 30 characters). `tabela`
    // empty writes null. Throws ErroBanco.
    void Gravar(const QString& usuario, const QString& acao, const QString& tabela, const QString& log);

    // The program's version as four numbers ("1.0.0.1"); with a description, desc + " (" +
    // version + ")". "0.0.0.0" when the build carries no version. These three throw nothing.
    static QString GetBuildInfo(const QString& desc = {});
    // The same for a given version text (four numbers separated by "."; missing ones are 0).
    static QString formatarVersao(const QString& versao, const QString& desc = {});

    // The text of the insert for an executable.
    static QString montarInsert(const QString& caminhoArq, const QString& nomeArq, const QString& versaoArq);

private:
    ComandoSQL m_insert;
};
