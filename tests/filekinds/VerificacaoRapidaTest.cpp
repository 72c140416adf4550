// The folder check on a small folder written here field by field from the kinds' layouts: the
// clean folder passes, and each rule of a written line (check digits by the record's own type
// field, the competence, the dates of the month) finds its spoiled field, in the quick run.

#include "filekinds/Geradores.h"
#include "filekinds/VerificacaoPasta.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A field as a clean March 2018 line holds it, by its role.
QString valorLimpo(const CampoLayout& c)
{
    switch (c.papelLido()) {
    case PapelCampo::Codigo: return QString(c.tamanho, u'0');
    case PapelCampo::Data:
    case PapelCampo::DataDoMes: return QStringLiteral("20180315");
    case PapelCampo::Valor: return QString(c.tamanho - 4, u'0') + QStringLiteral("1.00");
    case PapelCampo::SimNao: return QStringLiteral("S");
    case PapelCampo::Exercicio: return QStringLiteral("2018");
    case PapelCampo::Competencia: return QStringLiteral("201803");
    case PapelCampo::Cpf: return QString(c.tamanho - 11, u'0') + QStringLiteral("52998224725");
    case PapelCampo::Cnpj: return QStringLiteral("11222333000181");
    case PapelCampo::TipoPessoa: return QStringLiteral("1");
    case PapelCampo::CpfOuCnpj: return QString(c.tamanho - 11, u'0') + QStringLiteral("52998224725");
    default: return QString(c.tamanho, u' ');
    }
}

// Fields changed from the clean line: name -> value.
using Mudancas = std::vector<std::pair<QString, QString>>;

QByteArray linha(const QString& kind, const Mudancas& mudancas = {})
{
    QString l;
    for (const CampoLayout& c : kindPorNome(kind)->layout()) {
        QString v = valorLimpo(c);
        for (const auto& [nome, valor] : mudancas)
            if (nome == c.nome)
                v = valor;
        EXPECT_EQ(v.size(), c.tamanho) << c.nome.toStdString();
        l += v;
    }
    return l.toLatin1() + "\r\n";
}

