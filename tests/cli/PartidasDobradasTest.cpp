// The books' balance in "zomir verificar": the demo's March, as the program writes it, balances;
// an account-movement file whose debits exceed its credits (or the other way) is an error that
// names the file and the amount.

#include "filekinds/PartidasDobradas.h"
#include "ComandoZomir.h"
#include "filekinds/Geradores.h"
#include "filekinds/VerificacaoPasta.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Generates the demo's March accounting group (CONTABIL) once per suite, for entities 1 and 3,
// each into its own subfolder of s_mes. The tests share these folders, so a test that alters a
// file works on a copy. An exit code of 1 is accepted because a run that logs errors still writes
// its files.
class PartidasDobradas : public SuiteComDemo {
public:
    static void SetUpTestSuite()
    {
        SuiteComDemo::SetUpTestSuite();
        s_mes = new QTemporaryDir;
        for (const char* ent : {"1", "3"}) {
            const ResultadoZomir g = executarZomir(
                {QStringLiteral("gerar"), QStringLiteral("--config"), demo(), QStringLiteral("--entidade"),
                 QString::fromLatin1(ent), QStringLiteral("--mes"), QStringLiteral("03"), QStringLiteral("--grupos"),
                 QStringLiteral("CONTABIL"), QStringLiteral("--pasta"), s_mes->filePath(QString::fromLatin1(ent))});
            ASSERT_LE(g.codigo, 1) << g.erros.toStdString();
        }
    }
    static void TearDownTestSuite()
    {
        delete s_mes;
        s_mes = nullptr;
        SuiteComDemo::TearDownTestSuite();
    }
    static QString pastaDo(const char* ent) { return s_mes->filePath(QString::fromLatin1(ent)); }
    // Created in SetUpTestSuite and deleted in TearDownTestSuite, so pastaDo only works while the
    // suite is running.
    static inline QTemporaryDir* s_mes = nullptr;
};

// Adds 100.00 to a field of the first line of the copy's file.
void mais100(const QString& arquivo, const QString& campo)
{
    // The field's offset is the sum of the widths of the MOVCONMENSAL layout fields before it. An
    // unknown field name leaves tamanho at 0, and the assertion below stops the function.
    int inicio = 0, tamanho = 0;
    for (const CampoLayout& c : kindPorNome(QStringLiteral("MOVCONMENSAL"))->layout()) {
        if (c.nome == campo) {
            tamanho = c.tamanho;
            break;
        }
        inicio += c.tamanho;
    }
    ASSERT_GT(tamanho, 0);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray b = f.readAll();
    const QByteArray v = b.mid(inicio, tamanho);
    // Drops the decimal point, which is assumed to be third from the end, and adds 10000 cents.
    // For example, "0000123.45" (width 10) becomes 12345, then 22345, then "000022345", and after
    // the point is inserted, "0000223.45".
    const qlonglong centavos = QByteArray(v).remove(v.size() - 3, 1).toLongLong() + 10000;
    QByteArray novo = QByteArray::number(centavos).rightJustified(tamanho - 1, '0');
    novo.insert(novo.size() - 2, '.');
    b.replace(inicio, tamanho, novo);
    // The new value has the same width as the old one, so rewriting from offset 0 replaces the
    // file without leaving a tail.
    f.seek(0);
    f.write(b);
}

}   // namespace

TEST_F(PartidasDobradas, TheDemosMarchBalancesAndAHundredMoreIsAnError)
{
    for (const char* ent : {"1", "3"}) {
        SCOPED_TRACE(ent);
        // The library check and the command line are both run on the same untouched folder, so
        // they must agree that it balances.
        EXPECT_TRUE(verificarPartidasDobradas(pastaDo(ent)).empty());
        const ResultadoZomir limpa = executarZomir({QStringLiteral("verificar"), pastaDo(ent)});
        // the health fund's March has creditors whose documents have wrong check digits: the
        // generation logs them and the check finds them
        EXPECT_EQ(limpa.codigo, QByteArray(ent) == "1" ? 0 : 1) << limpa.saida.toStdString();
        EXPECT_FALSE(limpa.saida.contains(QStringLiteral("partidas dobradas"))) << limpa.saida.toStdString();
    }

    struct Caso {
        const char* campo;
        const char* problema;
    };
    for (const Caso& caso : {Caso{"DEBITO", "os débitos do mês passam dos créditos em 100,00"},
                             Caso{"CREDITO", "os créditos do mês passam dos débitos em 100,00"}}) {
        SCOPED_TRACE(caso.campo);
        QTemporaryDir copia;
        // Only the .rem files of entity 1 are copied, which keeps the shared suite folder
        // unaltered.
        for (const QString& n : QDir(pastaDo("1")).entryList({QStringLiteral("*.rem")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(pastaDo("1")).filePath(n), copia.filePath(n)));
        mais100(copia.filePath(QStringLiteral("movconmensal.rem")), QString::fromLatin1(caso.campo));

        const auto p = verificarPartidasDobradas(copia.path());
        // Raising a single field on the first line of one file must produce exactly one imbalance,
        // and it must name that file.
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].arquivo, QStringLiteral("movconmensal.rem"));
        const ResultadoZomir r = executarZomir({QStringLiteral("verificar"), copia.path()});
        EXPECT_EQ(r.codigo, 1) << r.saida.toStdString();
        EXPECT_TRUE(r.saida.contains(QStringLiteral("movconmensal.rem: ") + QString::fromUtf8(caso.problema) +
                                     QStringLiteral(" (as partidas dobradas não fecham); encontrado: débitos ")))
            << r.saida.toStdString();
    }
}

TEST(PartidasDobradasValor, AmountsAreShownWithThousandsAndCents)
{
    // Digits are grouped in threes with '.', the cents follow a ',', and a leading minus sign is
    // kept.
    EXPECT_EQ(valorPorExtenso(QStringLiteral("1186463.43")), QStringLiteral("1.186.463,43"));
    EXPECT_EQ(valorPorExtenso(QStringLiteral("100.00")), QStringLiteral("100,00"));
    EXPECT_EQ(valorPorExtenso(QStringLiteral("-3840.40")), QStringLiteral("-3.840,40"));
    EXPECT_EQ(valorPorExtenso(QStringLiteral("0.05")), QStringLiteral("0,05"));
}
