// The kinds that read their main query in a stream (Leitura::Sequencial): which they are, that
// each one's rows really come in a stream (the file's bar runs without a total), and that the
// stream gives the bytes and the log entries of the whole reading, on the demonstration data
// loaded with two lots.

#include "AmbienteKinds.h"

#include <set>

namespace {

class LeituraSequencial : public AmbienteKinds {
protected:
    LeituraSequencial() { entidadesDeTeste = false; }

    void SetUp() override
    {
        AmbienteKinds::SetUp();
        carregarDemo({QStringLiteral("00_base.sql"), QStringLiteral("10_orcamento.sql"),
                      QStringLiteral("15_orcamento_mov.sql"), QStringLiteral("20_contabil.sql"),
                      QStringLiteral("25_contabil_mov.sql"), QStringLiteral("30_execucao.sql"),
                      QStringLiteral("35_execucao_mov.sql"), QStringLiteral("50_obras_transferencias.sql"),
                      QStringLiteral("55_obras_transferencias_mov.sql")},
                     2018, 2);
    }

    struct Resultado {
        QByteArray arquivo;
        QStringList log;
        int barraTotal = -1;
    };

    Resultado gerar(const Kind& k, int mes, int empresa, const QString& tipoREM)
    {
        rodar(
            k.nome, [&k](GeracaoKind& d) { k.executar(d); }, 2018, mes, empresa, tipoREM);
        Resultado r;
        r.arquivo = arquivo(k.nome);
        for (const auto& e : dm->log().entradas())
            r.log << QStringLiteral("%1|%2|%3|%4|%5").arg(e.STATUS, e.ARQUIVO, e.DESCRICAO, e.RESOLVER).arg(e.REGISTRO);
        if (!tela.arquivos.empty())
            r.barraTotal = tela.arquivos.back().barraTotal;
        return r;
    }
};

struct Caso {
    const char* kind;
    int mes;
    int empresa;   // the health fund (3) has data problems; MOVDOTMENSAL filters it row by row
    const char* tipoREM;
};

const char* const kExecucao = "EXECUÇÃO ORÇAMENTÁRIA";

const Caso kCasos[] = {
    {"MOVDOTMENSAL", 3, 3, "ORÇAMENTO"},
    {"EMPENHO", 3, 3, kExecucao},
    {"ESTORNOEMPENHO", 3, 1, kExecucao},
    {"REFORCOEMPENHO", 3, 1, kExecucao},
    {"EMPENHOUNIDADE", 3, 1, kExecucao},
    {"LIQUIDACAO", 3, 1, kExecucao},
    {"ANULACAOLIQUIDACAO", 3, 1, kExecucao},
    {"NOTAFISCAL", 3, 1, kExecucao},
    {"CANCELAMENTONOTAFISCAL", 3, 1, kExecucao},
    {"LIQUIDACAONOTAFISCAL", 3, 1, kExecucao},
    {"PAGAMENTOMENSAL", 3, 1, kExecucao},
    {"ANULACAOPAGAMENTOMENSAL", 3, 1, kExecucao},
    {"RETENCAOEMPENHO", 3, 1, kExecucao},
    {"OBRA", 4, 1, "OBRAS"},
    {"OBRAMEDICAO", 4, 1, "OBRAS"},
    {"OBRALOCALIZACAO", 4, 1, "OBRAS"},
};

}   // namespace

TEST_F(LeituraSequencial, TheStreamingKindsWriteTheBytesAndTheLogOfTheWholeReading)
{
    // a kind that starts or stops streaming must be added here or taken out
    std::set<QString> emFluxo, esperados;
    for (const Kind* k : todosKinds())
        if (k->leitura == Leitura::Sequencial)
            emFluxo.insert(k->nome);
    for (const Caso& c : kCasos)
        esperados.insert(QString::fromLatin1(c.kind));
    EXPECT_EQ(emFluxo, esperados);

    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.kind);
        const Kind* k = kindPorNome(QString::fromLatin1(c.kind));
        ASSERT_NE(k, nullptr);
        const QString tipoREM = QString::fromUtf8(c.tipoREM);
        const Resultado fluxo = gerar(*k, c.mes, c.empresa, tipoREM);
        Kind inteiro = *k;
        inteiro.leitura = Leitura::Inteira;
        const Resultado todo = gerar(inteiro, c.mes, c.empresa, tipoREM);

        EXPECT_EQ(fluxo.barraTotal, 0);   // no count before the walk: the rows came in a stream
        EXPECT_GT(todo.barraTotal, 1);    // the whole reading knows its rows
        EXPECT_GT(fluxo.arquivo.count('\n'), 1);
        EXPECT_EQ(fluxo.arquivo, todo.arquivo);
        EXPECT_EQ(fluxo.log, todo.log);
        if (c.empresa == 3) {   // the fund's rows fail checks: the entries and their records compared
            EXPECT_FALSE(fluxo.log.isEmpty());
        }
    }
}
