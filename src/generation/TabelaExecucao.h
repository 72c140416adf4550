#pragma once
// The run table: the file kinds in the order a run calls them, with their group and the
// fiscal-year condition; and the hidden lists of the five groups, which the tick list of
// selectable kinds is rebuilt from.

#include "generation/Tela.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

enum class Grupo { Orcamento, Contabil, Execucao, Juridico, Obras };

enum class Condicao {
    Sempre,
    Ate2015,      // CONTAS: fiscal year 2015 or earlier
    Desde2016,    // MOVCONDETALHE: fiscal year 2016 or later
    Desde2019,    // selectable only from fiscal year 2019
    Apenas2014,   // called only for fiscal year 2014
};

struct PosicaoExecucao {
    int ordem;
    QString arquivo;   // "ACAOGOVERNO.REM"
    Grupo grupo;
    Condicao condicao;
    QString kind() const { return arquivo.left(arquivo.size() - 4); }
};

struct DefinicaoGrupo {
    Grupo grupo;
    QString caption;   // the group checkbox's caption
    QString tipoREM;   // what the run sets TipoREM to
    Controle checkbox;
    Controle listaOculta;
    QStringList entradas;   // the hidden list's entries, in order
};

const std::vector<PosicaoExecucao>& tabelaExecucao();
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
bool entradaOferecida(const QString& entrada, int exercicio);
// A kind the court vetoed ("PAGAMENTORETENCAOEMPENHO"): never generated, in no fiscal year.
bool kindVetado(const QString& kind);
bool condicaoAtende(Condicao c, int exercicio);
// The kind name of a tick-list entry: the entry without its suffix (" (Vetado)"...).
QString kindDaEntrada(const QString& entrada);
// Whether an entry can be ticked: none ending in "(VETADO)" or "(FOLHA PAGTO.)".
bool entradaSelecionavel(const QString& entrada);
// The entries of the tick list for the fiscal year `exercicio` and the ticked groups, in the
// list's order (the window rebuilds its list the same way from its hidden lists).
QStringList entradasEscolha(int exercicio, const QList<Grupo>& grupos);
// The twelve entries of the month list.
const QStringList& mesesReferencia();
