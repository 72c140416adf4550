#pragma once
// A file kind as one record, and the walk every kind's generator follows: name the file,
// create it, run the kind's query, and for each row check the data, format the line from the
// kind's layout and write it; then close the file. The records live with the kinds, in their
// groups' tables (src/filekinds); the walk is done here, once.

#include "generation/GeracaoKind.h"
#include "generation/Layout.h"
#include "generation/TabelaExecucao.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

// --- the definition of a kind ---

struct Kind;
using GeradorKind = std::function<void(GeracaoKind&, const Kind&)>;

// How a kind reads the rows of its main query. Sequencial: the rows come from the database as
// the walk moves forward and only the current one is held (ClientDataSet::setSequencial), for
// the kinds of many rows whose walk goes once from the first row to the last and never needs
// the count, a step back, an order or a second walk of ger.consulta(); the file's bar then runs
// without a total. Inteira: the whole result is held, and the bar knows the count.
enum class Leitura { Inteira, Sequencial };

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
    std::function<void(GeracaoKind&, const Linha&, QString& linha)> aposFormatar;
    // The record number of the row for the log and for conversion errors; by default its
    // position in the walked dataset.
    std::function<int(const Linha&)> registro;
};

// --- the record of a kind ---

// A kind's layout: the same for every fiscal year (a function without arguments), or one that
// depends on the fiscal year being reported.
class LayoutKind {
public:
    LayoutKind() = default;
    LayoutKind(const Layout& (*fixo)()) : m_doExercicio([fixo](int) { return fixo(); }) {}
    LayoutKind(Layout (*fixo)()) : m_doExercicio([fixo](int) { return fixo(); }) {}
    LayoutKind(std::function<Layout(int exercicio)> doExercicio) : m_doExercicio(std::move(doExercicio)) {}
    // The layout of the fiscal year (0: the layout of a kind the same in every year).
    Layout operator()(int exercicio = 0) const { return m_doExercicio ? m_doExercicio(exercicio) : Layout(); }

private:
    std::function<Layout(int)> m_doExercicio;
};

// One file kind, as the court's table and the run know it. Its group's table holds the record;
// the front ends hand the run table (generation/TabelaExecucao.h) and the generators built from
// the records to the engine. A kind without a generator of its own is made by the default one,
// `gerarPadrao`: its query, its layout of the fiscal year and its checks, walked row by row.
struct Kind {
    QString nome;                 // kind name in upper case: "DOTACAO" (file DOTACAO.REM)
    Grupo grupo;                  // the group whose box ticks it
    int ordem;                    // its position in the run
    int lista;                    // its position in its group's tick list (1 first)
    Exercicios exercicios = {};   // the fiscal years it is produced in ({}: every year)
    bool vetado = false;          // vetoed by the court: listed "(Vetado)", never ticked nor produced
    LayoutKind layout;            // the layout the court's table describes
    GeradorKind gerar = {};       // its own generator; empty: gerarPadrao
    Leitura leitura = Leitura::Inteira;
    // For the default generator: the main query (text built from the run's values only) and the
    // checks of its rows (RegrasLinha's `antes`, `depois`, ...).
    std::function<QString(const VisaoExecucao&)> consulta = {};
    std::function<void(RegrasLinha&)> regras = {};
    // The fields, by their names in the layout, that tell one record of the file from another
    // (the commitment's unit, number and year), by which two versions of the file are compared;
    // empty: the kind has no natural key and its records are compared line by line.
    QStringList chave = {};

    QString arquivo() const { return nome + QStringLiteral(".REM"); }
    // The line length of the kind's layout for the fiscal year (0: a kind without a layout,
    // whose file stays empty).
    int largura(int exercicio = 0) const { return larguraLayout(layout(exercicio)); }
    // Produces the kind's file: its own generator, or gerarPadrao.
    void executar(GeracaoKind& ger) const;
};
using Kinds = std::vector<Kind>;

// Sets ArqREM to the kind's file name and creates the file. False when the kind is not
// produced in this run (not ticked, or the run was stopped).
bool iniciarArquivo(GeracaoKind& ger, const Kind& kind);

// Walks ger.consulta() (or `ds`) from its current row to its end: checks, line, GravaLinha, next row.
void gravarLinhas(GeracaoKind& ger, const RegrasLinha& regras);
void gravarLinhas(GeracaoKind& ger, const RegrasLinha& regras, ClientDataSet& ds);

// Logs every failed check of the current row, in order, with the given record number.
void verificar(GeracaoKind& ger, const Verificacoes& verificacoes, const Linha& linha, int registro);
void verificar(GeracaoKind& ger, const Verificacoes& verificacoes);   // over ger.consulta()

// Runs the kind's main query into ger.consulta() (ger.SQL), read as the kind's `leitura` says.
void consultar(GeracaoKind& ger, const Kind& kind, const QString& consulta, bool filtro = true,
               const QVariantList& parametros = {});

// The whole pattern for a kind without preliminary steps: iniciarArquivo, consultar (with the
// entity filter unless `filtro` is false), gravarLinhas, Fechar_Arquivo.
void gerarArquivo(GeracaoKind& ger, const Kind& kind, const QString& consulta, const RegrasLinha& regras,
                  bool filtro = true, const QVariantList& parametros = {});
// The default generator of a kind: gerarArquivo over kind.consulta(ger.visao()) with the kind's layout of
// the run's fiscal year and kind.regras.
void gerarPadrao(GeracaoKind& ger, const Kind& kind);
