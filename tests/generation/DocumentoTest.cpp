// Tax-number fields: the identifier written whole, and a numeric CNPJ or CPF written exactly as
// the numeric kind "N" writes it.

#include "generation/Documento.h"
#include "comum/Funcoes.h"
#include "generation/DmGerar.h"
#include "generation/Formatacao.h"
#include "generation/LogErros.h"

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

// One cleaning for the writer and the checks: a document without a fault is written exactly as
// the check read it; one with a character that is no digit nor letter, or longer than the field,
// is a fault, whatever its check digits.
TEST(FalhaDocumento, OneCleaningForWritingAndChecking)
{
    const struct {
        const char* documento;
        int tamanho;
        FalhaDocumento falha;
    } casos[] = {
        {"12.ABC.345/01DE-35", 14, FalhaDocumento::Nenhuma},
        {"12.abc.345/01de-35", 14, FalhaDocumento::Nenhuma},          // lower case: the same number
        {"12.ABC.345/01DE\u201335", 14, FalhaDocumento::Caractere},   // an en dash
        {"12*ABC345*01DE35", 14, FalhaDocumento::Caractere},
        {"12ABC34501DE350", 14, FalhaDocumento::Tamanho},
        {"12ABC34501DE350", 16, FalhaDocumento::Nenhuma},
        {"529.982.247-2A", 11, FalhaDocumento::Nenhuma},   // the form holds; the CPF check refuses it
        {"529.982.247-25\r\n", 14, FalhaDocumento::Caractere},
        {"Ç1234", 14, FalhaDocumento::Caractere},
        {"12,345", 14, FalhaDocumento::Caractere},
        {" ", 14, FalhaDocumento::Nenhuma},
        {"", 14, FalhaDocumento::Nenhuma},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento);
        const QString d = QString::fromUtf8(c.documento);
        EXPECT_EQ(falhaDocumento(d, c.tamanho), c.falha);
        if (c.falha == FalhaDocumento::Nenhuma) {
            EXPECT_EQ(RetDocumento(d, c.tamanho), ZeroEsquerda(documentoLimpo(d), c.tamanho));
        }
    }
    // the check digits are read from the same cleaned text
    EXPECT_TRUE(documentoValido(QStringLiteral("12.abc.345/01de-35"), QStringLiteral("1")));
    EXPECT_FALSE(documentoValido(QString::fromUtf8("12.ABC.345/01DE\u201335"), QStringLiteral("1")));
    EXPECT_FALSE(documentoValido(QStringLiteral("12*ABC345*01DE35"), QStringLiteral("1")));
    EXPECT_FALSE(documentoValido(QStringLiteral("12ABC34501DE350"), QStringLiteral("1")));
    EXPECT_TRUE(documentoValido(QStringLiteral("529.982.247-25"), QStringLiteral("2")));
    EXPECT_FALSE(documentoValido(QStringLiteral("529.982.247-2A"), QStringLiteral("2")));   // a CPF has no letters
    EXPECT_EQ(descricaoFalhaDocumento(FalhaDocumento::Caractere, QString::fromUtf8("12.ABC.345/01DE\u201335"),
                                      QStringLiteral("DOC"), 14),
              QString::fromUtf8("CNPJ/CPF \"12.ABC.345/01DE\u201335\" DO CAMPO DOC TEM CARACTERE QUE NÃO É DÍGITO NEM "
                                "LETRA (\u2013); O ARQUIVO TERIA OUTRO DOCUMENTO."));
    EXPECT_EQ(descricaoFalhaDocumento(FalhaDocumento::Tamanho, QStringLiteral("12ABC34501DE350"),
                                      QStringLiteral("INSMF"), 14),
              QString::fromUtf8("CNPJ/CPF \"12ABC34501DE350\" DO CAMPO INSMF TEM 15 CARACTERES E O CAMPO, 14; O "
                                "ARQUIVO TERIA OUTRO DOCUMENTO."));
}

}   // namespace
