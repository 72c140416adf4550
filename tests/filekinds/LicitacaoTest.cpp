// Competitive bidding processes of the month on a real database.

#include "AmbienteJuridico.h"
#include "DadosTeste.h"

#include "filekinds/Licitacao.h"

namespace {

// 001/2018: a competition judged by global lot, with two sessions, results, a notice and an
// official-gazette publication, a quotation, certificates and commitments.
// 002/2018: a contest without publications or sessions. 003/2018: an auction of price
// registration by invitation, judged by "menor preço" (accented), without cost centre.
// Left out: a process of February, a waiver and the council's process.
const char* const kProcessos = dadosTeste("filekinds/licitacao_processos.sql");

// Fixture for every test below: it starts from the legal environment's database and loads the
// three processes of kProcessos on top of it, so each test reads the same starting rows.
class Licitacao : public AmbienteJuridico {
protected:
    void SetUp() override
    {
        AmbienteJuridico::SetUp();
        // The processes are loaded only after the base SetUp has set up the database; running the
        // SQL before that would have no database to write to.
        banco.executar(QString::fromUtf8(kProcessos));
    }
};

// Builds one expected LICITACAO line by joining the fields in layout order. esp fits the text
// fields to their widths (process 18, nature of object 2, object 300, regime 1). Unit, modality,
// judging type, nature, value and bid kind must already be passed at their exact widths. Every
// line ends with the reference 201803.
QString linhaLicitacao(const QString& unidade, const QString& proclic, const QString& modalidade,
                       const QString& tipoLicita, const QString& natObjeto, const QString& natureza,
                       const QString& objeto, const QString& regime, const QString& valor, const QString& tipoLic)
{
    return unidade + esp(proclic, 18) + modalidade + tipoLicita + esp(natObjeto, 2) + natureza + esp(objeto, 300) +
           esp(regime, 1) + valor + tipoLic + "201803";
}

}   // namespace

TEST_F(Licitacao, LicitacaoWritesOneLinePerProcessAndRegime)
{
    gerar(QStringLiteral("LICITACAO"));
    // The whole file is compared byte for byte, so the order of the lines and the padding of each
    // field both matter.
    EXPECT_EQ(arquivo(QStringLiteral("LICITACAO")),
              linhasArquivo({
                  // no cost centre: no unit; "menor preço" with the cedilla is none of the criteria
                  linhaLicitacao("000000", "003/2018", "05", "8", "02", "2", QStringLiteral("AQUISICAO DE MATERIAL"),
                                 "", "0000000005000.00", "I"),
                  // two regimes, two lines; judged by global lot
                  linhaLicitacao("020201", "001/2018", "03", "1", "01", "1",
                                 QStringLiteral("CONSTRUCAO DA ESCOLAMUNICIPAL"), "", "0000000250000.00", "L"),
                  linhaLicitacao("020201", "001/2018", "03", "1", "01", "1",
                                 QStringLiteral("CONSTRUCAO DA ESCOLAMUNICIPAL"), "3", "0000000250000.00", "L"),
                  // a contest: no judging type, no nature of object, no regime check; public call
                  linhaLicitacao("020600", "002/2018", "04", "0", "", "3", "CONCURSO DE PROJETOS", "",
                                 "0000000001000.00", "I"),
              }));
    // Only the regime-less line of 001/2018 is reported. Its record number 2 is the line it
    // occupies in the file above: the second line, before the line with regime 3.
    EXPECT_EQ(entradas(), QStringList{QStringLiteral("REGIME DE EXECUÇÃO VAZIO | INFORMAR EM COMPRAS >> LICITAÇÕES >> "
                                                     "FASES DA LICITAÇÃO >> ITENS >> CAMPO \"TIPO DE EXECUÇÃO\". "
                                                     "PROCESSO NRO: 001/2018 | 2")});
}

