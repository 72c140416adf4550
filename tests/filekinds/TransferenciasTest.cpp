// Voluntary transfers on a real database: agreements and their amendments, recipients,
// certificates and the commitments charged to agreements, byte for byte.

#include "AmbienteKinds.h"
#include "DadosTeste.h"

#include "filekinds/Transferencias.h"

#include <algorithm>

namespace {

// Agreements of June 2018:
//   1 granted by the town hall to an association (CNPJ, two activities, three certificates),
//     signed in June, with a bank account; amended in June (value, no closing) and in July;
//   2 granted to a person (CPF with wrong check digits), signed in March, no bank account, no
//     registered grantor; three amendments in June (closing without value, closing with value,
//     neither);
//   3 received by the town hall (type 1), with an amendment and a commitment in June;
//   4 granted by the council (entity 2) in June.
const char* const kConvenios = dadosTeste("filekinds/transferencias_convenios.sql");

class Transferencias : public AmbienteKinds {
protected:
    void SetUp() override
    {
        AmbienteKinds::SetUp();
        banco.executar(QString::fromUtf8(kConvenios));
    }

    void gerar(const QString& kind, int mes, int empresa = 1)
    {
        rodarKind(kind, 2018, mes, empresa, QStringLiteral("ATOS JURÍDICOS"));
    }
};

const QString kCnpjAssociacao = QStringLiteral("12345678000195");
const QString kCpfJoao = QStringLiteral("00012345678900");

// A line of TRANSFERENCIAVOLUNTARIA.REM of the town hall in June 2018.
QString transferencia(const QString& cnpj, const QString& convenio, const QString& tipo, const QString& superior,
                      const QString& data, const QString& vencimento, const QString& publicacao, const QString& especif,
                      const QString& banco, const QString& valor, const QString& contrapartida,
                      const QString& periodo = QStringLiteral("201806"))
{
    return "020100" + cnpj + esp(convenio, 20) + tipo + esp(superior, 20) + "2018" + data + data + vencimento +
           publicacao + "000" + esp(especif, 300) + banco + valor + "4" + esp(300) + esp(contrapartida, 18) +
           esp(contrapartida, 18) + esp(342) + esp("Maria das Gracas Tapajos", 50) + "41873620535" + esp(61) + periodo;
}

}   // namespace

TEST_F(Transferencias, TransferenciaVoluntariaReportsAgreementsAndAmendmentsOfTheMonth)
{
    gerar(QStringLiteral("TRANSFERENCIAVOLUNTARIA"), 6);
    const QString bancoConv1 = QStringLiteral("0001") + "003456" + esp("12345-6", 10);
    const QString semBanco = QStringLiteral("0000") + "000000" + esp(10);
    EXPECT_EQ(arquivo(QStringLiteral("TRANSFERENCIAVOLUNTARIA")),
              linhasArquivo({
                  // the agreement signed in June: the object trimmed, without line breaks, without
                  // accents; the counterpart amount as text, left-aligned
                  transferencia(kCnpjAssociacao, "001/2018", "003", "", "20180605", "20190605", "20180610",
                                "Apoio a festa do guarana", bancoConv1, "000000000080000.00", "8000,5"),
                  // its amendments and those of the March agreement (no bank account, no grantor)
                  transferencia(kCpfJoao, "002/2018-A1", "010", "002/2018", "20180621", "20181231", "00000000",
                                "Encerramento", semBanco, "000000000000000.00", "0"),
                  transferencia(kCpfJoao, "002/2018-A2", "011", "002/2018", "20180622", "20181231", "00000000",
                                "Encerramento com valor", semBanco, "000000000000500.00", "0"),
                  transferencia(kCpfJoao, "002/2018-A3", "011", "002/2018", "20180623", "00000000", "00000000",
                                "Prorrogacao", semBanco, "000000000000000.00", "0"),
                  transferencia(kCnpjAssociacao, "001/2018-A1", "009", "001/2018", "20180620", "00000000", "20180625",
                                "Acrescimo de valor", bancoConv1, "000000000010000.00", "0"),
              }));
    EXPECT_EQ(imagem(), 1);
    EXPECT_TRUE(dm->log().vazio());

    // March: the agreement to the person, with its zero counterpart
    gerar(QStringLiteral("TRANSFERENCIAVOLUNTARIA"), 3);
    EXPECT_EQ(arquivo(QStringLiteral("TRANSFERENCIAVOLUNTARIA")),
              linhasArquivo({transferencia(kCpfJoao, "002/2018", "003", "", "20180301", "20181231", "00000000",
                                           "Bolsa atleta", semBanco, "000000000005000.00", "0", "201803")}));
}

