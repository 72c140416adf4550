// The detailed account movement on a real database: the entry-type filter of the month, the
// record of every kind of detail, the two lookups, the document check and the log entries.

#include "AmbienteKinds.h"
#include "DadosTeste.h"

#include "filekinds/ContabilDetalhe.h"
#include "generation/Formatacao.h"

#include <map>

namespace {

// Control accounts 8.1.x of a small chart, each carrying the detail type in its specification;
// 819900000 has none, 819800000 a specification without a number.
const char* const kPlano = dadosTeste("filekinds/contabil_detalhe_plano.sql");

// Documents that the creditor tests expect to pass the document check, since no invalid-document
// line is logged for them. kCpf has 11 digits, so field 16 (width 14) shows it as 000 followed by
// the number. kCnpj2 is the council's document.
const QString kCnpj = QStringLiteral("38401927000106");
const QString kCnpj2 = QStringLiteral("07251934000145");
const QString kCpf = QStringLiteral("62841739546");

// Widths of fields 9 to 39.
const int kLarguras[] = {10, 4,  6,  10, 6, 8, 1, 14, 15, 1,  50, 2,  8,  4, 10, 16,
                         20, 15, 50, 20, 6, 6, 1, 20, 20, 20, 50, 50, 50, 4, 7};

// Builds the RESOLVER text that esperarLog compares for an entry's problem: the fixed menu path,
// then the account, then the detail part, which is the two-digit type or, for an account whose
// specification has no number, that specification as the test passes it.
QString resolver(const QString& conta, const QString& tipo)
{
    return QStringLiteral("MÓDULO DIÁRIO RAZÃO >> LANÇAMENTO ROTINA >> MANUTENÇÃO >> CONTA CONTÁBIL: ") + conta +
           QStringLiteral(", DETALHAMENTO: ") + tipo;
}

// Each test starts from the small chart, posts entries with lancar, runs the generator with gerar
// and compares the whole file with lines built by registro through linhasArquivo.
class ContabilDetalhe : public AmbienteKinds {
protected:
    void SetUp() override
    {
        AmbienteKinds::SetUp();
        banco.executar(QString::fromUtf8(kPlano));
        // Registers state AM in the chart database's state table, flagged as not using the
        // standard plan from 2014. The generator needs a known state here, since a blank or
        // unknown one ends the file with a single error.
        bancoPCASP(QStringLiteral("INSERT INTO ESTADOS_PCASP (UF, UTILIZA_PLANO_PADRAO, EXERC_INICIAL) "
                                  "VALUES ('AM', 'N', '2014');"));
    }

    // Entries: (id, date, IE, entity, account, debit, credit) followed by the detail columns.
    int m_id = 0;
    // Inserts one CONDIA_TCE row with the next id and the fixed lot 020101, which registro writes
    // right after the type. m_id starts at 0 in each test's fixture, so ids run 1, 2 and on.
    // Detail values go into the statement as given, so text must already be quoted with q while
    // numbers such as CODIF or ANO_DOC go bare.
    void lancar(const QString& data, int ie, int ug, const QString& balco, const QString& debito,
                const QString& credito, const std::map<QString, QString>& detalhe = {})
    {
        QString colunas = QStringLiteral("ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI");
        // QString::arg fills the lowest remaining marker each time, so the single-argument calls
        // fill %1 to %4 in turn and the three-argument call fills %5, %6 and %7 with account,
        // debit and credit.
        QString valores = QStringLiteral("%1, '%2', %3, %4, '020101', '%5', %6, %7")
                              .arg(++m_id)
                              .arg(data)
                              .arg(ie)
                              .arg(ug)
                              .arg(balco, debito, credito);
        // std::map yields the extra columns in name order; names and values are appended in the
        // same pass, so the two lists stay paired.
        for (const auto& [c, v] : detalhe) {
            colunas += QStringLiteral(", ") + c;
            valores += QStringLiteral(", ") + v;
        }
        banco.executar(QStringLiteral("INSERT INTO CONDIA_TCE (%1) VALUES (%2);").arg(colunas, valores));
    }

    // Every test here works in exercise 2018; the default entity 1 is the one whose entries the
    // tests post with ug 1.
    void gerar(int mes, int empresa = 1)
    {
        rodar(QStringLiteral("MOVCONDETALHE"), MOVCONDETALHE, 2018, mes, empresa, QStringLiteral("CONTÁBEIS"));
    }

