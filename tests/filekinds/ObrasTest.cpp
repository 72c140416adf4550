// Public works on a real database: the works of the month with their contracts and first
// inspector, the measurements of the month and the works' location, byte for byte.

#include "AmbienteKinds.h"
#include "DadosTeste.h"

#include "filekinds/Obras.h"

namespace {

// Works of the town hall (1) and one of the council (2):
//   1 school, April, two contracts, two inspectors (the lower code, 3, is the first);
//   2 road, April, no contract and no inspector;
//   3 square, April, a contract of value zero;
//   4 the council's, April (dropped by the entity filter);
//   5 bridge, February, measured in April.
const char* const kObras = dadosTeste("filekinds/obras_obras.sql");

// Fixture for the works kinds: each test starts from the AmbienteKinds environment with the works
// script loaded on top, and runs a kind through gerar.
class Obras : public AmbienteKinds {
protected:
    void SetUp() override
    {
        // The base SetUp must run first so that banco is ready before the works script is executed
        // against it.
        AmbienteKinds::SetUp();
        // The script holds works 1 to 5 as described above, so each test reads the same April,
        // February and council rows.
        banco.executar(QString::fromUtf8(kObras));
    }

    // Runs one kind for 2018 in the given month and entity (entity 1 by default) under the group
    // OBRAS, so a test only names the kind and the month.
    void gerar(const QString& kind, int mes, int empresa = 1)
    {
        const Kind* k = kindPorNome(kind);
        // A fatal assertion inside a helper only returns from gerar; the calling test keeps going
        // and its later checks then fail on the missing or stale file.
        ASSERT_NE(k, nullptr);
        rodar(
            kind,
            [this, k](GeracaoKind& d) {
                // The city of CADCLI is overwritten inside the callback, just before the kind
                // runs, so every run sees an accented city; OBRALOCALIZACAO expects it back with
                // its accents, and every row shows the same city whatever the entity.
                banco.executar(QStringLiteral("UPDATE CADCLI SET CID = 'IGARAPÉ DAS GARÇAS'"));
                k->executar(d);
            },
            2018, mes, empresa, QStringLiteral("OBRAS"));
    }
};

// Builds one expected OBRA line by plain concatenation: the padded text fields get the width
// passed to esp (contract process 18, contract 16, description 120, record 30, name 120,
// registration 15), then 4 * 135 = 540 blanks, fund, percentage, value, 24 blanks and 14 zeros.
// The unpadded arguments must already have their exact widths: unit 6, number, type, category and
// situation 2 each, fund 1, percentage and value 16.
QString obra(const QString& unidade, const QString& proclic, const QString& contrato, const QString& numero,
             const QString& descricao, const QString& tipo, const QString& categoria, const QString& situacao,
             const QString& art, const QString& nome, const QString& crea, const QString& fonte, const QString& perc,
             const QString& valor)
{
    return unidade + esp(proclic, 18) + esp(contrato, 16) + numero + esp(descricao, 120) + tipo + categoria + situacao +
           esp(art, 30) + esp(nome, 120) + esp(crea, 15) + esp(4 * 135) + fonte + perc + valor + esp(24) + zeros(14);
}

}   // namespace

// April gives four lines, February only the bridge, and May an empty file; the image counter is 1
// after April and 2 after May.
TEST_F(Obras, ObraWritesOneLinePerContractWithTheFirstInspectorAndThePercentage)
{
    gerar(QStringLiteral("OBRA"), 4);
    const QString escola = QStringLiteral("Construcao da Escola Sao Joao");
    // Work 1 gives two lines that differ only in the contract process, the contract and the
    // percentage (25.00 and 33.33). Both lines carry the same inspector fields and the same value,
    // 50000.00.
    EXPECT_EQ(arquivo(QStringLiteral("OBRA")),
              linhasArquivo({
                  // one line per contract; the inspector with the lower code is the first, and
                  // his record, name and registration are his own; accents go (kind C)
                  obra("020201", "012/2018", "001/2018", "01", escola, "02", "01", "01", "ART-U33", "Ana Lucia",
                       "AM-333", "1", "0000000000025.00", "0000000050000.00"),
                  obra("020201", "013/2018", "002/2018", "01", escola, "02", "01", "01", "ART-U33", "Ana Lucia",
                       "AM-333", "1", "0000000000033.33", "0000000050000.00"),
                  // no contract, no inspector: blanks and a percentage of zero
                  obra("020101", "", "", "02", "Pavimentacao da Estrada do Puraquequara", "03", "02", "02", "", "", "",
                       "2", "0000000000000.00", "0000000001234.56"),
                  // a contract of value zero: no percentage, and the run goes on
                  obra("020101", "014/2018", "003/2018", "03", "Praca da Matriz", "04", "03", "01", "", "", "", "1",
                       "0000000000000.00", "0000000000900.00"),
              }));
    EXPECT_EQ(imagem(), 1);
    // None of the April works, not even the one without contract or the one with a contract of
    // value zero, is expected to leave a log entry.
    EXPECT_TRUE(dm->log().vazio());

    // the bridge was contracted in February
    gerar(QStringLiteral("OBRA"), 2);
    // Work 5 has neither contract nor inspector in February, so it gets the same blanks and zero
    // percentage as the road.
    EXPECT_EQ(arquivo(QStringLiteral("OBRA")),
              linhasArquivo({obra("020101", "", "", "05", "Ponte do Igarape", "02", "02", "01", "", "", "", "1",
                                  "0000000000000.00", "0000000075000.00")}));

    gerar(QStringLiteral("OBRA"), 5);
    // No work of entity 1 falls in May, so the file is expected to exist with no bytes at all, not
    // even a line end.
    EXPECT_EQ(arquivo(QStringLiteral("OBRA")), QByteArray());
    // A run that writes an empty file still moves the image counter, from 1 after April to 2 here.
    EXPECT_EQ(imagem(), 2);
}

