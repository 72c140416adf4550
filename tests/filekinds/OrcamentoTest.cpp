// Planning and budget files on a real database: each kind's file byte for byte, its row in
// the file list and its log entries.

#include "AmbienteKinds.h"
#include "DadosTeste.h"

#include "comum/Excecoes.h"
#include "filekinds/Geradores.h"
#include "filekinds/Orcamento.h"

namespace {

// Projects, programmes, expense allocations and the approved budget of the town hall (1), with
// a few rows of the council (2) that the entity filter must drop.
const char* const kOrcamento = dadosTeste("filekinds/orcamento_orcamento.sql");

// Appropriation changes: March decrees 15 and 16, February decree 9.
const char* const kAlteracoes = dadosTeste("filekinds/orcamento_alteracoes.sql");

// Revenue codes (with points, as the suite keeps them), the forecast and its deductions.
const char* const kReceitas = dadosTeste("filekinds/orcamento_receitas.sql");

// Two revenue codes without court code, one forecast and collected in May.
const char* const kReceitasSemTCE = dadosTeste("filekinds/orcamento_receitas_sem_tce.sql");

// Message expected in the log for a revenue without court code; the %1 takes the revenue code as
// the suite keeps it, with points, for example 1322.00.00.
const QString kMsgReceita = QStringLiteral("CÓDIGO DE RECEITA TCE NÃO PODE SER VAZIO. (RECEITA TAVO N° %1)");
// Hint expected beside each revenue message in the log entries.
const QString kResolverReceita = QStringLiteral("MÓDULO TCE AM - CONFIGURAÇÕES - RELACIONAR RECEITAS");

// Fixture for the planning and budget kinds: it loads the budget script after the base
// environment, and tests that need changes or revenue run their own scripts on top.
class Orcamento : public AmbienteKinds {
protected:
    void SetUp() override
    {
        // The base SetUp must run first so that banco exists before the budget script runs.
        AmbienteKinds::SetUp();
        banco.executar(QString::fromUtf8(kOrcamento));
    }
};

}   // namespace

// ---------------------------------------------------------------- opening-only kinds

TEST_F(Orcamento, AcaoGovernoInJanuaryAndEmptyInFebruary)
{
    // ACAOGOVERNO is run for January and then for February, and only the January run is expected
    // to produce lines.
    rodarKind(QStringLiteral("ACAOGOVERNO"), 2018, 1);
    // The missing space in "Secretariade" is part of the expected bytes, so it has to match the
    // data script exactly.
    const QString manut = QStringLiteral("Manutenção da Secretariade Educação");
    // Each line is unit 6, action code 7, the same name padded to 100 and to 240, a one-digit
    // field and the year. Lines for units 020100 and 020200 both appear, ordered by unit and then
    // by code.
    EXPECT_EQ(
        arquivo(QStringLiteral("ACAOGOVERNO")),
        linhasArquivo({
            "020100"
            "0000001" +
                esp(QStringLiteral("Reserva de Contingência"), 100) +
                esp(QStringLiteral("Reserva de Contingência"), 240) +
                "0"
                "2018",
            "020100"
            "0001001" +
                esp(QStringLiteral("Construção de Escola"), 100) + esp(QStringLiteral("Construção de Escola"), 240) +
                "1"
                "2018",
            "020100"
            "0002001" +
                esp(manut, 100) + esp(manut, 240) +
                "2"
                "2018",
            "020200"
            "0001001" +
                esp(QStringLiteral("Construção de Escola"), 100) + esp(QStringLiteral("Construção de Escola"), 240) +
                "1"
                "2018",
        }));
    EXPECT_EQ(imagem(), 1);
    EXPECT_TRUE(dm->log().vazio());

    // In February the file is expected to exist but stay empty, while the image counter still
    // rises to 2.
    rodarKind(QStringLiteral("ACAOGOVERNO"), 2018, 2);
    EXPECT_EQ(arquivo(QStringLiteral("ACAOGOVERNO")), QByteArray());
    EXPECT_EQ(imagem(), 2);
}