    // One record: the common part and the block fields given (formatted), blanks elsewhere.
    static QString registro(const QString& tipo, const QString& balco, const QString& nome, const QString& debito,
                            const QString& credito, const std::map<int, QString>& bloco)
    {
        // The common part is 2 + 6 + 18 + 50 + 2 + 9 + 16 + 16 = 119 characters: type, lot,
        // account, name, a fixed 03, a fixed 810000000, then debit and credit formatted by Ret.
        // The demo test reads the account at offset 8 and the two values at offset 87.
        QString l = tipo + QStringLiteral("020101") + esp(balco, 18) + esp(nome, 50) + QStringLiteral("03") +
                    esp(QStringLiteral("810000000"), 9) + Ret(QStringLiteral("V"), debito, 16) +
                    Ret(QStringLiteral("V"), credito, 16);
        // Fields 9 to 39 take kLarguras[seq - 9] characters each, 504 in all, so 119 + 504 = 623.
        // A field absent from bloco is all blanks, so a test names only the fields it expects
        // filled.
        for (int seq = 9; seq <= 39; ++seq) {
            const int largura = kLarguras[seq - 9];
            const auto it = bloco.find(seq);
            if (it == bloco.end()) {
                l += esp(largura);
            } else {
                // A given field must already have its exact width, so a mis-padded expectation is
                // reported by field number instead of shifting every later field.
                EXPECT_EQ(it->second.size(), largura) << "campo " << seq;
                l += it->second;
            }
        }
        EXPECT_EQ(l.size(), 623);
        return l;
    }
};

// Wraps a value in single quotes for lancar's SQL; nothing is escaped, so values passed here hold
// no quote.
QString q(const QString& v)
{
    return QStringLiteral("'") + v + QStringLiteral("'");
}

}   // namespace

TEST_F(ContabilDetalhe, EntryTypesOfJanuaryDifferFromTheOtherMonths)
{
    struct Caso {
        int mes;
        const char* filtro;
        const char* debito;
    };
    const Caso casos[] = {
        {1, " AND CONDIA_TCE.IE >= 0 AND CONDIA_TCE.IE < 30 ", "150"},
        {6, " AND CONDIA_TCE.IE > 2 AND CONDIA_TCE.IE < 30 ", "120"},
        {12, " AND CONDIA_TCE.IE > 2 AND CONDIA_TCE.IE < 30 ", "120"},
    };
    // All three months are posted before any run, so each expected file also shows that only the
    // chosen month's entries are read.
    for (const Caso& c : casos) {
        const QString data = QStringLiteral("2018-%1-10").arg(c.mes, 2, 10, QLatin1Char('0'));
        int valor = 10;
        // IE 1, 2, 3, 29 and 30 get 10, 20, 40, 80 and 160 on one account, so the sum shows which
        // types the filter kept. January keeps 0 to 29: 10 + 20 + 40 + 80 = 150. June and December
        // also drop 1 and 2: 40 + 80 = 120.
        for (int ie : {1, 2, 3, 29, 30}) {
            lancar(data, ie, 1, QStringLiteral("810100000"), QString::number(valor), QStringLiteral("0"),
                   {{QStringLiteral("FONCODIGO"), q(QStringLiteral("1001"))}});
            valor *= 2;
        }
        // another entity's entry on the same account stays out of the town hall's file
        lancar(data, 5, 2, QStringLiteral("810100000"), QStringLiteral("999"), QStringLiteral("0"),
               {{QStringLiteral("FONCODIGO"), q(QStringLiteral("1001"))}});
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        gerar(c.mes);
        EXPECT_EQ(filtroIEDetalhe(dm->geracao().visao()), QString::fromLatin1(c.filtro));
        // The kept entries share account and detail, so they come out as one type 01 record
        // holding their sum, with fund source 1001 zero-padded to ten in field 9.
        EXPECT_EQ(arquivo(QStringLiteral("MOVCONDETALHE")),
                  linhasArquivo({registro(QStringLiteral("01"), QStringLiteral("810100000"),
                                          QStringLiteral("FONTEDE RECURSOS"), QString::fromLatin1(c.debito),
                                          QStringLiteral("0"), {{9, QStringLiteral("0000001001")}})}));
        EXPECT_TRUE(dm->log().vazio());
    }
}

