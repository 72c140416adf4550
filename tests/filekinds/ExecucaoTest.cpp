// Budget execution files on a real database: commitments, liquidations, invoices, payments and
// withholdings of one March, each kind's file byte for byte and its log entries.

#include "AmbienteKinds.h"
#include "DadosTeste.h"

#include "filekinds/Execucao.h"
#include "filekinds/Geradores.h"

namespace {

// One March of execution of the town hall (1), with rows that must stay out: an
// extra-budgetary allocation (5 with account 3211, 6 without), a reinforcement, a type 'RD'
// entry, a zero amount, entries of February, of April and of the council (2). {ANO} is the
// fiscal year of the run.
const char* const kExecucao = dadosTeste("filekinds/execucao_execucao.sql");

// Allocations of the functional classifications of EMPENHOUNIDADE: unit 020301 has both
// 12.361 and 12.362, 020302 only 12.361, 020307 only 12.362.
const char* const kClassificacoes = dadosTeste("filekinds/execucao_classificacoes.sql");

// A money field of kind V (16 characters, two decimals).
QString v(const char* valor)
{
    // Pads on the left with '0' up to 16 characters, so v("1500.00") gives "0000000001500.00". A
    // longer text is left as it is. A negative amount cannot go through here, because the zeros
    // would land before the minus sign.
    return QString::fromLatin1(valor).rightJustified(16, QLatin1Char('0'));
}

// The group name used for every run of this fixture, including the run made by hand in
// PagamentoRetencaoEmpenhoIsNeverProduced.
const QString kExecucaoREM = QStringLiteral("EXECUÇÃO ORÇAMENTÁRIA");

// Fixture for one March of execution. Each test calls carregar before gerar, so that the data's
// year and the run's year agree.
class Execucao : public AmbienteKinds {
protected:
    // Starts at 2018. carregar overwrites it, and gerar reads it.
    int ano = 2018;

    // Executes kExecucao, and optionally an extra script after it, on the fixture's database.
    void carregar(int exercicio, const char* extra = nullptr)
    {
        // Stored first so that a later gerar runs in the same year the rows were written for.
        ano = exercicio;
        QString texto = QString::fromUtf8(kExecucao);
        // With nullptr, only the execution script is run.
        if (extra)
            texto += QString::fromUtf8(extra);
        // The replacement runs after concatenation, so placeholders in the extra script get the
        // year too. For example, carregar(2019) turns {ANO} into 2019.
        texto.replace(QStringLiteral("{ANO}"), QString::number(exercicio));
        // {ANT} becomes the year before, so the same call turns it into 2018.
        texto.replace(QStringLiteral("{ANT}"), QString::number(exercicio - 1));
        // The whole text is executed in one call.
        banco.executar(texto);
    }

    // empresa defaults to 1; TheCouncilGetsOnlyItsOwnRows passes 2.
    void gerar(const char* kind, int empresa = 1)
    {
        // The month is fixed at 3 for every run made through gerar.
        rodarKind(QString::fromLatin1(kind), ano, 3, empresa, kExecucaoREM);
    }

    QString a() const { return QString::number(ano); }
};

}   // namespace

// ---------------------------------------------------------------- commitments

