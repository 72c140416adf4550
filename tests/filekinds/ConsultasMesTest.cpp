// The accounting queries of the month read the month through the date index and sum the entries
// before they meet the lookups. Each is run here beside the text it replaced, on the demo's
// entries plus entries on the edges of the month (first and last day, the days around it,
// December into January, the same month of another year, no date), of other entities, without
// values, and lookups that match twice (one agreement number twice in a year and again in
// another year, one creditor that is two entities): every row, every column as the files read
// it, in the same order.

#include "AmbienteKinds.h"

#include "filekinds/Contabil.h"
#include "filekinds/ContabilDetalhe.h"
#include "pcasp/CamposContaCorrente.h"

namespace {

// ---------------------------------------------------------------- the texts as they were

QString mesAnoAntigo(const QString& coluna, const VisaoExecucao& dm)
{
    // Month filter as it was written: EXTRACT on both sides of the column, with %1 used twice. An
    // entry with a null date fails both comparisons and is never selected. The trailing space lets
    // the next fragment follow directly.
    return QStringLiteral("EXTRACT(MONTH FROM %1) = %2 AND EXTRACT(YEAR FROM %1) = %3 ")
        .arg(coluna, dm.mesLiteral, dm.anoExercicio);
}

// Accounts with movement as written before: the distinct entity and account pairs of the month
// whose account has a non-blank ESPECIFIC and whose entry has a non-zero debit or credit. These
// are joined back to the chart for name, level and superior account, and ordered by entity, then
// account.
QString contasComMovimentoAntigo(const VisaoExecucao& dm)
{
    return QStringLiteral("SELECT X.EMPRESA, X.BALCO, B.TITCO AS BALCO_NOME, "
                          "COALESCE(SUBSTRING(B.ESPECIFIC FROM 1 FOR 4),'(00)') AS CC, ") +
           sqlNivelConta(QStringLiteral("B")) + QStringLiteral(" AS NIVEL, ") + sqlContaSuperior(QStringLiteral("B")) +
           QStringLiteral(" AS BALCO_SUPERIOR "
                          "FROM (SELECT DISTINCT A.UG AS EMPRESA, A.BALCO FROM CONDIA_TCE A "
                          "LEFT JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
                          "WHERE B.ESPECIFIC IS NOT NULL AND TRIM(B.ESPECIFIC) <> '' AND ") +
           mesAnoAntigo(QStringLiteral("A.DATAE"), dm) + filtroIEDetalhe(dm, QStringLiteral("A")) +
           QStringLiteral("AND (COALESCE(A.DEBIT,0) <> 0 OR COALESCE(A.CREDI,0) <> 0) AND ") +
           filtroEmpresa(QStringLiteral("A.UG"), dm) +
           QStringLiteral(") X INNER JOIN CONPLA_TCE B ON B.BALCO = X.BALCO ORDER BY 1,2");
}

// Per-type query as written before: the entries of the month whose account's ESPECIFIC starts with
// the type in brackets (tipo 20 compares with '(20)'). They are summed per entity, account, unit
// and whether the creditor is an entity, plus the detail fields of campos.
QString contaCorrenteAntigo(const VisaoExecucao& dm, int tipo, const CamposDetalhe& campos, const QString& restricao)
{
    QString sql =
        QStringLiteral("SELECT CONDIA_TCE.UG, COALESCE(CONDIA_TCE.CODLO, ENT.CODLO_TCE) AS CODLO, CONDIA_TCE.BALCO,   "
                       "CASE WHEN F.EMPRESA IS NOT NULL THEN 'S' ELSE 'N' END AS UNID_GESTORA,  ");
    // A blank select list adds no comma, so the two SUM columns follow the fixed columns directly.
    if (!campos.select.trimmed().isEmpty())
        sql += campos.select + QStringLiteral(", ");
    // restricao is pasted between the type condition and the IE filter as given, so it must start
    // with AND or be empty.
    sql += QStringLiteral("     SUM(CONDIA_TCE.DEBIT) AS DEBITO, SUM(CONDIA_TCE.CREDI) AS CREDITO "
                          "FROM CONDIA_TCE "
                          "LEFT JOIN RECTAB ON RECTAB.CODRE = CONDIA_TCE.CODRE "
                          "LEFT JOIN DESFOR ON DESFOR.CODIF = CONDIA_TCE.CODIF "
                          "LEFT JOIN TABEMPRESA ENT ON ENT.EMPRESA = CONDIA_TCE.UG "
                          "LEFT JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO "
                          "LEFT JOIN TABEMPRESA F ON F.CODIF = CONDIA_TCE.CODIF "
                          "LEFT JOIN CADCONV CV ON CV.NUMCONV = CONDIA_TCE.NUMCONV AND CV.ANO = CONDIA_TCE.ANO_CONV "
                          "LEFT JOIN DESFOR DF_CONC ON DF_CONC.CODIF = CV.CODIF_CONC "
                          "LEFT JOIN CONTRATOS C ON C.CODIGO = CONDIA_TCE.CONTRATO "
                          "LEFT JOIN DESFOR DF_CONTR ON DF_CONTR.CODIF = C.CODIF "
                          "WHERE   ") +
           mesAnoAntigo(QStringLiteral("CONDIA_TCE.DATAE"), dm) +
           QStringLiteral("AND COALESCE(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4),'(00)') = '(%1)' ").arg(tipo) +
           restricao + filtroIEDetalhe(dm) +
           QStringLiteral("GROUP BY CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.CODLO, ENT.CODLO_TCE), "
                          "   CASE WHEN F.EMPRESA IS NOT NULL THEN 'S' ELSE 'N' END");
    // The detail group list follows the fixed group columns; a blank one adds nothing.
    if (!campos.groupBy.trimmed().isEmpty())
        sql += QStringLiteral(", ") + campos.groupBy;
    return sql;
}

// Movement query as written before: sums per entity, unit, ISF, year and account for the IE range
// faixaIE, with tipo as a literal column. HAVING drops groups whose two sums are both zero, so
// entries without values add no row.
QString movconAntigo(const VisaoExecucao& dm, const QString& faixaIE, const QString& tipo)
{
    return QStringLiteral("SELECT A.UG AS EMPRESA, COALESCE(A.CODLO,ENT.CODLO_TCE) AS UNIDADE, "
                          "COALESCE(A.isf, B.identificador_sup_finan) AS ISF, "
                          "(SELECT MEXER FROM CADCLI) AS ANO_CONTA, A.BALCO, '%1' AS TIPO, "
                          "SUM(COALESCE(A.DEBIT,0)) AS DEBITO, SUM(COALESCE(A.CREDI,0)) AS CREDITO "
                          "FROM CONDIA_TCE A "
                          "LEFT JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
                          "LEFT JOIN TABEMPRESA ENT ON ENT.EMPRESA = A.UG "
                          "WHERE ")
               .arg(tipo) +
           mesAnoAntigo(QStringLiteral("A.DATAE"), dm) + QStringLiteral("AND ") + faixaIE + QStringLiteral(" ") +
           QStringLiteral("GROUP BY 1, 2, 3, 4, 5 "
                          "HAVING (SUM(COALESCE(A.DEBIT,0)) <> 0 OR SUM(COALESCE(A.CREDI,0)) <> 0)");
}

// The field sets of a detail type as the generator takes them from the rules object.
CamposDetalhe campos(const QString& uf, int tipo)
{
    CamposDetalhe c;
    c.select = camposContaCorrente(uf, tipo, QStringLiteral("S")).toString();
    const QVariant g = camposContaCorrente(uf, tipo, QStringLiteral("G"));
    // When the rules object gives no group list for the type, the select list with its output
    // names removed stands in for it, as the generator does.
    c.groupBy = g.isValid() ? g.toString() : semNomesDeSaida(c.select);
    return c;
}

// Fixture without the test entities, so the demo load on the bare schema is taken from a template
// built once per run (comoModelo).
class ConsultasMes : public AmbienteKinds {
protected:
    static constexpr int kAno = 2018;