// The detail field sets follow the installation's state: a blank or unknown state is one clear
// error of the file naming CADCLI.EST, never a query the engine refuses.
TEST_F(ContabilDetalhe, ABlankOrUnknownStateIsOneClearError)
{
    // One valid entry, so only the state can leave the file empty below.
    lancar(QStringLiteral("2018-06-10"), 5, 1, QStringLiteral("810100000"), QStringLiteral("10"), QStringLiteral("0"),
           {{QStringLiteral("FONCODIGO"), q(QStringLiteral("1001"))}});
    for (const char* estado : {"", "  ", "XX", "A;"}) {
        SCOPED_TRACE(estado);
        // DELETE before INSERT leaves exactly one CADCLI row, so each pass reads only the state
        // under test.
        banco.executar(QStringLiteral("DELETE FROM CADCLI; INSERT INTO CADCLI (ID, MEXER, EST) VALUES (1, 2018, '%1');")
                           .arg(QString::fromLatin1(estado)));
        // A new TdmGerar per pass starts with an empty log and error count, which the counts of
        // one below rely on.
        dm = std::make_unique<TdmGerar>(tela.ouvinte, amb);
        PedidoExecucao pedido;
        pedido.exercicio = QStringLiteral("2018");
        pedido.mes = 6;
        pedido.entidade = QStringLiteral("1");
        pedido.pasta = saida.path();
        pedido.arquivos = QStringList{QStringLiteral("MOVCONDETALHE")};
        dm->prepararPedido(pedido, QStringLiteral("CONTÁBEIS"));
        // The request is built by hand so that the kind can be called directly inside
        // ASSERT_NO_THROW.
        ASSERT_NO_THROW(MOVCONDETALHE(dm->geracao(), kindsContabilDetalhe().front()));
        EXPECT_EQ(arquivo(QStringLiteral("MOVCONDETALHE")), QByteArray());
        ASSERT_EQ(dm->log().count(), 1);
        EXPECT_TRUE(dm->log().entrada(0).DESCRICAO.contains(QStringLiteral("(CADCLI.EST)")))
            << dm->log().entrada(0).DESCRICAO.toStdString();
        EXPECT_TRUE(dm->log().entrada(0).RESOLVER.contains(QStringLiteral("CADCLI")));
        EXPECT_EQ(dm->errosDaExecucao(), 1);
    }
}

