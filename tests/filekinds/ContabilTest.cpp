// Chart of accounts and the account movement of the month on a real database.

#include "AmbienteKinds.h"

#include "filekinds/Contabil.h"

namespace {

// A small chart: synthetic and analytic accounts, level columns naming existing and missing
// superiors, bank accounts bound to ledger accounts.
const char* kPlano = R"(
INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C, ESCRITURACAO, IDENTIFICADOR_SUP_FINAN, N1, N2, N3, N4, N5, N6)
  VALUES ('100000000', 'ATIVO', 'S', NULL, 'N', NULL, '100000000', NULL, NULL, NULL, NULL, NULL);
INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C, ESCRITURACAO, IDENTIFICADOR_SUP_FINAN, N1, N2, N3, N4, N5, N6)
  VALUES ('111110000', 'CAIXA E EQUIVALENTES' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'DE CAIXA', 'S', NULL, 'N', NULL, '100000000', '110000000', '111000000', '111100000', '111110000', NULL);
INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C, ESCRITURACAO, IDENTIFICADOR_SUP_FINAN, N1, N2, N3, N4, N5, N6)
  VALUES ('111110201', 'BANCO SEM CONTA VINCULADA', 'A', 'D', 'S', 'F', '100000000', '110000000', '111000000', '111100000', '111110000', '111110201');
INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C, ESCRITURACAO, IDENTIFICADOR_SUP_FINAN, N1, N2, N3, N4, N5, N6)
  VALUES ('111110202', 'BANCOS CONTA MOVIMENTO', 'A', 'D', 'S', 'F', '100000000', '110000000', '111000000', '111100000', '111110000', '111110202');
INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C, ESCRITURACAO, IDENTIFICADOR_SUP_FINAN, N1, N2, N3, N4, N5, N6)
  VALUES ('111110203', 'CONTA SEM BANCO', 'A', 'D', 'S', 'F', '100000000', '110000000', '111000000', '111100000', '111110000', '111110203');
INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C, ESCRITURACAO, IDENTIFICADOR_SUP_FINAN, N1, N2, N3, N4, N5, N6)
  VALUES ('218810101', 'CONSIGNAÇÕES', 'A', 'X', 'S', 'F', '299999999', '218000000', NULL, NULL, NULL, NULL);
INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO, D_C, ESCRITURACAO, IDENTIFICADOR_SUP_FINAN, N1, N2, N3, N4, N5, N6)
  VALUES ('311110000', 'PESSOAL E ENCARGOS', 'S', NULL, NULL, 'P', '311110000', NULL, NULL, NULL, NULL, NULL);
INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, BALCO_TCE) VALUES ('12345-6', 1, '001', '1234', '111110202');
INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, BALCO_TCE) VALUES ('98765-4', 2, '104', '0021', '111110202');
INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, BALCO_TCE) VALUES ('555', 1, '000', '9999', '111110203');
INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, BALCO_TCE) VALUES ('777', 1, '001', '1234', NULL);
)";

// Accounting entries of 2018 (IE 0 and 1 opening, 2 to 31 ordinary, 32 and above closing).
const char* kLancamentos = R"(
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (1, '2018-03-01', 0, 1, '020101', '111110202', 1000.00, NULL, 'F');
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (2, '2018-03-01', 1, 1, '020101', '111110202', 500.00, 0, 'F');
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (3, '2018-03-05', 5, 1, '020101', '311110000', 200.00, 0, NULL);
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (4, '2018-03-06', 5, 1, '020101', '311110000', NULL, 50.00, NULL);
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (5, '2018-03-07', 5, 1, NULL, '218810101', 0, 300.00, 'F');
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (6, '2018-03-07', 10, 3, NULL, '218810101', 80.00, 0, 'F');
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (7, '2018-03-08', 6, 3, '030100', '111110202', 10.00, 0, 'F');
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (8, '2018-03-08', 6, 1, '020101', '111110203', 100.00, 0, 'F');
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (9, '2018-03-09', 6, 1, '020101', '111110203', -100.00, 0, 'F');
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (10, '2018-03-10', 7, 1, '020101', '218810101', -50.00, 0, 'F');
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (11, '2018-03-31', 32, 1, '020101', '311110000', 0, 150.00, NULL);
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (12, '2018-02-15', 5, 1, '020101', '311110000', 70.00, 0, NULL);
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (13, '2018-03-05', 5, 2, '010100', '311110000', 40.00, 0, NULL);
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (14, '2017-03-05', 5, 1, '020101', '311110000', 30.00, 0, NULL);
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, ISF) VALUES (15, '2018-01-02', 0, 1, '020101', '111110202', 10000.00, 0, 'F');
)";

