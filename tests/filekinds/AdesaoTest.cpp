// Adhesions to price-registration records on a real database.

#include "AmbienteJuridico.h"

#include "filekinds/Adesao.h"

namespace {

// 201/2018: joins another body's record (CARONA) and also has a participating entity.
// 202/2018: two participating entities, without publication, closing or adhesion date.
// Left out: an ordinary process of March and the council's adhesion.
const char* kAdesoes = R"(
UPDATE TABEMPRESA SET CGC = '12.345.678/0001-90' WHERE EMPRESA = 1;
INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, NUMPRO, MODLIC, COMP, DATAE, DTREAL, DTENC, CARONA)
  VALUES (2201, 1, '201/2018', '0301/2018', 'PP01', '3', '2018-03-09', '2018-03-10', '2019-03-09', 'S');
INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, NUMPRO, MODLIC, COMP, DATAE, DTREAL, DTENC, CARONA)
  VALUES (2202, 1, '202/2018', '0302/2018', 'PE01', '3', '2018-03-12', NULL, NULL, 'N');
INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, NUMPRO, MODLIC, COMP, DATAE, DTREAL, DTENC, CARONA)
  VALUES (2203, 1, '203/2018', '0303/2018', 'PE01', '3', '2018-03-12', NULL, NULL, 'N');
INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, NUMPRO, MODLIC, COMP, DATAE, DTREAL, DTENC, CARONA)
  VALUES (2204, 2, '204/2018', '0304/2018', 'PE01', '3', '2018-03-12', NULL, NULL, 'S');
INSERT INTO CADLIC_CARONA_ENTIDADE (ID, NUMLIC, ENTIDADE, CNPJ) VALUES (2201, 2201, 'MUNICÍPIO VIZINHO', '98.765.432/0001-10');
INSERT INTO CADLIC_CARONA_ENTIDADE (ID, NUMLIC, ENTIDADE, CNPJ) VALUES (2202, 2202, 'FUNDO ESTADUAL', '98.765.432/0002-01');
INSERT INTO CADLIC_CARONA_ENTIDADE (ID, NUMLIC, ENTIDADE, CNPJ) VALUES (2203, 2202, 'CONSÓRCIO', '98.765.432/0003-92');
INSERT INTO CADPROLIC (NUMLIC, ITEM, ITEM_AG, CADPRO, LOTELIC, QUAN1, VAMED1) VALUES (2201, 1, 1, 'P001', NULL, 500, 29.90);
INSERT INTO CADPROLIC (NUMLIC, ITEM, ITEM_AG, CADPRO, LOTELIC, QUAN1, VAMED1) VALUES (2202, 1, 1, 'P002', 'LOTE 2', 20, 85.00);
INSERT INTO CADPROLIC (NUMLIC, ITEM, ITEM_AG, CADPRO, LOTELIC, QUAN1, VAMED1) VALUES (2203, 1, 1, 'P001', NULL, 1, 1.00);
INSERT INTO CADPROLIC (NUMLIC, ITEM, ITEM_AG, CADPRO, LOTELIC, QUAN1, VAMED1) VALUES (2204, 1, 1, 'P001', NULL, 1, 1.00);
INSERT INTO PUBLICLIC (ID, NUMLIC, DTPUB, NOMPUBL, NROPUBL, TIPOPUBL, EDITAL) VALUES (2201, 2201, '2018-03-08', 'MURAL', '1', 'MURAL', 'N');
INSERT INTO PUBLICLIC (ID, NUMLIC, DTPUB, NOMPUBL, NROPUBL, TIPOPUBL, EDITAL) VALUES (2202, 2201, '2018-03-11', 'DOE', '4567', 'Diário Oficial do Estado', 'N');
INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, PROCLIC) VALUES (2201, 2201, 1, '201/2018');
INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, PROCLIC) VALUES (2202, 2202, 1, '202/2018');
INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, PROCLIC) VALUES (2203, 2203, 1, '203/2018');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, NUMLIC) VALUES (2201, 3, '150', NULL, '2018-03-15', 1000.00, 2201);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, NUMLIC) VALUES (2202, 5, '151', '00151/18', '2018-03-16', 500.00, 2202);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, NUMLIC) VALUES (2203, 5, '152', NULL, '2018-03-16', 500.00, 2203);
)";