TEST_F(Execucao, EmpenhoWritesTheMonthsBudgetCommitmentsWithTheirDerivedColumns)
{
    // Loads the 2018 data, so {ANO} becomes 2018 and {ANT} becomes 2017.
    carregar(2018);
    gerar("EMPENHO");

    // The text keeps its runs of several spaces. With 57 characters plus 197 'X', it makes 254
    // characters, which esp pads to 640 below.
    const QString historico =
        QStringLiteral("Aquisicao de material   servicos  para a Escola Municipal") + QString(197, QLatin1Char('X'));
    // Shared by l10, l12 and l13. l11 has 150 blanks in its place.
    const QString desdobro = esp(QStringLiteral("Servicos de Terceiros - PJ"), 150);
    // The same 14 characters sit in this position in all four lines.
    const QString meio = esp(10) + "0000";
    // 18 + 16 + 8 = 42 blanks.
    const QString brancos1 = esp(18) + esp(16) + esp(8);
    // 34 + 16 + 33 = 83 blanks.
    const QString brancos2 = esp(34) + esp(16) + esp(33);
    // Commitment 2018NE0010. Its number goes in a 10-character field.
    const QString l10 = "122"
                        "2018"
                        "020101" +
                        esp(QStringLiteral("2018NE0010"), 10) +
                        "3"
                        "3"
                        "90"
                        "39"
                        "1001000000"
                        "0002001" +
                        meio + v("1500.00") + esp(historico, 640) +
                        "1"
                        "20180305" +
                        brancos1 + "2" + esp(QStringLiteral("Construtora Aguia Ltda"), 50) + "12345678000190" +
                        brancos2 +
                        "2"
                        "S" +
                        esp(16) +
                        "0004"
                        "01"
                        "04" +
                        desdobro +
                        "N"
                        "3"
                        "2"
                        "1";
    // Commitment 11 is the only one of the four with ten zeros where the others have 1001000000,
    // and it is also the commitment named in the log below.
    const QString l11 = "361"
                        "2018"
                        "020201" +
                        esp(QStringLiteral("11"), 10) +
                        "3"
                        "3"
                        "90"
                        "30"
                        "0000000000"
                        "0002002" +
                        meio + v("250.50") + esp(QStringLiteral("Material de consumo"), 640) +
                        "2"
                        "20180306" +
                        brancos1 + "1" + esp(QStringLiteral("Jose da Silva"), 50) + "00012345678901" + brancos2 +
                        "1"
                        "S" +
                        esp(16) +
                        "0012"
                        "02"
                        "12" +
                        esp(150) +
                        "S"
                        "1"
                        "3"
                        "3";
    // The supplier of 12 has no document, so the expected field is fourteen zeros.
    const QString l12 = "122"
                        "2018"
                        "020101" +
                        esp(QStringLiteral("12"), 10) +
                        "3"
                        "3"
                        "90"
                        "39"
                        "1001000000"
                        "0002001" +
                        meio + v("3000.00") + esp(640) +
                        "3"
                        "20180307" +
                        brancos1 + "3" + esp(QStringLiteral("Associacao Comunitaria"), 50) + zeros(14) + brancos2 +
                        "2"
                        "S" +
                        esp(16) +
                        "0004"
                        "01"
                        "04" +
                        desdobro +
                        "N"
                        "2"
                        "1"
                        "2";
    // a positive annulment entry takes the type of the commitment it refers to (12, global)
    const QString l13 = "122"
                        "2018"
                        "020101" +
                        esp(QStringLiteral("13"), 10) +
                        "3"
                        "3"
                        "90"
                        "39"
                        "1001000000"
                        "0002001" +
                        meio + v("200.00") + esp(640) +
                        "3"
                        "20180308" +
                        brancos1 + "2" + esp(QStringLiteral("Construtora Aguia Ltda"), 50) + "12345678000190" +
                        brancos2 +
                        "2"
                        "S" +
                        esp(16) +
                        "0004"
                        "01"
                        "04" +
                        desdobro +
                        "N"
                        "3"
                        "1"
                        "2";
    // Checks the hand-built line's width before comparing the whole file, so a miscounted piece
    // shows up here rather than as a file mismatch. 1095 is also the EMPENHO width used by the
    // demo tests.
    ASSERT_EQ(l10.size(), 1095);
    // The three lines of unit 020101 (10, 12 and 13) come before 11 of unit 020201, so the file is
    // not in commitment-number order alone.
    EXPECT_EQ(arquivo(QStringLiteral("EMPENHO")), linhasArquivo({l10, l12, l13, l11}));
    // A single entry, in EMPENHO.REM, for commitment 11.
    esperarLog(QStringLiteral("EMPENHO.REM"), {{QStringLiteral("NÚMERO DA FONTE DE RECURSO NÃO PODE SER VAZIO"),
                                                QStringLiteral("MÓDULO CONTAS - EMPENHO - (EMPENHO N° 11)"), 4}});
}