// Amounts of eighteen characters reach the file exactly, cents included; none is reported as
// not fitting, and the counterpart keeps its exact text.
TEST_F(Transferencias, EighteenCharacterAmountsAreWrittenExactly)
{
    const struct {
        const char* valor;
        const char* campo;
        const char* contrapartida;
        const char* textoContrapartida;
    } casos[] = {
        {"123456789012345.67", "123456789012345.67", "98765432109876.53", "98765432109876,53"},
        {"999999999999999.99", "999999999999999.99", "999999999999999.99", "999999999999999,99"},
        {"1000000", "000000001000000.00", "0.01", "0,01"},
    };
    const QString bancoConv1 = QStringLiteral("0001") + "003456" + esp("12345-6", 10);
    for (const auto& c : casos) {
        banco.executar(QStringLiteral("DELETE FROM CADCONVADITAMENTO;"
                                      "UPDATE CADCONV SET VALOR = %1, VALORCONTRAPARTIDA = %2 WHERE CONVENIO = 1;")
                           .arg(QString::fromLatin1(c.valor), QString::fromLatin1(c.contrapartida)));
        gerar(QStringLiteral("TRANSFERENCIAVOLUNTARIA"), 6);
        EXPECT_EQ(
            arquivo(QStringLiteral("TRANSFERENCIAVOLUNTARIA")),
            linhasArquivo({transferencia(kCnpjAssociacao, "001/2018", "003", "", "20180605", "20190605", "20180610",
                                         "Apoio a festa do guarana", bancoConv1, QString::fromLatin1(c.campo),
                                         QString::fromLatin1(c.textoContrapartida))}))
            << c.valor;
        EXPECT_TRUE(dm->log().vazio()) << c.valor;
    }
}

// A value the layout cannot take (a date or a number the database gives in another form) is one
// logged error of its record, which is left out of the file; the other records are written.
TEST_F(Transferencias, AValueThatCannotBeFormattedIsOneErrorOfItsRecord)
{
    static const Layout layout = {
        {TipoRet::D, 8, QStringLiteral("DATA"), campo::col(QStringLiteral("DATA"))},
        {TipoRet::V, 6, QStringLiteral("VALOR"), campo::col(QStringLiteral("VALOR"))},
    };
    rodar(
        QStringLiteral("DOTACAO"),
        [](GeracaoKind& dm) {
            dm.setArquivoAtual(QStringLiteral("DOTACAO.REM"));
            ASSERT_TRUE(dm.Cria_Arquivo());
            dm.SQL(QStringLiteral("SELECT 1 AS N, '15/03/2018' AS DATA, '1,5' AS VALOR FROM RDB$DATABASE UNION ALL "
                                  "SELECT 2, 'xx', '2' FROM RDB$DATABASE UNION ALL "
                                  "SELECT 3, '01/01/2018', '12,3.4' FROM RDB$DATABASE UNION ALL "
                                  "SELECT 4, '02/02/2018', '3' FROM RDB$DATABASE ORDER BY 1"),
                   false);
            gravarLinhas(dm, RegrasLinha(layout));
            dm.Fechar_Arquivo();
        },
        2018, 6);
    EXPECT_EQ(arquivo(QStringLiteral("DOTACAO")), QByteArray("20180315001.50\r\n20180202003.00\r\n"));
    ASSERT_EQ(dm->log().count(), 2);
    EXPECT_EQ(dm->log().entrada(0).REGISTRO, 2);
    EXPECT_EQ(dm->log().entrada(0).DESCRICAO,
              QStringLiteral("REGISTRO NÃO GERADO: DOTACAO.REM, REGISTRO 2, CAMPO DATA: 'XX' NÃO É UMA DATA VÁLIDA."));
    EXPECT_EQ(dm->log().entrada(1).REGISTRO, 3);
    EXPECT_TRUE(dm->log().entrada(1).RESOLVER.contains(QStringLiteral("\"12,3.4\"")))
        << dm->log().entrada(1).RESOLVER.toStdString();
    EXPECT_EQ(dm->errosDaExecucao(), 2);
    EXPECT_EQ(imagem(), 0);
}

