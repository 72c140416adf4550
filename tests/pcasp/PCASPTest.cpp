// The chart-of-accounts rules object: its per-state tables, the splitting of natures and revenue
// codes, the rule states read from a real chart-of-accounts database, and the account-detail
// field sets.

#include "pcasp/PCASP.h"
#include "BancoTeste.h"
#include "database/CriarBanco.h"
#include "pcasp/CamposContaCorrente.h"
#include "pcasp/PCASPDataTAVO.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString scripts()
{
    return QStringLiteral(ZOMIR_DB_DIR);
}

// The two databases of an installation: the yearly one (its installation record) and the
// chart-of-accounts one with the given state rows.
class Regras : public ::testing::Test {
protected:
    // Both databases are created from the script named in ComEsquema, so the tables start empty
    // apart from the rows SetUp inserts.
    BancoTeste anual{QStringLiteral("TAVO.FDB"), ComEsquema{{QStringLiteral("tavo_anual.sql")}}};
    BancoTeste pcasp{QStringLiteral("TCE_PCASP.FDB"), ComEsquema{{QStringLiteral("tce_pcasp.sql")}}};

    void SetUp() override
    {
        // The yearly database holds a single CADCLI row, for the state AM.
        anual.executar(QStringLiteral("INSERT INTO CADCLI (ID, MEXER, EST, PCASP) VALUES (1, 2018, 'AM', 'S');"));
        // AM has every UTILIZA_*_PADRAO flag set to N, SP has them all set to S, and PE has only
        // the expense one set to S; RS starts with EXERC_INICIAL 2016, which the year-based tests
        // rely on.
        pcasp.executar(QStringLiteral(
            "INSERT INTO ESTADOS_PCASP (UF, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, UTILIZA_PLANO_PADRAO, "
            "EXERC_INICIAL) VALUES ('AM', 'N', 'N', 'N', '2014');"
            "INSERT INTO ESTADOS_PCASP (UF, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, UTILIZA_PLANO_PADRAO, "
            "EXERC_INICIAL) VALUES ('SP', 'S', 'S', 'S', '2015');"
            "INSERT INTO ESTADOS_PCASP (UF, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, UTILIZA_PLANO_PADRAO, "
            "EXERC_INICIAL) VALUES ('PE', 'N', 'S', 'N', '2015');"
            "INSERT INTO ESTADOS_PCASP (UF, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, UTILIZA_PLANO_PADRAO, "
            "EXERC_INICIAL) VALUES ('RS', 'N', 'N', 'N', '2016');"));
    }

    std::shared_ptr<TPCASP> regras(const QString& uf, const QString& ano)
    {
        // A new rules object is built on every call; the chart-of-accounts connection is passed by
        // pointer, and a later check expects it to be closed again after the reads.
        return std::make_shared<TPCASP>(uf, ano, std::make_shared<TPCASPDataTAVO>(anual.conexao(), &pcasp.conexao()));
    }
};

}   // namespace

TEST(PCASPTabelas, StatesAreTheTwentySevenCodesInOrder)
{
    ASSERT_EQ(UFStrings().size(), kQuantidadeUF);
    EXPECT_EQ(UFStrings().first(), QStringLiteral("AC"));
    EXPECT_EQ(UFStrings().last(), QStringLiteral("TO"));
    // The lookup ignores case, so "am" gives UfAM, and an unknown code gives -1.
    EXPECT_EQ(StringToUF(QStringLiteral("am")), int(TPCASPUF::UfAM));
    EXPECT_EQ(StringToUF(QStringLiteral("SP")), int(TPCASPUF::UfSP));
    EXPECT_EQ(StringToUF(QStringLiteral("XX")), -1);
}

TEST(PCASPTabelas, RevenueCodesKeepTheStatesDigitsForTheYear)
{
    struct Caso {
        const char* uf;
        const char* ano;
        const char* esperado;
    };
    // Each state and year keeps a different number of leading digits of this code: 8 for AM, for
    // SP in 2018 and for the unknown XX, 10 for SP in 2019 and MT in 2017, and up to 16 for AL in
    // 2017 and TO in 2020.
    const QString codigo = QStringLiteral("1.1.1.2.50.0.1.1.00.12.3.4.5.6");
    const Caso casos[] = {
        {"AM", "2019", "11125001"},         {"SP", "2019", "1112500110"},       {"SP", "2018", "11125001"},
        {"AL", "2017", "1112500110012345"}, {"AL", "2018", "11125001100123"},   {"BA", "2018", "111250011001"},
        {"PR", "2017", "111250011001"},     {"TO", "2020", "1112500110012345"}, {"RO", "2016", "11125001100123"},
        {"MT", "2017", "1112500110"},       {"XX", "2018", "11125001"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano);
        EXPECT_EQ(TCodre(codigo).ToString(QString::fromLatin1(c.uf), QString::fromLatin1(c.ano)),
                  QString::fromLatin1(c.esperado));
    }
}