TEST_F(Execucao, EstornoEmpenhoWritesAnnulmentsOfOtherMonthsWithTheirLiquidatedFlag)
{
    carregar(2018);
    // Only annulments of other months are expected. The last character of each line is the
    // liquidated flag: S on the first, N on the second.
    gerar("ESTORNOEMPENHO");
    // In the first line, the expected reason runs "parcial" and "por" together with no space
    // between them.
    EXPECT_EQ(arquivo(QStringLiteral("ESTORNOEMPENHO")),
              linhasArquivo({
                  "00000"
                  "2018"
                  "020101" +
                      esp(QStringLiteral("2018NE0018"), 10) +
                      "000020"
                      "20180315" +
                      v("100.00") + esp(QStringLiteral("Anulação parcialpor erro"), 120) + "S",
                  "00000"
                  "2018"
                  "020101" +
                      esp(QStringLiteral("21"), 10) +
                      "000021"
                      "20180316" +
                      v("50.00") + esp(120) + "N",
              }));
    // Neither annulment logs anything.
    EXPECT_TRUE(dm->log().vazio());
}

TEST_F(Execucao, ReforcoEmpenhoAddsUpReinforcementsOfTheSameDayAndTakesTheReinforcedYear)
{
    carregar(2018);
    // In the second line, commitment 250 carries 2017, the year of the commitment it reinforces,
    // and not 2018.
    gerar("REFORCOEMPENHO");
    EXPECT_EQ(arquivo(QStringLiteral("REFORCOEMPENHO")),
              linhasArquivo({
                  "020101" + esp(QStringLiteral("2018NE0010"), 10) + "2018" + esp(QStringLiteral("15"), 10) +
                      "20180320"
                      "1001000000" +
                      v("500.25"),
                  "020101" + esp(QStringLiteral("250"), 10) + "2017" + esp(QStringLiteral("24"), 10) +
                      "20180325"
                      "1001000000" +
                      v("40.00"),
              }));
}

TEST_F(Execucao, EmpenhoUnidadeKeepsEducationOnlyWhereAUnitHasOneOfItsTwoSubfunctions)
{
    // 2019, with the classification allocations appended to the execution script.
    carregar(2019, kClassificacoes);
    gerar("EMPENHOUNIDADE");
    // Builds one expected line: the unit, the commitment padded to 10, the year 2019, the unit
    // again padded to 10, and then the amount.
    const auto linha = [](const char* unidade, const char* empenho, const char* valor) {
        return QString::fromLatin1(unidade) + esp(QString::fromLatin1(empenho), 10) + "2019" +
               esp(QString::fromLatin1(unidade), 10) + v(valor);
    };
    // Unit 020301, which has both subfunctions, gives no line. 020302 and 020307, which have only
    // one each, do.
    EXPECT_EQ(arquivo(QStringLiteral("EMPENHOUNIDADE")), linhasArquivo({
                                                             linha("020201", "11", "250.50"),
                                                             linha("020302", "42", "200.00"),
                                                             linha("020303", "43", "300.00"),
                                                             linha("020304", "44", "400.00"),
                                                             linha("020305", "45", "500.00"),
                                                             linha("020307", "47", "700.00"),
                                                         }));
}

// ---------------------------------------------------------------- liquidations and invoices

