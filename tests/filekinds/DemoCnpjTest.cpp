// The suppliers with an alphanumeric CNPJ of the demonstration (two lots, 2018): the town
// hall's March writes the identifier whole in every kind where its supplier appears and stays
// clean; the health fund's creditor with wrong check digits is reported.

#include "AmbienteKinds.h"
#include "TabelasTribunal.h"

#include "filekinds/Geradores.h"

#include <QRegularExpression>
#include <map>

namespace {

const QByteArray kCnpj = "12ABC34501DE35";

class DemoCnpj : public AmbienteKinds {
protected:
    DemoCnpj() { entidadesDeTeste = false; }

    void SetUp() override
    {
        AmbienteKinds::SetUp();
        carregarDemo({QStringLiteral("00_base.sql"), QStringLiteral("10_orcamento.sql"),
                      QStringLiteral("15_orcamento_mov.sql"), QStringLiteral("20_contabil.sql"),
                      QStringLiteral("22_contabil_detalhe.sql"), QStringLiteral("25_contabil_mov.sql"),
                      QStringLiteral("27_contabil_detalhe_mov.sql"), QStringLiteral("30_execucao.sql"),
                      QStringLiteral("35_execucao_mov.sql"), QStringLiteral("40_juridico.sql"),
                      QStringLiteral("45_juridico_mov.sql"), QStringLiteral("57_cnpj_alfanumerico.sql")},
                     2018, 2);
        carregarPCASPDemo(2018);
        arquivoReceitas();
    }
};

}   // namespace

TEST_F(DemoCnpj, TownHallWritesTheAlphanumericCnpjWholeWhereverItsSupplierAppears)
{
    // kind -> start column of the supplier's document in the court's table
    const std::map<QString, int> esperados = {
        {QStringLiteral("EMPENHO"), 819},
        {QStringLiteral("NOTAFISCAL"), 44},
        {QStringLiteral("LIQUIDACAONOTAFISCAL"), 63},
        {QStringLiteral("CONTRATO"), 373},
        {QStringLiteral("PARTICIPANTELICITACAO"), 19},
        {QStringLiteral("MOVCONDETALHE"), 165},
    };
    std::map<QString, int> achados;
    for (const Kind* k : todosKinds()) {
        if (larguraTribunal(k->nome) == 0)
            continue;   // vetoed by the court
        SCOPED_TRACE(k->nome.toStdString());
        rodarKind(k->nome, 2018, 3, 1, QStringLiteral("DEMONSTRAÇÃO"));
        const QByteArray texto = arquivo(k->nome);
        EXPECT_FALSE(texto.toUpper().contains("ABC34501DE") && !texto.contains(kCnpj));
        for (const QByteArray& l : texto.split('\n')) {
            const qsizetype p = l.indexOf(kCnpj);
            if (p < 0)
                continue;
            ++achados[k->nome];
            ASSERT_TRUE(esperados.count(k->nome));
            EXPECT_EQ(p + 1, esperados.at(k->nome)) << l.toStdString();
            EXPECT_EQ(l.size() - 1, larguraTribunal(k->nome));
        }
        QStringList log;
        for (const auto& e : dm->log().entradas())
            log << e.DESCRICAO + QLatin1Char(' ') + e.RESOLVER;
        if (esperados.count(k->nome)) {
            EXPECT_TRUE(dm->log().vazio()) << log.join(QStringLiteral(" | ")).toStdString();
        }
        EXPECT_FALSE(mensagens().contains(QStringLiteral("CNPJ INVÁLIDO")));
    }
    for (const auto& [kind, coluna] : esperados)
        EXPECT_EQ(achados[kind], 1) << kind.toStdString();
}

TEST_F(DemoCnpj, HealthFundsAlphanumericCnpjWithWrongCheckDigitsIsReported)
{
    rodarKind(QStringLiteral("MOVCONDETALHE"), 2018, 3, 3, QStringLiteral("CONTÁBEIS"));
    int linhas = 0;
    for (const QByteArray& l : arquivo(QStringLiteral("MOVCONDETALHE")).split('\n'))
        if (l.mid(164, 14) == "12ABC34501DE53")
            ++linhas;
    EXPECT_EQ(linhas, 1);   // written whole, and reported
    int relatos = 0;
    for (const auto& e : dm->log().entradas())
        if (e.RESOLVER.contains(QStringLiteral("CNPJ: 12ABC34501DE53,"))) {
            EXPECT_EQ(e.DESCRICAO, QStringLiteral("CNPJ INVÁLIDO"));
            ++relatos;
        }
    EXPECT_EQ(relatos, 1);
}

// The town hall's supplier with its CNPJ typed as a word processor or a careless hand types
// it: every kind that writes it logs one error of the record naming the document, and a
// document that is only in lower case is written whole and clean. The detailed movement reads
// its creditor through the same cleaning: the fault is its one error, not a second one of the
// check digits.
TEST_F(DemoCnpj, ADocumentTheFieldCannotCarryIsOneErrorOfItsRecordInEveryKind)
{
    struct Caso {
        const char* documento;
        const char* campo14;   // what the 14 columns hold
        bool erro;
    };
    const Caso casos[] = {
        {"12.ABC.345/01DE\u201335",
         "12ABC34501DE\x96"
         "3",
         true},   // an en dash
        {"12*ABC345*01DE35", "12*ABC345*01DE", true},
        {"12ABC34501DE350", "12ABC34501DE35", true},       // 15 characters
        {"12.abc.345/01de-35", "12ABC34501DE35", false},   // lower case: the same number
    };
    // kind -> group, start column of the document, its field
    struct Alvo {
        const char* kind;
        const char* grupo;
        int coluna;
        const char* campo;
    };
    const Alvo alvos[] = {
        {"EMPENHO", "EXECUÇÃO ORÇAMENTÁRIA", 819, "DOC"},
        {"NOTAFISCAL", "EXECUÇÃO ORÇAMENTÁRIA", 44, "INSMF"},
        {"LIQUIDACAONOTAFISCAL", "EXECUÇÃO ORÇAMENTÁRIA", 63, "INSMF"},
        {"CONTRATO", "ATOS JURÍDICOS", 373, "DOC"},
        {"PARTICIPANTELICITACAO", "ATOS JURÍDICOS", 19, "CNPJCREDOR"},
        {"MOVCONDETALHE", "CONTÁBEIS", 165, "CPF ou CNPJ do credor"},
    };
    for (const Caso& c : casos) {
        banco.executar(QStringLiteral("UPDATE DESFOR SET INSMF = '%1' WHERE CODIF = 5701;"
                                      "UPDATE CONDIA_TCE SET FORN_IDENT = '%1' WHERE ID = 2147400001;")
                           .arg(QString::fromUtf8(c.documento)));
        for (const Alvo& a : alvos) {
            SCOPED_TRACE(std::string(c.documento) + " in " + a.kind);
            const QString kind = QString::fromLatin1(a.kind);
            rodarKind(kind, 2018, 3, 1, QString::fromUtf8(a.grupo));
            int linhasDoFornecedor = 0;
            for (const QByteArray& l : arquivo(kind).split('\n')) {
                if (l.toUpper().contains("ABC345")) {
                    ++linhasDoFornecedor;
                    EXPECT_EQ(l.mid(a.coluna - 1, 14), QByteArray(c.campo14));
                }
            }
            EXPECT_EQ(linhasDoFornecedor, 1);
            const auto entradas = dm->log().entradas();
            if (!c.erro) {
                EXPECT_TRUE(entradas.empty());
                continue;
            }
            ASSERT_EQ(entradas.size(), 1u);
            EXPECT_EQ(entradas[0].STATUS, QStringLiteral("ERRO"));
            // the bidders' query gives the number without its dots, dashes and slashes
            QString documento = QString::fromUtf8(c.documento);
            if (kind == QLatin1String("PARTICIPANTELICITACAO"))
                documento.remove(QRegularExpression(QStringLiteral("[./-]")));
            EXPECT_TRUE(entradas[0].DESCRICAO.startsWith(
                QStringLiteral("CNPJ/CPF \"%1\" DO CAMPO %2 TEM ").arg(documento, QString::fromLatin1(a.campo))))
                << entradas[0].DESCRICAO.toStdString();
            EXPECT_TRUE(
                entradas[0].RESOLVER.startsWith(QStringLiteral("CORRIJA O CNPJ/CPF \"%1\" NO ").arg(documento)));
            EXPECT_TRUE(entradas[0].RESOLVER.contains(QStringLiteral("CADASTRO DE FORNECEDORES E CREDORES (DESFOR)")))
                << entradas[0].RESOLVER.toStdString();
        }
    }   // a CPF with a letter has the form of a document, and its check refuses it
    banco.executar(QStringLiteral("UPDATE CONDIA_TCE SET FORN_TIPO = '2', FORN_IDENT = '529.982.247-2A' "
                                  "WHERE ID = 2147400001;"));
    rodarKind(QStringLiteral("MOVCONDETALHE"), 2018, 3, 1, QStringLiteral("CONTÁBEIS"));
    ASSERT_EQ(dm->log().count(), 1);
    EXPECT_EQ(dm->log().entrada(0).DESCRICAO, QStringLiteral("CPF INVÁLIDO"));
    EXPECT_TRUE(dm->log().entrada(0).RESOLVER.contains(QStringLiteral("CPF: 529.982.247-2A,")));
}