TEST(PCASPTabelas, ExpenseNaturesSplitAndTakeTheStatesSubItem)
{
    const TCatec c(QStringLiteral("3.3.90.30.01"));
    EXPECT_EQ(c.Categoria, QStringLiteral("3"));
    EXPECT_EQ(c.Grupo, QStringLiteral("3"));
    EXPECT_EQ(c.Modalidade, QStringLiteral("90"));
    EXPECT_EQ(c.Elemento, QStringLiteral("30"));
    EXPECT_EQ(c.Desdobro, QStringLiteral("01"));
    EXPECT_EQ(c.ToString(), QStringLiteral("3.3.90.30.01"));
    // With a state and year the dots go and zeros are appended after the eight digits: 2 for AM
    // 2018, 4 for MT, 6 for RS and 8 for TO.
    EXPECT_EQ(c.ToString(QStringLiteral("AM"), QStringLiteral("2018")), QStringLiteral("3390300100"));
    EXPECT_EQ(c.ToString(QStringLiteral("TO"), QStringLiteral("2018")), QStringLiteral("3390300100000000"));
    EXPECT_EQ(c.ToString(QStringLiteral("RS"), QStringLiteral("2018")), QStringLiteral("33903001000000"));
    EXPECT_EQ(c.ToString(QStringLiteral("MT"), QStringLiteral("2018")), QStringLiteral("339030010000"));

    const TCatec sub(QStringLiteral("3.3.90.30.01.07.02"));
    // The parts after the fifth join into one sub-item, 07 and 02 becoming 0702.
    EXPECT_EQ(sub.Subdesdobro, QStringLiteral("0702"));
    // An explicit sub-item is appended to the eight digits in place of the zero padding.
    EXPECT_EQ(sub.ToString(QStringLiteral("AM"), QStringLiteral("2019")),
              QStringLiteral("33903001") + QStringLiteral("0702"));
    // With only four parts the text prints back unchanged, with no trailing dot for the missing
    // Desdobro.
    EXPECT_EQ(TCatec(QStringLiteral("3.1.90.11")).ToString(), QStringLiteral("3.1.90.11"));
    // The default sub-item length is the state's: 4 zeros for PA, 6 for RO and 8 for AL, the same
    // 6 that GetSubdesdobroLength reports for RO below.
    EXPECT_EQ(subdesdobroPadrao(QStringLiteral("PA")), QStringLiteral("0000"));
    EXPECT_EQ(subdesdobroPadrao(QStringLiteral("RO")), QStringLiteral("000000"));
    EXPECT_EQ(subdesdobroPadrao(QStringLiteral("AL")), QStringLiteral("00000000"));
}