TEST_F(ContabilDetalhe, FundSourceBankAccountNatureAndRevenueRecords)
{
    const QString d = QStringLiteral("2018-03-10");
    // Bank 001 and agency 3546 come out zero-padded as 0001 and 003546, and the account 11.234-5
    // is space-padded to ten characters.
    lancar(d, 5, 1, QStringLiteral("810200000"), QStringLiteral("500"), QStringLiteral("0"),
           {{QStringLiteral("FONCODIGO"), q(QStringLiteral("1001"))},
            {QStringLiteral("BANCO"), q(QStringLiteral("001"))},
            {QStringLiteral("AGENCIA"), q(QStringLiteral("3546"))},
            {QStringLiteral("CONTA"), q(QStringLiteral("11.234-5"))}});
    // The credit stored as 30.5 is expected as 30,5 when handed to Ret.
    lancar(d, 5, 1, QStringLiteral("810300000"), QStringLiteral("0"), QStringLiteral("30.5"),
           {{QStringLiteral("BANCO"), q(QStringLiteral("104"))},
            {QStringLiteral("AGENCIA"), q(QStringLiteral("0621"))},
            {QStringLiteral("CONTA"), q(QStringLiteral("7.001-3"))}});
    // This entry has no bank, agency or account, yet still gives a record. Fields 10 and 11 hold
    // zeros, field 12 blanks, and one log line is written for each missing value.
    lancar(d, 5, 1, QStringLiteral("810300000"), QStringLiteral("7"), QStringLiteral("0"));
    // Only the first six digits of the nature 33903000 go into the six-character field 13.
    lancar(d, 5, 1, QStringLiteral("810400000"), QStringLiteral("12"), QStringLiteral("0"),
           {{QStringLiteral("CDCATEC"), q(QStringLiteral("33903000"))}});
    // With no revenue code, field 14 is written as eight zeros and CÓD. RECEITA VAZIA is logged.
    lancar(d, 5, 1, QStringLiteral("810500000"), QStringLiteral("0"), QStringLiteral("8"));
    // Neither this account, whose specification has no number, nor 819900000 below gives a record;
    // only this one is logged.
    lancar(d, 5, 1, QStringLiteral("819800000"), QStringLiteral("1"), QStringLiteral("0"));
    lancar(d, 5, 1, QStringLiteral("819900000"), QStringLiteral("1"), QStringLiteral("0"));

    gerar(3);
    EXPECT_EQ(
        arquivo(QStringLiteral("MOVCONDETALHE")),
        linhasArquivo({
            registro(QStringLiteral("02"), QStringLiteral("810200000"), QStringLiteral("FONTE E BANCO"),
                     QStringLiteral("500"), QStringLiteral("0"),
                     {{9, QStringLiteral("0000001001")},
                      {10, QStringLiteral("0001")},
                      {11, QStringLiteral("003546")},
                      {12, esp(QStringLiteral("11.234-5"), 10)}}),
            // entries without bank come first: the database orders the empty detail first
            registro(QStringLiteral("03"), QStringLiteral("810300000"), QStringLiteral("BANCOS"), QStringLiteral("7"),
                     QStringLiteral("0"), {{10, QStringLiteral("0000")}, {11, QStringLiteral("000000")}}),
            registro(QStringLiteral("03"), QStringLiteral("810300000"), QStringLiteral("BANCOS"), QStringLiteral("0"),
                     QStringLiteral("30,5"),
                     {{10, QStringLiteral("0104")},
                      {11, QStringLiteral("000621")},
                      {12, esp(QStringLiteral("7.001-3"), 10)}}),
            registro(QStringLiteral("04"), QStringLiteral("810400000"), QStringLiteral("NATUREZA"),
                     QStringLiteral("12"), QStringLiteral("0"), {{13, QStringLiteral("339030")}}),
            registro(QStringLiteral("05"), QStringLiteral("810500000"), QStringLiteral("RECEITA"), QStringLiteral("0"),
                     QStringLiteral("8"), {{14, QStringLiteral("00000000")}}),
        }));
    esperarLog(QStringLiteral("MOVCONDETALHE.REM"),
               {{QStringLiteral("BANCO VAZIO"), resolver(QStringLiteral("810300000"), QStringLiteral("03")), 1},
                {QStringLiteral("AGENCIA VAZIA"), resolver(QStringLiteral("810300000"), QStringLiteral("03")), 1},
                {QStringLiteral("CONTA VAZIA"), resolver(QStringLiteral("810300000"), QStringLiteral("03")), 1},
                {QStringLiteral("CÓD. RECEITA VAZIA"), resolver(QStringLiteral("810500000"), QStringLiteral("05")), 1},
                {QStringLiteral("DETALHAMENTO DA CONTA CONTÁBIL SEM NÚMERO"),
                 resolver(QStringLiteral("819800000"), QStringLiteral("(AB)")), 5}});
}

