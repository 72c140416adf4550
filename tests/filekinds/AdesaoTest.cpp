// Adhesions to price-registration records on a real database.

#include "AmbienteJuridico.h"
#include "DadosTeste.h"

#include "filekinds/Adesao.h"

namespace {

// 201/2018: joins another body's record (CARONA) and also has a participating entity.
// 202/2018: two participating entities, without publication, closing or adhesion date.
// Left out: an ordinary process of March and the council's adhesion.
const char* const kAdesoes = dadosTeste("filekinds/adesao_adesoes.sql");

// Fixture whose database holds the test entities, the purchasing registers of AmbienteJuridico and
// the two adhesion processes of kAdesoes, built again for each test.
class Adesao : public AmbienteJuridico {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the adhesion rows are added on top of the entities and
        // purchasing registers it inserts, and the connection and folders are already set.
        AmbienteJuridico::SetUp();
        // The script is read as UTF-8 and run on the yearly database.
        banco.executar(QString::fromUtf8(kAdesoes));
    }
};

}   // namespace

TEST_F(Adesao, AdesaoAtaLicitacaoGivesOneLinePerAdhesion)
{
    // gerar defaults to March 2018 and entity 1, the town hall with court unit 020100, which is
    // why every line starts with 020100 and ends with 201803.
    gerar(QStringLiteral("ADESAOATALICITACAO"));
    // Dates and the number that 202/2018 lacks are zero-filled to their widths: eight zeros for
    // each date and six for the number.
    EXPECT_EQ(arquivo(QStringLiteral("ADESAOATALICITACAO")),
              linhasArquivo({
                  // joining another body's record wins over a participating entity
                  QStringLiteral("020100") + esp("201/2018", 18) + esp("0301/2018", 18) + esp("201/2018", 18) +
                      "20180311" + "20190309" + "004567" + "20180310" + "02" + "12345678000190" + "3" + "AM" + "201803",
                  // two participating entities, one line
                  QStringLiteral("020100") + esp("202/2018", 18) + esp("0302/2018", 18) + esp("202/2018", 18) +
                      "00000000" + "00000000" + "000000" + "00000000" + "01" + "12345678000190" + "3" + "AM" + "201803",
              }));
    // Each empty field of 202/2018 gives one entry on record 2, its line in the file, in this
    // order; 201/2018 gives none.
    EXPECT_EQ(entradas(), (QStringList{
                              kDataPublicacao + " | " + ondePublicacoes("202/2018") + " | 2",
                              QStringLiteral("DATA DE ENCERRAMENTO DA LICITAÇÃO NÃO PODE SER VAZIO | ") +
                                  ondeLicitacao("202/2018") + " | 2",
                              QStringLiteral("NÚMERO DE PUBLICAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO | ") +
                                  ondePublicacoes("202/2018") + " | 2",
                              QStringLiteral("DATA DE REALIZAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO | ") +
                                  ondeLicitacao("202/2018") + " | 2",
                          }));

    // arquivo returns "<ausente>" when no file exists, so an empty QByteArray means April's file
    // was written with no lines.
    gerar(QStringLiteral("ADESAOATALICITACAO"), 4);
    EXPECT_EQ(arquivo(QStringLiteral("ADESAOATALICITACAO")), QByteArray());
}

TEST_F(Adesao, ItemAdesaoAtaRepeatsItemsPerParticipatingEntity)
{
    // The items of 201/2018 are written once; those of 202/2018 once per participating entity.
    gerar(QStringLiteral("ITEMADESAOATA"));
    const QString cimento = QStringLiteral("CIMENTO PORTLAND CP-II SACO DE 50 KG");
    // The sand item of 202/2018: product P002 has no unit of measure, so its 30-wide field is all
    // spaces.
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
    // The missing unit is logged once per written line, on records 2 and 3.
    EXPECT_EQ(entradas(), (QStringList{
                              kUnidadeMedida + " | " + ondeProduto("P002") + " | 2",
                              kUnidadeMedida + " | " + ondeProduto("P002") + " | 3",
                          }));
}

TEST_F(Adesao, AdesaoAtaEmpenhoRepeatsCommitmentsPerParticipatingEntity)
{
    gerar(QStringLiteral("ADESAOATAEMPENHO"));
    // The commitment of 202/2018, written once per participating entity.
    const QString segundo = esp("202/2018", 18) + esp("0302/2018", 18) + esp("00151/18", 10) + "2018" + "020102";
    EXPECT_EQ(arquivo(QStringLiteral("ADESAOATAEMPENHO")),
              linhasArquivo({
                  esp("201/2018", 18) + esp("0301/2018", 18) + esp("150", 10) + "2018" + "020201",
                  segundo,
                  segundo,
              }));
    // These commitments log nothing.
    EXPECT_TRUE(dm->log().vazio());
}