TEST_F(Execucao, LiquidacaoTakesExtraBudgetary3211AndTheFormerUnit)
{
    // LIQUIDACAO, for the town hall in March 2018.
    carregar(2018);
    gerar("LIQUIDACAO");
    // Commitment 14 is included (see the test name). Commitment 12 comes out under unit 020199
    // with 00002 as its last field, while the other three lines end in 00001.
    EXPECT_EQ(arquivo(QStringLiteral("LIQUIDACAO")),
              linhasArquivo({
                  "00000"
                  "2018"
                  "020101" +
                      esp(QStringLiteral("14"), 10) + "20180312" + v("50.00") + "2" + esp(8) + "00001",
                  "00000"
                  "2018"
                  "020101" +
                      esp(QStringLiteral("2018NE0010"), 10) + "20180312" + v("1000.00") + "1" + esp(8) + "00001",
                  "00000"
                  "2018"
                  "020101" +
                      esp(QStringLiteral("2018NE0018"), 10) + "20180310" + v("800.00") + "1" + esp(8) + "00001",
                  "00000"
                  "2018"
                  "020199" +
                      esp(QStringLiteral("12"), 10) + "20180328" + v("400.00") + "1" + esp(8) + "00002",
              }));
}

TEST_F(Execucao, AnulacaoLiquidacaoNamesTheAnnulledLiquidationOrZeros)
{
    carregar(2018);
    gerar("ANULACAOLIQUIDACAO");
    // The first annulment has 00000 where the second names liquidation 00001.
    EXPECT_EQ(arquivo(QStringLiteral("ANULACAOLIQUIDACAO")), linhasArquivo({
                                                                 "2018"
                                                                 "020101" +
                                                                     esp(QStringLiteral("2018NE0010"), 10) +
                                                                     "00000"
                                                                     "20180322" +
                                                                     v("100.00") + "00002",
                                                                 "2018"
                                                                 "020101" +
                                                                     esp(QStringLiteral("2018NE0018"), 10) +
                                                                     "00001"
                                                                     "20180320" +
                                                                     v("300.00") + "00003",
                                                             }));
}

TEST_F(Execucao, NotaFiscalWritesTheInvoicesOfTheMonthsLiquidationsWithKeyAndInvoiceTypes)
{
    carregar(2018);
    gerar("NOTAFISCAL");
    // The supplier block: type 2, the document, the name in 120 characters, and a number padded
    // with zeros to 30. Then come two 30-character fields and two letters.
    const QString fornecedor1 = "2"
                                "12345678000190" +
                                esp(QStringLiteral("Construtora Águia Ltda"), 120) +
                                QStringLiteral("041234567").rightJustified(30, QLatin1Char('0')) +
                                esp(QStringLiteral("55.321"), 30) + esp(QStringLiteral("Manaus"), 30) + "AM";
    // Supplier type 3 has no document, so its block is zeros, blanks and a blank two-character
    // field.
    const QString fornecedor3 =
        "3" + zeros(14) + esp(QStringLiteral("Associação Comunitária"), 120) + zeros(30) + esp(30) + esp(30) + esp(2);
    // The 44-character key. Only the first invoice has it; the others have 44 blanks there.
    const QString nfe = QStringLiteral("13180212345678000190550010000001231000001234");
    // In every line the third amount is the first minus the second. For example, 820.00 − 20.00 =
    // 800.00 in the third line, and 1000.00 − 0.00 = 1000.00 in the first.
    EXPECT_EQ(arquivo(QStringLiteral("NOTAFISCAL")),
              linhasArquivo({
                  // an invoice of February whose liquidation is of March
                  "020101" + zeros(17) +
                      "123"
                      "00000001"
                      "20180228" +
                      fornecedor1 + "001" + nfe + esp(QStringLiteral("ABC123"), 60) + v("1000.00") + v("0.00") +
                      v("1000.00") +
                      "002"
                      "201803",
                  // a municipal key of blanks counts as a key
                  "020101" + zeros(17) + "321" + zeros(8) + "20180312" + fornecedor1 + "002" + esp(44) + esp(60) +
                      v("50.00") + v("0.00") + v("50.00") +
                      "002"
                      "201803",
                  "020101" + zeros(17) + "456" + zeros(8) + "20180310" + fornecedor1 + "002" + esp(44) +
                      esp(QStringLiteral("MUN-789"), 60) + v("820.00") + v("20.00") + v("800.00") +
                      "001"
                      "201803",
                  "020199" + zeros(17) + "789" + zeros(8) + "20180328" + fornecedor3 + "003" + esp(44) + esp(60) +
                      v("400.00") + v("0.00") + v("400.00") +
                      "002"
                      "201803",
              }));
}