TEST_F(Orcamento, ProgramaTrabalhoInJanuaryAndEmptyInFebruary)
{
    // PROGRAMATRABALHO is checked the same way: lines in January only, an empty file in February.
    rodarKind(QStringLiteral("PROGRAMATRABALHO"), 2018, 1);
    // Programme name padded to 100, then objective padded to 255; the missing space in
    // "serviçosda" belongs to the expected bytes.
    const QString gestao = esp(QStringLiteral("Gestão Administrativa"), 100) +
                           esp(QStringLiteral("Manter os serviçosda administração"), 255);
    const QString educ = esp(QStringLiteral("Educação Básica"), 100) + esp(QStringLiteral("Ampliar o ensino"), 255);
    // Each line is unit 6, programme 4, the name and objective tail, and the year; programme 0012
    // appears once for each of the two units.
    EXPECT_EQ(arquivo(QStringLiteral("PROGRAMATRABALHO")), linhasArquivo({
                                                               "020100"
                                                               "0004" +
                                                                   gestao + "2018",
                                                               "020100"
                                                               "0012" +
                                                                   educ + "2018",
                                                               "020200"
                                                               "0012" +
                                                                   educ + "2018",
                                                           }));

    rodarKind(QStringLiteral("PROGRAMATRABALHO"), 2018, 2);
    EXPECT_EQ(arquivo(QStringLiteral("PROGRAMATRABALHO")), QByteArray());
    EXPECT_EQ(imagem(), 2);
}

// DOTACAO in January writes three lines and logs the empty fund source; the March run gives an
// empty file with no log.
TEST_F(Orcamento, DotacaoSumsWritesType0As9AndLogsTheEmptyFundSource)
{
    rodarKind(QStringLiteral("DOTACAO"), 2018, 1);
    // Accounting code padded to 34, the same on every 2018 line.
    const QString contabil = esp(QStringLiteral("522110100"), 34);
    // Fields in order: category, group, modality, element, unit, fund 10, action 7, three blanks,
    // subfunction, value 16, function, a one-digit field, programme 4, accounting code and year.
    // The second line carries fund 0000000000, and the third carries 9s in every classification
    // field.
    EXPECT_EQ(arquivo(QStringLiteral("DOTACAO")), linhasArquivo({
                                                      "3"
                                                      "3"
                                                      "90"
                                                      "39"
                                                      "020100"
                                                      "1001000000"
                                                      "0002001"
                                                      "   "
                                                      "122"
                                                      "0000000001500.50"
                                                      "04"
                                                      "2"
                                                      "0004" +
                                                          contabil + "2018",
                                                      "4"
                                                      "4"
                                                      "90"
                                                      "51"
                                                      "020100"
                                                      "0000000000"
                                                      "0001001"
                                                      "   "
                                                      "361"
                                                      "0000000020000.00"
                                                      "12"
                                                      "1"
                                                      "0012" +
                                                          contabil + "2018",
                                                      "9"
                                                      "9"
                                                      "99"
                                                      "99"
                                                      "020100"
                                                      "1001000000"
                                                      "0000001"
                                                      "   "
                                                      "999"
                                                      "0000000000300.00"
                                                      "99"
                                                      "9"
                                                      "0004" +
                                                          contabil + "2018",
                                                  }));
    // Both runs here that end with a logged error (this one and PREVISAORECEITA without court
    // code) leave the image counter at 0, even though this file has lines.
    EXPECT_EQ(imagem(), 0);
    // The number 2 matches the second expected line, the one whose fund source is all zeros.
    esperarLog(QStringLiteral("DOTACAO.REM"),
               {{QStringLiteral("NÚMERO DA FONTE DE RECURSO NÃO PODE SER VAZIO"),
                 QStringLiteral("MÓDULO ORÇAMENTO - MANUTENÇÃO DAS FICHAS DE DESPESA/RECEITA"), 2}});

    rodarKind(QStringLiteral("DOTACAO"), 2018, 3);
    EXPECT_EQ(arquivo(QStringLiteral("DOTACAO")), QByteArray());
    // The log is expected to be empty after this run, so the January entry must not remain.
    EXPECT_TRUE(dm->log().vazio());
}

