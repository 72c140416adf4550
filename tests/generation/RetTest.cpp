/*
 * Checks how field values become fixed-width columns of a file line, along with the text helpers,
 * TextoVisivel and Decimal. A parameterized suite feeds CasoRet rows through Ret(kind, value,
 * width) and compares the whole output, and PrintTo gives each row a readable label. Separate
 * tests read the flag Ret writes through its optional fourth argument, and the ErroConversao that
 * a bad date or amount raises.
 */
#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "generation/Decimal.h"
#include "generation/DmGerar.h"
#include "generation/Formatacao.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Plain const char* fields keep each row a literal usable in ::testing::Values. The value is
// UTF-8, and esperado is the exact column, padding included.
struct CasoRet {
    const char* tipo;
    const char* valor;
    int tamanho;
    const char* esperado;
};

class RetCasos : public ::testing::TestWithParam<CasoRet> {};

// How a case shows in the test list (and so in its ctest name, the same in every build): the
// kind, the width and the value, with every byte outside printable ASCII as \xNN
// (I 4 "4x4-X", C 12 "a\x5Cb\x0D\x0A...").
void PrintTo(const CasoRet& c, std::ostream* os)
{
    *os << c.tipo << ' ' << c.tamanho << " \"";
    // Works byte by byte, so a UTF-8 "ç" prints as two escapes. Backslash and quote are escaped
    // too, keeping the quoted text unambiguous: a backslash, 0x5C, gives hex[5] and hex[12], that
    // is "\x5C".
    static const char hex[] = "0123456789ABCDEF";
    for (const char* p = c.valor; *p; ++p) {
        // Through unsigned char, a byte of 0x80 or above stays positive, which keeps b >> 4 inside
        // the sixteen-entry table.
        const auto b = static_cast<unsigned char>(*p);
        if (b >= 0x20 && b < 0x7F && b != '\\' && b != '"')
            *os << char(b);
        else
            *os << "\\x" << hex[b >> 4] << hex[b & 15];
    }
    *os << '"';
}

TEST_P(RetCasos, FormatsTheField)
{
    const CasoRet& c = GetParam();
    // The whole column is compared, so a stray pad or a wrong width fails.
    EXPECT_EQ(Ret(QString::fromUtf8(c.tipo), QString::fromUtf8(c.valor), c.tamanho), QString::fromUtf8(c.esperado))
        << c.tipo << " '" << c.valor << "' " << c.tamanho;
}

// N keeps the leftmost digits ("123" in 2 gives "12") but keeps a comma. Amounts round half away
// from zero ("2,675" gives 2.68, "-0,005" gives -.01) and give up decimals when the integer part
// needs the room ("12345678901234" keeps one decimal, "9999999999999999" none). NDIR does not cut
// a longer value, and an empty D or V gives zeros.
INSTANTIATE_TEST_SUITE_P(
    Campos, RetCasos,
    ::testing::Values(
        // numbers and codes: separators out, cut, zeros on the left
        CasoRet{"N", "12.345.678/0001-90", 14, "12345678000190"}, CasoRet{"N", "123.456.789-09", 11, "12345678909"},
        CasoRet{"N", "7", 3, "007"}, CasoRet{"N", "123", 2, "12"}, CasoRet{"N", "01 02", 6, "000102"},
        CasoRet{"N", "", 4, "0000"}, CasoRet{"N", "1,5", 4, "01,5"}, CasoRet{"I", "4x4-X", 4, "0044"},
        // free text
        CasoRet{"S", "AB", 5, "AB   "}, CasoRet{"S", "ABCDE", 3, "ABC"}, CasoRet{"S", "  Ação", 7, "  Ação "},
        CasoRet{"C", "Ação & Cia", 10, "Acao   Cia"},
        CasoRet{"C", "ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜ", 24, "AAAAACEEEEIIIINOOOOOUUUU"},
        CasoRet{"C", "àáâãäçèéêëìíîïñòóôõöùúûü", 24, "aaaaaceeeeiiiinooooouuuu"},
        CasoRet{"C", "a\\b\r\nºªÅß\tÿ", 12, "a/b  ºªÅß\tÿ "},
        // text fields keep the tab, one column, and leave the other controls out
        CasoRet{"S", "a\tb\x1b\tc", 6, "a\tb\tc "}, CasoRet{"C", "\tÁ\x7f", 3, "\tA "},
        // every field is one line's worth of columns: controls out, one column per character
        CasoRet{"N", "12\r\n3\t4", 6, "001234"}, CasoRet{"S", "ab\r\ncd\x7f\x1b", 6, "abcd  "},
        CasoRet{"S", "a\U0001F600b", 4, "a?b "}, CasoRet{"C", "\U0001F600\U0001F600", 3, "?? "},
        CasoRet{"V", "12\r\n", 8, "00012.00"}, CasoRet{"D", "15/03/2018\r\n", 8, "20180315"},
        CasoRet{"X", "a\nb", 3, "ab"},
        // dates
        CasoRet{"D", "15/03/2018", 10, "20180315"}, CasoRet{"D", "", 8, "00000000"}, CasoRet{"D", "   ", 8, "00000000"},
        CasoRet{"D", "1/2/2019", 8, "20190201"},
        // amounts
        CasoRet{"V", "1234,5", 16, "0000000001234.50"}, CasoRet{"V", "-7", 16, "-000000000007.00"},
        CasoRet{"V", "-1234,56", 16, "-000000001234.56"}, CasoRet{"V", "", 16, "0000000000000.00"},
        CasoRet{"V", "1234567,891", 16, "0000001234567.89"}, CasoRet{"V", "12345678901234", 16, "12345678901234.0"},
        CasoRet{"V", "-7", 18, "-00000000000007.00"}, CasoRet{"V", "0,005", 16, "0000000000000.01"},
        CasoRet{"V", "-0,005", 16, "-000000000000.01"}, CasoRet{"V", "2,675", 16, "0000000000002.68"},
        CasoRet{"V", "0,00005", 16, "0000000000000.00"}, CasoRet{"V", "-1500", 16, "-000000001500.00"},
        CasoRet{"V", "9999999999999999", 16, "9999999999999999"},
        CasoRet{"V", "-99999999999999", 16, "-9999999999999.0"},
        // the whole range of a NUMERIC(18,2) column, cents included
        CasoRet{"V", "9999999999999999,99", 19, "9999999999999999.99"},
        CasoRet{"V", "-9999999999999999,99", 20, "-9999999999999999.99"},
        CasoRet{"V", "-1234567890123456,78", 20, "-1234567890123456.78"},
        // digits with zeros appended, and five decimals
        CasoRet{"NDIR", "1.2.3", 10, "1230000000"}, CasoRet{"NDIR", "12345678901", 5, "12345678901"},
        CasoRet{"V5", "12,5", 0, "0000000012.5"}, CasoRet{"V5", "3", 0, "0000000003.00000"},
        CasoRet{"V5", "1234,123456", 0, "0000001234.12345"}, CasoRet{"V5", "-3", 0, "00000000-3.00000"},
        // unknown kinds pass through; kinds are case-sensitive
        CasoRet{"X", "qualquer coisa", 3, "qualquer coisa"}, CasoRet{"n", "1.2", 5, "1.2"}));

