// The demonstration data of the budget and accounting kinds: loaded with two lots into a fresh
// database, every kind gives well-formed lines for January and for March, the town hall's runs
// are clean, and each data check of these kinds fires on some row.

#include "AmbienteKinds.h"

#include "filekinds/Contabil.h"
#include "filekinds/Orcamento.h"

namespace {

// Fixture for the budget and accounting kinds. It loads the demo scripts, a demo chart of accounts
// and a reference revenue table before each test.
class DemoKinds : public AmbienteKinds {
protected:
    // Clears the base fixture's entidadesDeTeste flag before the base SetUp runs.
    DemoKinds() { entidadesDeTeste = false; }

    void SetUp() override
    {
        // The base setup comes first; everything below loads into what it prepares.
        AmbienteKinds::SetUp();
        // Five scripts with 2018 and 2 lots. Unlike the execution tests, this fixture does not
        // load the execution scripts.
        carregarDemo({QStringLiteral("00_base.sql"), QStringLiteral("10_orcamento.sql"),
                      QStringLiteral("15_orcamento_mov.sql"), QStringLiteral("20_contabil.sql"),
                      QStringLiteral("25_contabil_mov.sql")},
                     2018, 2);
        // The demo chart of accounts for 2018 goes in after the scripts above.
        carregarPCASPDemo(2018);
        // Writes the reference revenue XML into the tabdef folder under the name
        // AM_RECEITAS_2015.xml.
        escreverReceitasReferencia(QDir(tabdef.path()).filePath(QStringLiteral("AM_RECEITAS_2015.xml")));
    }
};

// One kind and the run it needs.
struct Caso {
    const char* kind;
    // The year of the run differs per kind: 2019 for UNIDADE and 2015 for CONTAS, 2018 for the
    // rest.
    int ano;
    // The expected width of each line, which is passed to linhas.
    int largura;
    // When set, the kind must give lines in January and none in March.
    bool soJaneiro;
    // The group name passed to the run, as UTF-8 because it has accents.
    const char* tipoREM;
};

// Eleven kinds. Five of them are marked soJaneiro: ACAOGOVERNO, PROGRAMATRABALHO, DOTACAO,
// PREVISAORECEITA and the CONTAS? No: only the rows with true, which are the first five budget
// rows except MOVDOTMENSAL.
const Caso kCasos[] = {
    {"ACAOGOVERNO", 2018, 358, true, "ORÇAMENTO"},    {"PROGRAMATRABALHO", 2018, 369, true, "ORÇAMENTO"},
    {"DOTACAO", 2018, 96, true, "ORÇAMENTO"},         {"MOVDOTMENSAL", 2018, 158, false, "ORÇAMENTO"},
    {"PREVISAORECEITA", 2018, 41, true, "ORÇAMENTO"}, {"RECEITALANCADA", 2018, 48, false, "EXECUÇÃO ORÇAMENTÁRIA"},
    {"UNIDADE", 2019, 418, false, "OBRAS"},           {"CONTAS", 2015, 175, false, "CONTÁBEIS"},
    {"MOVCONINICIAL", 2018, 59, false, "CONTÁBEIS"},  {"MOVCONMENSAL", 2018, 59, false, "CONTÁBEIS"},
    {"MOVCONFINAL", 2018, 59, false, "CONTÁBEIS"},
};

}   // namespace

TEST_F(DemoKinds, TownHallGetsCleanLinesOfEveryKindInJanuaryAndMarch)
{
    for (const Caso& c : kCasos) {
        const QString kind = QString::fromLatin1(c.kind);
        // Every kind is run for January and then March, for entity 1.
        for (int mes : {1, 3}) {
            SCOPED_TRACE(std::string(c.kind) + " mes " + std::to_string(mes));
            rodarKind(kind, c.ano, mes, 1, QString::fromUtf8(c.tipoREM));
            const int n = linhas(kind, c.largura);
            // For example, DOTACAO has soJaneiro set, so its March run must give 0 lines, while
            // MOVDOTMENSAL must give lines in both months.
            if (mes == 3 && c.soJaneiro)
                EXPECT_EQ(n, 0);
            else
                EXPECT_GT(n, 0);
            // The log must stay empty after each month, including a March run that wrote nothing.
            EXPECT_TRUE(dm->log().vazio()) << mensagens().join(QStringLiteral(" | ")).toStdString();
        }
    }
}

TEST_F(DemoKinds, EveryDataCheckFiresOnSomeRow)
{
    // DOTACAO for entity 3 in January logs exactly this one message, no more.
    rodarKind(QStringLiteral("DOTACAO"), 2018, 1, 3);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("NÚMERO DA FONTE DE RECURSO NÃO PODE SER VAZIO")});

    // For MOVDOTMENSAL only containment is checked, so other messages may sit beside these two.
    rodarKind(QStringLiteral("MOVDOTMENSAL"), 2018, 3, 3);
    EXPECT_TRUE(mensagens().contains(QStringLiteral("NÚMERO DA FONTE DE RECURSO NÃO PODE SER VAZIO")));
    EXPECT_TRUE(mensagens().contains(QStringLiteral("NÚMERO DO DECRETO NÃO PODE SER VAZIO")));

    // Runs the kind's function RECEITALANCADA directly through rodar, in June.
    rodar(QStringLiteral("RECEITALANCADA"), RECEITALANCADA, 2018, 6, 1, QStringLiteral("EXECUÇÃO ORÇAMENTÁRIA"));
    // Exactly one message, which names the revenue in its text.
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("CÓDIGO DE RECEITA TCE NÃO PODE SER VAZIO. (RECEITA TAVO N° 1321.00.11)")});
    // After this check fires, the file is empty.
    EXPECT_EQ(arquivo(QStringLiteral("RECEITALANCADA")), QByteArray());

    rodarKind(QStringLiteral("MOVCONMENSAL"), 2018, 3, 3, QStringLiteral("CONTÁBEIS"));
    // This check does not stop the output: the same run still writes lines of width 59.
    EXPECT_TRUE(mensagens().contains(QStringLiteral("CÓD. UNIDADE ORÇAMENTÁRIA VAZIO.")));
    EXPECT_GT(linhas(QStringLiteral("MOVCONMENSAL"), 59), 0);
}

TEST_F(DemoKinds, From2019TheFundebDeductionOfTheFpmGoesOutWithTheOldCode)
{
    // rodar is called here without a group argument.
    rodar(QStringLiteral("PREVISAORECEITA"), PREVISAORECEITA, 2019, 1);
    // Matched as a substring of the file, so the fragment may sit anywhere in it.
    EXPECT_TRUE(arquivo(QStringLiteral("PREVISAORECEITA")).contains("020101917210102      0000001300000.002019"));
}