TEST_F(Transferencias, ConvenenteTvGivesOneLinePerRecipientActivity)
{
    gerar(QStringLiteral("CONVENENTETV"), 6);
    const QString associacao = kCnpjAssociacao + esp(QStringLiteral("Associação Comunitária do Igarapé"), 50) +
                               esp(QStringLiteral("Associação Comunitária do Igarapé"), 50) + "00000000";
    EXPECT_EQ(arquivo(QStringLiteral("CONVENENTETV")),
              linhasArquivo({
                  associacao + "8412400"
                               "1",
                  associacao + "9430800"
                               "1",
                  // signed in March, amended in June; no activity; its document goes as it is
                  kCpfJoao + esp(QStringLiteral("João da Silva"), 50) + esp(QStringLiteral("João da Silva"), 50) +
                      "00000000"
                      "0000000"
                      "2",
              }));
    EXPECT_TRUE(dm->log().vazio());

    gerar(QStringLiteral("CONVENENTETV"), 6, 2);
    EXPECT_EQ(arquivo(QStringLiteral("CONVENENTETV")), linhasArquivo({associacao + "8412400"
                                                                                   "3",
                                                                      associacao + "9430800"
                                                                                   "3"}));

    gerar(QStringLiteral("CONVENENTETV"), 7);
    EXPECT_EQ(arquivo(QStringLiteral("CONVENENTETV")), linhasArquivo({associacao + "8412400"
                                                                                   "1",
                                                                      associacao + "9430800"
                                                                                   "1"}));
}

TEST_F(Transferencias, CertidaoTvGivesEachCertificateOfEachAgreementAndAmendment)
{
    gerar(QStringLiteral("CERTIDAOTV"), 6);
    const QStringList certidoes = {
        "001" + esp("CND 77.001/2018", 30) +
            "20180510"
            "20181110",
        "002" + esp("FGTS-2018/0042", 30) +
            "20180502"
            "20180731",
        "003" + esp("CNDT 5", 30) +
            "20180515"
            "00000000",
    };
    QStringList esperadas;
    for (const QString& c : certidoes)
        esperadas << kCnpjAssociacao + "003" + esp("001/2018", 20) + "2018" + c;
    const QString semCertidao = "000" + esp(30) +
                                "00000000"
                                "00000000";
    esperadas << kCpfJoao + "010" + esp("002/2018-A1", 20) + "2018" + semCertidao
              << kCpfJoao + "011" + esp("002/2018-A2", 20) + "2018" + semCertidao
              << kCpfJoao + "011" + esp("002/2018-A3", 20) + "2018" + semCertidao;
    for (const QString& c : certidoes)
        esperadas << kCnpjAssociacao + "009" + esp("001/2018-A1", 20) + "2018" + c;
    EXPECT_EQ(arquivo(QStringLiteral("CERTIDAOTV")), linhasArquivo(esperadas));
    EXPECT_TRUE(dm->log().vazio());
}