// In 2014 DOTACAO reads the approved budget, so the update first gives entity 1's budget rows the
// classification the expected lines carry.
TEST_F(Orcamento, DotacaoOf2014ComesFromTheApprovedBudget)
{
    banco.executar(QStringLiteral(
        "UPDATE DESORC SET CATEGORIA = '3', GRUPO = '3', MODALIDADE = '90', ELEMENTO = '39', FUNCAO = '04', "
        "SUBFUNCAO = '122', FONCODIGO = '1001000000' WHERE EMPRESA = 1;"));
    rodarKind(QStringLiteral("DOTACAO"), 2014, 1);
    // 2014 lines carry accounting code 232000000, not the 522110100 of 2018.
    const QString contabil = esp(QStringLiteral("232000000"), 34);
    // Two lines: unit 020100 with 1500.50, and unit 020200 with 900.00 under programme 0012; both
    // end with the year 2014.
    EXPECT_EQ(arquivo(QStringLiteral("DOTACAO")), linhasArquivo({
                                                      "3"
                                                      "3"
                                                      "90"
                                                      "39"
                                                      "020100"
                                                      "1001000000"
                                                      "0002001"
                                                      "   "
                                                      "122"
                                                      "0000000001500.50"
                                                      "04"
                                                      "2"
                                                      "0004" +
                                                          contabil + "2014",
                                                      "3"
                                                      "3"
                                                      "90"
                                                      "39"
                                                      "020200"
                                                      "1001000000"
                                                      "0001001"
                                                      "   "
                                                      "122"
                                                      "0000000000900.00"
                                                      "04"
                                                      "1"
                                                      "0012" +
                                                          contabil + "2014",
                                                  }));
}

// ---------------------------------------------------------------- MOVDOTMENSAL

TEST_F(Orcamento, MovDotMensalSumsTheMonthAndClassifiesTheEvent)
{
    // The change script is loaded on top of the budget only for this test.
    banco.executar(QString::fromUtf8(kAlteracoes));
    rodarKind(QStringLiteral("MOVDOTMENSAL"), 2018, 3);
    // Two blanks and five zeros that come before the accounting code on every MOVDOTMENSAL line.
    const QString tail = QStringLiteral("  "
                                        "00000");
    // The decree field is the decree number followed by the year, padded to 16: decree 16 gives
    // "162018", decree 15 gives "152018". Changes of one group are summed into one line, with the
    // sign in the first character of the value; the later one-digit field and the unsigned value
    // that close the line follow it, so -1500.00 pairs with 2 and 1500.00.
    EXPECT_EQ(arquivo(QStringLiteral("MOVDOTMENSAL")),
              linhasArquivo({
                  // a special credit reopened: the seven-character event keeps its first six
                  "3"
                  "1"
                  "90"
                  "11"
                  "020100"
                  "1001000000"
                  "0001001" +
                      esp(QStringLiteral("162018"), 16) + "9" +
                      "0000000000250.00"
                      "200004" +
                      esp(7) +
                      "20180320"
                      "12"
                      "361"
                      " "
                      "1"
                      "0012"
                      "000001" +
                      tail + esp(QStringLiteral("522120202"), 34) +
                      "1"
                      "0000000000250.00",
                  // -1000 and -500 of one group: a reduction of 1500
                  "3"
                  "3"
                  "90"
                  "39"
                  "020100"
                  "1001000000"
                  "0002001" +
                      esp(QStringLiteral("152018"), 16) + "9" +
                      "-000000001500.00"
                      "200035" +
                      esp(7) +
                      "20180310"
                      "04"
                      "122"
                      " "
                      "2"
                      "0004"
                      "000001" +
                      tail + esp(QStringLiteral("522120100"), 34) +
                      "2"
                      "0000000001500.00",
                  // a special credit of the year, excess of revenue
                  "3"
                  "3"
                  "90"
                  "39"
                  "020100"
                  "1001000000"
                  "0002001" +
                      esp(QStringLiteral("162018"), 16) + "9" +
                      "0000000000800.00"
                      "200037" +
                      esp(7) +
                      "20180320"
                      "04"
                      "122"
                      " "
                      "2"
                      "0004"
                      "000001" +
                      tail + esp(QStringLiteral("522120201"), 34) +
                      "1"
                      "0000000000800.00",
                  // no fund source, change without date: no decree number
                  "4"
                  "4"
                  "90"
                  "51"
                  "020100"
                  "0000000000"
                  "0001001" +
                      esp(16) + "9" +
                      "0000000000100.00"
                      "200032" +
                      esp(7) +
                      "20180320"
                      "12"
                      "361"
                      " "
                      "1"
                      "0012"
                      "000001" +
                      tail + esp(QStringLiteral("522120100"), 34) +
                      "1"
                      "0000000000100.00",
              }));
    // Both entries carry 4, matching the fourth line, which has no fund source and no decree; one
    // line can give two log entries.
    esperarLog(QStringLiteral("MOVDOTMENSAL.REM"),
               {{QStringLiteral("NÚMERO DA FONTE DE RECURSO NÃO PODE SER VAZIO"), QStringLiteral("MÓDULO CONTAS"), 4},
                {QStringLiteral("NÚMERO DO DECRETO NÃO PODE SER VAZIO"), QStringLiteral("MÓDULO CONTAS"), 4}});

    rodarKind(QStringLiteral("MOVDOTMENSAL"), 2018, 2);
    // The February run gives only decree 9, whose field is "92018" padded to 16.
    EXPECT_EQ(arquivo(QStringLiteral("MOVDOTMENSAL")), linhasArquivo({"3"
                                                                      "3"
                                                                      "90"
                                                                      "39"
                                                                      "020100"
                                                                      "1001000000"
                                                                      "0002001" +
                                                                      esp(QStringLiteral("92018"), 16) +
                                                                      "9"
                                                                      "0000000000040.00"
                                                                      "200032" +
                                                                      esp(7) +
                                                                      "20180205"
                                                                      "04"
                                                                      "122"
                                                                      " "
                                                                      "2"
                                                                      "0004"
                                                                      "000001" +
                                                                      tail + esp(QStringLiteral("522120100"), 34) +
                                                                      "1"
                                                                      "0000000000040.00"}));
}