class VerificacaoRapida : public ::testing::Test {
protected:
    void gravar(const QString& arquivo, const QByteArray& bytes)
    {
        QFile f(pasta.filePath(arquivo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The clean folder: three lines of each kind.
    void SetUp() override
    {
        for (const char* k : {"EMPENHO", "LIQUIDACAO", "PAGAMENTOMENSAL", "NOTAFISCAL", "LIQUIDACAONOTAFISCAL",
                              "MOVCONDETALHE", "RECEITALANCADA", "DOTACAO"}) {
            const QString kind = QString::fromLatin1(k);
            gravar(kind.toLower() + QStringLiteral(".rem"), linha(kind) + linha(kind) + linha(kind));
        }
    }
    QStringList erros()
    {
        const ResultadoVerificacao r = verificarPasta(pasta.path());
        QStringList l;
        for (const QString& p : linhasProblemas(r))
            if (!p.contains(QStringLiteral("advertência: ")))
                l << p;
        EXPECT_EQ(l.size(), r.erros());
        return l;
    }

    QTemporaryDir pasta;
};

}   // namespace

TEST_F(VerificacaoRapida, TheCleanFolderPasses)
{
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(verificarPasta(pasta.path()).competencia, QStringLiteral("201803"));
}

TEST_F(VerificacaoRapida, EachRuleFindsItsField)
{
    struct Caso {
        const char* kind;
        Mudancas mudancas;
        const char* erro;
    };
    const std::vector<Caso> casos = {
        // a CPF-type creditor: its document is a CPF, whatever the field could hold otherwise
        {"EMPENHO",
         {{QStringLiteral("DOC"), QStringLiteral("000123ABC78945")}},
         "empenho.rem:2: DOC: CPF com caractere que não é dígito"},
        {"EMPENHO",
         {{QStringLiteral("DOC"), QStringLiteral("00052998224726")}},
         "empenho.rem:2: DOC: dígito verificador do CPF não confere; encontrado: \"00052998224726\""},
        {"EMPENHO",
         {{QStringLiteral("TIPO_FORNEC"), QStringLiteral("2")},
          {QStringLiteral("DOC"), QStringLiteral("11222333000182")}},
         "empenho.rem:2: DOC: dígito verificador do CNPJ não confere"},
        {"MOVCONDETALHE",
         {{QStringLiteral("tipo do credor"), QStringLiteral("2")},
          {QStringLiteral("CPF ou CNPJ do credor"), QStringLiteral("12345678000100")}},
         "movcondetalhe.rem:2: CPF ou CNPJ do credor: dígito verificador do CNPJ não confere"},
        // the competence of the folder, whatever its field's name
        {"NOTAFISCAL",
         {{QStringLiteral("competência"), QStringLiteral("201802")}},
         "notafiscal.rem:2: competência: competência diferente da pasta (201803); encontrado: \"201802\""},
        {"DOTACAO", {{QStringLiteral("Mexer"), QStringLiteral("2017")}}, "dotacao.rem:2: Mexer: exercício diferente"},
        // a commitment, liquidation or payment of another month
        {"EMPENHO",
         {{QStringLiteral("DATAE"), QStringLiteral("20180215")}},
         "empenho.rem:2: DATAE: data fora da competência da pasta (03/2018); encontrado: \"20180215\""},
        {"LIQUIDACAO", {{QStringLiteral("DATAE"), QStringLiteral("20180410")}}, "liquidacao.rem:2: DATAE: data fora"},
        {"PAGAMENTOMENSAL",
         {{QStringLiteral("DTLAN (6)"), QStringLiteral("20180228")}},
         "pagamentomensal.rem:2: DTLAN (6): data fora"},
        // what the numeric kind never writes, and a control byte
        {"LIQUIDACAO",
         {{QStringLiteral("UNIDADE"), QStringLiteral("02.101")}},
         "liquidacao.rem:2: UNIDADE: campo numérico"},
        {"NOTAFISCAL",
         {{QStringLiteral("NOME"), QStringLiteral("A") + QChar(u'\0') + QString(118, u' ')}},
         "notafiscal.rem:2: NOME: caractere de controle 00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.erro);
        SetUp();
        const QString kind = QString::fromLatin1(c.kind);
        gravar(kind.toLower() + QStringLiteral(".rem"), linha(kind) + linha(kind, c.mudancas) + linha(kind));
        const QStringList e = erros();
        ASSERT_EQ(e.size(), 1) << e.join(u'\n').toStdString();
        EXPECT_TRUE(e.first().startsWith(QString::fromUtf8(c.erro))) << e.first().toStdString();
    }
}

// A letter in a numeric field is what the numeric kind writes (an invoice series, a state
// registration "ISENTO"): not a problem.
TEST_F(VerificacaoRapida, ALetterTheNumericKindKeepsIsNoProblem)
{
    gravar(QStringLiteral("notafiscal.rem"),
           linha(QStringLiteral("NOTAFISCAL")) +
               linha(QStringLiteral("NOTAFISCAL"), {{QStringLiteral("SERIE"), QStringLiteral("0000000A")}}));
    EXPECT_EQ(erros(), QStringList());
}

// A FIFO or a link to a device under a remittance name is reported and never opened: the check
// neither blocks on it nor reads it as an empty file.
TEST_F(VerificacaoRapida, AFifoOrADeviceIsReportedAndNeverRead)
{
    ASSERT_TRUE(QFile::remove(pasta.filePath(QStringLiteral("empenho.rem"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pasta.filePath(QStringLiteral("empenho.rem"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::remove(pasta.filePath(QStringLiteral("liquidacao.rem"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), pasta.filePath(QStringLiteral("liquidacao.rem"))));
    const QStringList e = erros();
    EXPECT_EQ(e,
              QStringList({QStringLiteral("empenho.rem: não é um arquivo comum que possa ser lido: não foi conferido; "
                                          "encontrado: FIFO"),
                           QStringLiteral("liquidacao.rem: não é um arquivo comum que possa ser lido: não foi "
                                          "conferido; encontrado: dispositivo de caracteres")}));
}

// A line far longer than its kind's is one problem and is not read whole; a rule broken on many
// lines keeps its first problems and counts the rest.
TEST_F(VerificacaoRapida, ProblemsStayBounded)
{
    gravar(QStringLiteral("dotacao.rem"), linha(QStringLiteral("DOTACAO")) + QByteArray(8 << 20, '0'));
    QByteArray muitas = linha(QStringLiteral("LIQUIDACAO"));   // one clean line: not every line has it
    for (int i = 0; i < 1000; ++i)
        muitas += linha(QStringLiteral("LIQUIDACAO"), {{QStringLiteral("UNIDADE"), QStringLiteral("02.101")}});
    gravar(QStringLiteral("liquidacao.rem"), muitas);
    const ResultadoVerificacao r = verificarPasta(pasta.path());
    const QStringList l = linhasProblemas(r, true);
    EXPECT_TRUE(l.contains(QStringLiteral("dotacao.rem:2: linha longa (o leiaute pede 96 caracteres); encontrado: "
                                          "8388608 bytes")))
        << l.join(u'\n').toStdString();
    EXPECT_EQ(l.filter(QStringLiteral("liquidacao.rem:")).size(), 101);
    EXPECT_TRUE(l.contains(QStringLiteral("liquidacao.rem: UNIDADE: campo numérico com espaço, ponto, barra, hífen ou "
                                          "x; encontrado: mais 900 linha(s) com este problema (as primeiras 100 estão "
                                          "listadas)")))
        << l.filter(QStringLiteral("mais")).join(u'\n').toStdString();
    EXPECT_EQ(r.erros(), 1000 + 1 + 1);   // and the last line of dotacao.rem has no CR LF
}

// The kinds the run makes for the folder's fiscal year that are not in it are a warning.
TEST_F(VerificacaoRapida, MissingKindsAreAWarning)
{
    const ResultadoVerificacao r = verificarPasta(pasta.path());
    EXPECT_EQ(r.erros(), 0);
    EXPECT_TRUE(r.faltando.contains(QStringLiteral("ACAOGOVERNO.REM"))) << r.faltando.join(u',').toStdString();
    EXPECT_FALSE(r.faltando.contains(QStringLiteral("DOTACAO.REM")));
    EXPECT_FALSE(r.faltando.contains(QStringLiteral("PAGAMENTORETENCAOEMPENHO.REM")));   // vetoed
    EXPECT_TRUE(linhasProblemas(r).last().startsWith(
        QStringLiteral("pasta: advertência: arquivos que a geração faz para o exercício 2018 e que não estão na pasta; "
                       "encontrado: ")));
}