// An amount whose digits do not all reach the file is reported, negative or not: the sign takes
// the first column and the digit that was there is lost.
TEST(Ret, AnAmountThatLosesADigitIsReported)
{
    // "-1234,5" in width 7 would need "-1234.50", eight columns: the sign takes the first and the
    // 1 is lost, so naoCabe is set. "-0,5" in width 4 drops only the leading zero, giving "-.50"
    // with no flag.
    const struct {
        const char* valor;
        int tamanho;
        const char* esperado;
        bool naoCabe;
    } casos[] = {
        {"1234,5", 7, "1234.50", false},
        {"-234,5", 7, "-234.50", false},
        {"-1234,5", 7, "-234.50", true},
        {"12345,5", 7, "12345.5", true},
        {"-0,5", 4, "-.50", false},
        {"-99999999999999", 16, "-9999999999999.0", true},
        {"-9999999999999", 16, "-999999999999.00", true},
        {"-999999999999", 16, "-999999999999.00", false},
    };
    for (const auto& c : casos) {
        // The flag starts as the opposite of the expected value, so each row proves that Ret
        // writes it, true or false, instead of leaving it untouched.
        bool naoCabe = !c.naoCabe;
        EXPECT_EQ(Ret(QStringLiteral("V"), QString::fromLatin1(c.valor), c.tamanho, &naoCabe),
                  QString::fromLatin1(c.esperado))
            << c.valor;
        EXPECT_EQ(naoCabe, c.naoCabe) << c.valor;
    }
}

TEST(Ret, ConversionErrorsCarryTheOffendingText)
{
    // An ISO date, a time suffix, a word and 31 February each raise kind Data, with texto()
    // holding the input as given.
    for (const char* v : {"31/02/2018", "2018-03-15", "15/03/2018 10:00:00", "ontem"}) {
        try {
            Ret(QStringLiteral("D"), QString::fromUtf8(v), 8);
            FAIL() << "no error for " << v;
        } catch (const ErroConversao& e) {
            EXPECT_EQ(e.tipo(), ErroConversao::Tipo::Data);
            EXPECT_EQ(e.texto(), QString::fromUtf8(v));
        }
    }
    // A letter, a thousands dot, a currency mark or a lone comma each raise kind Numero, and the
    // message quotes the text.
    for (const char* v : {"12a", "1.234,56", "R$ 10", ","}) {
        try {
            Ret(QStringLiteral("V"), QString::fromUtf8(v), 16);
            FAIL() << "no error for " << v;
        } catch (const ErroConversao& e) {
            EXPECT_EQ(e.tipo(), ErroConversao::Tipo::Numero);
            EXPECT_EQ(e.texto(), QString::fromUtf8(v));
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(v)));
        }
    }
}

