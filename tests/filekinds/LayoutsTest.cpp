// Every layout against the court's table: each field starts where the table says, and the
// widths add up to the table's line length.

#include "TabelasTribunal.h"
#include "filekinds/Geradores.h"
#include "generation/TabelaExecucao.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

TEST(Layouts, FieldsStartWhereTheCourtTableSaysAndAddUpToTheLine)
{
    const auto kinds = todosKinds();
    ASSERT_EQ(kinds.size(), tabelasTribunal().size());
    for (const Kind* k : kinds) {
        SCOPED_TRACE(k->nome.toStdString());
        const auto it = tabelasTribunal().find(k->nome);
        ASSERT_NE(it, tabelasTribunal().end());
        const TabelaTribunal& t = it->second;
        const Layout layout = k->layout();
        EXPECT_EQ(k->largura(), t.largura);
        EXPECT_EQ(larguraLayout(layout), t.largura);
        ASSERT_EQ(layout.size(), t.inicios.size());
        int inicio = 1;
        for (size_t i = 0; i < layout.size(); ++i) {
            EXPECT_EQ(inicio, t.inicios[i]) << "campo " << i + 1;
            EXPECT_FALSE(layout[i].nome.isEmpty()) << "campo " << i + 1;
            EXPECT_TRUE(layout[i].valor) << "campo " << i + 1;
            inicio += layout[i].tamanho;
        }
    }
}

// Every field carries its name in the court's table, and no two fields of a layout share one:
// where the table gives one name to several fields ("brancos", a column written twice), each
// carries its field number, as the table numbers it: "DTLAN (19)".
TEST(Layouts, EveryFieldHasItsOwnNameFromTheCourtTable)
{
    static const QRegularExpression numerado(QStringLiteral(" \\((\\d+)\\)$"));
    for (const Kind* k : todosKinds()) {
        SCOPED_TRACE(k->nome.toStdString());
        const Layout layout = k->layout();
        std::map<QString, size_t> nomes;
        for (size_t i = 0; i < layout.size(); ++i) {
            const QString& nome = layout[i].nome;
            EXPECT_FALSE(nome.trimmed().isEmpty()) << "campo " << i + 1;
            EXPECT_EQ(nome, nome.trimmed()) << "campo " << i + 1;
            const auto [outro, novo] = nomes.emplace(nome, i + 1);
            EXPECT_TRUE(novo) << "campos " << outro->second << " e " << i + 1 << ": " << nome.toStdString();
            const QRegularExpressionMatch m = numerado.match(nome);
            if (m.hasMatch()) {
                EXPECT_EQ(m.captured(1).toULongLong(), i + 1) << nome.toStdString();
            }
        }
    }
}

// Every position of the run table is either defined by a group's table or on the explicit
// list of kinds not built yet; never both, never neither; a kind is defined once.
TEST(Layouts, EveryRunPositionHasADefinitionOrIsListedAsNotBuilt)
{
    QStringList definidos;
    for (const Kind* k : todosKinds()) {
        EXPECT_FALSE(definidos.contains(k->nome)) << k->nome.toStdString();
        definidos << k->nome;
        EXPECT_TRUE(geradores().contains(k->nome));
    }
    QStringList posicoes;
    for (const PosicaoExecucao& p : tabelaExecucao()) {
        const QString nome = p.kind();
        posicoes << nome;
        EXPECT_NE(definidos.contains(nome), kindsNaoConstruidos().contains(nome)) << nome.toStdString();
    }
    for (const QString& nome : definidos + kindsNaoConstruidos())
        EXPECT_TRUE(posicoes.contains(nome)) << "not in the run table: " << nome.toStdString();
    // every file kind of the court's layout is built
    EXPECT_TRUE(kindsNaoConstruidos().isEmpty()) << kindsNaoConstruidos().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(definidos.size(), int(tabelasTribunal().size()));
}

// The records as the run table, the window's lists and `zomir tipos` read them. Each fault pinned
// here passed every other quick test: two records at one (group, list position) put two kinds at
// one place of the window's hidden list; two records of one run position whose fiscal years
// overlap would both run that year; a `.consulta` or `.regras` on a record with its own
// generator is never read, so an edit of it changes nothing in the file; and the years or the
// veto of a record that differ from the court's list offer a kind the court does not receive.
TEST(Layouts, RecordsHaveOneListPositionDisjointYearsAndNoIgnoredParts)
{
    const auto kinds = todosKinds();
    std::map<std::pair<Grupo, int>, QString> listas;
    std::map<int, std::vector<const Kind*>> porOrdem;
    for (const Kind* k : kinds) {
        SCOPED_TRACE(k->nome.toStdString());
        const auto [lugar, novo] = listas.emplace(std::pair{k->grupo, k->lista}, k->nome);
        EXPECT_TRUE(novo) << "the list position of " << lugar->second.toStdString();
        EXPECT_GE(k->lista, 1);
        porOrdem[k->ordem].push_back(k);
        if (k->gerar) {
            EXPECT_FALSE(k->consulta) << "a query its own generator never reads";
            EXPECT_FALSE(k->regras) << "checks its own generator never reads";
        }
        const auto t = tabelasTribunal().find(k->nome);
        ASSERT_NE(t, tabelasTribunal().end());
        EXPECT_EQ(k->exercicios.desde, t->second.exercicios.desde);
        EXPECT_EQ(k->exercicios.ate, t->second.exercicios.ate);
        EXPECT_EQ(k->vetado, t->second.vetado);
    }
    for (const auto& [ordem, ks] : porOrdem)
        for (size_t i = 0; i < ks.size(); ++i)
            for (size_t j = i + 1; j < ks.size(); ++j) {
                const Exercicios& a = ks[i]->exercicios;
                const Exercicios& b = ks[j]->exercicios;
                // two closed-or-open ranges overlap unless one ends before the other begins
                const bool antes = a.ate != 0 && b.desde != 0 && a.ate < b.desde;
                const bool depois = b.ate != 0 && a.desde != 0 && b.ate < a.desde;
                EXPECT_TRUE(antes || depois) << "run position " << ordem << ": " << ks[i]->nome.toStdString() << " and "
                                             << ks[j]->nome.toStdString();
            }
}