    // Set in the constructor because the base SetUp reads entidadesDeTeste first and copies its
    // negation into comoModelo.
    ConsultasMes() { entidadesDeTeste = false; }

    void SetUp() override
    {
        AmbienteKinds::SetUp();
        // Two lots, so each "_mov" script runs twice and the month holds repeated movements.
        carregarDemo({QStringLiteral("00_base.sql"), QStringLiteral("10_orcamento.sql"),
                      QStringLiteral("20_contabil.sql"), QStringLiteral("22_contabil_detalhe.sql"),
                      QStringLiteral("25_contabil_mov.sql"), QStringLiteral("27_contabil_detalhe_mov.sql")},
                     kAno, 2);
        // The suite's ledger may hold entries without a date.
        banco.executar(QStringLiteral("ALTER TABLE CONDIA_TCE ALTER DATAE DROP NOT NULL;"));
        // Every entry of the demo again on the edges of March and of December (and of January,
        // February and April), on the same days of another year, without a date, in another
        // entity, and without values.
        const QStringList datas = {
            QStringLiteral("'2018-03-01'"), QStringLiteral("'2018-03-31'"), QStringLiteral("'2018-02-28'"),
            QStringLiteral("'2018-04-01'"), QStringLiteral("'2018-12-01'"), QStringLiteral("'2018-12-31'"),
            QStringLiteral("'2019-01-01'"), QStringLiteral("'2017-12-31'"), QStringLiteral("'2018-01-01'"),
            QStringLiteral("'2018-01-31'"), QStringLiteral("'2017-03-15'"), QStringLiteral("'2019-03-15'"),
            QStringLiteral("NULL")};
        // The columns copied unchanged from each source entry, besides ID, date, entity and
        // values.
        const QString colunas = QStringLiteral(
            "IE, CODLO, BALCO, FONCODIGO, BANCO, AGENCIA, CONTA, CDCATEC, CODRE, CODIF, FORN_TIPO, FORN_IDENT, LICIT, "
            "NUMLIC, ANO_DOC, NDOC, DATA_XML, CONTRATO, ANO_CONTRATO, CONTRATO_TIPO, CONTRATO_ADIT, "
            "CONTRATO_ADIT_ANO, NUMCONV, ANO_CONV, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FICHA_DES, "
            "ISF, HISTORICO");
        // The source is only the demo's own entries (ID below 10000000) of January and March, so a
        // copy never copies another copy.
        const QString origem =
            QStringLiteral("FROM CONDIA_TCE WHERE ID < 10000000 AND EXTRACT(MONTH FROM DATAE) IN (1, 3)");
        // Each block of copies adds bloco × 10000000 to the IDs: the thirteen dates take blocks 1
        // to 13, the other entity 14, the empty values 15 and the agreements 16. IDs stay unique
        // while the demo's stay below 10000000.
        int bloco = 1;
        for (const QString& data : datas) {
            // One copy of every source entry per date, the NULL date included.
            banco.executar(QStringLiteral("INSERT INTO CONDIA_TCE (ID, DATAE, UG, DEBIT, CREDI, %1) "
                                          "SELECT ID + %2, %3, UG, DEBIT, CREDI, %1 %4;")
                               .arg(colunas)
                               .arg(bloco++ * 10000000)
                               .arg(data, origem));
        }
        // A copy in entity 2 with the debit tripled, so its sums differ from entity 1's.
        banco.executar(QStringLiteral("INSERT INTO CONDIA_TCE (ID, DATAE, UG, DEBIT, CREDI, %1) "
                                      "SELECT ID + %2, DATAE, 2, DEBIT * 3, CREDI, %1 %3;")
                           .arg(colunas)
                           .arg(bloco++ * 10000000)
                           .arg(origem));
        // A copy without debit or credit, where SUM over raw values and SUM over COALESCE differ
        // and HAVING may drop a group.
        banco.executar(QStringLiteral("INSERT INTO CONDIA_TCE (ID, DATAE, UG, DEBIT, CREDI, %1) "
                                      "SELECT ID + %2, DATAE, UG, NULL, NULL, %1 %3;")
                           .arg(colunas)
                           .arg(bloco++ * 10000000)
                           .arg(origem));
        // One agreement number twice in 2018 and again in 2017; entries of both years. A creditor
        // that is two entities.
        banco.executar(
            QStringLiteral(
                "INSERT INTO CADCONV (CONVENIO, NUMCONV, EMPRESA, TIPO, ANO, CODIF, CODIF_CONC) "
                "VALUES (9901, '901/2018', 1, '1', 2018, 903, 902);"
                "INSERT INTO CADCONV (CONVENIO, NUMCONV, EMPRESA, TIPO, ANO, CODIF, CODIF_CONC) "
                "VALUES (9902, '901/2018', 1, '1', 2017, 903, 901);"
                "INSERT INTO CONDIA_TCE (ID, DATAE, UG, DEBIT, CREDI, %1) SELECT ID + %2, DATAE, UG, DEBIT, CREDI + 1, "
                "IE, CODLO, BALCO, FONCODIGO, BANCO, AGENCIA, CONTA, CDCATEC, CODRE, CODIF, FORN_TIPO, FORN_IDENT, "
                "LICIT, "
                "NUMLIC, ANO_DOC, NDOC, DATA_XML, CONTRATO, ANO_CONTRATO, CONTRATO_TIPO, CONTRATO_ADIT, "
                "CONTRATO_ADIT_ANO, NUMCONV, 2017, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FICHA_DES, "
                "ISF, HISTORICO FROM CONDIA_TCE WHERE ID < 10000000 AND NUMCONV IS NOT NULL;"
                "UPDATE TABEMPRESA SET CODIF = 901 WHERE EMPRESA IN (2, 3);")
                .arg(colunas)
                .arg(bloco++ * 10000000));
    }