TEST_F(Transferencias, TransferenciaVoluntariaEmpenhoTakesEveryEntryChargedToAGrantedAgreement)
{
    // the query asks for no order: the lines are compared whole, in the order of the text
    const auto ordenadas = [](const QByteArray& bytes) {
        QList<QByteArray> l = bytes.split('\n');
        std::sort(l.begin(), l.end());
        return l;
    };
    gerar(QStringLiteral("TRANSFERENCIAVOLUNTARIAEMPENHO"), 6);
    EXPECT_EQ(ordenadas(arquivo(QStringLiteral("TRANSFERENCIAVOLUNTARIAEMPENHO"))),
              ordenadas(linhasArquivo({
                  esp("001/2018", 20) + esp("00123", 10) +
                      "2018"
                      "020103"
                      "1"
                      "003"
                      "2018" +
                      zeros(14),
                  // the court form of the number when there is one
                  esp("002/2018", 20) + esp("124/2018", 10) +
                      "2018"
                      "020103"
                      "1"
                      "003"
                      "2018" +
                      zeros(14),
                  // an annulment charged to the agreement too
                  esp("001/2018", 20) + esp("00125", 10) +
                      "2018"
                      "020103"
                      "1"
                      "003"
                      "2018" +
                      zeros(14),
              })));
    EXPECT_TRUE(dm->log().vazio());

    gerar(QStringLiteral("TRANSFERENCIAVOLUNTARIAEMPENHO"), 6, 2);
    EXPECT_EQ(arquivo(QStringLiteral("TRANSFERENCIAVOLUNTARIAEMPENHO")),
              linhasArquivo({esp("004/2018", 20) + esp("00001", 10) +
                             "2018"
                             "010101"
                             "1"
                             "003"
                             "2018" +
                             zeros(14)}));
}

TEST_F(Transferencias, ReceivedAgreementsAppearInNoFile)
{
    // the received agreement's only movement is in June; with the granted ones removed
    // nothing is left for any of the four files
    banco.executar(QStringLiteral("DELETE FROM DESPES WHERE CONVENIO <> 3 OR CONVENIO IS NULL;"
                                  "DELETE FROM CADCONVADITAMENTO WHERE CONVENIO <> 3;"
                                  "UPDATE CADCONV SET DATA = '2018-01-10' WHERE CONVENIO <> 3;"));
    for (const char* kind :
         {"TRANSFERENCIAVOLUNTARIA", "CONVENENTETV", "CERTIDAOTV", "TRANSFERENCIAVOLUNTARIAEMPENHO"}) {
        SCOPED_TRACE(kind);
        gerar(QString::fromLatin1(kind), 6);
        EXPECT_EQ(arquivo(QString::fromLatin1(kind)), QByteArray());
        EXPECT_EQ(imagem(), 2);
    }
}

TEST_F(Transferencias, CounterpartAmountIsTheDatasetTextLeftAlignedAndBlankWhenNull)
{
    struct Caso {
        const char* valor;   // VALORCONTRAPARTIDA of the agreement signed in June
        const char* texto;   // fields 19 and 20, before the blanks
    };
    const Caso casos[] = {
        {"4500", "4500"},
        {"1234.5", "1234,5"},
        {"12345.67", "12345,67"},
        {"8000.50", "8000,5"},
        {"0.05", "0,05"},
        {"-12.30", "-12,3"},
        {"0", "0"},
        {"NULL", ""},
        {"9999999999999.99", "9999999999999,99"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        banco.executar(QStringLiteral("UPDATE CADCONV SET VALORCONTRAPARTIDA = %1 WHERE CONVENIO = 1")
                           .arg(QString::fromLatin1(c.valor)));
        gerar(QStringLiteral("TRANSFERENCIAVOLUNTARIA"), 6);
        const QString primeira =
            QString::fromLatin1(arquivo(QStringLiteral("TRANSFERENCIAVOLUNTARIA")).split('\r').first());
        ASSERT_EQ(primeira.size(), 1247);
        // the agreement comes first; columns 742 to 777
        EXPECT_EQ(primeira.mid(741, 36), esp(QString::fromLatin1(c.texto), 18) + esp(QString::fromLatin1(c.texto), 18));
        EXPECT_TRUE(primeira.startsWith(QStringLiteral("020100") + kCnpjAssociacao + "001/2018"));
    }
}
