// Tax-number fields: the identifier written whole, and a numeric CNPJ or CPF written exactly as
// the numeric kind "N" writes it.

#include "generation/Documento.h"
#include "generation/DmGerar.h"
#include "generation/Formatacao.h"

#include <gtest/gtest.h>

namespace {

struct CasoDocumento {
    const char* valor;
    int tamanho;
    const char* esperado;
};

TEST(RetDocumento, WritesTheIdentifierWhole)
{
    const CasoDocumento casos[] = {
        {"12.ABC.345/01DE-35", 14, "12ABC34501DE35"},
        {"12ABC34501DE35", 14, "12ABC34501DE35"},
        {"12.abc.345/01de-35", 14, "12ABC34501DE35"},
        {" 12 ABC 345_01DE 35 ", 14, "12ABC34501DE35"},
        {"X1Y2Z3W4000127", 14, "X1Y2Z3W4000127"},   // "X" is a character of the number
        {"x1y2z3w4000127", 14, "X1Y2Z3W4000127"},
        {"ABC", 14, "00000000000ABC"},
        {"12ABC34501DE350", 14, "12ABC34501DE35"},   // cut to the width as a number is
        {"12,ABC", 14, "0000000012,ABC"},            // nothing but the punctuation is dropped
        {"ção", 5, "00çãO"},                         // only a to z change case
        {"12ABC\r\n34501DE35", 14, "12ABC34501DE35"},
        {"", 14, "00000000000000"},
        {"", 11, "00000000000"},
    };
    for (const CasoDocumento& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(RetDocumento(QString::fromUtf8(c.valor), c.tamanho), QString::fromUtf8(c.esperado));
    }
}

TEST(RetDocumento, NumericNumbersAsTheNumericKind)
{
    for (const char* valor :
         {"12.345.678/0001-90", "12345678000190", "123.456.789-09", "12345678909", "529.982.247-25", "7", "", "  ",
          "04.851.327/0001-28", "1234567800019012", "11 444 777/0001-61", "0001234", "- . /"}) {
        for (int tamanho : {11, 14, 15}) {
            SCOPED_TRACE(std::string(valor) + " / " + std::to_string(tamanho));
            EXPECT_EQ(RetDocumento(QString::fromLatin1(valor), tamanho),
                      Ret(QStringLiteral("N"), QString::fromLatin1(valor), tamanho));
        }
    }
}

TEST(DocumentoLimpo, DropsThePunctuationAndUpperCasesAToZ)
{
    EXPECT_EQ(documentoLimpo(QStringLiteral(" 12.abc/345-01_de 35")), QStringLiteral("12ABC34501DE35"));
    EXPECT_EQ(documentoLimpo(QStringLiteral("418.736.205-35")), QStringLiteral("41873620535"));
    EXPECT_EQ(documentoLimpo(QStringLiteral("a\\b,c")), QStringLiteral("A\\B,C"));
    EXPECT_EQ(documentoLimpo(QString()), QString());
}

}   // namespace
