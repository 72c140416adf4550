// The rules a written line must satisfy, field by field, read by the field's role: a table of
// fields as a file may hold them and what each rule says of them.

#include "generation/RegrasCampo.h"

#include <gtest/gtest.h>

namespace {

using enum TipoRet;

// One row of the table: the kind, width and role a field is declared with, the value as it sits in
// the file, the record's person-type field and the expected start of the message. The role, not
// the kind, decides most outcomes: an N field with role SimNao rejects "1" with the S-or-N
// message.
struct Caso {
    const char* nome;
    TipoRet tipo;
    int tamanho;
    PapelCampo papel;
    QString valor;
    const char* tipoPessoa;   // the record's type field; nullptr: the layout has none
    const char* problema;     // the start of what the rule says; "" when the field is right
};

// Builds a value around one control character, because a C string would end at a NUL.
// comControle("AB", 0x00, "CD ") gives six characters with the NUL at index 2, which the rule
// reports as "posição 3", so positions count from one.
QString comControle(const char* antes, char16_t c, const char* depois)
{
    return QString::fromLatin1(antes) + QChar(c) + QString::fromLatin1(depois);
}

}   // namespace

TEST(RegrasCampo, EachFieldIsReadByItsRole)
{
    // A code may hold letters such as "A" or "ISENTO" but not a separator or "x". A zeroed date
    // passes as an empty date, and an all-zero document passes as absent. Type "3" skips the
    // document check. With no type field, a valid CPF passes and a wrong value gets a message
    // naming both CPF and CNPJ.
    const std::vector<Caso> casos = {
        // a code keeps what the numeric kind keeps: digits and letters other than "x"
        {"série de nota", N, 8, PapelCampo::DoTipo, QStringLiteral("0000000A"), nullptr, ""},
        {"inscrição isenta", N, 14, PapelCampo::DoTipo, QStringLiteral("00000000ISENTO"), nullptr, ""},
        {"espaço em código", N, 6, PapelCampo::DoTipo, QStringLiteral("02 101"), nullptr, "campo numérico"},
        {"ponto em código", I, 6, PapelCampo::DoTipo, QStringLiteral("02.101"), nullptr, "campo numérico"},
        {"barra em código", N, 6, PapelCampo::Codigo, QStringLiteral("02/101"), nullptr, "campo numérico"},
        {"hífen em código", N, 6, PapelCampo::DoTipo, QStringLiteral("02-101"), nullptr, "campo numérico"},
        {"x em código", N, 6, PapelCampo::DoTipo, QStringLiteral("0201x1"), nullptr, "campo numérico"},
        // control bytes, in any field; a tab only in text
        {"NUL em texto", S, 6, PapelCampo::DoTipo, comControle("AB", 0x00, "CD "), nullptr,
         "caractere de controle 00 na posição 3"},
        {"01 em código", N, 6, PapelCampo::DoTipo, comControle("0", 0x01, "0000"), nullptr, "caractere de controle 01"},
        {"1A em texto", C, 6, PapelCampo::DoTipo, comControle("ABCDE", 0x1A, ""), nullptr, "caractere de controle 1A"},
        {"7F em texto", S, 6, PapelCampo::DoTipo, comControle("", 0x7F, "BCDEF"), nullptr, "caractere de controle 7F"},
        {"tab em texto", C, 6, PapelCampo::DoTipo, comControle("AB", u'\t', "CDE"), nullptr, ""},
        {"tab em código", N, 6, PapelCampo::DoTipo, comControle("00", u'\t', "000"), nullptr,
         "caractere de controle 09"},
        // shapes
        {"data", D, 8, PapelCampo::DoTipo, QStringLiteral("20180315"), nullptr, ""},
        {"data zerada", D, 8, PapelCampo::DoTipo, QStringLiteral("00000000"), nullptr, ""},
        {"data impossível", D, 8, PapelCampo::DoTipo, QStringLiteral("20180231"), nullptr, "data inválida"},
        {"valor", V, 16, PapelCampo::DoTipo, QStringLiteral("0000000001234.56"), nullptr, ""},
        {"valor negativo", V, 16, PapelCampo::DoTipo, QStringLiteral("-000000001234.56"), nullptr, ""},
        {"valor com vírgula", V, 16, PapelCampo::DoTipo, QStringLiteral("0000000001234,56"), nullptr,
         "valor mal formado"},
        {"S ou N", N, 1, PapelCampo::SimNao, QStringLiteral("1"), nullptr, "campo de S ou N"},
        {"exercício", Literal, 4, PapelCampo::Exercicio, QStringLiteral("20X8"), nullptr, "exercício inválido"},
        {"competência", N, 6, PapelCampo::Competencia, QStringLiteral("201813"), nullptr, "competência inválida"},
        // documents by the record's own type field: "1" a CPF, "2" a CNPJ, anything else neither
        {"CPF", Doc, 14, PapelCampo::CpfOuCnpj, QStringLiteral("00052998224725"), "1", ""},
        {"CPF errado", Doc, 14, PapelCampo::CpfOuCnpj, QStringLiteral("00052998224726"), "1",
         "dígito verificador do CPF não confere"},
        {"CPF com letras", Doc, 14, PapelCampo::CpfOuCnpj, QStringLiteral("000123ABC78945"), "1",
         "CPF com caractere que não é dígito"},
        {"CNPJ num registro de CPF", Doc, 14, PapelCampo::CpfOuCnpj, QStringLiteral("11222333000181"), "1",
         "CPF com caractere"},
        {"CNPJ", Doc, 14, PapelCampo::CpfOuCnpj, QStringLiteral("11222333000181"), "2", ""},
        {"CNPJ alfanumérico", Doc, 14, PapelCampo::CpfOuCnpj, QStringLiteral("12ABC34501DE35"), "2", ""},
        {"CNPJ alfanumérico errado", Doc, 14, PapelCampo::CpfOuCnpj, QStringLiteral("12ABC34501DE53"), "2",
         "dígito verificador do CNPJ não confere"},
        {"CNPJ errado", Doc, 14, PapelCampo::CpfOuCnpj, QStringLiteral("12345678000100"), "2",
         "dígito verificador do CNPJ não confere"},
        {"CPF num registro de CNPJ", Doc, 14, PapelCampo::CpfOuCnpj, QStringLiteral("00052998224725"), "2",
         "dígito verificador do CNPJ não confere"},
        {"outro tipo de pessoa", S, 14, PapelCampo::CpfOuCnpj, QStringLiteral("ABC           "), "3", ""},
        {"sem documento", Doc, 14, PapelCampo::CpfOuCnpj, QStringLiteral("00000000000000"), "2", ""},
        {"sem campo de tipo: CPF", Doc, 14, PapelCampo::CpfOuCnpj, QStringLiteral("00052998224725"), nullptr, ""},
        {"sem campo de tipo: errado", Doc, 14, PapelCampo::CpfOuCnpj, QStringLiteral("00052998224726"), nullptr,
         "dígito verificador do CPF ou CNPJ não confere"},
        {"CNPJ de órgão", Doc, 14, PapelCampo::Cnpj, QStringLiteral("11222333000182"), nullptr,
         "dígito verificador do CNPJ não confere"},
        {"CPF de responsável", C, 11, PapelCampo::Cpf, QStringLiteral("52998224725"), nullptr, ""},
        {"CPF de responsável em branco", C, 11, PapelCampo::Cpf, QStringLiteral("           "), nullptr, ""},
        {"CPF de responsável errado", C, 11, PapelCampo::Cpf, QStringLiteral("52998224752"), nullptr,
         "dígito verificador do CPF não confere"},
        {"tipo de pessoa com ponto", N, 1, PapelCampo::TipoPessoa, QStringLiteral("."), nullptr, "campo numérico"},
    };
    for (const Caso& c : casos) {
        // Every row runs inside this one test, so the trace tags any failure with the row's name.
        SCOPED_TRACE(c.nome);
        // Every row shares the name "CAMPO" and the campo::branco() argument, so only kind, width
        // and role tell the rows apart.
        const CampoLayout campo(c.tipo, c.tamanho, QStringLiteral("CAMPO"), campo::branco(), c.papel);
        // A value that does not fill its width is an error in the table itself, and ASSERT stops
        // the test before the rule is judged on it.
        ASSERT_EQ(c.valor.size(), c.tamanho);
        // The text is kept in a named local because QStringView does not own its characters, and
        // the view must stay valid through the call. A null tipoPessoa becomes a null pointer
        // rather than a view of "", which keeps "no type field" apart from an empty one.
        const QString tipo = QString::fromLatin1(c.tipoPessoa ? c.tipoPessoa : "");
        const QStringView tipoView(tipo);
        const QString problema = regras::problemaCampo(campo, c.valor, c.tipoPessoa ? &tipoView : nullptr);
        // An empty expectation means no problem at all. Otherwise only the message's start is
        // compared, so the detail after it may change.
        if (*c.problema == 0)
            EXPECT_TRUE(problema.isEmpty()) << problema.toStdString();
        else
            EXPECT_TRUE(problema.startsWith(QString::fromUtf8(c.problema))) << problema.toStdString();
    }
}