TEST_F(ContabilDetalhe, CreditorsByKindWithTheirDocumentsChecked)
{
    const QString d = QStringLiteral("2018-03-10");
    const QString b = QStringLiteral("810600000");
    // Posts to 810600000 with kind FORN_TIPO and supplier code CODIF, adding FORN_IDENT only when
    // doc is not empty.
    const auto credor = [&](const char* tipo, const QString& doc, const char* codif, const char* valor) {
        std::map<QString, QString> m = {{QStringLiteral("FORN_TIPO"), q(QString::fromLatin1(tipo))},
                                        {QStringLiteral("CODIF"), QString::fromLatin1(codif)}};
        if (!doc.isEmpty())
            m[QStringLiteral("FORN_IDENT")] = q(doc);
        lancar(d, 5, 1, b, QString::fromLatin1(valor), QStringLiteral("0"), m);
    };
    // The seven entries carry values 1 to 7, so the expected lines below are told apart by value.
    credor("2", kCpf, "902", "1");
    credor("1", kCnpj, "901", "2");
    credor("1", QStringLiteral("12345678000100"), "901", "3");
    credor("2", QString(), "902", "4");
    credor("3", QString(), "903", "5");
    credor("4", kCpf, "902", "6");
    credor("1", kCnpj2, "906", "7");   // the council: a creditor that is an entity

    gerar(3);
    const QString ana = esp(QStringLiteral("ANA LUCIA DOS SANTOS"), 50);
    const QString construtora = esp(QStringLiteral("CONSTRUTORA RIO NEGRO LTDA"), 50);
    const auto reg = [&](const char* valor, std::map<int, QString> bloco) {
        return registro(QStringLiteral("06"), b, QStringLiteral("CREDORES"), QString::fromLatin1(valor),
                        QStringLiteral("0"), bloco);
    };
    // Kind 2 gives field 15 = 1 and the CPF as 000 plus its 11 digits, kind 1 gives 2 and the
    // CNPJ, and kind 3 gives 3 with CODIF 903 zero-padded to 15 in field 17. Kind 4 with a CPF is
    // written like kind 2. The names follow the supplier codes, and only the council has S in
    // field 18. The missing document becomes 14 zeros.
    EXPECT_EQ(
        arquivo(QStringLiteral("MOVCONDETALHE")),
        linhasArquivo({
            reg("4", {{15, QStringLiteral("1")}, {16, zeros(14)}, {18, QStringLiteral("N")}, {19, ana}}),
            reg("5", {{15, QStringLiteral("3")},
                      {17, QStringLiteral("000000000000903")},
                      {18, QStringLiteral("N")},
                      {19, esp(QStringLiteral("ASSOCIACAO DOS PESCADORES"), 50)}}),
            reg("3", {{15, QStringLiteral("2")},
                      {16, QStringLiteral("12345678000100")},
                      {18, QStringLiteral("N")},
                      {19, construtora}}),
            reg("2", {{15, QStringLiteral("2")}, {16, kCnpj}, {18, QStringLiteral("N")}, {19, construtora}}),
            reg("1",
                {{15, QStringLiteral("1")}, {16, QStringLiteral("000") + kCpf}, {18, QStringLiteral("N")}, {19, ana}}),
            reg("6",
                {{15, QStringLiteral("1")}, {16, QStringLiteral("000") + kCpf}, {18, QStringLiteral("N")}, {19, ana}}),
            reg("7", {{15, QStringLiteral("2")},
                      {16, kCnpj2},
                      {18, QStringLiteral("S")},
                      {19, esp(QStringLiteral("CAMARA MUNICIPAL"), 50)}}),
        }));
    // The invalid CNPJ is still written as given but logged, with its own RESOLVER naming the CNPJ
    // before the account, so resolver is not used for it.
    esperarLog(QStringLiteral("MOVCONDETALHE.REM"),
               {{QStringLiteral("CPF/CNPJ VAZIO"), resolver(b, QStringLiteral("06")), 1},
                {QStringLiteral("CNPJ INVÁLIDO"),
                 QStringLiteral("MÓDULO DIÁRIO RAZÃO >> LANÇAMENTO ROTINA >> MANUTENÇÃO >> CNPJ: 12345678000100, "
                                "CONTA CONTÁBIL: 810600000, DETALHAMENTO: 06"),
                 3}});
}

