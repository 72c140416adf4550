#pragma once
// The pattern every file-kind generator follows: name the file, create it, run the kind's
// query, and for each row check the data, format the line from the kind's layout and write
// it; then close the file. A kind is one definition (name, line width, layout, generator) in
// its group's table; its query text, its layout (data) and its checks (data) are its own; the
// walking is done here, once.
//
//     QString sqlDOTACAO(const TdmGerar& dm);          // text built from dm.mesLiteral() / dm.anoExercicio() only
//     const Layout& layoutDOTACAO();                     // {kind, width, name, value} in court order
//     void DOTACAO(TdmGerar& dm, const Kind& k)
//     {
//         RegrasLinha r(layoutDOTACAO());
//         r.antes = {{colunaVazia("FONCODIGO"), "MENSAGEM", "ONDE CORRIGIR"}};
//         gerarArquivo(dm, k, sqlDOTACAO(dm), r);
//     }
//     const Kinds& kindsOrcamento()
//     {
//         static const Kinds t = {{"DOTACAO", 129, layoutDOTACAO, DOTACAO}, ...};
//         return t;
//     }
//
// A kind with a preliminary step calls iniciarArquivo, its step, consultar, gravarLinhas and
// dm.Fechar_Arquivo itself (see the revenue kinds). A kind with an outer and an inner query
// walks the inner dataset with gravarLinhas(dm, regras, ds), and its layout reads the outer
// row with campo::de. Values read from the data that go into another statement are bound
// parameters (gerarArquivo's `parametros`, ClientDataSet::open).

#include "generation/DmGerar.h"
#include "generation/Layout.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

// --- the definition of a kind ---

struct Kind;
using GeradorKind = std::function<void(TdmGerar&, const Kind&)>;

// How a kind reads the rows of its main query. Sequencial: the rows come from the database as
// the walk moves forward and only the current one is held (ClientDataSet::setSequencial), for
// the kinds of many rows whose walk goes once from the first row to the last and never needs
// the count, a step back, an order or a second walk of dm.consulta(); the file's bar then runs
// without a total. Inteira: the whole result is held, and the bar knows the count.
enum class Leitura { Inteira, Sequencial };

struct Kind {
    QString nome;                     // kind name in upper case: "DOTACAO" (file DOTACAO.REM)
    int largura;                      // line length of the court's table
    std::function<Layout()> layout;   // the layout the court's table describes
    GeradorKind gerar;
    Leitura leitura = Leitura::Inteira;
    QString arquivo() const { return nome + QStringLiteral(".REM"); }
};
using Kinds = std::vector<Kind>;

// --- checks ---

// A text of a check: fixed, or built from the current row (the record's number or name).
class TextoLinha {
public:
    TextoLinha() = default;
    TextoLinha(const QString& t) : m_fixo(t) {}
    TextoLinha(const char* t) : m_fixo(QString::fromUtf8(t)) {}
    template <typename F, typename = std::enable_if_t<std::is_invocable_r_v<QString, F, const Linha&>>>
    TextoLinha(F f) : m_funcao(std::move(f))
    {
    }
    QString operator()(const Linha& l) const { return m_funcao ? m_funcao(l) : m_fixo; }

private:
    QString m_fixo;
    std::function<QString(const Linha&)> m_funcao;
};

enum class StatusLog { Erro, Advertencia };

// One data check of a row: when `falha` holds for the current row, an entry is logged with
// the message, the where-to-fix text and the row's record number.
struct Verificacao {
    std::function<bool(const Linha&)> falha;
    TextoLinha mensagem;
    TextoLinha resolver;
    StatusLog status = StatusLog::Erro;
};
using Verificacoes = std::vector<Verificacao>;

// How the rows of a walk become lines.
struct RegrasLinha {
    explicit RegrasLinha(const Layout& l) : layout(&l) {}
    explicit RegrasLinha(Layout&&) = delete;   // the layout must outlive the walk
    const Layout* layout;
    Verificacoes antes;    // checked before the line is written
    Verificacoes depois;   // checked after the line is written
    // Per-row choice of the checks made before the line: when set, its result replaces
    // `antes` for that row (nullptr: no checks).
    std::function<const Verificacoes*(const Linha&)> escolherAntes;
    // Row selection: a row for which this returns false gives no line (checks still run).
    std::function<bool(const Linha&)> escrever;
    // Runs after the line is formatted and before it is written; may change it or log.
    std::function<void(TdmGerar&, const Linha&, QString& linha)> aposFormatar;
    // The record number of the row for the log and for conversion errors; by default its
    // position in the walked dataset.
    std::function<int(const Linha&)> registro;
};

// Sets ArqREM to the kind's file name and creates the file. False when the kind is not
// produced in this run (not ticked, or the run was stopped).
bool iniciarArquivo(TdmGerar& dm, const Kind& kind);

// Walks dm.consulta() (or `ds`) from its current row to its end: checks, line, GravaLinha, next row.
void gravarLinhas(TdmGerar& dm, const RegrasLinha& regras);
void gravarLinhas(TdmGerar& dm, const RegrasLinha& regras, ClientDataSet& ds);

// Logs every failed check of the current row, in order, with the given record number.
void verificar(TdmGerar& dm, const Verificacoes& verificacoes, const Linha& linha, int registro);
void verificar(TdmGerar& dm, const Verificacoes& verificacoes);   // over dm.consulta()

// Runs the kind's main query into dm.consulta() (dm.SQL), read as the kind's `leitura` says.
void consultar(TdmGerar& dm, const Kind& kind, const QString& consulta, bool filtro = true,
               const QVariantList& parametros = {});

// The whole pattern for a kind without preliminary steps: iniciarArquivo, consultar (with the
// entity filter unless `filtro` is false), gravarLinhas, Fechar_Arquivo.
void gerarArquivo(TdmGerar& dm, const Kind& kind, const QString& consulta, const RegrasLinha& regras,
                  bool filtro = true, const QVariantList& parametros = {});

// --- pieces of query text built from the run's values ---
// The opening-only condition: true only when the reference month is January ("'03' = '01' ").
QString somenteJaneiro(const TdmGerar& dm);
// The reference month as two digits ("'05'" -> "05").
QString mesDigitos(const TdmGerar& dm);
// The month-and-year condition on a date column:
// "EXTRACT(MONTH FROM col) = '05' AND EXTRACT(YEAR FROM col) = 2018 ".
QString mesAno(const QString& coluna, const TdmGerar& dm);
// The same days as mesAno, as a range on the column that its index can serve:
// "col >= DATE '2018-05-01' AND col < DATE '2018-06-01' " (mesAno's text when the month or the
// year is not a plain number).
QString periodoMes(const QString& coluna, const TdmGerar& dm);
// The entity condition for queries that can filter inside the database with the same rows in
// the same order as the workstation's filter: "col = 5 " (EMPRESA holds digits only), or
// "1 = 1 " when no entity is chosen.
QString filtroEmpresa(const QString& coluna, const TdmGerar& dm);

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
CorrelacaoReceita carregarCorrelacaoReceita(TdmGerar& dm);
// A deduction code "9" + 8 characters whose 8 characters are a current code of the
// correlation becomes "9" + the previous code; every other code stays as it is.
QString mapearCodigoReceita(const QString& codigo, const CorrelacaoReceita* correlacao);