    // The engine for one month of 2018 without a ticked kind; empresa is passed as it stands, the
    // empty string included.
    void preparar(int mes, const QString& empresa)
    {
        banco.executar(
            QStringLiteral("DELETE FROM CADCLI; INSERT INTO CADCLI (ID, MEXER, EST) VALUES (1, %1, 'AM');").arg(kAno));
        dm = std::make_unique<TdmGerar>(tela.ouvinte, amb);
        PedidoExecucao pedido;
        pedido.exercicio = QString::number(kAno);
        pedido.mes = mes;
        pedido.entidade = empresa;
        dm->prepararPedido(pedido);
    }

    // Every row as the files read it: each column's rendering, its exact value and whether it is
    // null, under the column names, in the order of the query.
    QStringList linhas(const QString& sql, const QVariantList& parametros = {})
    {
        // Runs on the yearly database's connection; parametros are bound in order to the query's
        // placeholders.
        ClientDataSet ds(&banco.conexao());
        ds.open(sql, parametros);
        QStringList r;
        // The first line holds the column names, so a result without rows has size 1; the tests
        // count size() > 1 as a query with rows.
        r << ds.campos().join(QLatin1Char(','));
        for (ds.first(); !ds.eof(); ds.next()) {
            QString linha;
            // '~' separates the rendering from the value, "~N" marks a null, and '|' ends each
            // column, so a null and an empty text do not compare equal.
            for (const QString& c : ds.campos())
                linha += ds.texto(c) + QLatin1Char('~') + ds.valor(c).toString() +
                         (ds.isNull(c) ? QStringLiteral("~N|") : QStringLiteral("|"));
            r << linha;
        }
        return r;
    }
};

// January and December on the year's edges, February as the short month, March as the demo's
// month.
const int kMeses[] = {1, 2, 3, 12};

}   // namespace

TEST_F(ConsultasMes, AccountsWithMovementAreTheSame)
{
    for (int mes : kMeses)
        for (const QString& empresa : {QStringLiteral("1"), QStringLiteral("3"), QString()}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(mes).arg(empresa).toStdString());
            preparar(mes, empresa);
            const QStringList antes = linhas(contasComMovimentoAntigo(dm->geracao().visao()));
            EXPECT_EQ(linhas(sqlMOVCONDETALHE(dm->geracao().visao())), antes);
            // March must reach the demo's entries: more than the header and four rows.
            if (mes == 3) {
                EXPECT_GT(antes.size(), 5);
            }
        }
}

TEST_F(ConsultasMes, DetailTypeQueriesGiveTheSameRowsInTheSameOrder)
{
    // The ledger's columns are passed to the new query, and the copies above rely on FICHA_DES.
    const QStringList colunas = colunasLancamentos(banco.conexao());
    ASSERT_TRUE(colunas.contains(QStringLiteral("FICHA_DES")));
    int comLinhas = 0;
    for (int mes : kMeses)
        for (const QString& empresa : {QStringLiteral("1"), QStringLiteral("3"), QString()}) {
            preparar(mes, empresa);
            // The entity filter is passed as the extra restriction, so it must begin with AND.
            const QString restricao =
                QStringLiteral("AND ") + filtroEmpresa(QStringLiteral("CONDIA_TCE.UG"), dm->geracao().visao());
            // the court's field sets of Amazonas (type 34 has none) and those of every other state
            for (const auto& [uf, tipos] : {std::pair{QStringLiteral("AM"), 34}, std::pair{QStringLiteral("GO"), 2}})
                for (int tipo = 0; tipo <= tipos; ++tipo) {
                    SCOPED_TRACE(QStringLiteral("%1 %2 %3 tipo %4").arg(mes).arg(empresa, uf).arg(tipo).toStdString());
                    const CamposDetalhe c = campos(uf, tipo);
                    if (c.select.isEmpty() && c.groupBy.isEmpty())
                        continue;   // no list: the query ends in a dangling comma either way
                    // a field set the database rejects is rejected either way
                    QStringList antes, depois;
                    bool falhouAntes = false, falhouDepois = false;
                    // A database error on either side is caught, so a field set both queries
                    // reject passes when both fail.
                    try {
                        antes = linhas(contaCorrenteAntigo(dm->geracao().visao(), tipo, c, restricao));
                    } catch (const ErroBanco&) {
                        falhouAntes = true;
                    }
                    try {
                        depois = linhas(sqlContaCorrente(dm->geracao().visao(), tipo, c, restricao, colunas));
                    } catch (const ErroBanco&) {
                        falhouDepois = true;
                    }
                    // Both flags must agree; when both fail, both lists stay empty and compare
                    // equal.
                    EXPECT_EQ(falhouDepois, falhouAntes);
                    EXPECT_EQ(depois, antes);
                    comLinhas += antes.size() > 1;
                }
        }
    // Over 4 months, 3 entities and 37 types, more than 60 combinations must return rows, so the
    // equality is not only met by empty results.
    EXPECT_GT(comLinhas, 60);
}