TEST_F(Execucao, CancelamentoNotaFiscalWritesTheNegativeInvoicesWithTheAnnulmentsReason)
{
    carregar(2018);
    gerar("CANCELAMENTONOTAFISCAL");
    // One line, for invoice 456 cancelled on 20180320. The expected reason joins two texts with no
    // space between them.
    EXPECT_EQ(arquivo(QStringLiteral("CANCELAMENTONOTAFISCAL")),
              linhasArquivo({
                  "020101" + zeros(17) + "456" + zeros(8) +
                      "20180320"
                      "2"
                      "12345678000190"
                      "001"
                      "20180320" +
                      esp(QStringLiteral("Anulação da liquidaçãopor devolução"), 120) + "201803",
              }));
}

TEST_F(Execucao, LiquidacaoNotaFiscalLinksEveryInvoiceOfTheMonthToItsLiquidation)
{
    carregar(2018);
    gerar("LIQUIDACAONOTAFISCAL");
    // Type and document of the supplier shared by the first four lines.
    const QString f1 = QStringLiteral("2"
                                      "12345678000190");
    // Invoice 456 appears twice: once with liquidation 00001 of 20180310 and once with 00003 of
    // 20180320. Invoices 789 and 790 share commitment 12, with 2017 and unit 020199.
    EXPECT_EQ(arquivo(QStringLiteral("LIQUIDACAONOTAFISCAL")),
              linhasArquivo({
                  zeros(17) +
                      "123"
                      "00000001"
                      "20180228"
                      "020101"
                      "2018" +
                      esp(QStringLiteral("2018NE0010"), 10) + "00001" + f1 +
                      "002"
                      "201803",
                  zeros(17) + "321" + zeros(8) +
                      "20180312"
                      "020101"
                      "2018" +
                      esp(QStringLiteral("14"), 10) + "00001" + f1 +
                      "002"
                      "201803",
                  zeros(17) + "456" + zeros(8) +
                      "20180310"
                      "020101"
                      "2018" +
                      esp(QStringLiteral("2018NE0018"), 10) + "00001" + f1 +
                      "001"
                      "201803",
                  zeros(17) + "456" + zeros(8) +
                      "20180320"
                      "020101"
                      "2018" +
                      esp(QStringLiteral("2018NE0018"), 10) + "00003" + f1 +
                      "001"
                      "201803",
                  // a commitment carried over: its former unit and the year it came from
                  zeros(17) + "789" + zeros(8) +
                      "20180328"
                      "020199"
                      "2017" +
                      esp(QStringLiteral("12"), 10) +
                      "00002"
                      "3" +
                      zeros(14) +
                      "002"
                      "201803",
                  zeros(17) + "790" + zeros(8) +
                      "20180328"
                      "020199"
                      "2017" +
                      esp(QStringLiteral("12"), 10) +
                      "00002"
                      "3" +
                      zeros(14) +
                      "002"
                      "201803",
              }));
}

// ---------------------------------------------------------------- payments and withholdings

