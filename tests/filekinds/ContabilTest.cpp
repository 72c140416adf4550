// Chart of accounts and the account movement of the month on a real database.

#include "AmbienteKinds.h"
#include "DadosTeste.h"

#include "filekinds/Contabil.h"

namespace {

// A small chart: synthetic and analytic accounts, level columns naming existing and missing
// superiors, bank accounts bound to ledger accounts.
const char* const kPlano = dadosTeste("filekinds/contabil_plano.sql");

// Accounting entries of 2018 (IE 0 and 1 opening, 2 to 31 ordinary, 32 and above closing).
const char* const kLancamentos = dadosTeste("filekinds/contabil_lancamentos.sql");

// Message expected in the log when a line's budget unit code is empty; the last test pairs it with
// kResolverUnidade for record 1.
const QString kMsgUnidade = QStringLiteral("CÓD. UNIDADE ORÇAMENTÁRIA VAZIO.");
// Resolution text logged with kMsgUnidade. Its two literals are joined at compile time, so the
// comparison is against the whole sentence.
const QString kResolverUnidade = QStringLiteral(
    "VERIFIQUE A UNIDADE DO LANÇAMENTO CONTÁBIL OU INFORME UMA UNIDADE PADRÃO PARA A ENTIDADE QUE ESTÁ GERANDO O "
    "ARQUIVO.");

// Fixture for the accounting kinds. Every test built on it starts from the base environment plus
// the chart and the 2018 entries.
class Contabil : public AmbienteKinds {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so that banco is ready before the scripts below run against
        // it.
        AmbienteKinds::SetUp();
        // The chart runs before the entries, and both run before any test body, so each test sees
        // the same data.
        banco.executar(QString::fromUtf8(kPlano));
        banco.executar(QString::fromUtf8(kLancamentos));
    }

    // Fixes the year at 2018 and the group at "CONTÁBEIS", so a MovCon test varies only the kind,
    // the month and the entity (1 unless given).
    void movimento(const QString& kind, int mes, int empresa = 1)
    {
        rodarKind(kind, 2018, mes, empresa, QStringLiteral("CONTÁBEIS"));
    }
};

// Builds one expected CONTAS line. Only balco, titulo, superior and numero go through esp (widths
// 34, 50, 34 and 10). The other arguments are appended as given, so callers must pass them at full
// width: a two-digit level, one character each for escrit, dc and tipoConta, four for banco and
// six for agencia.
QString conta(const QString& balco, const QString& titulo, const QString& nivel, const QString& escrit,
              const QString& dc, const QString& superior, const QString& banco, const QString& agencia,
              const QString& numero, const QString& tipoConta)
{
    // Adjacent literals such as "0000" "2015" merge into one char array before the first +. That
    // keeps the fixed fields readable by width and still yields a QString once esp's result is
    // added.
    return "0000"
           "2015" +
           esp(balco, 34) + esp(titulo, 50) + nivel + escrit + dc + esp(superior, 34) +
           "00000000"
           "000000000" +
           banco + agencia + esp(numero, 10) + tipoConta +
           "000"
           "2015";
}

}   // namespace

// Runs CONTAS for 2015, month 1, entity 2. The expected lines include accounts whose bank accounts
// are bound to entity 1.
TEST_F(Contabil, ContasWritesTheWholeChartWithLevelsSuperiorsAndBanks)
{
    // the entity filter is off: the council's run writes the town hall's bank accounts too
    rodar(QStringLiteral("CONTAS"), CONTAS, 2015, 1, 2, QStringLiteral("CONTÁBEIS"));
    // Account 111110202 appears twice, once for each bank account bound to it, so a ledger account
    // writes one line per bound bank account. 111110203 writes its number "555" with bank "0000"
    // and agency "000000".
    EXPECT_EQ(
        arquivo(QStringLiteral("CONTAS")),
        linhasArquivo({
            conta("100000000", "ATIVO", "01", "N", "D", "", "0000", "000000", "", "9"),
            // a synthetic account under 11111 is written; missing levels are skipped
            conta("111110000", "CAIXA E EQUIVALENTESDE CAIXA", "05", "N", "D", "100000000", "0000", "000000", "", "9"),
            // the analytic 111110201 has no bound bank account: left out
            conta("111110202", "BANCOS CONTA MOVIMENTO", "06", "S", "D", "111110000", "0001", "001234", "12345-6", "1"),
            conta("111110202", "BANCOS CONTA MOVIMENTO", "06", "S", "D", "111110000", "0104", "000021", "98765-4", "1"),
            conta("111110203", "CONTA SEM BANCO", "06", "S", "D", "111110000", "0000", "000000", "555", "1"),
            // no level column equals the code, no level names an existing account; X becomes M
            conta("218810101", QStringLiteral("CONSIGNAÇÕES"), "09", "S", "M", "", "0000", "000000", "", "9"),
            conta("311110000", "PESSOAL E ENCARGOS", "01", " ", "D", "", "0000", "000000", "", "9"),
        }));
    EXPECT_EQ(imagem(), 1);
    // The skipped levels, the missing superiors and the change from X to M leave nothing in the
    // log.
    EXPECT_TRUE(dm->log().vazio());
}

