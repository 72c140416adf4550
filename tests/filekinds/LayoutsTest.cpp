// Every layout against the court's table: each field starts where the table says, and the
// widths add up to the table's line length.

#include "filekinds/Contabil.h"
#include "filekinds/Orcamento.h"

#include <gtest/gtest.h>
#include <map>

namespace {

struct TabelaCorte {
    std::vector<int> inicios;   // the "Start" column, field by field
    int largura;                // the line length
};

// Transcribed from the court's layout tables.
const std::map<QString, TabelaCorte>& tabelas()
{
    static const std::map<QString, TabelaCorte> t = {
        {QStringLiteral("ACAOGOVERNO"), {{1, 7, 14, 114, 354, 355}, 358}},
        {QStringLiteral("PROGRAMATRABALHO"), {{1, 7, 11, 111, 366}, 369}},
        {QStringLiteral("DOTACAO"), {{1, 2, 3, 5, 7, 13, 23, 30, 33, 36, 52, 54, 55, 59, 93}, 96}},
        {QStringLiteral("MOVDOTMENSAL"),
         {{1, 2, 3, 5, 7, 13, 23, 30, 46, 47, 63, 69, 76, 84, 86, 89, 90, 91, 95, 101, 103, 108, 142, 143}, 158}},
        {QStringLiteral("PREVISAORECEITA"), {{1, 7, 22, 38}, 41}},
        {QStringLiteral("RECEITALANCADA"), {{1, 7, 12, 27, 43}, 48}},
        {QStringLiteral("UNIDADE"), {{1, 7, 17, 18, 138, 258, 288, 318, 333, 348, 359}, 418}},
        {QStringLiteral("CONTAS"), {{1, 5, 9, 43, 93, 95, 96, 97, 131, 139, 148, 152, 158, 168, 169, 172}, 175}},
        {QStringLiteral("MOVCONINICIAL"), {{1, 7, 11, 20, 21, 37, 53, 59}, 59}},
        {QStringLiteral("MOVCONMENSAL"), {{1, 7, 11, 20, 21, 37, 53, 59}, 59}},
        {QStringLiteral("MOVCONFINAL"), {{1, 7, 11, 20, 21, 37, 53, 59}, 59}},
    };
    return t;
}

std::vector<LayoutArquivo> todosOsLayouts()
{
    auto v = layoutsOrcamento();
    for (auto& l : layoutsContabil())
        v.push_back(std::move(l));
    return v;
}

} // namespace

TEST(Layouts, FieldsStartWhereTheCourtTableSaysAndAddUpToTheLine)
{
    const auto layouts = todosOsLayouts();
    ASSERT_EQ(layouts.size(), tabelas().size());
    for (const LayoutArquivo& l : layouts) {
        SCOPED_TRACE(l.tipo.toStdString());
        const auto it = tabelas().find(l.tipo);
        ASSERT_NE(it, tabelas().end());
        const TabelaCorte& t = it->second;
        EXPECT_EQ(l.largura, t.largura);
        EXPECT_EQ(larguraLayout(l.layout), t.largura);
        ASSERT_EQ(l.layout.size(), t.inicios.size());
        int inicio = 1;
        for (size_t i = 0; i < l.layout.size(); ++i) {
            EXPECT_EQ(inicio, t.inicios[i]) << "campo " << i + 1;
            inicio += l.layout[i].tamanho;
        }
    }
}