TEST_F(Execucao, PagamentoMensalGivesOneLinePerPayingBankAccount)
{
    carregar(2018);
    gerar("PAGAMENTOMENSAL");
    // Three empty bank slots, each made of four zeros, six zeros and ten blanks: 60 characters in
    // all.
    const QString outrosBancos = QStringLiteral("0000"
                                                "000000") +
                                 esp(10) +
                                 "0000"
                                 "000000" +
                                 esp(10) +
                                 "0000"
                                 "000000" +
                                 esp(10);
    // 2018NE0010 is paid as 600.00 and 400.00 from two accounts. Together they make the 1000.00
    // liquidated on it, in two lines.
    EXPECT_EQ(arquivo(QStringLiteral("PAGAMENTOMENSAL")), linhasArquivo({
                                                              "00000"
                                                              "2018"
                                                              "020101" +
                                                                  esp(QStringLiteral("2018NE0010"), 10) + v("600.00") +
                                                                  "20180315"
                                                                  "0001"
                                                                  "003546" +
                                                                  esp(QStringLiteral("11.234-5"), 10) + outrosBancos +
                                                                  "20180315"
                                                                  "20180315"
                                                                  "00501"
                                                                  "00001",
                                                              "00000"
                                                              "2018"
                                                              "020101" +
                                                                  esp(QStringLiteral("2018NE0010"), 10) + v("400.00") +
                                                                  "20180315"
                                                                  "0104"
                                                                  "000621" +
                                                                  esp(QStringLiteral("POUP-001"), 10) + outrosBancos +
                                                                  "20180315"
                                                                  "20180315"
                                                                  "00501"
                                                                  "00001",
                                                              "00000"
                                                              "2018"
                                                              "020101" +
                                                                  esp(QStringLiteral("2018NE0018"), 10) + v("800.00") +
                                                                  "20180316"
                                                                  "0001"
                                                                  "003546" +
                                                                  esp(QStringLiteral("11.234-5"), 10) + outrosBancos +
                                                                  "20180316"
                                                                  "20180316"
                                                                  "00503"
                                                                  "00001",
                                                          }));
}

TEST_F(Execucao, AnulacaoPagamentoMensalWithoutLiquidationNumberWritesZeros)
{
    carregar(2018);
    gerar("ANULACAOPAGAMENTOMENSAL");
    // One line, with 00000 where the liquidation number goes and the letters NS at the end.
    EXPECT_EQ(arquivo(QStringLiteral("ANULACAOPAGAMENTOMENSAL")), linhasArquivo({
                                                                      "2018"
                                                                      "020101" +
                                                                          esp(QStringLiteral("2018NE0010"), 10) +
                                                                          "00000"
                                                                          "00501"
                                                                          "00502" +
                                                                          v("200.00") +
                                                                          "20180315"
                                                                          "NS",
                                                                  }));
}

TEST_F(Execucao, RetencaoEmpenhoNetsAnnulmentsAndNamesTheWithheldAccount)
{
    carregar(2018);
    gerar("RETENCAOEMPENHO");
    // Withheld 100.00 minus 30.00 annulled gives 70.00. The two lines of 2018NE0018 differ only in
    // the account field, which is blank in one and 113510100 in the other.
    EXPECT_EQ(
        arquivo(QStringLiteral("RETENCAOEMPENHO")),
        linhasArquivo({
            // 100.00 withheld and 30.00 annulled the same day: one line of 70.00 on the
            // extra-budgetary allocation's court account
            "00000"
            "2018"
            "020101" +
                esp(QStringLiteral("2018NE0010"), 10) + "2018" + esp(QStringLiteral("218810102"), 34) + v("70.00") +
                "20180315"
                "00501"
                "00001",
            // a budgetary revenue allocation without revenue entry: blanks
            "00000"
            "2018"
            "020101" +
                esp(QStringLiteral("2018NE0018"), 10) + "2018" + esp(34) + v("12.00") +
                "20180316"
                "00503"
                "00001",
            // ... with one: the entry's asset account
            "00000"
            "2018"
            "020101" +
                esp(QStringLiteral("2018NE0018"), 10) + "2018" + esp(QStringLiteral("113510100"), 34) + v("25.00") +
                "20180316"
                "00503"
                "00001",
        }));
}

