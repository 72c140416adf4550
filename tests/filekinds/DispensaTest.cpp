// Waivers and non-requirements of bidding on a real database.

#include "AmbienteJuridico.h"

#include "filekinds/Dispensa.h"

namespace {

// 101/2018: an adjudicated waiver with a long justification, one item bound to two suppliers,
// results by item and by lot. 102/2018: a non-requirement not adjudicated, without bidders.
// 103/2018: a non-requirement DIS8 with a bidder, a certificate and a commitment.
// 104/2018: an adjudicated non-requirement without justification, reason or publication.
// Left out: a competition of March and a waiver of April.
const char* kDispensas = R"(
INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, NUMPRO, MODLIC, COMP, DATAE, DTADJ, VALOR, DISCR, ESPECIETCE, JUSTIF_CONTRATACAO_TCEMG, JUSTIFCONTRATACAOTCE)
  VALUES (2101, 1, '101/2018', '0201/2018', 'DIS1', '3', '2018-03-05', '2018-03-06', 8000.00, 'AQUISIÇÃO EMERGENCIAL DE MEDICAMENTOS', '2',
          'JUSTIFICATIVA DA CONTRATAÇÃO' || ASCII_CHAR(13) || ASCII_CHAR(10) || RPAD('', 300, 'AÇÃO '), 'MENOR PREÇO');
INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, NUMPRO, MODLIC, COMP, DATAE, DTADJ, VALOR, DISCR, ESPECIETCE, JUSTIF_CONTRATACAO_TCEMG, JUSTIFCONTRATACAOTCE)
  VALUES (2102, 1, '102/2018', '0202/2018', 'INE9', '7', '2018-03-06', NULL, 500.00, 'SHOW MUSICAL', '2', 'ARTISTA CONSAGRADO', 'EXCLUSIVIDADE');
INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, NUMPRO, MODLIC, COMP, DATAE, DTADJ, VALOR, DISCR, ESPECIETCE, JUSTIF_CONTRATACAO_TCEMG, JUSTIFCONTRATACAOTCE)
  VALUES (2103, 1, '103/2018', '0203/2018', 'DIS8', '3', '2018-03-07', '2018-03-08', 700.00, 'ASSINATURA DE JORNAL', '2', 'FORNECEDOR EXCLUSIVO', 'ÚNICO');
INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, NUMPRO, MODLIC, COMP, DATAE, DTADJ, VALOR, DISCR, ESPECIETCE, JUSTIF_CONTRATACAO_TCEMG, JUSTIFCONTRATACAOTCE)
  VALUES (2104, 1, '104/2018', '0204/2018', 'INE9', '4', '2018-03-08', '2018-03-09', 900.00, 'CURSO DE CAPACITAÇÃO', '10', '  ', NULL);
INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, NUMPRO, MODLIC, COMP, DATAE, DTADJ, VALOR, DISCR, ESPECIETCE)
  VALUES (2105, 1, '105/2018', '0205/2018', 'CON4', '3', '2018-03-08', '2018-03-09', 900.00, 'COMPETIÇÃO', '1');
INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, NUMPRO, MODLIC, COMP, DATAE, DTADJ, VALOR, DISCR, ESPECIETCE)
  VALUES (2106, 1, '106/2018', '0206/2018', 'DIS1', '3', '2018-04-08', '2018-04-09', 900.00, 'DE ABRIL', '1');