TEST_F(Regras, RuleStatesComeFromTheChartOfAccountsDatabase)
{
    struct Caso {
        const char* uf;
        const char* ano;
        const char* receita;
        const char* despesa;
        const char* plano;
        bool planoPadrao;
    };
    // An S flag turns that rule to SP, which stands for the standard chart; before 2014 the plan
    // rule is SP even with N, and a state with no row uses SP for all three in 2013 but its own
    // code in 2018.
    const Caso casos[] = {
        {"AM", "2018", "AM", "AM", "AM", false},
        {"SP", "2018", "SP", "SP", "SP", true},
        {"PE", "2018", "PE", "SP", "PE", false},
        {"PE", "2013", "PE", "SP", "SP", true},    // before 2014 PE follows the standard chart
        {"RR", "2013", "SP", "SP", "SP", true},    // no row, but the pre-2014 rule
        {"GO", "2018", "GO", "GO", "GO", false},   // no row: its own code everywhere
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano);
        const auto r = regras(QString::fromLatin1(c.uf), QString::fromLatin1(c.ano));
        EXPECT_EQ(r->GetReceitaUFPadrao(), QString::fromLatin1(c.receita));
        EXPECT_EQ(r->GetDespesaUFPadrao(), QString::fromLatin1(c.despesa));
        EXPECT_EQ(r->GetPlanoUFPadrao(), QString::fromLatin1(c.plano));
        EXPECT_EQ(r->GetEstadoUtilizaPlanoPadrao(), c.planoPadrao);
        EXPECT_TRUE(r->pcaspAtivo());
    }
    // every read closed the chart-of-accounts connection again
    EXPECT_FALSE(pcasp.conexao().conectado());

    pcasp.executar(QStringLiteral("UPDATE ESTADOS_PCASP SET UTILIZA_PLANO_PADRAO = 'S' WHERE UF = 'AM';"));
    const auto am = regras(QStringLiteral("AM"), QStringLiteral("2018"));
    // A rules object built after the update sees the new flag, so AM's plan now follows SP.
    EXPECT_EQ(am->GetPlanoUFPadrao(), QStringLiteral("SP"));
    EXPECT_TRUE(am->GetEstadoUtilizaPlanoPadrao());
}

TEST_F(Regras, SmallOperationsFollowStateAndYear)
{
    EXPECT_TRUE(regras(QStringLiteral("AM"), QStringLiteral("2018"))->GetEstadoUtilizaPcasp());
    // RS reports no PCASP for 2015, the year before its EXERC_INICIAL, while for 2016 it reports
    // sub-items.
    EXPECT_FALSE(regras(QStringLiteral("RS"), QStringLiteral("2015"))->GetEstadoUtilizaPcasp());
    EXPECT_TRUE(regras(QStringLiteral("RS"), QStringLiteral("2016"))->GetEstadoUtilizaSubdesdobro());
    EXPECT_FALSE(regras(QStringLiteral("AM"), QStringLiteral("2018"))->GetEstadoUtilizaSubdesdobro());
    EXPECT_TRUE(regras(QStringLiteral("GO"), QStringLiteral("2013"))->GetEstadoUtilizaPcasp());   // no row

    const auto am = regras(QStringLiteral("AM"), QStringLiteral("2018"));
    EXPECT_TRUE(am->GetNovoEmentarioReceita());
    // The revenue level depends on the year as well as the state: AM gives 7 in 2017 and 8 in
    // 2018, and SP gives 9 in 2019.
    EXPECT_EQ(am->GetNivelReceita(), 8);
    EXPECT_EQ(am->GetMascaraReceita(), QStringLiteral("0000\\.00\\.0\\.0\\.00;1;_"));
    EXPECT_EQ(am->GetSubdesdobroLength(QStringLiteral("RO")), 6);
    // The ordinary-source condition is SQL built on the given table alias; GO gets a longer rule,
    // and SC has none and gets an empty string.
    EXPECT_EQ(am->GetFonteOrdinario(QStringLiteral("A")),
              QStringLiteral(" ( CAST(A.FONCODIGO AS INTEGER) IN (010) ) "));
    EXPECT_EQ(regras(QStringLiteral("AM"), QStringLiteral("2017"))->GetNivelReceita(), 7);
    EXPECT_EQ(regras(QStringLiteral("SP"), QStringLiteral("2019"))->GetNivelReceita(), 9);
    EXPECT_FALSE(regras(QStringLiteral("TO"), QStringLiteral("2018"))->GetNovoEmentarioReceita());
    EXPECT_EQ(regras(QStringLiteral("GO"), QStringLiteral("2018"))->GetFonteOrdinario(QStringLiteral("X")),
              QStringLiteral(" ((CAST(X.FONCODIGO AS INTEGER) IN (0,5,16,17,89)) OR  (CAST(X.FONCODIGO AS INTEGER) IN "
                             "(90,91,92,93) AND X.VINGRUPO IN ('024','028','032'))) "));
    EXPECT_EQ(regras(QStringLiteral("SC"), QStringLiteral("2018"))->GetFonteOrdinario(QStringLiteral("A")), QString());
}

TEST_F(Regras, QueriesOfTheChartFindTheirRows)
{
    pcasp.executar(QStringLiteral(
        "INSERT INTO TABRECEITA (UF, ANO, CODRE, CONTA_VARIACAO, CONTA_COMPETEN, FILTRO_VARIACAO, FILTRO_COMPETEN) "
        "VALUES ('AM', 2019, '11125001', '452110101', '112110101', '/*CONTA*/ LIKE ''4%''', '/*CONTA*/ = ''1''');"
        "INSERT INTO TABCATEC (UF, ANO, CATEC, EMPENHO_DEBITO, EMPENHO_CREDITO, CONTA_VARIACAO, CONTA_COMPETEN) "
        "VALUES ('AM', '2019', '3390300100', '/*CONTA*/ = ''622110000''', 'X', '332110100', '213110100');"
        "INSERT INTO TABCATEC (UF, ANO, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, TIPO) "
        "VALUES ('ZZ', '2019', '33903000', '3', '3', '90', '30', '00', 'S');"
        "INSERT INTO GRUPO (ID, UF, ANO, EVENTO, GRUPO, CONTA, D_C) VALUES (1, 'AM', '2018', '8.13-22', 1, "
        "'213110100', 'D');"
        "INSERT INTO GRUPO (ID, UF, ANO, EVENTO, GRUPO, CONTA, D_C) VALUES (2, 'AM', '2018', '8.13-22', 2, "
        "'263110100', 'C');"
        "INSERT INTO ARQ_AUX (CODIGO, NOMEARQ, DADOS) VALUES (1, 'TABELA.XML', 'abc');"));
    const auto am = regras(QStringLiteral("AM"), QStringLiteral("2019"));

    // The row is found by the compact code 11125001, which is the AM 2019 form given by TCodre.
    const auto receita = am->GetFiltroReceita(QStringLiteral("1.1.1.2.50.0.1.1.00"));
    EXPECT_EQ(receita->CONTA_BALCO_PATRIM_V(), QStringLiteral("452110101"));
    EXPECT_EQ(receita->CONTA_BALCO_PATRIM_C(), QStringLiteral("112110101"));
    EXPECT_EQ(receita->FILTRO_BALCO_PATRIM_V(), QStringLiteral("BALCO LIKE '4%'"));
    EXPECT_EQ(receita->FILTRO_BALCO_PATRIM_C(), QStringLiteral("BALCO = '1'"));

    // 3.3.90.30.01 is matched to the CATEC 3390300100 row.
    const auto despesa = am->GetFiltroDespesa(QStringLiteral("3.3.90.30.01"));
    EXPECT_EQ(despesa->FiltroDebito(), QStringLiteral("BALCO = '622110000'"));
    EXPECT_EQ(despesa->ContaDebito(), QStringLiteral("332110100"));
    EXPECT_EQ(despesa->ContaCredito(), QStringLiteral("213110100"));
    // A nature with no row still returns an object, whose accounts are empty.
    EXPECT_EQ(am->GetFiltroDespesa(QStringLiteral("4.4.90.51"))->ContaDebito(), QString());

    // The debit account of group 1 of event 8.13-22 maps to the credit account of group 2, and
    // rows stored for 2018 answer this 2019 rules object; the credit account itself maps to
    // nothing.
    EXPECT_EQ(am->GetPlanoRP_Virada(QStringLiteral("213110100")), QStringLiteral("263110100"));
    EXPECT_EQ(am->GetPlanoRP_Virada(QStringLiteral("263110100")), QString());
    // The file-name match ignores case, and an unknown name gives an invalid QVariant.
    EXPECT_EQ(am->GetArqAux(QStringLiteral("tabela.xml")).toByteArray(), QByteArray("abc"));
    EXPECT_FALSE(am->GetArqAux(QStringLiteral("outro.xml")).isValid());

    EXPECT_TRUE(am->ValidaNaturezaMSC(QStringLiteral("3.3.90.30.00"), false));
    EXPECT_FALSE(am->ValidaNaturezaMSC(QStringLiteral("3.3.90.30.00"), true));
    // The filter is a LIKE on the first four digits, 3390 here, and for an unknown nature the
    // prefix is -1.
    EXPECT_EQ(am->FiltroNaturezaMSC(QStringLiteral("3.3.90.39.01")), QStringLiteral(" TABCATEC.CATEC LIKE '3390%' "));
    EXPECT_EQ(am->FiltroNaturezaMSC(QStringLiteral("4.4.90.51")), QStringLiteral(" TABCATEC.CATEC LIKE '-1%' "));
}