TEST_F(ContabilDetalhe, BiddingContractAndAgreementRecords)
{
    const QString d = QStringLiteral("2018-03-10");
    const std::map<QString, QString> cnpj = {{QStringLiteral("FORN_TIPO"), q(QStringLiteral("1"))},
                                             {QStringLiteral("FORN_IDENT"), q(kCnpj)},
                                             {QStringLiteral("CODIF"), QStringLiteral("901")}};
    // com merges the CNPJ creditor into an entry's detail columns; std::map::insert keeps any key
    // already present, and none overlap here.
    const auto com = [&](std::map<QString, QString> m) {
        m.insert(cnpj.begin(), cnpj.end());
        return m;
    };
    const QString b7 = QStringLiteral("810700000");
    // Process 901/2018 comes out with modality 05 in field 20, not the entry's 99.
    lancar(d, 5, 1, b7, QStringLiteral("1"), QStringLiteral("0"),
           com({{QStringLiteral("NUMLIC"), q(QStringLiteral("901/2018"))},
                {QStringLiteral("LICIT"), q(QStringLiteral("99"))}}));
    // the register's process 902/2018 is another entity's: the entry's own modality is written
    lancar(d, 5, 1, b7, QStringLiteral("2"), QStringLiteral("0"),
           com({{QStringLiteral("NUMLIC"), q(QStringLiteral("902/2018"))},
                {QStringLiteral("LICIT"), q(QStringLiteral("06"))}}));
    // With ANO_DOC and NDOC instead of a process, the same account gives a type 12 record with
    // year and document in fields 22 and 23, so the record type depends on the detail columns, not
    // only the account.
    lancar(
        d, 5, 1, b7, QStringLiteral("3"), QStringLiteral("0"),
        com({{QStringLiteral("ANO_DOC"), QStringLiteral("2018")}, {QStringLiteral("NDOC"), q(QStringLiteral("E1"))}}));
    const QString b13 = QStringLiteral("811300000");
    // For field 24, the aditive 2/2018 is written over the contract. The entry with only 15/2018
    // gives 15, a bare 15 gives blanks without a log line, and the entry with no contract column
    // gives blanks and the one CONTRATO OU ADITIVO VAZIO.
    lancar(d, 5, 1, b13, QStringLiteral("1"), QStringLiteral("0"),
           com({{QStringLiteral("CONTRATO"), q(QStringLiteral("15/2018"))},
                {QStringLiteral("CONTRATO_ADIT"), q(QStringLiteral("2/2018"))}}));
    lancar(d, 5, 1, b13, QStringLiteral("2"), QStringLiteral("0"),
           com({{QStringLiteral("CONTRATO"), q(QStringLiteral("15/2018"))}}));
    lancar(d, 5, 1, b13, QStringLiteral("3"), QStringLiteral("0"),
           com({{QStringLiteral("CONTRATO"), q(QStringLiteral("15"))}}));
    lancar(d, 5, 1, b13, QStringLiteral("4"), QStringLiteral("0"), cnpj);
    const QString b22 = QStringLiteral("812200000");
    // Agreements carry no creditor. The name in field 19 comes with the number 901/2018. The entry
    // without NUMCONV gets a blank name and number plus two log lines.
    lancar(d, 5, 1, b22, QStringLiteral("1"), QStringLiteral("0"),
           {{QStringLiteral("NUMCONV"), q(QStringLiteral("901/2018"))},
            {QStringLiteral("ANO_CONV"), QStringLiteral("2018")}});
    lancar(d, 5, 1, b22, QStringLiteral("2"), QStringLiteral("0"),
           {{QStringLiteral("ANO_CONV"), QStringLiteral("2018")}});

    gerar(3);
    const QString construtora = esp(QStringLiteral("CONSTRUTORA RIO NEGRO LTDA"), 50);
    // Unlike the CREDORES records, these types leave field 18 blank, so credor sets only fields
    // 15, 16 and 19.
    const std::map<int, QString> credor = {{15, QStringLiteral("2")}, {16, kCnpj}, {19, construtora}};
    const auto mais = [&](std::map<int, QString> m) {
        m.insert(credor.begin(), credor.end());
        return m;
    };
    const QString lic = QStringLiteral("LICITACOES"), con = QStringLiteral("CONTRATOS"),
                  cv = QStringLiteral("CONVENIOS");
    EXPECT_EQ(
        arquivo(QStringLiteral("MOVCONDETALHE")),
        linhasArquivo({
            registro(QStringLiteral("12"), b7, lic, QStringLiteral("3"), QStringLiteral("0"),
                     mais({{22, QStringLiteral("2018")}, {23, esp(QStringLiteral("E1"), 10)}})),
            // grouped by the entry's modality text first: "06" before "99"
            registro(QStringLiteral("07"), b7, lic, QStringLiteral("2"), QStringLiteral("0"),
                     mais({{20, QStringLiteral("06")}})),
            registro(QStringLiteral("07"), b7, lic, QStringLiteral("1"), QStringLiteral("0"),
                     mais({{20, QStringLiteral("05")}})),
            registro(QStringLiteral("13"), b13, con, QStringLiteral("4"), QStringLiteral("0"), mais({{24, esp(16)}})),
            registro(QStringLiteral("13"), b13, con, QStringLiteral("3"), QStringLiteral("0"), mais({{24, esp(16)}})),
            registro(QStringLiteral("13"), b13, con, QStringLiteral("2"), QStringLiteral("0"),
                     mais({{24, esp(QStringLiteral("15"), 16)}})),
            registro(QStringLiteral("13"), b13, con, QStringLiteral("1"), QStringLiteral("0"),
                     mais({{24, esp(QStringLiteral("2/2018"), 16)}})),
            registro(QStringLiteral("22"), b22, cv, QStringLiteral("2"), QStringLiteral("0"),
                     {{19, esp(50)}, {34, esp(20)}}),
            registro(QStringLiteral("22"), b22, cv, QStringLiteral("1"), QStringLiteral("0"),
                     {{19, esp(QStringLiteral("SECRETARIA DE SAUDE"), 50)}, {34, esp(QStringLiteral("901/2018"), 20)}}),
        }));
    esperarLog(QStringLiteral("MOVCONDETALHE.REM"),
               {{QStringLiteral("CONTRATO OU ADITIVO VAZIO"), resolver(b13, QStringLiteral("13")), 1},
                {QStringLiteral("CÓDIGO OU NOME DO FORNECEDOR VAZIO"), resolver(b22, QStringLiteral("22")), 1},
                {QStringLiteral("NÚMERO DO CONVÊNIO VAZIO"), resolver(b22, QStringLiteral("22")), 1}});
}