INSERT INTO CADPROLIC (NUMLIC, ITEM, ITEM_AG, CADPRO, LOTELIC, QUAN1, VAMED1, CODCCUSTO) VALUES (2101, 1, 1, 'P001', NULL, 40, 35.00, 2001);
INSERT INTO CADPROLIC (NUMLIC, ITEM, ITEM_AG, CADPRO, LOTELIC, QUAN1, VAMED1, CODCCUSTO) VALUES (2101, 2, 2, 'P002', 'L1', 2.5, 90.00, 2001);
INSERT INTO CADPROLIC (NUMLIC, ITEM, ITEM_AG, CADPRO, LOTELIC, QUAN1, VAMED1, CODCCUSTO) VALUES (2102, 1, 1, 'P003', NULL, 1, 500.00, 2001);
INSERT INTO CADPROLIC (NUMLIC, ITEM, ITEM_AG, CADPRO, LOTELIC, QUAN1, VAMED1, CODCCUSTO) VALUES (2103, 1, 1, 'P001', NULL, 12, 58.33, 2001);
INSERT INTO CADPROLIC (NUMLIC, ITEM, ITEM_AG, CADPRO, LOTELIC, QUAN1, VAMED1, CODCCUSTO) VALUES (2104, 1, 1, 'P003', NULL, 3, 300.00, 2002);
INSERT INTO CADPROLIC (NUMLIC, ITEM, ITEM_AG, CADPRO, LOTELIC, QUAN1, VAMED1, CODCCUSTO) VALUES (2105, 1, 1, 'P003', NULL, 3, 300.00, 2002);
INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, QUAN1, VAUNI) VALUES (2101, 1, 2001, 'P001', 20, 35.00);
INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, QUAN1, VAUNI) VALUES (2101, 1, 2002, 'P001', 20, 35.00);
INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, QUAN1, VAUNI) VALUES (2102, 1, 2002, 'P003', 1, 500.00);
INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, QUAN1, VAUNI) VALUES (2103, 1, 2004, 'P001', 12, 58.33);
INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, QUAN1, VAUNI) VALUES (2104, 1, 2003, 'P003', 3, 300.00);
INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, QUAN1, VAUNI) VALUES (2105, 1, 2003, 'P003', 3, 300.00);
INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (2101, 1);
INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (2103, 1);
INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (2105, 1);
INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF) VALUES (2101, 1, 2001);
INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF) VALUES (2103, 1, 2004);
INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF) VALUES (2105, 1, 2003);
INSERT INTO CADPRO_STATUS (ID, NUMLIC, SESSAO, ITEM, LOTELIC, ACEITO) VALUES (2101, 2101, 1, 1, NULL, 'N');
INSERT INTO CADPRO_STATUS (ID, NUMLIC, SESSAO, ITEM, LOTELIC, ACEITO) VALUES (2102, 2101, 1, NULL, 'L1', 'D');
INSERT INTO PUBLICLIC (ID, NUMLIC, DTPUB, NOMPUBL, NROPUBL, TIPOPUBL, EDITAL) VALUES (2101, 2101, '2018-03-06', 'MURAL', '1', 'MURAL DA PREFEITURA', 'N');
INSERT INTO PUBLICLIC (ID, NUMLIC, DTPUB, NOMPUBL, NROPUBL, TIPOPUBL, EDITAL) VALUES (2102, 2101, '2018-03-07', 'DOM', '2', 'DIÁRIO OFICIAL', 'N');
INSERT INTO DESFORCRC (CODCRC, CODIF, TIPOCERT_TCE, DOCNUMCRC, DATAEMICRC, DATAFIM) VALUES (2101, 2004, '4', 'CERTIDÃO FGTS 88', '2018-03-01', '2018-03-31');
INSERT INTO DESFORCRC (CODCRC, CODIF, TIPOCERT_TCE, DOCNUMCRC, DATAEMICRC, DATAFIM) VALUES (2102, 2003, '4', 'CERTIDÃO FGTS 89', '2018-03-01', '2018-03-31');
INSERT INTO DESFORCRC_LIC (NUMLIC, CODIF, CODCRC) VALUES (2103, 2004, 2101);
INSERT INTO DESFORCRC_LIC (NUMLIC, CODIF, CODCRC) VALUES (2105, 2003, 2102);
INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, PROCLIC) VALUES (2103, 2103, 1, '103/2018');
INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, PROCLIC) VALUES (2105, 2105, 1, '105/2018');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, NUMLIC) VALUES (2101, 3, '140', NULL, '2018-03-10', 700.00, 2103);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, NUMLIC) VALUES (2102, 3, '141', NULL, '2018-03-10', 900.00, 2105);
)";

class Dispensa : public AmbienteJuridico {
protected:
    void SetUp() override
    {
        AmbienteJuridico::SetUp();
        banco.executar(QString::fromUtf8(kDispensas));
    }
};

}   // namespace

TEST_F(Dispensa, LicitacaoDispensaListsAdjudicatedWaiversOnce)
{
    gerar(QStringLiteral("LICITACAODISPENSA"), LICITACAODISPENSA);
    const QString justificativa = QStringLiteral("JUSTIFICATIVA DA CONTRATACAO") + QStringLiteral("ACAO ").repeated(60);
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
    gerar(QStringLiteral("ITEMLICITACAODISPENSA"), ITEMLICITACAODISPENSA);
    const QString cimento = QStringLiteral("CIMENTO PORTLAND CP-II SACO DE 50 KG");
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
    const QString doc = QStringLiteral("DOCUMENTO (CNPJ / CPF) DO FORNECEDOR NÃO PODE SER VAZIO | VERIFIQUE SE FOI "
                                       "INFORMADO UM FORNECEDOR PARA A DISPENSA %1 NO MÓDULO COMPRAS - LICITAÇÕES - "
                                       "FASES DA LICITAÇÃO - PROPONENTES/CREDENCIAMENTO | %2");
    EXPECT_EQ(entradas(), (QStringList{
                              kUnidadeMedida + " | " + ondeProduto("P002") + " | 2",
                              doc.arg(QStringLiteral("102/2018")).arg(3),
                              doc.arg(QStringLiteral("104/2018")).arg(5),
                          }));
}

TEST_F(Dispensa, CertidaoDispensaAndDispensaEmpenhoTakeOnlyWaivers)
{
    gerar(QStringLiteral("CERTIDAODISPENSA"), CERTIDAODISPENSA);
    EXPECT_EQ(arquivo(QStringLiteral("CERTIDAODISPENSA")),
              linhasArquivo({esp("103/2018", 18) + "2" + "11111111111111" + "04" + "2" +
                             esp(QStringLiteral("CERTIDAO FGTS 88"), 60) + "20180301" + "20180331"}));
    gerar(QStringLiteral("DISPENSAEMPENHO"), DISPENSAEMPENHO);
    EXPECT_EQ(arquivo(QStringLiteral("DISPENSAEMPENHO")),
              linhasArquivo({esp("103/2018", 18) + esp("140", 10) + "2018" + "020201" + "2"}));
    EXPECT_TRUE(dm->log().vazio());
}