const QString kMsgUnidade = QStringLiteral("CÓD. UNIDADE ORÇAMENTÁRIA VAZIO.");
const QString kResolverUnidade = QStringLiteral(
    "VERIFIQUE A UNIDADE DO LANÇAMENTO CONTÁBIL OU INFORME UMA UNIDADE PADRÃO PARA A ENTIDADE QUE ESTÁ GERANDO O "
    "ARQUIVO.");

class Contabil : public AmbienteKinds {
protected:
    void SetUp() override
    {
        AmbienteKinds::SetUp();
        banco.executar(QString::fromUtf8(kPlano));
        banco.executar(QString::fromUtf8(kLancamentos));
    }

    void movimento(const QString& kind, void (*gerador)(TdmGerar&, const Kind&), int mes, int empresa = 1)
    {
        rodar(kind, gerador, 2018, mes, empresa, QStringLiteral("CONTÁBEIS"));
    }
};

QString conta(const QString& balco, const QString& titulo, const QString& nivel, const QString& escrit,
              const QString& dc, const QString& superior, const QString& banco, const QString& agencia,
              const QString& numero, const QString& tipoConta)
{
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

TEST_F(Contabil, ContasWritesTheWholeChartWithLevelsSuperiorsAndBanks)
{
    // the entity filter is off: the council's run writes the town hall's bank accounts too
    rodar(QStringLiteral("CONTAS"), CONTAS, 2015, 1, 2, QStringLiteral("CONTÁBEIS"));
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
    EXPECT_TRUE(dm->log().vazio());
}

TEST(ContasSelecao, LeavesOutOnlyAnalyticCashAccountsWithoutBankAccount)
{
    EXPECT_FALSE(contaEntraNoArquivo(QStringLiteral("111110201"), QString(), QStringLiteral("A")));
    EXPECT_FALSE(contaEntraNoArquivo(QStringLiteral("111110201"), QStringLiteral("   "), QStringLiteral("A")));
    EXPECT_TRUE(contaEntraNoArquivo(QStringLiteral("111110201"), QStringLiteral("123"), QStringLiteral("A")));
    EXPECT_TRUE(contaEntraNoArquivo(QStringLiteral("111110000"), QString(), QStringLiteral("S")));
    EXPECT_TRUE(contaEntraNoArquivo(QStringLiteral("111200000"), QString(), QStringLiteral("A")));
}

TEST_F(Contabil, MovConSplitsTheMonthByEntryType)
{
    movimento(QStringLiteral("MOVCONINICIAL"), MOVCONINICIAL, 3);
    EXPECT_EQ(arquivo(QStringLiteral("MOVCONINICIAL")), linhasArquivo({"020101"
                                                                       "2018"
                                                                       "111110202"
                                                                       "1"
                                                                       "0000000001500.00"
                                                                       "0000000000000.00"
                                                                       "201803"
                                                                       "F"}));

    movimento(QStringLiteral("MOVCONINICIAL"), MOVCONINICIAL, 1);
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
    movimento(QStringLiteral("MOVCONMENSAL"), MOVCONMENSAL, 3);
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
    EXPECT_TRUE(dm->log().vazio());

    movimento(QStringLiteral("MOVCONMENSAL"), MOVCONMENSAL, 2);
    EXPECT_EQ(arquivo(QStringLiteral("MOVCONMENSAL")), linhasArquivo({"020101"
                                                                      "2018"
                                                                      "311110000"
                                                                      "2"
                                                                      "0000000000070.00"
                                                                      "0000000000000.00"
                                                                      "201802"
                                                                      "P"}));

    movimento(QStringLiteral("MOVCONFINAL"), MOVCONFINAL, 3);
    EXPECT_EQ(arquivo(QStringLiteral("MOVCONFINAL")), linhasArquivo({"020101"
                                                                     "2018"
                                                                     "311110000"
                                                                     "3"
                                                                     "0000000000000.00"
                                                                     "0000000000150.00"
                                                                     "201803"
                                                                     "P"}));

    movimento(QStringLiteral("MOVCONFINAL"), MOVCONFINAL, 2);
    EXPECT_EQ(arquivo(QStringLiteral("MOVCONFINAL")), QByteArray());
    EXPECT_EQ(imagem(), 2);
}

TEST_F(Contabil, MovConWritesTheLineAndLogsAnEmptyUnit)
{
    // the municipal fund has no court unit of its own
    movimento(QStringLiteral("MOVCONMENSAL"), MOVCONMENSAL, 3, 3);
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
    esperarLog(QStringLiteral("MOVCONMENSAL.REM"), {{kMsgUnidade, kResolverUnidade, 1}});
}
