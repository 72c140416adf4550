// Waivers and non-requirements of bidding on a real database.

#include "AmbienteJuridico.h"
#include "DadosTeste.h"

#include "filekinds/Dispensa.h"

namespace {

// 101/2018: an adjudicated waiver with a long justification, one item bound to two suppliers,
// results by item and by lot. 102/2018: a non-requirement not adjudicated, without bidders.
// 103/2018: a non-requirement DIS8 with a bidder, a certificate and a commitment.
// 104/2018: an adjudicated non-requirement without justification, reason or publication.
// Left out: a competition of March and a waiver of April.
const char* const kDispensas = dadosTeste("filekinds/dispensa_dispensas.sql");

// Fixture that adds the four waiver processes of kDispensas to the database of the legal-acts
// fixture.
class Dispensa : public AmbienteJuridico {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the script is executed on the database it set up.
        AmbienteJuridico::SetUp();
        // The script is sent as one text to banco.executar.
        banco.executar(QString::fromUtf8(kDispensas));
    }
};

}   // namespace

TEST_F(Dispensa, LicitacaoDispensaListsAdjudicatedWaiversOnce)
{
    // gerar comes from AmbienteJuridico; the kind name alone selects the file.
    gerar(QStringLiteral("LICITACAODISPENSA"));
    // 28 characters of prefix plus 60 × 5 of "ACAO " makes 328 characters, more than the 250 of
    // its field. The expected line passes it through esp with that width too.
    const QString justificativa = QStringLiteral("JUSTIFICATIVA DA CONTRATACAO") + QStringLiteral("ACAO ").repeated(60);
    // Only 101/2018 and 104/2018 appear, each once, although 101 has two suppliers and results by
    // item and by lot. For 104, which has no publication, the expected line has the date 00000000
    // and 50 blanks for the place.
    EXPECT_EQ(arquivo(QStringLiteral("LICITACAODISPENSA")),
              linhasArquivo({
                  QStringLiteral("020201") + esp("101/2018", 18) + "20180305" + "2" + "2" +
                      esp(QStringLiteral("AQUISICAO EMERGENCIAL DE MEDICAMENTOS"), 300) + esp(justificativa, 250) +
                      esp(QStringLiteral("MENOR PRECO"), 250) + "20180306" + esp("MURAL DA PREFEITURA", 50) +
                      "0000000008000.00" + "I" + "201803",
                  QStringLiteral("020600") + esp("104/2018", 18) + "20180308" + "3" + "1" +
                      esp(QStringLiteral("CURSO DE CAPACITACAO"), 300) + esp(250) + esp(250) + "00000000" + esp(50) +
                      "0000000000900.00" + "I" + "201803",
              }));
    // All three entries name 104/2018, in this order: the missing publication date, then the
    // justification, then the reason.
    EXPECT_EQ(entradas(),
              (QStringList{
                  kDataPublicacao + " | " + ondePublicacoes("104/2018") + " | 2",
                  QStringLiteral("JUSTIFICATIVA | MÓDULO COMPRAS - CADASTRO DE LICITAÇÕES - TRIBUNAL DE CONTAS - "
                                 "(LICITAÇÃO N.º 104/2018) | 2"),
                  QStringLiteral("RAZÃO | MÓDULO COMPRAS - CADASTRO DE LICITAÇÕES - TRIBUNAL DE CONTAS - "
                                 "(LICITAÇÃO N.º 104/2018) | 2"),
              }));
}