TEST_F(Execucao, RetencaoEmpenhoOf2014CountsASplitPaymentsWithholdingOnce)
{
    carregar(2014);
    gerar("RETENCAOEMPENHO");
    // In 2014 the 30.00 annulment is a line of its own with a negative amount. That amount is
    // written literally because v() would put the zeros before the minus sign.
    EXPECT_EQ(
        arquivo(QStringLiteral("RETENCAOEMPENHO")),
        linhasArquivo({
            "00000"
            "2014"
            "020101" +
                esp(QStringLiteral("2014NE0010"), 10) + "2014" + esp(QStringLiteral("218810102"), 34) + v("100.00") +
                "20140315"
                "00501"
                "00001",
            "00000"
            "2014"
            "020101" +
                esp(QStringLiteral("2014NE0010"), 10) + "2014" + esp(QStringLiteral("218810102"), 34) +
                "-000000000030.00"
                "20140315"
                "00502"
                "00000",
            "00000"
            "2014"
            "020101" +
                esp(QStringLiteral("2014NE0018"), 10) + "2014" + esp(QStringLiteral("113510100"), 34) + v("25.00") +
                "20140316"
                "00503"
                "00001",
        }));
}

TEST_F(Execucao, PagamentoRetencaoEmpenhoIsNeverProduced)
{
    carregar(2014);
    const Kind* k = kindPorNome(QStringLiteral("PAGAMENTORETENCAOEMPENHO"));
    // ASSERT stops the test here if the kind is absent, before k is dereferenced in the lambda.
    ASSERT_NE(k, nullptr);
    rodar(
        QStringLiteral("PAGAMENTORETENCAOEMPENHO"),
        [this, k](GeracaoKind& d) {
            // the list of files holds the vetoed entry, disabled and unticked
            tela.listas[Controle::CheckREM] = {{QStringLiteral("PAGAMENTORETENCAOEMPENHO (Vetado)"), false, false}};
            // The request is built from the screen in the same way as a run from the interface,
            // and it is prepared before executar is called.
            PedidoExecucao p;
            p.exercicio = QStringLiteral("2014");
            p.mes = 3;
            p.entidade = QStringLiteral("1");
            p.pasta = saida.path();
            // The file list comes from pedidoDaTela, which reads the screen lists set up above.
            p.arquivos = pedidoDaTela(tela, p.exercicio).arquivos;
            // The request is prepared under the execution group before the kind executes.
            dm->prepararPedido(p, kExecucaoREM);
            k->executar(d);
        },
        2014, 3, 1, kExecucaoREM);
    // No file at all, not even an empty one.
    EXPECT_FALSE(existe(QStringLiteral("PAGAMENTORETENCAOEMPENHO")));
    EXPECT_TRUE(dm->log().vazio());
}

TEST_F(Execucao, TheCouncilGetsOnlyItsOwnRows)
{
    carregar(2018);
    // Entity 2 runs over the same loaded data.
    gerar("EMPENHO", 2);
    // The line starts with unit 010101 and commitment 19, which do not appear in the town hall's
    // lines.
    EXPECT_TRUE(arquivo(QStringLiteral("EMPENHO"))
                    .startsWith("301"
                                "2018"
                                "010101"
                                "19        "));
    // Exactly one line ends in '\n', so the council has a single commitment in March.
    EXPECT_EQ(arquivo(QStringLiteral("EMPENHO")).count('\n'), 1);
    gerar("LIQUIDACAO", 2);
    EXPECT_EQ(arquivo(QStringLiteral("LIQUIDACAO")).count('\n'), 1);
    gerar("PAGAMENTOMENSAL", 2);
    // No payment line for the council: the file is empty.
    EXPECT_EQ(arquivo(QStringLiteral("PAGAMENTOMENSAL")), QByteArray());
}