TEST_F(ContabilDetalhe, CreditorNameIsLookedUpByItsDocument)
{
    const QString d = QStringLiteral("2018-03-10");
    const QString b = QStringLiteral("811000000");
    // For kind 3, field 17 holds FORN_IDENT space-padded to 15, not a zero-padded CODIF, and the
    // name in field 19 follows that identifier; 0000009999 below gets a blank name.
    lancar(d, 5, 1, b, QStringLiteral("1"), QStringLiteral("0"),
           {{QStringLiteral("FORN_TIPO"), q(QStringLiteral("3"))},
            {QStringLiteral("FORN_IDENT"), q(QStringLiteral("0000001234"))}});
    lancar(d, 5, 1, b, QStringLiteral("2"), QStringLiteral("0"),
           {{QStringLiteral("FORN_TIPO"), q(QStringLiteral("3"))},
            {QStringLiteral("FORN_IDENT"), q(QStringLiteral("0000009999"))}});
    lancar(d, 5, 1, b, QStringLiteral("3"), QStringLiteral("0"),
           {{QStringLiteral("FORN_TIPO"), q(QStringLiteral("1"))},
            {QStringLiteral("FORN_IDENT"), q(kCnpj)},
            {QStringLiteral("CODIF"), QStringLiteral("901")}});
    // With no identifier, the record has an empty name and both DOC. FORNECEDOR VAZIO and the
    // missing-name line are logged at record 1, this entry's place at the top of the file.
    lancar(d, 5, 1, b, QStringLiteral("4"), QStringLiteral("0"),
           {{QStringLiteral("FORN_TIPO"), q(QStringLiteral("3"))}});

    gerar(3);
    const auto reg = [&](const char* valor, std::map<int, QString> bloco) {
        return registro(QStringLiteral("10"), b, QStringLiteral("CONSIGNACOES"), QString::fromLatin1(valor),
                        QStringLiteral("0"), bloco);
    };
    EXPECT_EQ(
        arquivo(QStringLiteral("MOVCONDETALHE")),
        linhasArquivo({
            reg("4", {{15, QStringLiteral("3")}, {19, esp(50)}}),
            reg("1", {{15, QStringLiteral("3")},
                      {17, esp(QStringLiteral("0000001234"), 15)},
                      {19, esp(QStringLiteral("ASSOCIACAO DOS PESCADORES"), 50)}}),
            reg("2", {{15, QStringLiteral("3")}, {17, esp(QStringLiteral("0000009999"), 15)}, {19, esp(50)}}),
            reg("3",
                {{15, QStringLiteral("2")}, {16, kCnpj}, {19, esp(QStringLiteral("CONSTRUTORA RIO NEGRO LTDA"), 50)}}),
        }));
    const QString r = resolver(b, QStringLiteral("10"));
    // The identifier that names no creditor is logged at record 3, its line in the file.
    esperarLog(QStringLiteral("MOVCONDETALHE.REM"), {{QStringLiteral("DOC. FORNECEDOR VAZIO"), r, 1},
                                                     {QStringLiteral("CÓDIGO OU NOME DO FORNECEDOR VAZIO"), r, 1},
                                                     {QStringLiteral("CÓDIGO OU NOME DO FORNECEDOR VAZIO"), r, 3}});
}