TEST_F(Licitacao, LicitacaoHistoricoTakesTheGazetteAndTheNotice)
{
    gerar(QStringLiteral("LICITACAOHISTORICO"));
    // A process without publications gets a zero-filled 16-wide gazette number, zero dates and a
    // zero gazette page. 001/2018 carries its gazette number 0000000000152018, the dates 20180302
    // and 20180305, and 001234.
    EXPECT_EQ(
        arquivo(QStringLiteral("LICITACAOHISTORICO")),
        linhasArquivo({
            QStringLiteral("000000") + esp("003/2018", 18) + zeros(16) + "00000000" + "000000" + "00000000",
            QStringLiteral("020201") + esp("001/2018", 18) + "0000000000152018" + "20180302" + "001234" + "20180305",
            QStringLiteral("020600") + esp("002/2018", 18) + zeros(16) + "00000000" + "000000" + "00000000",
        }));
    const QString diario = QStringLiteral("NÚMERO DE PUBLICAÇÃO DE DIÁRIO OFICIAL DA LICITAÇÃO NÃO PODE SER VAZIO");
    const QString edital = QStringLiteral("DATA DE PUBLICAÇÃO DO TIPO EDITAL DA LICITAÇÃO NÃO PODE SER VAZIO");
    // Each process without publications gives two entries in the same order, gazette number first
    // and then notice date. Their record numbers, 1 and 3, are the lines of 003/2018 and 002/2018
    // in the file.
    EXPECT_EQ(entradas(), (QStringList{
                              diario + " | " + ondePublicacoes("003/2018") + " | 1",
                              edital + " | " + ondePublicacoes("003/2018") + " | 1",
                              diario + " | " + ondePublicacoes("002/2018") + " | 3",
                              edital + " | " + ondePublicacoes("002/2018") + " | 3",
                          }));
}

TEST_F(Licitacao, ItemLicitacaoGivesResultsAndDatesOfAdjudicatedItems)
{
    gerar(QStringLiteral("ITEMLICITACAO"));
    // The same product name appears in the items of 001/2018 and of 003/2018.
    const QString cimento = QStringLiteral("CIMENTO PORTLAND CP-II SACO DE 50 KG");
    // Every line starts with the process (18), the 16-wide field and the 8-digit date, followed by
    // the 5-digit item sequence that ItemSequenceFollowsThePurchasingSetting reads.
    EXPECT_EQ(
        arquivo(QStringLiteral("ITEMLICITACAO")),
        linhasArquivo({
            // the lot's result: adjudicated, homologation date missing
            esp("001/2018", 18) + esp("15/2018", 16) + "20180302" + "00012" + esp("AREIA LAVADA", 300) +
                "0000000000010.50" + "00000000" + "20180304" + esp(30) + "01" + esp("LOTE 01", 10),
            // the item's own result (deserted) comes before its lot's: no dates
            esp("001/2018", 18) + esp("15/2018", 16) + "20180302" + "00011" + esp(cimento, 300) + "0000000000100.00" +
                "00000000" + "00000000" + esp("SACO", 30) + "02" + esp("LOTE 01", 10),
            // a contest: status 5
            esp("002/2018", 18) + esp(16) + "00000000" + "00001" + esp(QStringLiteral("SERVICO DE PEDREIRO"), 300) +
                "0000000000001.00" + "00000000" + "00000000" + esp("HORA", 30) + "05" + esp(10),
            // any other stage: status 7
            esp("003/2018", 18) + esp(16) + "00000000" + "00001" + esp(cimento, 300) + "0000000000200.00" + "00000000" +
                "00000000" + esp("SACO", 30) + "07" + esp(10),
        }));
    // The blank 30-wide unit on the first line matches the missing unit of measure of product
    // P002. Both entries point at record 1, since both faults lie on that first line.
    EXPECT_EQ(entradas(), (QStringList{
                              kUnidadeMedida + " | " + ondeProduto("P002") + " | 1",
                              QStringLiteral("DATA DE HOMOLOGAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO | ") +
                                  ondeLicitacao("001/2018") + " | 1",
                          }));
}

TEST_F(Licitacao, ItemSequenceFollowsThePurchasingSetting)
{
    // One case pairs a PARAMCOPRAS setting with the item sequence expected on the first line of
    // the file.
    struct Caso {
        const char* linha;   // the PARAMCOPRAS row, or none
        const char* seq;     // the first item's sequence
    };
    // the first line is the second item (grouped number 12)
    for (const Caso& c : {Caso{"", "00002"}, Caso{"INSERT INTO PARAMCOPRAS (ID, AGRUPACAO) VALUES (1, '1');", "00012"},
                          Caso{"INSERT INTO PARAMCOPRAS (ID, AGRUPACAO) VALUES (1, NULL);", "00012"},
                          Caso{"INSERT INTO PARAMCOPRAS (ID, AGRUPACAO) VALUES (1, '2');", "00002"},
                          Caso{"INSERT INTO PARAMCOPRAS (ID, AGRUPACAO) VALUES (2, '1');", "00002"}}) {
        SCOPED_TRACE(c.linha);
        // The delete runs first so that each case sees at most the one row it inserts; an empty
        // linha leaves the table empty.
        banco.executar(QStringLiteral("DELETE FROM PARAMCOPRAS;") + QString::fromLatin1(c.linha));
        gerar(QStringLiteral("ITEMLICITACAO"));
        // mid(18 + 16 + 8, 5) skips the process, the 16-wide field and the date to read the
        // sequence. Traced cases: no row gives 00002; a row with ID 1 and AGRUPACAO '1' or NULL
        // gives the grouped 00012; '2' gives 00002; and a row with ID 2 counts as none, giving
        // 00002.
        EXPECT_EQ(arquivo(QStringLiteral("ITEMLICITACAO")).mid(18 + 16 + 8, 5), QByteArray(c.seq));
    }
}

