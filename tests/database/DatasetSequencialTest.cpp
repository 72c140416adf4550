// The sequential reading of the dataset: the rows, their values and record numbers are those
// of the whole reading, with and without a filter on EMPRESA; only the current row is held,
// and what needs the whole result is refused with a clear message.

#include "BancoTeste.h"
#include "DadosTeste.h"
#include "database/Dataset.h"

#include <gtest/gtest.h>

namespace {

const char* const kEsquema = dadosTeste("database/dataset_sequencial_esquema.sql");

const QString kSql = QStringLiteral("SELECT * FROM LANC ORDER BY COD");

// Each visible row rendered with its record number, walked forward.
QStringList percorrer(ClientDataSet& ds)
{
    QStringList r;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList v{QString::number(ds.recNo())};
        for (const QString& c : ds.campos())
            v << ds.texto(c);
        r << v.join(QLatin1Char('|'));
    }
    r << QStringLiteral("fim %1").arg(ds.recNo());
    return r;
}

}   // namespace

TEST(DatasetSequencial, WalksTheRowsOfTheWholeReadingWithAndWithoutFilter)
{
    BancoTeste banco(QStringLiteral("SEQ.FDB"), QString::fromUtf8(kEsquema));
    for (const QString& empresa : {QString(), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("9")}) {
        SCOPED_TRACE(empresa.toStdString());
        QStringList linhas[2];
        bool vazio[2];
        for (bool sequencial : {false, true}) {
            ClientDataSet ds(&banco.conexao());
            ds.setSequencial(sequencial);
            ds.open(kSql);
            if (!empresa.isEmpty())
                ds.setFiltro(QStringLiteral("EMPRESA"), empresa);
            vazio[sequencial] = ds.isEmpty();
            linhas[sequencial] = percorrer(ds);
            EXPECT_EQ(ds.isEmpty(), vazio[sequencial]);
            ds.removeFiltro();   // at the end of the walk, as the engine does
        }
        EXPECT_EQ(linhas[1], linhas[0]);
        EXPECT_EQ(vazio[1], vazio[0]);
    }
}

TEST(DatasetSequencial, RefusesWhatNeedsTheWholeResultAndStopsAtTheEnd)
{
    BancoTeste banco(QStringLiteral("SEQ.FDB"), QString::fromUtf8(kEsquema));
    ClientDataSet ds(&banco.conexao());
    ds.setSequencial(true);
    ds.open(kSql);
    ds.setOrdem(QString());   // no order: nothing to do
    EXPECT_THROW(ds.recordCount(), ErroDataset);
    EXPECT_THROW(ds.last(), ErroDataset);
    EXPECT_THROW(ds.setOrdem(QStringLiteral("NOME")), ErroDataset);
    ds.next();
    EXPECT_EQ(ds.texto(QStringLiteral("COD")), QStringLiteral("A2"));
    EXPECT_THROW(ds.prior(), ErroDataset);
    EXPECT_THROW(ds.first(), ErroDataset);
    EXPECT_THROW(ds.setRecNo(1), ErroDataset);
    EXPECT_THROW(ds.setFiltro(QStringLiteral("EMPRESA"), QStringLiteral("1")), ErroDataset);
    try {
        ds.recordCount();
    } catch (const ErroDataset& e) {
        EXPECT_EQ(
            e.mensagem(),
            QStringLiteral("Contagem de linhas não está disponível numa leitura sequencial do conjunto de dados."));
    }
    ds.irParaFim();
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_FALSE(ds.isEmpty());
    EXPECT_EQ(ds.texto(QStringLiteral("COD")), QString());

    // the connection is free for the next query, and the dataset opens again
    ds.open(kSql);
    EXPECT_EQ(ds.texto(QStringLiteral("NOME")), QStringLiteral("ÁGUA"));
    ds.close();
    EXPECT_EQ(banco.conexao().executar(QStringLiteral("DELETE FROM LANC")), 5);
}