class Adesao : public AmbienteJuridico {
protected:
    void SetUp() override
    {
        AmbienteJuridico::SetUp();
        banco.executar(QString::fromUtf8(kAdesoes));
    }
};

}   // namespace

TEST_F(Adesao, AdesaoAtaLicitacaoGivesOneLinePerAdhesion)
{
    gerar(QStringLiteral("ADESAOATALICITACAO"), ADESAOATALICITACAO);
    EXPECT_EQ(arquivo(QStringLiteral("ADESAOATALICITACAO")),
              linhasArquivo({
                  // joining another body's record wins over a participating entity
                  QStringLiteral("020100") + esp("201/2018", 18) + esp("0301/2018", 18) + esp("201/2018", 18) +
                      "20180311" + "20190309" + "004567" + "20180310" + "02" + "12345678000190" + "3" + "AM" + "201803",
                  // two participating entities, one line
                  QStringLiteral("020100") + esp("202/2018", 18) + esp("0302/2018", 18) + esp("202/2018", 18) +
                      "00000000" + "00000000" + "000000" + "00000000" + "01" + "12345678000190" + "3" + "AM" + "201803",
              }));
    EXPECT_EQ(entradas(), (QStringList{
                              kDataPublicacao + " | " + ondePublicacoes("202/2018") + " | 2",
                              QStringLiteral("DATA DE ENCERRAMENTO DA LICITAÇÃO NÃO PODE SER VAZIO | ") +
                                  ondeLicitacao("202/2018") + " | 2",
                              QStringLiteral("NÚMERO DE PUBLICAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO | ") +
                                  ondePublicacoes("202/2018") + " | 2",
                              QStringLiteral("DATA DE REALIZAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO | ") +
                                  ondeLicitacao("202/2018") + " | 2",
                          }));

    gerar(QStringLiteral("ADESAOATALICITACAO"), ADESAOATALICITACAO, 4);
    EXPECT_EQ(arquivo(QStringLiteral("ADESAOATALICITACAO")), QByteArray());
}

TEST_F(Adesao, ItemAdesaoAtaRepeatsItemsPerParticipatingEntity)
{
    gerar(QStringLiteral("ITEMADESAOATA"), ITEMADESAOATA);
    const QString cimento = QStringLiteral("CIMENTO PORTLAND CP-II SACO DE 50 KG");
    const QString areia = QStringLiteral("020100") + esp("202/2018", 18) + esp("0302/2018", 18) + "0000000000020.00" +
                          "00001" + "0000000000085.00" + esp(30) + esp("AREIA LAVADA", 300) + esp("LOTE 2", 10) +
                          esp(14);
    EXPECT_EQ(arquivo(QStringLiteral("ITEMADESAOATA")),
              linhasArquivo({
                  QStringLiteral("020100") + esp("201/2018", 18) + esp("0301/2018", 18) + "0000000000500.00" + "00001" +
                      "0000000000029.90" + esp("SACO", 30) + esp(cimento, 300) + esp(10) + esp(14),
                  areia,
                  areia,
              }));
    EXPECT_EQ(entradas(), (QStringList{
                              kUnidadeMedida + " | " + ondeProduto("P002") + " | 2",
                              kUnidadeMedida + " | " + ondeProduto("P002") + " | 3",
                          }));
}

TEST_F(Adesao, AdesaoAtaEmpenhoRepeatsCommitmentsPerParticipatingEntity)
{
    gerar(QStringLiteral("ADESAOATAEMPENHO"), ADESAOATAEMPENHO);
    const QString segundo = esp("202/2018", 18) + esp("0302/2018", 18) + esp("00151/18", 10) + "2018" + "020102";
    EXPECT_EQ(arquivo(QStringLiteral("ADESAOATAEMPENHO")),
              linhasArquivo({
                  esp("201/2018", 18) + esp("0301/2018", 18) + esp("150", 10) + "2018" + "020201",
                  segundo,
                  segundo,
              }));
    EXPECT_TRUE(dm->log().vazio());
}
