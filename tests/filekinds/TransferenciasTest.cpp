// Voluntary transfers on a real database: agreements and their amendments, recipients,
// certificates and the commitments charged to agreements, byte for byte.

#include "AmbienteKinds.h"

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
const char* kConvenios = R"(
UPDATE TABEMPRESA SET NOME_AUTORID = 'Maria das Graças Tapajós', CPF_AUTORID = '418.736.205-35' WHERE EMPRESA = 1;
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (10, 'Associação Comunitária do Igarapé', '01', '12.345.678/0001-95');
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (11, 'João da Silva', '02', '123.456.789-00');
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (13, 'Estado do Amazonas', '01', '04.312.369/0001-90');
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (20, 'Prefeitura Municipal', '01', '04.851.327/0001-28');
INSERT INTO DESFOR_ATIV (CODATIV, TABELA_CNAE, DESCRICAO) VALUES ('9430-8/00', 'S', 'Associações de defesa de direitos sociais');
INSERT INTO DESFOR_ATIV (CODATIV, TABELA_CNAE, DESCRICAO) VALUES ('8412-4/00', 'S', 'Regulação de atividades de saúde');
INSERT INTO DESFOR_ATIVIDADES (CODIF, CODATIV) VALUES (10, '9430-8/00');
INSERT INTO DESFOR_ATIVIDADES (CODIF, CODATIV) VALUES (10, '8412-4/00');
INSERT INTO DESFORCRC (CODCRC, CODIF, TIPOCERT_TCE, DOCNUMCRC, DATAEMICRC, DATAFIM) VALUES (1, 10, '2', 'FGTS-2018/0042', '2018-05-02', '2018-07-31');
INSERT INTO DESFORCRC (CODCRC, CODIF, TIPOCERT_TCE, DOCNUMCRC, DATAEMICRC, DATAFIM) VALUES (2, 10, '1', 'CND 77.001/2018', '2018-05-10', '2018-11-10');
INSERT INTO DESFORCRC (CODCRC, CODIF, TIPOCERT_TCE, DOCNUMCRC, DATAEMICRC, DATAFIM) VALUES (3, 10, '3', 'CNDT 5', '2018-05-15', NULL);
INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA) VALUES ('12345-6', 1, '001', '3456');
INSERT INTO CADCONV (CONVENIO, NUMCONV, EMPRESA, TIPO, ANO, DATA, DTVENC, DTPUB, ESPECIF, CONTA, CODIF, CODIF_CONC, VALOR, VALORCONTRAPARTIDA, LEGISLACAOTIPO)
  VALUES (1, '001/2018', 1, '2', 2018, '2018-06-05', '2019-06-05', '2018-06-10', '  Apoio à festa ' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'do guaraná  ', '12345-6', 10, 20, 80000.00, 8000.50, '1');
INSERT INTO CADCONV (CONVENIO, NUMCONV, EMPRESA, TIPO, ANO, DATA, DTVENC, DTPUB, ESPECIF, CONTA, CODIF, CODIF_CONC, VALOR, VALORCONTRAPARTIDA, LEGISLACAOTIPO)
  VALUES (2, '002/2018', 1, '2', 2018, '2018-03-01', '2018-12-31', NULL, 'Bolsa atleta', NULL, 11, NULL, 5000.00, 0, '5');
INSERT INTO CADCONV (CONVENIO, NUMCONV, EMPRESA, TIPO, ANO, DATA, DTVENC, DTPUB, ESPECIF, CONTA, CODIF, CODIF_CONC, VALOR, VALORCONTRAPARTIDA, LEGISLACAOTIPO)
  VALUES (3, '900/2018', 1, '1', 2018, '2018-06-07', '2019-06-07', '2018-06-08', 'Convênio recebido do Estado', '12345-6', 20, 13, 300000.00, 30000.00, '2');
INSERT INTO CADCONV (CONVENIO, NUMCONV, EMPRESA, TIPO, ANO, DATA, DTVENC, DTPUB, ESPECIF, CONTA, CODIF, CODIF_CONC, VALOR, VALORCONTRAPARTIDA, LEGISLACAOTIPO)
  VALUES (4, '004/2018', 2, '2', 2018, '2018-06-11', '2018-12-31', NULL, 'Da Câmara', NULL, 10, NULL, 100.00, 0, '3');
INSERT INTO CADCONVADITAMENTO (ID, CONVENIO, TERMO, DTLAN, DATAENCERRAMENTO, DTPUBL, DESCRICAO, VALOR) VALUES (1, 1, '001/2018-A1', '2018-06-20', NULL, '2018-06-25', 'Acréscimo de valor', 10000.00);
INSERT INTO CADCONVADITAMENTO (ID, CONVENIO, TERMO, DTLAN, DATAENCERRAMENTO, DTPUBL, DESCRICAO, VALOR) VALUES (2, 2, '002/2018-A1', '2018-06-21', '2018-12-31', NULL, 'Encerramento', 0);
INSERT INTO CADCONVADITAMENTO (ID, CONVENIO, TERMO, DTLAN, DATAENCERRAMENTO, DTPUBL, DESCRICAO, VALOR) VALUES (3, 2, '002/2018-A2', '2018-06-22', '2018-12-31', NULL, 'Encerramento com valor', 500.00);
INSERT INTO CADCONVADITAMENTO (ID, CONVENIO, TERMO, DTLAN, DATAENCERRAMENTO, DTPUBL, DESCRICAO, VALOR) VALUES (4, 2, '002/2018-A3', '2018-06-23', NULL, NULL, 'Prorrogação', 0);
INSERT INTO CADCONVADITAMENTO (ID, CONVENIO, TERMO, DTLAN, DATAENCERRAMENTO, DTPUBL, DESCRICAO, VALOR) VALUES (5, 3, '900/2018-A1', '2018-06-24', NULL, NULL, 'Do Estado', 1000.00);
INSERT INTO CADCONVADITAMENTO (ID, CONVENIO, TERMO, DTLAN, DATAENCERRAMENTO, DTPUBL, DESCRICAO, VALOR) VALUES (6, 1, '001/2018-A2', '2018-07-01', NULL, NULL, 'Em julho', 1.00);
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FONCODIGO, EXTRA) VALUES (1, 1, '02', '01', '03', '1001000000', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FONCODIGO, EXTRA) VALUES (2, 2, '01', '01', '01', '1001000000', 'N');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, TPEM, CONVENIO) VALUES (1, 1, '00123', NULL, '2018-06-15', 10000.00, 'OR', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, TPEM, CONVENIO) VALUES (2, 1, '00124', '124/2018', '2018-06-20', 2000.00, 'OR', 2);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, TPEM, CONVENIO, PKEMPA) VALUES (3, 1, '00125', NULL, '2018-06-25', -500.00, 'AN', 1, 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, TPEM, CONVENIO) VALUES (4, 1, '00126', NULL, '2018-06-26', 700.00, 'OR', 3);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, TPEM, CONVENIO) VALUES (5, 1, '00127', NULL, '2018-05-10', 300.00, 'OR', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, TPEM, CONVENIO) VALUES (6, 1, '00128', NULL, '2018-06-10', 300.00, 'OR', NULL);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, TPEM, CONVENIO) VALUES (7, 2, '00001', NULL, '2018-06-10', 50.00, 'OR', 4);
)";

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