// ---------------------------------------------------------------- revenue

TEST_F(Orcamento, PrevisaoReceitaSumsTheForecastAndItsDeductions)
{
    // The revenue script goes on top of the budget, and arquivoReceitas must then be called before
    // any revenue run up to 2018; without it the run throws, as a later test shows.
    banco.executar(QString::fromUtf8(kReceitas));
    arquivoReceitas();
    // The kind is run through its function PREVISAORECEITA rather than by looking up its name.
    rodar(QStringLiteral("PREVISAORECEITA"), PREVISAORECEITA, 2018, 1);
    // Each line is unit 6, revenue code padded to 15, value 16 and year. The deduction appears as
    // the code with 9 in front, 917180121, on its own line.
    EXPECT_EQ(arquivo(QStringLiteral("PREVISAORECEITA")), linhasArquivo({
                                                              "020100" + esp(QStringLiteral("11125000"), 15) +
                                                                  "0000000150000.00"
                                                                  "2018",
                                                              "020100" + esp(QStringLiteral("17180121"), 15) +
                                                                  "0000000900000.00"
                                                                  "2018",
                                                              "020100" + esp(QStringLiteral("917180121"), 15) +
                                                                  "0000000180000.00"
                                                                  "2018",
                                                          }));
    EXPECT_EQ(imagem(), 1);

    // Only January forecasts: the February run leaves an empty file and the image counter at 2.
    rodar(QStringLiteral("PREVISAORECEITA"), PREVISAORECEITA, 2018, 2);
    EXPECT_EQ(arquivo(QStringLiteral("PREVISAORECEITA")), QByteArray());
    EXPECT_EQ(imagem(), 2);
}

