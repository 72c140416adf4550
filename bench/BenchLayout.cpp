// Formatting the rows of a query through a 40-field layout: what a large kind costs on the
// workstation once its query has run. 50,000 rows of 41 columns come from a real embedded
// database (a recursive query), are fetched once, and every iteration formats them all.

#include "database/Conexao.h"
#include "database/CriarBanco.h"
#include "database/Dataset.h"
#include "generation/DmGerar.h"
#include "generation/Layout.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kColunas = 40;

// 200 x 250 = 50,000 rows: codes, texts, dates and amounts in turn.
QString consulta()
{
    QString colunas;
    for (int c = 0; c < kColunas; ++c) {
        QString expr;
        switch (c % 4) {
        case 0: expr = QStringLiteral("A.I * 1000 + B.I"); break;
        case 1: expr = QStringLiteral("'DESCRIÇÃO ' || A.I || ' DA LINHA ' || B.I"); break;
        case 2: expr = QStringLiteral("DATEADD(B.I DAY TO DATE '2018-01-01')"); break;
        default: expr = QStringLiteral("CAST(A.I * 1234.56 + B.I AS NUMERIC(18,2))"); break;
        }
        colunas += QStringLiteral(", %1 AS C%2").arg(expr).arg(c);
    }
    return QStringLiteral("WITH RECURSIVE N AS (SELECT 1 AS I FROM RDB$DATABASE UNION ALL "
                          "SELECT I + 1 FROM N WHERE I < 250) "
                          "SELECT 1 AS EMPRESA%1 FROM N A CROSS JOIN N B WHERE A.I <= 200")
        .arg(colunas);
}

Layout layout40()
{
    Layout l;
    for (int c = 0; c < kColunas; ++c) {
        const QString nome = QStringLiteral("C%1").arg(c);
        switch (c % 4) {
        case 0: l.push_back({TipoRet::N, 10, nome, campo::col(nome)}); break;
        case 1: l.push_back({TipoRet::S, 60, nome, campo::texto(nome)}); break;
        case 2: l.push_back({TipoRet::D, 8, nome, campo::col(nome)}); break;
        default: l.push_back({TipoRet::V, 16, nome, campo::col(nome)}); break;
        }
    }
    return l;
}

struct Ambiente {
    QTemporaryDir dir;
    std::unique_ptr<Conexao> conexao;
    ClientDataSet ds;
    // nobody watches the run: every message is answered OK
    struct : OuvinteExecucao {
        int mensagem(const QString&, TipoMensagem) override { return 1; }
    } ouvinte;
    std::unique_ptr<TdmGerar> dm;

    Ambiente()
    {
        const QString caminho = dir.filePath(QStringLiteral("BENCH.FDB"));
        criarBancoFirebird(caminho, QStringLiteral("GIRTAVO8"), QStringLiteral("bench"));
        conexao = std::make_unique<Conexao>(QStringLiteral("bench"));
        ParametrosConexao p;
        p.banco = caminho;
        p.senha = QStringLiteral("bench");
        conexao->configurar(p);
        conexao->abrir();
        ds.setConexao(conexao.get());
        ds.open(consulta());
        TdmGerar::Ambiente a;
        a.conexao = conexao.get();
        dm = std::make_unique<TdmGerar>(ouvinte, a);
        PedidoExecucao pedido;
        pedido.exercicio = QStringLiteral("2018");
        dm->prepararPedido(pedido);
        dm->geracao().setArquivoAtual(QStringLiteral("BENCH.REM"));
    }
};

void BM_Formatar50MilLinhas40Campos(benchmark::State& state)
{
    static Ambiente amb;
    const Layout l = layout40();
    int64_t linhas = 0;
    for (auto _ : state) {
        for (amb.ds.first(); !amb.ds.eof(); amb.ds.next()) {
            benchmark::DoNotOptimize(montarLinha(l, Linha{amb.dm->geracao().visao(), amb.ds}, amb.ds.recNo()));
            ++linhas;
        }
    }
    state.SetItemsProcessed(linhas);
    state.counters["linhas"] = double(amb.ds.recordCount());
}
BENCHMARK(BM_Formatar50MilLinhas40Campos)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading the 50,000 x 40 values by name, without formatting: the dataset's own share.
void BM_LerPorNome50MilLinhas(benchmark::State& state)
{
    static Ambiente amb;
    QStringList nomes;
    for (int c = 0; c < kColunas; ++c)
        nomes << QStringLiteral("C%1").arg(c);
    for (auto _ : state) {
        for (amb.ds.first(); !amb.ds.eof(); amb.ds.next())
            for (const QString& n : nomes)
                benchmark::DoNotOptimize(amb.ds.texto(n));
    }
}
BENCHMARK(BM_LerPorNome50MilLinhas)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace
