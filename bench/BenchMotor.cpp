// Field formatting over a realistic mix of kinds, and writing a large remittance file.

#include "generation/ArquivoRemessa.h"
#include "generation/DmGerar.h"
#include "generation/Formatacao.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One entry of the mix as raw C strings: the kind code, the value and the width that Ret receives.
struct Campo {
    const char* tipo;
    const char* valor;
    int tamanho;
};

// The shape of a commitment line: codes, a long description, dates, amounts.
const Campo kMistura[] = {
    {"N", "010203", 6},
    {"N", "2.031", 7},
    {"N", "12.345.678/0001-90", 14},
    {"S", "Aquisição de material de expediente para a secretaria municipal de educação", 255},
    {"C", "Fornecedor & Cia Ltda - São João", 100},
    {"D", "15/03/2018", 8},
    {"D", "", 8},
    {"V", "1234567,89", 16},
    {"V", "-1500", 16},
    {"V", "0,5", 16},
    {"N", "1", 1},
    {"S", "2018", 4},
};

// Times Ret over the twelve entries of kMistura in each iteration. The strings become QString
// once, before the loop, so UTF-8 decoding is not part of the measured time.
void BM_RetMistura(benchmark::State& state)
{
    QList<std::tuple<QString, QString, int>> campos;
    for (const Campo& c : kMistura)
        campos.append({QString::fromUtf8(c.tipo), QString::fromUtf8(c.valor), c.tamanho});
    for (auto _ : state) {
        for (const auto& [tipo, valor, tamanho] : campos)
            benchmark::DoNotOptimize(Ret(tipo, valor, tamanho));
    }
    // Items are fields, not iterations: with 12 entries, 1,000 iterations report 12,000 items.
    state.SetItemsProcessed(state.iterations() * int64_t(campos.size()));
}
BENCHMARK(BM_RetMistura);

void BM_GravarArquivoGrande(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString linha =
        QString::fromUtf8("0102030002031") + QString(330, QChar(0x00E7)) + QStringLiteral("000000001234.502018");
    const int linhas = int(state.range(0));
    // Each iteration creates the file on the same path, writes every line, closes it and counts
    // its lines again, so the reading back is timed together with the writing.
    for (auto _ : state) {
        ArquivoRemessa a;
        a.criar(dir.filePath(QStringLiteral("empenho.rem")));
        for (int i = 0; i < linhas; ++i)
            a.escreverLinha(linha);
        a.fechar();
        benchmark::DoNotOptimize(ArquivoRemessa::contarLinhas(dir.filePath(QStringLiteral("empenho.rem"))));
    }
    // Each line counts as its QString length plus two. That is 13 + 330 + 19 = 362, so 364 per
    // line, or 36,400,000 per iteration for the argument 100,000.
    state.SetBytesProcessed(state.iterations() * int64_t(linhas) * (linha.size() + 2));
}
BENCHMARK(BM_GravarArquivoGrande)->Arg(100000)->Unit(benchmark::kMillisecond);

}   // namespace