// competenciaDoCampo takes the period a field states, and problemaCompetencia compares that period
// with the folder's, which is either a year or a year and month.
TEST(RegrasCampo, TheCompetenceOfAFieldAgainstTheFolders)
{
    using regras::competenciaDoCampo;
    using regras::problemaCompetencia;
    EXPECT_EQ(competenciaDoCampo(PapelCampo::Exercicio, u"2018"), QStringLiteral("2018"));
    EXPECT_EQ(competenciaDoCampo(PapelCampo::Competencia, u"201803"), QStringLiteral("201803"));
    // A month date gives its first six characters: 20180215 gives 201802.
    EXPECT_EQ(competenciaDoCampo(PapelCampo::DataDoMes, u"20180215"), QStringLiteral("201802"));
    // A zeroed date states no period, so the result is empty and there is nothing to compare.
    EXPECT_EQ(competenciaDoCampo(PapelCampo::DataDoMes, u"00000000"), QString());
    EXPECT_EQ(competenciaDoCampo(PapelCampo::Data, u"20180215"), QString());   // any other date
    EXPECT_EQ(competenciaDoCampo(PapelCampo::Codigo, u"201803"), QString());

    const QString marco = QStringLiteral("201803");
    EXPECT_EQ(problemaCompetencia(PapelCampo::Competencia, QStringLiteral("201803"), marco), QString());
    EXPECT_EQ(problemaCompetencia(PapelCampo::Competencia, QStringLiteral("201802"), marco),
              QStringLiteral("competência diferente da pasta (201803)"));
    EXPECT_EQ(problemaCompetencia(PapelCampo::Exercicio, QStringLiteral("2018"), marco), QString());
    // An exercise is compared with the folder's year: 2017 against 201803 reports 2018.
    EXPECT_EQ(problemaCompetencia(PapelCampo::Exercicio, QStringLiteral("2017"), marco),
              QStringLiteral("exercício diferente da pasta (2018)"));
    // The message shows the folder's period as MM/YYYY, so 201803 becomes 03/2018.
    EXPECT_EQ(problemaCompetencia(PapelCampo::DataDoMes, QStringLiteral("201802"), marco),
              QStringLiteral("data fora da competência da pasta (03/2018)"));
    EXPECT_EQ(problemaCompetencia(PapelCampo::DataDoMes, QStringLiteral("201803"), marco), QString());
    // a folder of which only the fiscal year is known
    EXPECT_EQ(problemaCompetencia(PapelCampo::DataDoMes, QStringLiteral("201802"), QStringLiteral("2018")), QString());
    // Against a year-only folder, a competence is compared by its year: 201712 falls in 2017, so
    // the exercise message names 2018.
    EXPECT_EQ(problemaCompetencia(PapelCampo::Competencia, QStringLiteral("201712"), QStringLiteral("2018")),
              QStringLiteral("exercício diferente da pasta (2018)"));
}
