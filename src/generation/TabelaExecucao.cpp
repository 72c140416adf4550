/*
 * Holds the five group definitions, maps groups to their command-line names and back, and rebuilds
 * the tick list of selectable kinds from the run table. entradasEscolha walks the groups in
 * tick-list order (gruposEscolha), builds each group's hidden list by merging its entries with no
 * kind and the table's positions by list position (entradasDoGrupo), and keeps only those
 * entradaOferecida allows for the fiscal year. The group and month tables are function-local
 * statics, built on first call and shared by every caller.
 */
#include "generation/TabelaExecucao.h"

#include "comum/Funcoes.h"

#include <algorithm>

QString Exercicios::texto() const
{
    if (desde == 0 && ate == 0)
        return QStringLiteral("todos");
    if (desde == 0)
        return QStringLiteral("até %1").arg(ate);
    if (ate == 0)
        return QStringLiteral("%1 em diante").arg(desde);
    if (desde == ate)
        return QStringLiteral("só %1").arg(desde);
    return QStringLiteral("%1 a %2").arg(desde).arg(ate);
}

const std::vector<DefinicaoGrupo>& gruposExecucao()
{
    // The Juridico group is the only one with an entry that is no kind, held at list position 17.
    static const std::vector<DefinicaoGrupo> g = {
        {Grupo::Orcamento, QStringLiteral("ORÇAMENTO"), QStringLiteral("ORÇAMENTO"), {}},
        {Grupo::Contabil, QStringLiteral("CONTÁBIL"), QStringLiteral("CONTÁBEIS"), {}},
        {Grupo::Execucao, QStringLiteral("EXECUÇÃO ORÇAMENTÁRIA"), QStringLiteral("EXECUÇÃO ORÇAMENTÁRIA"), {}},
        {Grupo::Juridico,
         QStringLiteral("ATOS JURÍDICOS"),
         QStringLiteral("ATOS JURÍDICOS"),
         {{17, QStringLiteral("CONVENIOEMPENHO (Vetado)")}}},
        {Grupo::Obras, QStringLiteral("OBRAS"), QStringLiteral("OBRAS"), {}},
    };
    return g;
}

const DefinicaoGrupo& definicaoGrupo(Grupo grupo)
{
    for (const DefinicaoGrupo& d : gruposExecucao())
        if (d.grupo == grupo)
            return d;
    // When no definition matches, the first one is returned.
    return gruposExecucao().front();
}

QString nomeGrupo(Grupo g)
{
    switch (g) {
    case Grupo::Orcamento: return QStringLiteral("ORCAMENTO");
    case Grupo::Contabil: return QStringLiteral("CONTABIL");
    case Grupo::Execucao: return QStringLiteral("EXECUCAO");
    case Grupo::Juridico: return QStringLiteral("JURIDICO");
    case Grupo::Obras: return QStringLiteral("OBRAS");
    }
    // Reached only for a value outside the five enumerators.
    return {};
}

namespace {

// Upper case without accents: "Orçamento" -> "ORCAMENTO".
QString semAcentos(const QString& s)
{
    // NFD splits "Ç" into "C" plus a combining cedilla, which is dropped as a non-spacing mark;
    // simplified() trims and collapses spaces, so "  execução   orçamentária" becomes "EXECUCAO
    // ORCAMENTARIA".
    QString r;
    for (const QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.simplified().toUpper();
}

}   // namespace

std::optional<Grupo> grupoPorNome(const QString& nome)
{
    // Both sides go through semAcentos, so "Contábil" and "CONTABIL" match. tipoREM is not
    // compared: "CONTÁBEIS" gives nullopt.
    const QString n = semAcentos(nome);
    for (const DefinicaoGrupo& d : gruposExecucao())
        if (n == nomeGrupo(d.grupo) || n == semAcentos(d.caption))
            return d.grupo;
    return std::nullopt;
}

QStringList entradasDoGrupo(Grupo g, const TabelaExecucao& tabela)
{
    // The entries with no kind go in first; stable_sort then keeps one ahead of a kind that shares
    // its list position.
    std::vector<std::pair<int, QString>> l = definicaoGrupo(g).entradasSemKind;
    for (const PosicaoExecucao& p : tabela)
        if (p.grupo == g)
            l.emplace_back(p.lista, p.entrada());
    std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList r;
    for (const auto& [posicao, entrada] : l)
        r << entrada;
    return r;
}

bool entradaOferecida(const QString& entrada, int exercicio, const TabelaExecucao& tabela)
{
    // a vetoed entry can never be ticked: it is not offered
    if (entrada.endsWith(QLatin1String("(Vetado)")))
        return false;
    // The kind is the entry's first word in upper case. Only the first position of that kind in
    // the table decides the fiscal year; a kind absent from the table is not offered.
    const QString kind = entrada.section(QLatin1Char(' '), 0, 0).toUpper();
    for (const PosicaoExecucao& p : tabela)
        if (p.kind() == kind)
            return p.exercicios.inclui(exercicio);
    return false;
}

std::vector<const DefinicaoGrupo*> gruposEscolha()
{
    // Differs from gruposExecucao's order: CONTÁBIL comes before ORÇAMENTO.
    return {&definicaoGrupo(Grupo::Contabil), &definicaoGrupo(Grupo::Orcamento), &definicaoGrupo(Grupo::Execucao),
            &definicaoGrupo(Grupo::Juridico), &definicaoGrupo(Grupo::Obras)};
}

const QStringList& mesesReferencia()
{
    // Index i holds the entry of month i + 1, each starting with the month's two digits.
    static const QStringList m = {
        QStringLiteral("01 - Janeiro "), QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março "),
        QStringLiteral("04 - Abril"),    QStringLiteral("05 - Maio "),     QStringLiteral("06 - Junho"),
        QStringLiteral("07 - Julho "),   QStringLiteral("08 -  Agosto"),   QStringLiteral("09 - Setembro "),
        QStringLiteral("10 - Outubro "), QStringLiteral("11 - Novembro "), QStringLiteral("12 - Dezembro"),
    };
    return m;
}

namespace {
const QStringList& sufixosEntrada()
{
    static const QStringList s = {QStringLiteral(" (Novo 2014)"), QStringLiteral(" (Folha Pagto.)"),
                                  QStringLiteral(" (Vetado)")};
    return s;
}
}   // namespace

QString kindDaEntrada(const QString& entrada)
{
    // The first suffix that matches, in any case, is cut: "CONTAS (VETADO)" gives "CONTAS"; an
    // entry with no known suffix is returned unchanged.
    for (const QString& sufixo : sufixosEntrada())
        if (entrada.endsWith(sufixo, Qt::CaseInsensitive))
            return entrada.left(entrada.size() - sufixo.size());
    return entrada;
}

bool entradaSelecionavel(const QString& entrada)
{
    // Compares the last 8 and 14 characters of the upper-cased text, the lengths of "(VETADO)" and
    // "(FOLHA PAGTO.)".
    const QString item = UpperAscii(entrada);
    return item.right(8) != QLatin1String("(VETADO)") && item.right(14) != QLatin1String("(FOLHA PAGTO.)");
}

QStringList entradasEscolha(int exercicio, const QList<Grupo>& grupos, const TabelaExecucao& tabela)
{
    QStringList r;
    // The order comes from gruposEscolha, not from `grupos`, which only says which groups to skip.
    for (const DefinicaoGrupo* g : gruposEscolha()) {
        if (!grupos.contains(g->grupo))
            continue;
        for (const QString& item : entradasDoGrupo(g->grupo, tabela))
            if (entradaOferecida(item, exercicio, tabela))
                r << item;
    }
    return r;
}
