#pragma once
// What a kind sees of the run: the values its query text, its checks and its line functions
// read. The engine fills it when a request is taken and keeps it up to date as the run moves from
// file to file; the kinds only read it.

#include <QString>

class ClientDataSet;
class Conexao;

struct VisaoExecucao {
    QString entidade;       // the entity code, digits ("5"); empty: every entity
    QString mesLiteral;     // the reference month quoted, as the queries take it: '05'
    int mes = 0;            // the reference month as a number
    QString anoExercicio;   // the fiscal year, four digits
    QString arquivo;        // the file being produced ("EMPENHO.REM")
    QString pastaTabDef;    // the suite's table-definition folder (reference files)
    // The yearly database and the chart-of-accounts one (may be missing), for the lookups a
    // kind makes besides its main query.
    Conexao* conexao = nullptr;
    Conexao* conexaoPCASP = nullptr;
    // The kind's main query: its current row is the outer row of a kind that walks another
    // dataset for each of its rows.
    const ClientDataSet* consulta = nullptr;

    int exercicio() const { return anoExercicio.toInt(); }
};
