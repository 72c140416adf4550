// Contracts, amendments, commitments bound to contracts and publications on a real database.

#include "AmbienteKinds.h"
#include "DadosTeste.h"

#include "filekinds/Contratos.h"

namespace {

const char* const kContratos = dadosTeste("filekinds/contratos_contratos.sql");

// Allocations and commitments: two commitments of one contract on the same allocation, a
// commitment with its court number, one of another month, an extra-budgetary one, one without
// value and one naming a contract that does not exist.
const char* const kEmpenhos = dadosTeste("filekinds/contratos_empenhos.sql");

// Bidding processes and their publications: a competitive one with two publications (one
// repeated), a waiver (not published in this file) and one of another month.
const char* const kPublicacoes = dadosTeste("filekinds/contratos_publicacoes.sql");

class Contratos : public AmbienteKinds {
protected:
    void SetUp() override
    {
        AmbienteKinds::SetUp();
        banco.executar(QString::fromUtf8(kContratos));
    }
    void gerar(const QString& kind, int mes = 3, int empresa = 1)
    {
        rodarKind(kind, 2018, mes, empresa, QStringLiteral("ATOS JURÍDICOS"));
    }
};

struct LinhaContrato {
    QString unidade, codigo, valor, dtassi, objeto, proclic, ano, tipoFornec, doc, nome, vigenf, diario, dtpubl;
    QString tipoContrato, contratoSup, seqTermo, tipoHist, tipoAditivo, tipoLicita, tipoco, ata;
};

QString linha(const LinhaContrato& c)
{
    QString grupos;
    for (int g = 0; g < 7; ++g)
        grupos += esp(60) + zeros(16);
    return c.unidade + esp(c.codigo, 16) + c.valor + c.dtassi + esp(c.objeto, 300) + esp(c.proclic, 18) +
           esp(c.ano, 4) + "001" + c.tipoFornec + c.doc + esp(c.nome, 50) + c.vigenf + c.diario + c.dtpubl + "N" +
           grupos + c.tipoContrato + esp(c.contratoSup, 16) + c.seqTermo + c.tipoHist + esp(c.tipoAditivo, 1) +
           zeros(14) + c.tipoLicita + c.tipoco + esp(c.ata, 18) + "201803";
}

const QString kUnidade =
    QStringLiteral("UNIDADE ORÇAMENTÁRIA DO CONTRATO NÃO PODE SER VAZIO. INFORME A UNIDADE PADRÃO PARA A ENTIDADE.");
const QString kUnidadeOnde = QStringLiteral("MÓDULO TCE AM - MENU CONFIGURAÇÕES > BOTÃO ENTIDADES");
QString onde(const QString& c)
{
    return QStringLiteral("MÓDULO CONTAS - MENU CADASTROS AUXILIARES > CONTRATOS - (CONTRATO N.º ") + c + ")";
}
QString ondeDotacao(const QString& c, const QString& ficha)
{
    return onde(c) + QStringLiteral(" - DOTAÇÃO (FICHA ") + ficha +
           QStringLiteral("): INFORME A UNIDADE ORÇAMENTÁRIA DA DOTAÇÃO DO CONTRATO");
}
QString ondeProcesso(const QString& c)
{
    return QStringLiteral("INFORMAR EM MÓDULO CONTAS >> CADASTROS AUXILIARES >> CONTRATOS. CONTRATO NRO: ") + c;
}

}   // namespace