TEST_F(Licitacao, CotacaoListsPricesOfBiddersOfTheLastSession)
{
    gerar(QStringLiteral("COTACAO"));
    // Shared prefix of every COTACAO line: the letter E, the process, the 16-wide field and the
    // date.
    const QString inicio = QStringLiteral("E") + esp("001/2018", 18) + esp("15/2018", 16) + "20180302";
    // Only bidders of the last session appear. The bidder 11111111111111 quotes both items 00011
    // and 00012, and 12345678000190 quotes only 00011.
    EXPECT_EQ(arquivo(QStringLiteral("COTACAO")), linhasArquivo({
                                                      // the bidder of the first session only is left out
                                                      inicio + "2" + "11111111111111" + "00011" + "0000000000031.25" +
                                                          "P" + "0000000000100.00" + esp("LOTE 01", 10),
                                                      inicio + "2" + "11111111111111" + "00012" + "0000000000079.90" +
                                                          "V" + "0000000000010.50" + esp("LOTE 01", 10),
                                                      inicio + "2" + "12345678000190" + "00011" + "0000000000030.00" +
                                                          "V" + "0000000000100.00" + esp("LOTE 01", 10),
                                                  }));
    // The log must stay empty: no quotation here fails a check.
    EXPECT_TRUE(dm->log().vazio());
}

TEST_F(Licitacao, ParticipanteLicitacaoListsTheLastSession)
{
    gerar(QStringLiteral("PARTICIPANTELICITACAO"));
    // 002/2018 has no sessions, so it gives no participant. Only 003/2018, the invitation, is
    // marked S in the last field.
    EXPECT_EQ(arquivo(QStringLiteral("PARTICIPANTELICITACAO")),
              linhasArquivo({
                  // an invalid CNPJ is written as it stands; the court's check rejects it
                  esp("001/2018", 18) + "11111111111111" + "2" + esp(QStringLiteral("COMERCIAL SOLIMOES"), 50) + "1" +
                      zeros(14) + "N",
                  esp("001/2018", 18) + "12345678000190" + "2" + esp("CONSTRUTORA RIO NEGRO LTDA", 50) + "1" +
                      zeros(14) + "N",
                  // without document: zeros; invitation: invited
                  esp("003/2018", 18) + zeros(14) + "3" + esp("COOPERATIVA DOS BARQUEIROS", 50) + "1" + zeros(14) + "S",
                  esp("003/2018", 18) + "00012345678909" + "1" + esp(QStringLiteral("JOSE DA SILVA TAPAJOS"), 50) +
                      "1" + zeros(14) + "S",
              }));
}

TEST_F(Licitacao, CertidaoLicitacaoListsCertificatesOfTheMonthsProcesses)
{
    gerar(QStringLiteral("CERTIDAOLICITACAO"));
    // The second certificate has no validity end, so its last date is written as zeros.
    EXPECT_EQ(arquivo(QStringLiteral("CERTIDAOLICITACAO")),
              linhasArquivo({
                  esp("001/2018", 18) + "1" + "12345678000190" + "01" + "2" + esp("CND 123/2018", 60) + "20180110" +
                      "20180710",
                  esp("001/2018", 18) + "1" + "11111111111111" + "12" + "2" + esp(QStringLiteral("CRF Nº 9"), 60) +
                      "20180201" + "00000000",
              }));
}

TEST_F(Licitacao, LicitacaoEmpenhoListsCommitmentsOfTheProcessesOfTheMonth)
{
    gerar(QStringLiteral("LICITACAOEMPENHO"));
    // Two commitments of 001/2018, with different units. Each commitment number is written as the
    // database holds it and padded to 10.
    EXPECT_EQ(arquivo(QStringLiteral("LICITACAOEMPENHO")),
              linhasArquivo({
                  esp("001/2018", 18) + esp("130", 10) + "2018" + "020201" + "1",
                  esp("001/2018", 18) + esp("00131/18", 10) + "2018" + "020102" + "1",
              }));
    // Generating again with 2 as the extra argument must leave the file empty, so the two
    // commitments above appear only under the default run.
    gerar(QStringLiteral("LICITACAOEMPENHO"), 2);
    EXPECT_EQ(arquivo(QStringLiteral("LICITACAOEMPENHO")), QByteArray());
}