TEST_F(Dispensa, ItemLicitacaoDispensaReportsItemsOfEveryWaiver)
{
    // Unlike LICITACAODISPENSA, this kind also writes 102/2018, which is not adjudicated.
    gerar(QStringLiteral("ITEMLICITACAODISPENSA"));
    // The same product description is expected for 101/2018 and 103/2018.
    const QString cimento = QStringLiteral("CIMENTO PORTLAND CP-II SACO DE 50 KG");
    // Five lines. 101/2018 gives two of them, one for the item's result and one for the lot's.
    // 102/2018 and 104/2018 have no bidder, so they are written with type 3, fourteen zeros and a
    // blank name.
    EXPECT_EQ(
        arquivo(QStringLiteral("ITEMLICITACAODISPENSA")),
        linhasArquivo({
            // the item's result: not accepted
            esp("101/2018", 18) + "2" + "12345678000190" + esp("CONSTRUTORA RIO NEGRO LTDA", 50) + esp(cimento, 300) +
                "0000000000040.00" + esp(10) + esp("SACO", 30) + "0000000000035.00" + "03",
            // the lot's result: deserted
            esp("101/2018", 18) + "2" + "12345678000190" + esp("CONSTRUTORA RIO NEGRO LTDA", 50) +
                esp("AREIA LAVADA", 300) + "0000000000002.50" + esp("L1", 10) + esp(30) + "0000000000090.00" + "04",
            // no bidder: type 3, no document; no result: from the stage
            esp("102/2018", 18) + "3" + zeros(14) + esp(50) + esp(QStringLiteral("SERVICO DE PEDREIRO"), 300) +
                "0000000000001.00" + esp(10) + esp("HORA", 30) + "0000000000500.00" + "04",
            esp("103/2018", 18) + "2" + "11111111111111" + esp(QStringLiteral("COMERCIAL SOLIMOES"), 50) +
                esp(cimento, 300) + "0000000000012.00" + esp(10) + esp("SACO", 30) + "0000000000058.33" + "01",
            esp("104/2018", 18) + "3" + zeros(14) + esp(50) + esp(QStringLiteral("SERVICO DE PEDREIRO"), 300) +
                "0000000000003.00" + esp(10) + esp("HORA", 30) + "0000000000300.00" + "03",
        }));
    // The template is filled first with the process number and then with the entry's last field.
    const QString doc = QStringLiteral("DOCUMENTO (CNPJ / CPF) DO FORNECEDOR NÃO PODE SER VAZIO | VERIFIQUE SE FOI "
                                       "INFORMADO UM FORNECEDOR PARA A DISPENSA %1 NO MÓDULO COMPRAS - LICITAÇÕES - "
                                       "FASES DA LICITAÇÃO - PROPONENTES/CREDENCIAMENTO | %2");
    // The entries expected are one for product P002, then one each for 102/2018 and 104/2018,
    // which lack a supplier.
    EXPECT_EQ(entradas(), (QStringList{
                              kUnidadeMedida + " | " + ondeProduto("P002") + " | 2",
                              doc.arg(QStringLiteral("102/2018")).arg(3),
                              doc.arg(QStringLiteral("104/2018")).arg(5),
                          }));
}

TEST_F(Dispensa, CertidaoDispensaAndDispensaEmpenhoTakeOnlyWaivers)
{
    // CERTIDAODISPENSA runs first; the DISPENSAEMPENHO run below writes its own file.
    gerar(QStringLiteral("CERTIDAODISPENSA"));
    // One line, since only 103/2018 carries a certificate.
    EXPECT_EQ(arquivo(QStringLiteral("CERTIDAODISPENSA")),
              linhasArquivo({esp("103/2018", 18) + "2" + "11111111111111" + "04" + "2" +
                             esp(QStringLiteral("CERTIDAO FGTS 88"), 60) + "20180301" + "20180331"}));
    gerar(QStringLiteral("DISPENSAEMPENHO"));
    // A single line links 103/2018 to commitment 140 of 2018.
    EXPECT_EQ(arquivo(QStringLiteral("DISPENSAEMPENHO")),
              linhasArquivo({esp("103/2018", 18) + esp("140", 10) + "2018" + "020201" + "2"}));
    // Only the log left after the second run is checked here.
    EXPECT_TRUE(dm->log().vazio());
}