TEST_F(Contratos, ContratoWritesContractsAndAmendmentsOfTheMonth)
{
    gerar(QStringLiteral("CONTRATO"));
    EXPECT_EQ(arquivo(QStringLiteral("CONTRATO")),
              linhasArquivo({
                  // the unit of the first allocation; line breaks out of the object; a legal
                  // basis with "LICITA" is a bidding contract
                  linha({"020201",
                         "0012/2018",
                         "0000000150000.00",
                         "20180305",
                         "CONSTRUCAO DA ESCOLA MUNICIPAL",
                         "001/2018",
                         "2018",
                         "2",
                         "12345678000190",
                         "CONSTRUTORA RIO NEGRO LTDA",
                         "20181231",
                         "000012",
                         "20180307",
                         "01",
                         "",
                         "00",
                         "0",
                         "",
                         "2",
                         "01",
                         ""}),
                  // an allocation without unit empties the unit; a waiver under "ART. 24" is not
                  // type 3 and without "LICITA" it is type 1
                  linha({"000000",
                         "0013/2018",
                         "0000000000000.00",
                         "20180310",
                         "",
                         "",
                         "2018",
                         "1",
                         "00012345678909",
                         QStringLiteral("JOSE DA SILVA TAPAJOS"),
                         "00000000",
                         "000013",
                         "00000000",
                         "01",
                         "",
                         "00",
                         "0",
                         "",
                         "1",
                         "04",
                         ""}),
                  // a waiver outside "ART. 24"; no allocation: the entity's unit
                  linha({"020100",
                         "0015/2018",
                         "0000000000010.00",
                         "20180312",
                         QStringLiteral("SERVICO"),
                         "003/2018",
                         "2018",
                         "3",
                         zeros(14),
                         "COOPERATIVA DOS BARQUEIROS",
                         "20180630",
                         "000015",
                         "00000000",
                         "01",
                         "",
                         "00",
                         "0",
                         "",
                         "3",
                         "02",
                         ""}),
                  // amendments of a price-registration contract signed in February
                  linha({"020100",
                         "0001/2018",
                         "0000000001500.00",
                         "20180315",
                         QStringLiteral("SUPRESSAO DE QUANTITATIVOS"),
                         "",
                         "2018",
                         "3",
                         zeros(14),
                         "COOPERATIVA DOS BARQUEIROS",
                         "20181231",
                         "000010",
                         "20180202",
                         "02",
                         "0010/2018",
                         "01",
                         "3",
                         "2",
                         "4",
                         "03",
                         "005/2018"}),
                  linha({"020100",
                         "0002/2018",
                         "0000000000000.00",
                         "20180320",
                         QStringLiteral("PRORROGACAO DE PRAZO"),
                         "",
                         "2018",
                         "3",
                         zeros(14),
                         "COOPERATIVA DOS BARQUEIROS",
                         "20190331",
                         "000010",
                         "20180202",
                         "02",
                         "0010/2018",
                         "02",
                         "1",
                         "3",
                         "4",
                         "03",
                         "005/2018"}),
                  linha({"020100",
                         "0004/2018",
                         "0000000000200.00",
                         "20180325",
                         "",
                         "",
                         "2018",
                         "3",
                         zeros(14),
                         "COOPERATIVA DOS BARQUEIROS",
                         "00000000",
                         "000010",
                         "20180202",
                         "02",
                         "0010/2018",
                         "06",
                         "2",
                         "1",
                         "4",
                         "03",
                         "005/2018"}),
              }));
    esperarLog(
        QStringLiteral("CONTRATO.REM"),
        {
            // the entity's unit is set: the allocation without unit is what to correct
            {kUnidade, ondeDotacao("0013/2018", "5"), 2},
            {QStringLiteral("OBJETIVO DO CONTRATO NÃO PODE SER VAZIO"), onde("0013/2018"), 2},
            {QStringLiteral("DATA DO ENCERRAMENTO DO CONTRATO NÃO PODE SER VAZIO"), onde("0013/2018"), 2},
            {QStringLiteral("NÚMERO DO PROCESSO LICITATÓRIO"), ondeProcesso("0010/2018"), 4},
            {QStringLiteral("NÚMERO DO PROCESSO LICITATÓRIO"), ondeProcesso("0010/2018"), 5},
            {QStringLiteral("DESCRIÇÃO DO ADITIVO 0004/2018 NÃO PODE SER VAZIO"), onde("0010/2018"), 6},
            {QStringLiteral("DATA DO ENCERRAMENTO DO ADITIVO 0004/2018 NÃO PODE SER VAZIO"), onde("0010/2018"), 6},
            {QStringLiteral("NÚMERO DO PROCESSO LICITATÓRIO"), ondeProcesso("0010/2018"), 6},
        });
}

// An empty unit is corrected where it came from: the contract's allocation when it has one,
// else the entity's default unit; the court's message stays as it is.
TEST_F(Contratos, EmptyUnitSendsTheClerkToTheAllocationOrToTheEntity)
{
    banco.executar(QStringLiteral("UPDATE TABEMPRESA SET CODLO_TCE = NULL WHERE EMPRESA = 1;"));
    gerar(QStringLiteral("CONTRATO"));
    QStringList unidades;
    for (const EntradaLog& e : dm->log().entradas())
        if (e.DESCRICAO == kUnidade)
            unidades << QStringLiteral("%1|%2").arg(e.REGISTRO).arg(e.RESOLVER);
    EXPECT_EQ(unidades, (QStringList{
                            // an allocation without unit
                            QStringLiteral("2|") + ondeDotacao("0013/2018", "5"),
                            // no allocation, no unit of the entity
                            QStringLiteral("3|") + kUnidadeOnde,
                            // the amendments of a contract without allocation
                            QStringLiteral("4|") + kUnidadeOnde,
                            QStringLiteral("5|") + kUnidadeOnde,
                            QStringLiteral("6|") + kUnidadeOnde,
                        }));
}

TEST_F(Contratos, ContratoOfAnotherMonthOrEntityIsEmpty)
{
    gerar(QStringLiteral("CONTRATO"), 5);
    EXPECT_EQ(arquivo(QStringLiteral("CONTRATO")), QByteArray());
    EXPECT_EQ(imagem(), 2);
}

