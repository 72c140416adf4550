#pragma once
// What the engine knows of the file kinds it runs: a position of the run (kind, group, run
// position, fiscal years), handed in by the front end from the kinds' own records
// (src/filekinds); and the hidden lists of the five groups, which the tick list of selectable
// kinds is rebuilt from.

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

enum class Grupo { Orcamento, Contabil, Execucao, Juridico, Obras };

// The fiscal years a kind is produced in: from `desde` to `ate`, both included; 0 leaves that
// end open ({} is every year, {2016} is 2016 on, {0, 2015} up to 2015, {2014, 2014} only 2014).
struct Exercicios {
    int desde = 0;
    int ate = 0;
    bool inclui(int exercicio) const { return (desde == 0 || exercicio >= desde) && (ate == 0 || exercicio <= ate); }
    // As `zomir tipos` shows it: "todos", "até 2015", "2016 em diante", "só 2014", "2014 a 2015".
    QString texto() const;
};

struct PosicaoExecucao {
    int ordem;         // position in the run; two kinds of different fiscal years may share one
    QString arquivo;   // "ACAOGOVERNO.REM"
    Grupo grupo;
    Exercicios exercicios;
    int lista = 0;         // position in its group's hidden list of the window (1 first)
    bool vetado = false;   // the court vetoed it: listed "(Vetado)", never ticked nor produced
    QString kind() const { return arquivo.left(arquivo.size() - 4); }
    // Its entry in the hidden list: "CONTAS", "PAGAMENTORETENCAOEMPENHO (Vetado)".
    QString entrada() const { return vetado ? kind() + QStringLiteral(" (Vetado)") : kind(); }
};
// The positions of a run in run order.
using TabelaExecucao = std::vector<PosicaoExecucao>;

struct DefinicaoGrupo {
    Grupo grupo;
    QString caption;   // the group checkbox's caption
    QString tipoREM;   // what the run sets TipoREM to
    // Entries of the hidden list that are no kind of this build (a kind the court vetoed before
    // it was ever built), at their positions; the kinds place themselves (PosicaoExecucao::lista).
    std::vector<std::pair<int, QString>> entradasSemKind;
};

// The groups in the order of the run table.
const std::vector<DefinicaoGrupo>& gruposExecucao();
// The groups in the order the tick list is rebuilt ("CONTÁBIL" first).
std::vector<const DefinicaoGrupo*> gruposEscolha();
const DefinicaoGrupo& definicaoGrupo(Grupo g);
// The group's name on the command line: ORCAMENTO, CONTABIL, EXECUCAO, JURIDICO, OBRAS.
QString nomeGrupo(Grupo g);
// The group a user names: its name or its caption ("ORÇAMENTO", "EXECUÇÃO ORÇAMENTÁRIA"),
// with or without accents, in any case.
std::optional<Grupo> grupoPorNome(const QString& nome);
// Whether the tick list of selectable kinds offers an entry of a group's hidden list
// ("CONTAS", "PAGAMENTORETENCAOEMPENHO (Vetado)") for a fiscal year: only a kind, not vetoed,
// that the run table calls in that year, so that what is offered is what `zomir tipos` lists.
bool entradaOferecida(const QString& entrada, int exercicio, const TabelaExecucao& tabela);
// The hidden list of a group, in order: its kinds by their list positions and its entries
// that are no kind.
QStringList entradasDoGrupo(Grupo g, const TabelaExecucao& tabela);
// The kind name of a tick-list entry: the entry without its suffix (" (Vetado)"...).
QString kindDaEntrada(const QString& entrada);
// Whether an entry can be ticked: none ending in "(VETADO)" or "(FOLHA PAGTO.)".
bool entradaSelecionavel(const QString& entrada);
// The entries of the tick list for the fiscal year `exercicio` and the ticked groups, in the
// list's order (the window rebuilds its list the same way from its hidden lists).
QStringList entradasEscolha(int exercicio, const QList<Grupo>& grupos, const TabelaExecucao& tabela);
// The twelve entries of the month list.
const QStringList& mesesReferencia();