TEST_F(ConsultasMes, OneAccountRestrictionWithParametersStillWorks)
{
    preparar(3, QStringLiteral("1"));
    // Two placeholders, bound to the account and the entity in this order.
    const QString restricao = QStringLiteral("AND CONPLA_TCE.BALCO = ? AND CONDIA_TCE.UG = ? ");
    const QVariantList parametros = {QStringLiteral("892000000"), 1};
    const QStringList antes =
        linhas(contaCorrenteAntigo(dm->geracao().visao(), 20, campos(QStringLiteral("AM"), 20), restricao), parametros);
    // The account must have entries in March for entity 1, so equality means matching rows.
    EXPECT_GT(antes.size(), 1);
    EXPECT_EQ(linhas(sqlContaCorrente(dm->geracao().visao(), 20, campos(QStringLiteral("AM"), 20), restricao,
                                      colunasLancamentos(banco.conexao())),
                     parametros),
              antes);
}

TEST_F(ConsultasMes, MovementKindsGiveTheSameRowsInTheSameOrder)
{
    // each kind's range as it was written, beside the kind's own query
    const struct {
        const char* faixa;
        const char* tipo;
        const char* kind;
    } faixas[] = {{"A.IE IN (0,1)", "1", "MOVCONINICIAL"},
                  {"(A.IE > 1 AND A.IE < 32)", "2", "MOVCONMENSAL"},
                  {"A.IE >= 32", "3", "MOVCONFINAL"}};
    // Looks up the kind's own query in the accounting kinds by name; a missing name is recorded as
    // a failure.
    const auto consultaDoKind = [](const char* nome) {
        for (const Kind& k : kindsContabil())
            if (k.nome == QLatin1String(nome))
                return k.consulta;
        ADD_FAILURE() << nome;
        return decltype(Kind::consulta){};
    };
    int comLinhas = 0;
    for (int mes : kMeses)
        for (const QString& empresa : {QStringLiteral("1"), QStringLiteral("2"), QString()})
            for (const auto& [faixa, tipo, kind] : faixas) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(mes).arg(empresa, QLatin1String(faixa)).toStdString());
                preparar(mes, empresa);
                // the workstation's filter keeps the rows of the entity, in the order of the query
                auto filtradas = [&](const QString& sql) {
                    QStringList r = linhas(sql);
                    if (!empresa.isEmpty())
                        r.erase(std::remove_if(
                                    r.begin() + 1, r.end(),
                                    [&](const QString& l) { return l.section(QLatin1Char('~'), 0, 0) != empresa; }),
                                r.end());
                    return r;
                };
                const QStringList antes =
                    filtradas(movconAntigo(dm->geracao().visao(), QLatin1String(faixa), QLatin1String(tipo)));
                // The new query must give the same entity-filtered rows in the same order.
                EXPECT_EQ(filtradas(consultaDoKind(kind)(dm->geracao().visao())), antes);
                comLinhas += antes.size() > 1;
            }
    // More than 12 of the 36 combinations must return rows.
    EXPECT_GT(comLinhas, 12);
}

