#pragma once
// The pattern every file-kind generator follows: name the file, create it, run the kind's
// query, and for each row check the data, format the line from the kind's layout and write
// it; then close the file. A kind is described by its query text, its layout (data) and its
// checks (data); the walking is done here, once.
//
// A kind without preliminary steps is then three pieces and one call:
//
//     QString sqlDOTACAO(const TdmGerar& dm);          // text built from dm.MES / dm.Mexer only
//     const Layout& layoutDOTACAO();                     // {kind, width, value} in court order
//     void DOTACAO(TdmGerar& dm)
//     {
//         RegrasLinha r(layoutDOTACAO());
//         r.antes = {{colunaVazia("FONCODIGO"), "MENSAGEM", "ONDE CORRIGIR"}};
//         gerarArquivo(dm, "DOTACAO", sqlDOTACAO(dm), r);
//     }
//
// A kind with a preliminary step calls iniciarArquivo, its step, dm.SQL, gravarLinhas and
// dm.Fechar_Arquivo itself (see the revenue kinds). Values read from the data that go into
// another statement are bound parameters (gerarArquivo's `parametros`, ClientDataSet::open).

#include "generation/DmGerar.h"
#include "generation/Layout.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

// One data check of a row: when `falha` holds for the current row of dm.CDS, an error is
// logged with the message, the where-to-fix text and the row's position in the result.
struct Verificacao {
    std::function<bool(const TdmGerar&)> falha;
    QString mensagem;
    QString resolver;
};
using Verificacoes = std::vector<Verificacao>;

// How the rows of a kind's query become lines.
struct RegrasLinha {
    explicit RegrasLinha(const Layout& l) : layout(&l) {}
    explicit RegrasLinha(Layout&&) = delete;   // the layout must outlive the walk
    const Layout* layout;
    Verificacoes antes;    // checked before the line is written
    Verificacoes depois;   // checked after the line is written
    // Row selection: a row for which this returns false gives no line (checks still run).
    std::function<bool(const TdmGerar&)> escrever;
};

// A kind's layout with the line length its court table gives, for the layout tests and for
// anyone who needs to know a kind's record width.
struct LayoutArquivo {
    QString tipo;      // kind name, e.g. "DOTACAO"
    Layout layout;
    int largura;       // line length of the court's table
};

// Sets ArqREM to the kind's file name ("DOTACAO" -> "DOTACAO.REM") and creates the file.
// False when the kind is not produced in this run (not ticked, or the run was stopped).
bool iniciarArquivo(TdmGerar& dm, const QString& tipo);

// Walks dm.CDS from its current row to its end: checks, line, GravaLinha, Incrementa.
void gravarLinhas(TdmGerar& dm, const RegrasLinha& regras);

// Logs every failed check of the current row, in order, with the row's position.
void verificar(TdmGerar& dm, const Verificacoes& verificacoes);

// The whole pattern for a kind without preliminary steps: iniciarArquivo, SQL (with the
// entity filter unless `filtro` is false), gravarLinhas, Fechar_Arquivo.
void gerarArquivo(TdmGerar& dm, const QString& tipo, const QString& consulta, const RegrasLinha& regras,
                  bool filtro = true, const QVariantList& parametros = {});

// --- pieces of query text built from the run's values ---
// The opening-only condition: true only when the reference month is January ("'03' = '01' ").
QString somenteJaneiro(const TdmGerar& dm);
// The reference month as two digits ("'05'" -> "05").
QString mesDigitos(const TdmGerar& dm);

// --- value sources shared by several layouts ---
namespace campo {
// The fiscal year followed by the two digits of the reference month ("201805").
ValorCampo anoMes();
} // namespace campo

// A check that fails when the column is empty after trimming.
std::function<bool(const TdmGerar&)> colunaVazia(const QString& coluna);

// --- revenue codes ---
// The court's reference revenue table (AM_RECEITAS_2015.xml in the table-definition folder):
// the RECEITA codes it holds, sorted. Throws ErroES when the file is missing or unreadable.
QStringList carregarReceitasTCE(const QString& pastaTabDef);
QString arquivoReceitasTCE(const QString& pastaTabDef);

// The revenue-code correlation of a year: current code -> previous code.
using CorrelacaoReceita = QHash<QString, QString>;
// Reads the 2018 correlation of Amazonas from the chart-of-accounts database.
CorrelacaoReceita carregarCorrelacaoReceita(TdmGerar& dm);
// A deduction code "9" + 8 characters whose 8 characters are a current code of the
// correlation becomes "9" + the previous code; every other code stays as it is.
QString mapearCodigoReceita(const QString& codigo, const CorrelacaoReceita* correlacao);
