// The ledger queries of the detailed account movement reach the ledger through the account
// (its index, or the whole of a small ledger) and never through an index on the date, the entry
// type or the entity, whatever indexes the ledger has and whatever statistics they have: with the
// schema's indexes as built before the data (statistics 0), with such indexes added on the loaded
// ledger (real statistics beside the old zeros), and with every index measured again (as after a
// restore). Led by the date, every entry of the month meets the chart: on a large ledger many
// times slower.

#include "AmbienteKinds.h"

#include "filekinds/ContabilDetalhe.h"
#include "pcasp/CamposContaCorrente.h"

namespace {

class PlanosMes : public AmbienteKinds {
protected:
    PlanosMes() { entidadesDeTeste = false; }

    void SetUp() override
    {
        AmbienteKinds::SetUp();
        carregarDemo({QStringLiteral("00_base.sql"), QStringLiteral("10_orcamento.sql"),
                      QStringLiteral("20_contabil.sql"), QStringLiteral("22_contabil_detalhe.sql"),
                      QStringLiteral("25_contabil_mov.sql"), QStringLiteral("27_contabil_detalhe_mov.sql")},
                     2018, 2);
        banco.executar(
            QStringLiteral("DELETE FROM CADCLI; INSERT INTO CADCLI (ID, MEXER, EST) VALUES (1, 2018, 'AM');"));
        dm = std::make_unique<TdmGerar>(tela.ouvinte, amb);
        PedidoExecucao pedido;
        pedido.exercicio = QStringLiteral("2018");
        pedido.mes = 3;
        pedido.entidade = QStringLiteral("1");
        dm->prepararPedido(pedido);
    }

    // The ledger's indexes that do not begin with the account.
    QStringList indicesForaDaConta()
    {
        ClientDataSet ds(&banco.conexao());
        ds.open(QStringLiteral("SELECT TRIM(I.RDB$INDEX_NAME) AS NOME FROM RDB$INDICES I "
                               "INNER JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                               "WHERE I.RDB$RELATION_NAME = 'CONDIA_TCE' AND S.RDB$FIELD_POSITION = 0 "
                               "AND S.RDB$FIELD_NAME <> 'BALCO'"));
        QStringList r;
        for (ds.first(); !ds.eof(); ds.next())
            r << ds.texto(QStringLiteral("NOME")).trimmed();
        return r;
    }

    // The queries of the file: the account list and the query of every detail type.
    QStringList consultas()
    {
        QStringList r = {sqlMOVCONDETALHE(dm->geracao().visao())};
        const QStringList colunas = colunasLancamentos(banco.conexao());
        const QString restricao =
            QStringLiteral("AND ") + filtroEmpresa(semIndice(QStringLiteral("CONDIA_TCE.UG")), dm->geracao().visao());
        for (int tipo = 1; tipo <= 33; ++tipo) {
            CamposDetalhe c;
            c.select = camposContaCorrente(QStringLiteral("AM"), tipo, QStringLiteral("S")).toString();
            const QVariant g = camposContaCorrente(QStringLiteral("AM"), tipo, QStringLiteral("G"));
            c.groupBy = g.isValid() ? g.toString() : semNomesDeSaida(c.select);
            r << sqlContaCorrente(dm->geracao().visao(), tipo, c, restricao, colunas);
        }
        return r;
    }

    void conferirPlanos(const char* estado)
    {
        const QStringList outros = indicesForaDaConta();
        ASSERT_GE(outros.size(), 2);
        for (const QString& sql : consultas()) {
            const QString plano = banco.conexao().plano(sql);
            SCOPED_TRACE(std::string(estado) + "\n" + sql.left(300).toStdString() + "\n" + plano.toStdString());
            ASSERT_FALSE(plano.isEmpty());
            for (const QString& i : outros)
                EXPECT_FALSE(plano.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(i))));
        }
    }
};

}   // namespace

TEST_F(PlanosMes, DetailQueriesAreNeverLedByTheDateTheEntryTypeOrTheEntity)
{
    conferirPlanos("as built");
    // indexes added on the loaded ledger get statistics; the schema's keep theirs at 0
    banco.executar(QStringLiteral("CREATE INDEX IDX_T_BALCO_DATAE ON CONDIA_TCE (BALCO, DATAE);"
                                  "CREATE INDEX IDX_T_IE_DATAE ON CONDIA_TCE (IE, DATAE);"
                                  "CREATE INDEX IDX_T_DATAE_IE ON CONDIA_TCE (DATAE, IE);"
                                  "CREATE INDEX IDX_T_UG ON CONDIA_TCE (UG);"));
    conferirPlanos("two more indexes");
    ClientDataSet ds(&banco.conexao());
    ds.open(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) AS NOME FROM RDB$INDICES WHERE RDB$RELATION_NAME IN "
                           "('CONDIA_TCE', 'CONPLA_TCE')"));
    QString medir;
    for (ds.first(); !ds.eof(); ds.next())
        medir += QStringLiteral("SET STATISTICS INDEX %1;").arg(ds.texto(QStringLiteral("NOME")).trimmed());
    banco.executar(medir);
    conferirPlanos("every index measured");
}