// ZeroEsquerda keeps the left n characters ("12345" in 3 gives "123"), while StrZero keeps only
// digits and the right n ("1234567" in 3 gives "567"). Vazio pads but does not cut. Upper leaves ç
// and ã as they are. PegaDia follows the leap rule (2100 no, 2000 yes) and gives "" for month 13.
TEST(Funcoes, TextUtilities)
{
    EXPECT_EQ(ZeroEsquerda("12", 4), "0012");
    EXPECT_EQ(ZeroEsquerda("12345", 3), "123");
    EXPECT_EQ(Vazio("ab", 4), "ab  ");
    EXPECT_EQ(Vazio("abcdef", 4), "abcdef");
    EXPECT_EQ(TiraEnter("a\r\nb\nc\rd"), "abcd");
    EXPECT_EQ(OnlyDigit("a1-2.3 b"), "123");
    EXPECT_EQ(pegaNumero("x9y8"), "98");
    EXPECT_TRUE(IsDigit("7"));
    EXPECT_FALSE(IsDigit("a"));
    EXPECT_FALSE(IsDigit("12"));
    EXPECT_EQ(StrZero("A12-3", 6), "000123");
    EXPECT_EQ(StrZero("1234567", 3), "567");
    EXPECT_EQ(Replic(3, QLatin1Char('*')), "***");
    EXPECT_EQ(Replic(0, QLatin1Char('*')), "");
    EXPECT_EQ(Right("abcdef", 2), "ef");
    EXPECT_EQ(Right("ab", 5), "ab");
    EXPECT_EQ(Upper(QString::fromUtf8("ação x")), QString::fromUtf8("AçãO X"));
    EXPECT_TRUE(Empty("   "));
    EXPECT_TRUE(Empty(""));
    EXPECT_FALSE(Empty(" a"));
    EXPECT_EQ(IifStr(true, "a", "b"), "a");
    EXPECT_EQ(IifStr(false, "a", "b"), "b");
    EXPECT_EQ(PegaDia("02", "2016"), "29");
    EXPECT_EQ(PegaDia("02", "2100"), "28");
    EXPECT_EQ(PegaDia("02", "2000"), "29");
    EXPECT_EQ(PegaDia("04", "2018"), "30");
    EXPECT_EQ(PegaDia("12", "2018"), "31");
    EXPECT_EQ(PegaDia("13", "2018"), "");
    EXPECT_TRUE(AnoBiSexto(2016));
    EXPECT_FALSE(AnoBiSexto(2100));
    EXPECT_TRUE(AnoBiSexto(2000));
}

// Text from the database on a screen: control characters are shown, never obeyed.
TEST(Funcoes, TextoVisivelShowsControlCharacters)
{
    // C0 controls and DEL show in caret form (ESC as ^[, CR as ^M, even the tab as ^I). U+009B and
    // U+202E show as <U+XXXX>, and accented letters, º and ª pass unchanged.
    const struct {
        QString entrada;
        QString esperado;
    } casos[] = {
        {QStringLiteral("PROC 12/2018"), QStringLiteral("PROC 12/2018")},
        {QStringLiteral("\x1b[2J\x1b[1;1HLIMPO"), QStringLiteral("^[[2J^[[1;1HLIMPO")},
        {QStringLiteral("linha\rsobrescrita\n"), QStringLiteral("linha^Msobrescrita^J")},
        {QString(QChar(0)) + QStringLiteral("a\x7f\tb"), QStringLiteral("^@a^?^Ib")},
        {QString(QChar(0x9b)) + QStringLiteral("2J"), QStringLiteral("<U+009B>2J")},
        {QString(QChar(0x202e)) + QStringLiteral("abc"), QStringLiteral("<U+202E>abc")},
        {QString::fromUtf8("AÇÃO º ª"), QString::fromUtf8("AÇÃO º ª")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoVisivel(c.entrada), c.esperado) << c.esperado.toStdString();
}

// ler takes a comma as the decimal point and yields nothing for "" or for two commas. textoCurto
// drops a zero fraction and writes a comma, while texto(2) gives two places with a dot.
TEST(Decimal, ExactArithmeticAndRendering)
{
    const auto a = Decimal::ler(QStringLiteral("100,00"));
    const auto b = Decimal::ler(QStringLiteral("-30,00"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ((*a + *b).textoCurto(), "70");
    EXPECT_EQ((*a + *b).texto(2), "70.00");
    // 0.1 + 0.2 is exactly 0.3 here
    EXPECT_EQ((*Decimal::ler("0,1") + *Decimal::ler("0,2")).textoCurto(), "0,3");
    // An exponent is accepted: "1E3" reads as 1000.
    EXPECT_EQ(Decimal::ler("1E3")->textoCurto(), "1000");
    EXPECT_FALSE(Decimal::ler("1,2,3"));
    EXPECT_FALSE(Decimal::ler(""));
}

}   // namespace