TEST_F(Contratos, ContratoEmpenhoListsBudgetCommitmentsOfExistingContracts)
{
    banco.executar(QString::fromUtf8(kEmpenhos));
    gerar(QStringLiteral("CONTRATOEMPENHO"));
    EXPECT_EQ(arquivo(QStringLiteral("CONTRATOEMPENHO")),
              linhasArquivo({
                  esp("0010/2018", 16) + esp("122", 10) + "2018" + "020201",
                  esp("0012/2018", 16) + esp("00121/18", 10) + "2018" + "020102",
                  esp("0012/2018", 16) + esp("120", 10) + "2018" + "020201",
              }));
    EXPECT_TRUE(dm->log().vazio());

    gerar(QStringLiteral("CONTRATOEMPENHO"), 3, 2);
    EXPECT_EQ(arquivo(QStringLiteral("CONTRATOEMPENHO")),
              linhasArquivo({esp("0001/2018-CM", 16) + esp("7", 10) + "2018" + "010101"}));
}

TEST_F(Contratos, PublicacaoListsDistinctPublicationsOfCompetitiveProcesses)
{
    banco.executar(QString::fromUtf8(kPublicacoes));
    gerar(QStringLiteral("PUBLICACAO"));
    EXPECT_EQ(arquivo(QStringLiteral("PUBLICACAO")),
              linhasArquivo({
                  esp("001/2018", 18) + "20180303" + "DIARIO OFICIAL DOS MUNICIPIOS DO ESTADO DO AMAZONA",
                  esp("001/2018", 18) + "20180304" + esp("JORNAL A CRITICA", 50),
              }));
    EXPECT_TRUE(dm->log().vazio());
}

// The sequence of an amendment at the extremes of the column: the query never fails because of
// one record, every other line stays as it was, and a sequence that does not fit the field of
// two digits is one error of its record (the amendment 0002/2018, record 5).
TEST_F(Contratos, AnAmendmentSequenceThatDoesNotFitIsOneErrorOfItsRecord)
{
    gerar(QStringLiteral("CONTRATO"));
    const QList<QByteArray> antes = arquivo(QStringLiteral("CONTRATO")).split('\n');
    ASSERT_EQ(antes.size(), 7);   // six lines and the empty text after the last line end
    const auto logAntes = dm->log().entradas();
    const int registro = 5;
    const int coluna = 1009;   // SEQ_TERMO: start column 1010, width 2
    ASSERT_EQ(antes[registro - 1].mid(coluna, 2), "02");

    struct Caso {
        const char* seq;
        const char* campo;   // what the field holds (the formatter's rule for "N")
        bool cabe;
    };
    for (const Caso& c : {Caso{"-32768", "32", false}, Caso{"32767", "32", false}, Caso{"-1", "01", false},
                          Caso{"100", "10", false}, Caso{"-2147483648", "21", false}, Caso{"2147483647", "21", false},
                          Caso{"0", "00", true}, Caso{"99", "99", true}, Caso{"NULL", "00", true}}) {
        SCOPED_TRACE(c.seq);
        banco.executar(QStringLiteral("UPDATE CONTRATOSADITAMENTO SET SEQ_TERMO = %1 WHERE ID = 2;").arg(c.seq));
        gerar(QStringLiteral("CONTRATO"));
        const QList<QByteArray> depois = arquivo(QStringLiteral("CONTRATO")).split('\n');
        ASSERT_EQ(depois.size(), antes.size());
        for (int i = 0; i < antes.size(); ++i) {
            if (i == registro - 1) {
                QByteArray esperada = antes[i];
                esperada.replace(coluna, 2, c.campo);
                EXPECT_EQ(depois[i], esperada);
            } else {
                EXPECT_EQ(depois[i], antes[i]) << "line " << i + 1;
            }
        }
        const auto entradas = dm->log().entradas();
        EXPECT_EQ(entradas.size(), logAntes.size() + (c.cabe ? 0 : 1));
        size_t j = 0;
        for (const EntradaLog& e : entradas) {
            const bool nova = !c.cabe && e.REGISTRO == registro &&
                              e.DESCRICAO == msgContratos::sequenciaAditivoNaoCabe(QString::fromLatin1(c.seq),
                                                                                   QStringLiteral("0002/2018"));
            if (nova) {
                EXPECT_EQ(e.STATUS, QStringLiteral("ERRO"));
                EXPECT_EQ(e.RESOLVER, onde("0010/2018"));
                continue;
            }
            ASSERT_LT(j, logAntes.size());
            EXPECT_EQ(e.DESCRICAO, logAntes[j].DESCRICAO);
            EXPECT_EQ(e.REGISTRO, logAntes[j].REGISTRO);
            ++j;
        }
        EXPECT_EQ(j, logAntes.size());
    }
}
