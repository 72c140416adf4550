#pragma once
// What the kinds of every group share: pieces of query text built from the run's values, the
// checks and the revenue-code correlation several kinds use. The record of a kind and the walk
// over its rows are the engine's (generation/Percurso.h); a kind is one record in its group's
// table (name, group, run position, tick-list position, fiscal years, line width, layout,
// reading, query and checks); a kind whose rows need nothing more is made by the engine's
// default generator, so it is data only:
//
//     QString sqlDOTACAO(const VisaoExecucao& ex);   // text built from ex.mesLiteral, ex.anoExercicio...
//     const Layout& layoutDOTACAO();   // {kind, width, court's name, value}, one field per line
//     void regrasDOTACAO(RegrasLinha& r)
//     {
//         r.antes = {{colunaVazia("FONCODIGO"), "MENSAGEM", "ONDE CORRIGIR"}};
//     }
//     const Kinds& kindsOrcamento()
//     {
//         static const Kinds t = {
//             {.nome = "DOTACAO", .grupo = Grupo::Orcamento, .ordem = 3, .lista = 3,
//              .layout = layoutDOTACAO, .consulta = sqlDOTACAO, .regras = regrasDOTACAO},
//             ...};
//         return t;
//     }
//
// Adding a kind is adding its record (and its court table to the layout test): the run table,
// the window's tick lists, `zomir tipos` and the folder check are built from the records.
//
// A kind with a preliminary step has a generator of its own (`.gerar`), a function over the
// run's narrow face (GeracaoKind: run a query, write a line, log), which calls iniciarArquivo,
// its step, consultar, gravarLinhas and ger.Fechar_Arquivo (see the revenue kinds); such a
// record has no `.consulta` nor `.regras`. A kind with an outer and an inner query walks the
// inner dataset with gravarLinhas(ger, regras, ds), and its layout reads the outer row with
// campo::de or Linha::ex.consulta. Values read
// from the data that go into another statement are bound parameters (gerarArquivo's
// `parametros`, ClientDataSet::open).

#include "generation/Layout.h"
#include "generation/Percurso.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

// --- pieces of query text built from the run's values ---
// The opening-only condition: true only when the reference month is January ("'03' = '01' ").
QString somenteJaneiro(const VisaoExecucao& ex);
// The reference month as two digits ("'05'" -> "05").
QString mesDigitos(const VisaoExecucao& ex);
// The month-and-year condition on a date column:
// "EXTRACT(MONTH FROM col) = '05' AND EXTRACT(YEAR FROM col) = 2018 ".
QString mesAno(const QString& coluna, const VisaoExecucao& ex);
// The same days as mesAno, as a range on the column that its index can serve:
// "col >= DATE '2018-05-01' AND col < DATE '2018-06-01' " (mesAno's text when the month or the
// year is not a plain number).
QString periodoMes(const QString& coluna, const VisaoExecucao& ex);
// The chosen entity's code as the entity condition writes it ("5"), or empty when no entity is
// chosen (or its code is not made of digits only).
QString codigoEmpresa(const VisaoExecucao& ex);
// The entity condition for queries that can filter inside the database with the same rows in
// the same order as the workstation's filter: "col = 5 " (EMPRESA holds digits only), or
// "1 = 1 " when no entity is chosen.
QString filtroEmpresa(const QString& coluna, const VisaoExecucao& ex);

// --- pieces of query text shared by several groups ---
// The commitment number the court sees, of the DESPES row under the alias: the court form of
// the suite's number when there is one ("COALESCE(A.NEMPG_XML, A.NEMPG)").
QString numeroEmpenho(const QString& alias);
// The 6-digit budget unit built from the parts of the allocation under the alias
// ("B.PODER||B.ORGAO||B.UNIDADE").
QString unidadePartes(const QString& alias);

// --- checks shared by several kinds ---
// Fails when the column is empty after trimming.
std::function<bool(const Linha&)> colunaVazia(const QString& coluna);

// --- revenue codes ---
// The revenue-code correlation of a year: current code -> previous code.
using CorrelacaoReceita = QHash<QString, QString>;
// Reads the 2018 correlation of Amazonas from the chart-of-accounts database.
CorrelacaoReceita carregarCorrelacaoReceita(const VisaoExecucao& ex);
// A deduction code "9" + 8 characters whose 8 characters are a current code of the
// correlation becomes "9" + the previous code; every other code stays as it is.
QString mapearCodigoReceita(const QString& codigo, const CorrelacaoReceita* correlacao);