// OBRAMEDICAO takes the measurements dated in the month, one line per contract of the measured
// work, and also writes a work that was contracted in an earlier month.
TEST_F(Obras, ObraMedicaoTakesTheMeasurementsDatedInTheMonth)
{
    gerar(QStringLiteral("OBRAMEDICAO"), 4);
    // The note keeps its semicolon and its accents in the expected text, unlike the descriptions
    // of OBRA.
    const QString obs = QStringLiteral("Fundação concluída;alvenaria iniciada");
    // Each line is unit 6, contract 16, work number 2, two 2-character fields, note 200, three
    // dates as yyyymmdd, value 16, an 8-wide field and a last date. Work 1's single April
    // measurement is repeated once for each of its contracts, 001/2018 and 002/2018.
    EXPECT_EQ(arquivo(QStringLiteral("OBRAMEDICAO")), linhasArquivo({
                                                          "020201" + esp("001/2018", 16) +
                                                              "01"
                                                              "01"
                                                              "01" +
                                                              esp(obs, 200) +
                                                              "20180401"
                                                              "20180430"
                                                              "20180430"
                                                              "0000000012500.50" +
                                                              esp("123", 8) + "20180502",
                                                          "020201" + esp("002/2018", 16) +
                                                              "01"
                                                              "01"
                                                              "01" +
                                                              esp(obs, 200) +
                                                              "20180401"
                                                              "20180430"
                                                              "20180430"
                                                              "0000000012500.50" +
                                                              esp("123", 8) + "20180502",
                                                          // a work contracted in February, measured in April
                                                          "020101" + esp(16) +
                                                              "05"
                                                              "02"
                                                              "01" +
                                                              esp(200) +
                                                              "00000000"
                                                              "00000000"
                                                              "20180405" +
                                                              "0000000075000.00" + esp(8) + "00000000",
                                                      }));
    // A measurement with blank note, zero dates and no contract is still expected to run without a
    // log entry.
    EXPECT_TRUE(dm->log().vazio());

    // the measurement of March only
    gerar(QStringLiteral("OBRAMEDICAO"), 3);
    // The March run gives only the March measurement, with March dates and 100.00, again repeated
    // once for each of work 1's two contracts; the bridge is not expected here.
    EXPECT_EQ(arquivo(QStringLiteral("OBRAMEDICAO")), linhasArquivo({
                                                          "020201" + esp("001/2018", 16) +
                                                              "01"
                                                              "01"
                                                              "01" +
                                                              esp(QStringLiteral("Medição de março"), 200) +
                                                              "20180301"
                                                              "20180331"
                                                              "20180331"
                                                              "0000000000100.00" +
                                                              esp("99", 8) + "20180331",
                                                          "020201" + esp("002/2018", 16) +
                                                              "01"
                                                              "01"
                                                              "01" +
                                                              esp(QStringLiteral("Medição de março"), 200) +
                                                              "20180301"
                                                              "20180331"
                                                              "20180331"
                                                              "0000000000100.00" +
                                                              esp("99", 8) + "20180331",
                                                      }));
}

// OBRALOCALIZACAO writes one line per contract of each work of the entity, with address, district,
// the city of CADCLI and the coordinates, keeping the accents.
TEST_F(Obras, ObraLocalizacaoGivesTheInstallationsCityAndKeepsAccents)
{
    gerar(QStringLiteral("OBRALOCALIZACAO"), 4);
    // The city comes from the CADCLI update in gerar, padded to 30, so every line of either entity
    // ends with the same city.
    const QString cidade = esp(QStringLiteral("IGARAPÉ DAS GARÇAS"), 30);
    // Tail shared by both school lines: address 120, district 30, city 30, latitude 15, longitude
    // 15 and 250 blanks; the coordinates are written as plain text, with their sign.
    const QString escola = esp(QStringLiteral("Rua São João, 100"), 120) + esp(QStringLiteral("Conceição"), 30) +
                           cidade + esp("-3.1234567", 15) + esp("-60.1234567", 15) + esp(250);
    // The road has no contract and no coordinates, so the contract and coordinate fields are all
    // blanks; the square keeps its short coordinates, -3.1 and -60.1, as they are.
    EXPECT_EQ(arquivo(QStringLiteral("OBRALOCALIZACAO")),
              linhasArquivo({
                  "020201" + esp("001/2018", 16) + "01" + escola,
                  "020201" + esp("002/2018", 16) + "01" + escola,
                  "020101" + esp(16) + "02" + esp("Estrada do Puraquequara, km 3", 120) + esp("Zona Rural", 30) +
                      cidade + esp(15) + esp(15) + esp(250),
                  "020101" + esp("003/2018", 16) + "03" + esp(QStringLiteral("Praça da Matriz"), 120) +
                      esp("Centro", 30) + cidade + esp("-3.1", 15) + esp("-60.1", 15) + esp(250),
              }));
    EXPECT_TRUE(dm->log().vazio());

    // the council's work only
    gerar(QStringLiteral("OBRALOCALIZACAO"), 4, 2);
    // For entity 2 only work 4 is written: every field of the work is blank, but the city still
    // comes from CADCLI.
    EXPECT_EQ(arquivo(QStringLiteral("OBRALOCALIZACAO")),
              linhasArquivo({"010101" + esp(16) + "04" + esp(120) + esp(30) + cidade + esp(15) + esp(15) + esp(250)}));
}