// A plain TEST with no fixture: contaEntraNoArquivo is checked without a database. It takes the
// account code, the bound number and the account type.
TEST(ContasSelecao, LeavesOutOnlyAnalyticCashAccountsWithoutBankAccount)
{
    EXPECT_FALSE(contaEntraNoArquivo(QStringLiteral("111110201"), QString(), QStringLiteral("A")));
    // A number made only of spaces counts as missing, just like a null QString. For this code the
    // selection must therefore look past blanks before deciding.
    EXPECT_FALSE(contaEntraNoArquivo(QStringLiteral("111110201"), QStringLiteral("   "), QStringLiteral("A")));
    EXPECT_TRUE(contaEntraNoArquivo(QStringLiteral("111110201"), QStringLiteral("123"), QStringLiteral("A")));
    // A synthetic account ("S") under 11111 stays even with no number. 111200000 stays because it
    // is outside 11111, even as an analytic account.
    EXPECT_TRUE(contaEntraNoArquivo(QStringLiteral("111110000"), QString(), QStringLiteral("S")));
    EXPECT_TRUE(contaEntraNoArquivo(QStringLiteral("111200000"), QString(), QStringLiteral("A")));
}

// The three MOVCON kinds split one month's entries by the IE ranges described on kLancamentos:
// opening, ordinary and closing. The digit after the account is 1, 2 or 3 accordingly.
TEST_F(Contabil, MovConSplitsTheMonthByEntryType)
{
    movimento(QStringLiteral("MOVCONINICIAL"), 3);
    // Line layout: a six-character unit, the year, the account, the type digit, then debit and
    // credit in 16 characters each with two decimals, then the year and month, then a letter (F or
    // P).
    EXPECT_EQ(arquivo(QStringLiteral("MOVCONINICIAL")), linhasArquivo({"020101"
                                                                       "2018"
                                                                       "111110202"
                                                                       "1"
                                                                       "0000000001500.00"
                                                                       "0000000000000.00"
                                                                       "201803"
                                                                       "F"}));

    // Month 1 gives a different opening amount (10000.00 against 1500.00 in month 3), so the
    // opening file depends on the month asked for.
    movimento(QStringLiteral("MOVCONINICIAL"), 1);
    EXPECT_EQ(arquivo(QStringLiteral("MOVCONINICIAL")), linhasArquivo({"020101"
                                                                       "2018"
                                                                       "111110202"
                                                                       "1"
                                                                       "0000000010000.00"
                                                                       "0000000000000.00"
                                                                       "201801"
                                                                       "F"}));

    // the unit falls back to the entity's court unit; the indicator to the account's; a
    // negative sum takes the sign; a group that sums to zero on both sides gives no line
    movimento(QStringLiteral("MOVCONMENSAL"), 3);
    // In the second line the debit -50.00 keeps the 16-character width: the sign takes the first
    // zero's place, giving "-000000000050.00".
    EXPECT_EQ(arquivo(QStringLiteral("MOVCONMENSAL")), linhasArquivo({
                                                           "020100"
                                                           "2018"
                                                           "218810101"
                                                           "2"
                                                           "0000000000000.00"
                                                           "0000000000300.00"
                                                           "201803"
                                                           "F",
                                                           "020101"
                                                           "2018"
                                                           "218810101"
                                                           "2"
                                                           "-000000000050.00"
                                                           "0000000000000.00"
                                                           "201803"
                                                           "F",
                                                           "020101"
                                                           "2018"
                                                           "311110000"
                                                           "2"
                                                           "0000000000200.00"
                                                           "0000000000050.00"
                                                           "201803"
                                                           "P",
                                                       }));
    // The fallback to the entity's court unit is silent: no log entry is written for it.
    EXPECT_TRUE(dm->log().vazio());

    movimento(QStringLiteral("MOVCONMENSAL"), 2);
    // February yields only the ordinary 70.00 on 311110000, with no credit.
    EXPECT_EQ(arquivo(QStringLiteral("MOVCONMENSAL")), linhasArquivo({"020101"
                                                                      "2018"
                                                                      "311110000"
                                                                      "2"
                                                                      "0000000000070.00"
                                                                      "0000000000000.00"
                                                                      "201802"
                                                                      "P"}));

    movimento(QStringLiteral("MOVCONFINAL"), 3);
    // The closing line uses type digit 3 and carries March's closing credit of 150.00.
    EXPECT_EQ(arquivo(QStringLiteral("MOVCONFINAL")), linhasArquivo({"020101"
                                                                     "2018"
                                                                     "311110000"
                                                                     "3"
                                                                     "0000000000000.00"
                                                                     "0000000000150.00"
                                                                     "201803"
                                                                     "P"}));

    movimento(QStringLiteral("MOVCONFINAL"), 2);
    // With no closing entries in February, the file is empty: a QByteArray, not a blank line.
    EXPECT_EQ(arquivo(QStringLiteral("MOVCONFINAL")), QByteArray());
    EXPECT_EQ(imagem(), 2);
}

// Entity 3 has no court unit, so there is nothing to fall back to.
TEST_F(Contabil, MovConWritesTheLineAndLogsAnEmptyUnit)
{
    // the municipal fund has no court unit of its own
    movimento(QStringLiteral("MOVCONMENSAL"), 3, 3);
    // The first line is written with unit "000000" rather than dropped. The second line has its
    // own unit, 030100.
    EXPECT_EQ(arquivo(QStringLiteral("MOVCONMENSAL")), linhasArquivo({
                                                           "000000"
                                                           "2018"
                                                           "218810101"
                                                           "2"
                                                           "0000000000080.00"
                                                           "0000000000000.00"
                                                           "201803"
                                                           "F",
                                                           "030100"
                                                           "2018"
                                                           "111110202"
                                                           "2"
                                                           "0000000000010.00"
                                                           "0000000000000.00"
                                                           "201803"
                                                           "F",
                                                       }));
    EXPECT_EQ(imagem(), 0);
    // One entry, on record 1, which is the "000000" line. The other line writes nothing to the
    // log.
    esperarLog(QStringLiteral("MOVCONMENSAL.REM"), {{kMsgUnidade, kResolverUnidade, 1}});
}