// When revenues lack a court code, the whole file is left empty, with the image counter at 0, the
// count of faulty records on the screen and one log entry for each faulty code.
TEST_F(Orcamento, RevenueWithoutCourtCodeLeavesTheFileEmptyUpTo2018)
{
    banco.executar(QString::fromUtf8(kReceitas));
    banco.executar(QString::fromUtf8(kReceitasSemTCE));
    // The reference file is prepared so that the run reaches the court-code check rather than
    // throwing.
    arquivoReceitas();

    // every budgeted code without court code, whatever the entity, ordered by code
    rodar(QStringLiteral("PREVISAORECEITA"), PREVISAORECEITA, 2018, 1);
    EXPECT_EQ(arquivo(QStringLiteral("PREVISAORECEITA")), QByteArray());
    EXPECT_EQ(imagem(), 0);
    // The screen's last subitem for the file gives the count of faulty records, 2, one for each
    // code without court code.
    EXPECT_EQ(tela.arquivos.back().subitens.last(), QStringLiteral("2 REGISTROS COM ERROS!"));
    esperarLog(QStringLiteral("PREVISAORECEITA.REM"),
               {{kMsgReceita.arg(QStringLiteral("1322.00.00")), kResolverReceita, 1},
                {kMsgReceita.arg(QStringLiteral("1990.99.00")), kResolverReceita, 2}});

    // RECEITALANCADA in May logs only 1990.99.00, the one collected in May, with 1 as its number.
    rodar(QStringLiteral("RECEITALANCADA"), RECEITALANCADA, 2018, 5, 1, QStringLiteral("EXECUÇÃO ORÇAMENTÁRIA"));
    EXPECT_EQ(arquivo(QStringLiteral("RECEITALANCADA")), QByteArray());
    esperarLog(QStringLiteral("RECEITALANCADA.REM"),
               {{kMsgReceita.arg(QStringLiteral("1990.99.00")), kResolverReceita, 1}});
}

// Without the arquivoReceitas call, both revenue kinds throw ErroES for 2018, ending the run
// instead of writing an empty file.
TEST_F(Orcamento, MissingReferenceRevenueFileEndsTheRunUpTo2018)
{
    banco.executar(QString::fromUtf8(kReceitas));
    EXPECT_THROW(rodar(QStringLiteral("PREVISAORECEITA"), PREVISAORECEITA, 2018, 1), ErroES);
    EXPECT_THROW(rodar(QStringLiteral("RECEITALANCADA"), RECEITALANCADA, 2018, 5), ErroES);
}

// RECEITALANCADA for May with entity 1 and the group of budget execution; the April run afterwards
// checks that only that month is taken.
TEST_F(Orcamento, ReceitaLancadaSplitsCollectionsAndReversalsAndEndsWithYearAndMonth)
{
    banco.executar(QString::fromUtf8(kReceitas));
    arquivoReceitas();
    rodar(QStringLiteral("RECEITALANCADA"), RECEITALANCADA, 2018, 5, 1, QStringLiteral("EXECUÇÃO ORÇAMENTÁRIA"));
    // Each line is unit 6, a five-digit field (00001 or 00002), the code zero-filled on the left
    // to 15 (11125000 gives 000000011125000), value 16 and year and month. The same code can
    // appear under both values of the five-digit field, and the deduction's 00001 line is
    // negative, -200.00.
    EXPECT_EQ(arquivo(QStringLiteral("RECEITALANCADA")), linhasArquivo({
                                                             "020100"
                                                             "00001"
                                                             "000000011125000"
                                                             "0000000000100.00"
                                                             "201805",
                                                             "020100"
                                                             "00002"
                                                             "000000011125000"
                                                             "0000000000030.00"
                                                             "201805",
                                                             "020100"
                                                             "00001"
                                                             "000000017180121"
                                                             "0000000005000.00"
                                                             "201805",
                                                             "020100"
                                                             "00001"
                                                             "000000917180121"
                                                             "-000000000200.00"
                                                             "201805",
                                                             "020100"
                                                             "00002"
                                                             "000000917180121"
                                                             "0000000001000.00"
                                                             "201805",
                                                         }));
    // Revenues that all have a court code are expected to leave no log entry.
    EXPECT_TRUE(dm->log().vazio());

    // Entity and group are left to rodar's defaults here; April gives one line of 999.00 with
    // 201804.
    rodar(QStringLiteral("RECEITALANCADA"), RECEITALANCADA, 2018, 4);
    EXPECT_EQ(arquivo(QStringLiteral("RECEITALANCADA")), linhasArquivo({"020100"
                                                                        "00001"
                                                                        "000000011125000"
                                                                        "0000000000999.00"
                                                                        "201804"}));
}