TEST_F(ConsultasMes, MonthAsARangeOfDays)
{
    preparar(12, QStringLiteral("1"));
    // Prepares the same engine again for another month or year without rebuilding it.
    const auto mudarPedido = [this](int mes, const QString& ano) {
        PedidoExecucao pedido;
        pedido.exercicio = ano;
        pedido.mes = mes;
        pedido.entidade = QStringLiteral("1");
        dm->prepararPedido(pedido);
    };
    // December ends at the first day of the next year: from 2018-12-01 up to, not including,
    // 2019-01-01.
    EXPECT_EQ(periodoMes(QStringLiteral("A.DATAE"), dm->geracao().visao()),
              "A.DATAE >= DATE '2018-12-01' AND A.DATAE < DATE '2019-01-01' ");
    mudarPedido(2, QStringLiteral("2018"));
    // February runs up to March 1, so its last day is whatever the calendar gives.
    EXPECT_EQ(periodoMes(QStringLiteral("A.DATAE"), dm->geracao().visao()),
              "A.DATAE >= DATE '2018-02-01' AND A.DATAE < DATE '2018-03-01' ");
    // anything but a plain month and year keeps the condition as written
    mudarPedido(13, QStringLiteral("2018"));
    // Month 13 and the year "20X8" are no plain month and year, so periodoMes gives the EXTRACT
    // condition of mesAno.
    EXPECT_EQ(periodoMes(QStringLiteral("A.DATAE"), dm->geracao().visao()),
              mesAno(QStringLiteral("A.DATAE"), dm->geracao().visao()));
    mudarPedido(3, QStringLiteral("20X8"));
    EXPECT_EQ(periodoMes(QStringLiteral("A.DATAE"), dm->geracao().visao()),
              mesAno(QStringLiteral("A.DATAE"), dm->geracao().visao()));
}
