#pragma once
// The run as a kind's own generator sees it: run a query, write a line, log. The engine
// implements it; a kind with a preliminary step (src/filekinds) is a function over it, and the
// default walk (Percurso.h) drives the same calls.

#include "generation/VisaoExecucao.h"

#include <QString>
#include <QVariantList>
#include <memory>

class ClientDataSet;
class IPCASP;

class GeracaoKind {
public:
    virtual ~GeracaoKind() = default;

    // The run's values (entity, month, fiscal year, the current file...).
    virtual const VisaoExecucao& visao() const = 0;

    // --- the file ---
    // Names the file about to be produced ("EMPENHO.REM").
    virtual void setArquivoAtual(const QString& arquivo) = 0;
    // Creates the current file when its kind is requested (false: not requested, or cancelled).
    virtual bool Cria_Arquivo() = 0;
    // Whether the current file is open (created and not yet closed).
    virtual bool arquivoAberto() const = 0;
    virtual void GravaLinha(const QString& Linha) = 0;
    // Lines written to the current file so far.
    virtual int linhasGravadas() const = 0;
    // Moves the walked dataset to its next row (the file's bar too); without one, the main query.
    virtual void Incrementa(ClientDataSet& ds) = 0;
    void Incrementa() { Incrementa(consulta()); }
    virtual void Fechar_Arquivo() = 0;

    // --- queries ---
    // Runs the kind's main query (logged under the current file's title); with `filter`, keeps
    // the chosen entity's rows (column EMPRESA). Values bind to the "?" placeholders.
    virtual void SQL(const QString& t, const QVariantList& parametros = {}, bool filter = true) = 0;
    void SQL(const QString& t, bool filter) { SQL(t, QVariantList(), filter); }
    // The main query's result.
    virtual ClientDataSet& consulta() = 0;
    // Logs a query the kind runs itself ("SQL dos Arquivos"), without running it.
    virtual void registrarSQL(const QString& t) = 0;
    // The installation's chart-of-accounts rules, built on first use (database errors reach the caller).
    virtual std::shared_ptr<IPCASP> getPCASP_OBJ() = 0;

    // --- the validation log ---
    // The next entry logged is a warning (true) or an error (false, the default after each entry).
    virtual void setAdvertencia(bool advertencia) = 0;
    virtual void Log(const QString& descricao, const QString& resolver, int registro) = 0;
    // The line of the current file that the next entries are about, for a kind whose record
    // numbers are not the file's lines (the detailed movement numbers them per detail type);
    // 0: the record number is the line.
    virtual void setLinhaNoArquivo(int linha) = 0;
    // Logs an amount that does not fit its field as an error of the current record.
    virtual void valorNaoCabe(const QString& valor, int tamanho) = 0;
};