// Moving every '2018- date literal to '2019- reuses both revenue scripts for 2019. Of the three
// correlation rows, only the AM 2018 one is expected to apply: deduction 917180121 goes out as
// 917213401. The SP row and the 2017 row leave 11125000 as it is.
TEST_F(Orcamento, From2019DeductionCodesFollowThe2018Correlation)
{
    banco.executar(QString::fromUtf8(kReceitas).replace(QLatin1String("'2018-"), QLatin1String("'2019-")));
    banco.executar(QString::fromUtf8(kReceitasSemTCE).replace(QLatin1String("'2018-"), QLatin1String("'2019-")));
    bancoPCASP(QStringLiteral("INSERT INTO CORRELACAO_RECEITA (ID, UF, ANO, CODRE_ATUAL, CODRE_ANT) VALUES (1, 'AM', "
                              "2018, '17180121', '17213401');"
                              "INSERT INTO CORRELACAO_RECEITA (ID, UF, ANO, CODRE_ATUAL, CODRE_ANT) VALUES (2, 'SP', "
                              "2018, '11125000', '99999999');"
                              "INSERT INTO CORRELACAO_RECEITA (ID, UF, ANO, CODRE_ATUAL, CODRE_ANT) VALUES (3, 'AM', "
                              "2017, '11125000', '88888888');"));
    // no reference revenue file and no court-code check from 2019: a code without court
    // code goes out with the suite's own code
    rodar(QStringLiteral("PREVISAORECEITA"), PREVISAORECEITA, 2019, 1);
    // The code without court code, 1990.99.00, goes out as 19909900 without points, and the lines
    // stay in code order with the mapped deduction last.
    EXPECT_EQ(arquivo(QStringLiteral("PREVISAORECEITA")), linhasArquivo({
                                                              "020100" + esp(QStringLiteral("11125000"), 15) +
                                                                  "0000000150000.00"
                                                                  "2019",
                                                              "020100" + esp(QStringLiteral("17180121"), 15) +
                                                                  "0000000900000.00"
                                                                  "2019",
                                                              "020100" + esp(QStringLiteral("19909900"), 15) +
                                                                  "0000000000050.00"
                                                                  "2019",
                                                              "020100" + esp(QStringLiteral("917213401"), 15) +
                                                                  "0000000180000.00"
                                                                  "2019",
                                                          }));
    // No court-code check from 2019, so codes without court code leave no log entry.
    EXPECT_TRUE(dm->log().vazio());

    rodar(QStringLiteral("RECEITALANCADA"), RECEITALANCADA, 2019, 5);
    // Collections use the same mapping: the two deduction lines carry 000000917213401, and the May
    // collection of 19909900 (12.00) is written.
    EXPECT_EQ(arquivo(QStringLiteral("RECEITALANCADA")), linhasArquivo({
                                                             "020100"
                                                             "00001"
                                                             "000000011125000"
                                                             "0000000000100.00"
                                                             "201905",
                                                             "020100"
                                                             "00002"
                                                             "000000011125000"
                                                             "0000000000030.00"
                                                             "201905",
                                                             "020100"
                                                             "00001"
                                                             "000000017180121"
                                                             "0000000005000.00"
                                                             "201905",
                                                             "020100"
                                                             "00001"
                                                             "000000019909900"
                                                             "0000000000012.00"
                                                             "201905",
                                                             "020100"
                                                             "00001"
                                                             "000000917213401"
                                                             "-000000000200.00"
                                                             "201905",
                                                             "020100"
                                                             "00002"
                                                             "000000917213401"
                                                             "0000000001000.00"
                                                             "201905",
                                                         }));
}

// Only a deduction (9 in front of a code) whose code is listed as current is mapped to 9 in front
// of the previous code; a plain current code, an unlisted deduction and a null correlation all
// leave the code unchanged.
TEST(CodigoReceita, MapsOnlyDeductionCodesListedAsCurrent)
{
    const CorrelacaoReceita c{{QStringLiteral("17180121"), QStringLiteral("17213401")}};
    EXPECT_EQ(mapearCodigoReceita(QStringLiteral("917180121"), &c), QStringLiteral("917213401"));
    EXPECT_EQ(mapearCodigoReceita(QStringLiteral("17180121"), &c), QStringLiteral("17180121"));
    EXPECT_EQ(mapearCodigoReceita(QStringLiteral("911125000"), &c), QStringLiteral("911125000"));
    EXPECT_EQ(mapearCodigoReceita(QStringLiteral("917180121"), nullptr), QStringLiteral("917180121"));
}

// ---------------------------------------------------------------- UNIDADE