// ---------------------------------------------------------------- field sets

TEST(CamposContaCorrente, EveryAmazonasTypeGroupsByItsSelectedExpressions)
{
    const auto normal = [](QString s) { return s.simplified(); };
    // For each AM type from 1 to 33, the select list must contain UG, and option A must give a
    // non-empty list of names.
    for (int tipo = 1; tipo <= 33; ++tipo) {
        SCOPED_TRACE(tipo);
        const QVariant s = camposContaCorrente(QStringLiteral("AM"), tipo, QStringLiteral("S"));
        const QVariant g = camposContaCorrente(QStringLiteral("AM"), tipo, QStringLiteral("G"));
        ASSERT_TRUE(s.isValid());
        ASSERT_TRUE(g.isValid());
        EXPECT_TRUE(s.toString().contains(QLatin1String("CONDIA_TCE.UG")));
        // the group-by list is the select list without its output names
        EXPECT_EQ(normal(s.toString().remove(QRegularExpression(QStringLiteral(" AS [A-Z_]+")))), normal(g.toString()));
        EXPECT_FALSE(camposContaCorrente(QStringLiteral("AM"), tipo, QStringLiteral("A")).toStringList().isEmpty());
    }
}

TEST(CamposContaCorrente, EdgesOfTheAmazonasTable)
{
    const auto am = [](int tipo, const char* opcao) {
        return camposContaCorrente(QStringLiteral("AM"), tipo, QString::fromLatin1(opcao));
    };
    EXPECT_EQ(
        am(7, "S").toString(),
        QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME AS DESFOR_NOME, "
                       "CONDIA_TCE.LICIT, CONDIA_TCE.NUMLIC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, CONDIA_TCE.CODIF "));
    // The group-by form of type 7 keeps DESFOR.NOME without its DESFOR_NOME alias.
    EXPECT_EQ(
        am(7, "G").toString(),
        QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, DESFOR.NOME, CONDIA_TCE.LICIT, "
                       "CONDIA_TCE.NUMLIC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, CONDIA_TCE.CODIF "));
    // Type 19 groups by expressions as well as columns: a SUBSTRING of the CATEC and a CASE on
    // FICHA_DES.
    EXPECT_EQ(
        am(19, "G").toString(),
        QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.FONCODIGO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, "
                       "SUBSTRING(CONDIA_TCE.CDCATEC FROM 3 FOR 1), CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, CASE WHEN "
                       "FICHA_DES >= 8000 AND FICHA_DES < 9000 THEN '2' ELSE '1' END "));
    // Unlike the other types, type 2 begins with no leading space.
    EXPECT_EQ(
        am(2, "S").toString(),
        QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.FONCODIGO, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.CONTA "));
    EXPECT_EQ(am(0, "S").toString(),
              QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, COALESCE(CONDIA_TCE.ISF, "
                             "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF "));
    // Type 0 has a select list but no group-by list.
    EXPECT_FALSE(am(0, "G").isValid());
    // Type 34 and the unknown option X give invalid QVariants rather than empty strings.
    for (const char* opcao : {"S", "G", "A"})
        EXPECT_FALSE(am(34, opcao).isValid()) << opcao;
    EXPECT_FALSE(am(1, "X").isValid());
    EXPECT_EQ(am(13, "A").toStringList(), (QStringList{QStringLiteral("UG"), QStringLiteral("BALCO"),
                                                       QStringLiteral("CONTRATO"), QStringLiteral("ANO_CONTRATO"),
                                                       QStringLiteral("CONTRATO_TIPO"), QStringLiteral("CONTRATO_ADIT"),
                                                       QStringLiteral("CONTRATO_ADIT_ANO"), QStringLiteral("CODIF")}));

    // the standard chart has no group-by list; a state without sets of its own takes the common set
    for (int tipo = 0; tipo <= 35; ++tipo)
        EXPECT_FALSE(camposContaCorrente(QStringLiteral("SP"), tipo, QStringLiteral("G")).isValid()) << tipo;
    // The common set joins its fields with || into a single expression rather than listing them.
    EXPECT_EQ(camposContaCorrente(QStringLiteral("SC"), 12, QStringLiteral("G")).toString(),
              QStringLiteral(
                  "CONDIA_TCE.UG||CONDIA_TCE.BALCO||COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)"));
}