TEST_F(Orcamento, UnidadeTypesEachUnitByTheFunctionsOfItsAllocations)
{
    // Seven units with allocations of entity 1. U10 has functions 10 and 06, U40 has subfunctions
    // 361 and 362, and U30 also has an allocation of function 10 marked EXTRA 'S'. Allocation 111
    // belongs to entity 2.
    banco.executar(QStringLiteral(
        "INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('U10', 'SAUDE');"
        "INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('U20', 'CRECHE');"
        "INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('U30', 'ESCOLA');"
        "INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('U40', 'ESCOLA E CRECHE');"
        "INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('U50', 'EJA');"
        "INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('U60', 'DEFESA');"
        "INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('U70', 'ADMINISTRACAO');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, EXTRA) VALUES (101, 1, 'U10', '10', '301', 'N');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, EXTRA) VALUES (109, 1, 'U10', '06', '181', 'N');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, EXTRA) VALUES (102, 1, 'U20', '12', '361', 'N');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, EXTRA) VALUES (103, 1, 'U30', '12', '362', 'N');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, EXTRA) VALUES (104, 1, 'U40', '12', '361', 'N');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, EXTRA) VALUES (105, 1, 'U40', '12', '362', 'N');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, EXTRA) VALUES (106, 1, 'U50', '12', '366', 'N');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, EXTRA) VALUES (107, 1, 'U60', '06', '181', 'N');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, EXTRA) VALUES (108, 1, 'U70', '04', '122', 'N');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, EXTRA) VALUES (110, 1, 'U30', '10', '301', 'S');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, EXTRA) VALUES (111, 2, 'U10', '10', '301', "
        "'N');"));
    // Tail shared by every UNIDADE line: blanks of 120, 120, 30, 30, 15 and 15, eleven zeros and
    // 60 blanks.
    const QString resto = esp(120) + esp(120) + esp(30) + esp(30) + esp(15) + esp(15) + zeros(11) + esp(60);
    // The same output is expected in January and in March; SCOPED_TRACE names the month of a
    // failing pass.
    for (int mes : {1, 3}) {
        SCOPED_TRACE(mes);
        rodarKind(QStringLiteral("UNIDADE"), 2019, mes, 1, QStringLiteral("OBRAS"));
        // Each unit gets a one-digit type from its allocations: U10 to U60 give 1 to 6 in that
        // order. U30 keeps 3 despite its EXTRA 'S' allocation of function 10, and U70, with
        // function 04 only, gets no line.
        EXPECT_EQ(arquivo(QStringLiteral("UNIDADE")), linhasArquivo({
                                                          "020100" + esp(QStringLiteral("U10"), 10) + "1" + resto,
                                                          "020100" + esp(QStringLiteral("U20"), 10) + "2" + resto,
                                                          "020100" + esp(QStringLiteral("U30"), 10) + "3" + resto,
                                                          "020100" + esp(QStringLiteral("U40"), 10) + "4" + resto,
                                                          "020100" + esp(QStringLiteral("U50"), 10) + "5" + resto,
                                                          "020100" + esp(QStringLiteral("U60"), 10) + "6" + resto,
                                                      }));
    }
}

// ---------------------------------------------------------------- the pattern

TEST_F(Orcamento, AKindNotTickedProducesNothing)
{
    // The run is set up for ACAOGOVERNO, but the callback executes DOTACAO, a kind that is not the
    // one ticked.
    rodar(
        QStringLiteral("ACAOGOVERNO"), [](GeracaoKind& d) { kindPorNome(QStringLiteral("DOTACAO"))->executar(d); },
        2018, 1);
    // The untouched kind writes no file and adds no entry to the screen's file list.
    EXPECT_FALSE(existe(QStringLiteral("DOTACAO")));
    EXPECT_TRUE(tela.arquivos.empty());
}

// Each name must be a key of geradores(); streaming k names the missing kind in the failure
// message.
TEST(Geradores, EveryKindOfTheseGroupsIsRegistered)
{
    for (const char* k : {"ACAOGOVERNO", "PROGRAMATRABALHO", "DOTACAO", "MOVDOTMENSAL", "PREVISAORECEITA",
                          "RECEITALANCADA", "UNIDADE", "CONTAS", "MOVCONINICIAL", "MOVCONMENSAL", "MOVCONFINAL"})
        EXPECT_TRUE(geradores().contains(QString::fromLatin1(k))) << k;
}
