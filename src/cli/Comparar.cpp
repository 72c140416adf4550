/*
 * Runs the "comparar" subcommand. It accepts no options but help, requires exactly two existing
 * folders, and prints their absolute paths. It then hands the folders to `compararPastas` with a
 * report whose lines go to `out`, and finally prints the summary from `linhasResumoComparacao`.
 * Exit codes follow the help text: `SaidaLimpa` when the records match, `SaidaComErros` when they
 * differ, and `SaidaRecusada` for bad arguments, a missing folder or an `ErroZomir` raised by the
 * comparison.
 */
#include "cli/Comparar.h"

#include "cli/Argumentos.h"
#include "cli/Gerar.h"
#include "comum/Excecoes.h"
#include "filekinds/Comparacao.h"

#include <QDir>
#include <QFileInfo>

const char* const kAjudaComparar =
    "Uso: zomir comparar PASTA_A PASTA_B\n"
    "\n"
    "Compara, tipo por tipo, os arquivos de remessa de duas pastas: a remessa enviada (A) e a\n"
    "nova (B), antes de reenviar um mês. Cada registro é encontrado na outra pasta pela sua\n"
    "chave (por exemplo unidade, número e ano de um empenho; unidade, conta e tipo de um\n"
    "movimento contábil); um tipo sem chave natural é comparado linha a linha. Um registro que\n"
    "só mudou de linha não é diferença.\n"
    "\n"
    "Diz primeiro se as pastas são de competência, exercício ou entidade diferentes; depois,\n"
    "para cada tipo que mudou, os registros incluídos, excluídos e alterados e, de cada registro\n"
    "alterado, cada campo (pelo nome do leiaute do tribunal) com o valor antigo e o novo; no fim,\n"
    "um resumo por tipo. Arquivos que só estão numa das pastas são apontados.\n"
    "\n"
    "Código de saída:\n"
    "  0    as pastas têm os mesmos registros\n"
    "  1    as pastas diferem\n"
    "  2    comparação recusada (pasta inexistente, arquivo ilegível, argumentos inválidos)\n";

int comandoComparar(const QStringList& args, QTextStream& out, QTextStream& err)
{
    Argumentos a;
    // Empty value and flag lists: any "--" word other than --help is refused as unknown.
    if (const auto saida = lerArgumentosDoComando(args, "comparar", kAjudaComparar, {}, {}, a, out, err))
        return *saida;
    if (a.posicionais.size() != 2) {
        err << "Informe as duas pastas a comparar: a remessa enviada e a nova." << Qt::endl
            << "Veja: zomir comparar --help" << Qt::endl;
        return SaidaRecusada;
    }
    // Both paths are checked before anything goes to `out`; the first one that is not a directory
    // is reported with its absolute path, and the command stops.
    for (const QString& p : a.posicionais)
        if (!QFileInfo(p).isDir()) {
            err << "Pasta inexistente: " << QDir::toNativeSeparators(QDir(p).absolutePath()) << Qt::endl;
            return SaidaRecusada;
        }
    const QString pastaA = QDir(a.posicionais[0]).absolutePath();
    const QString pastaB = QDir(a.posicionais[1]).absolutePath();
    out << "Comparação de " << QDir::toNativeSeparators(pastaA) << Qt::endl
        << "           com " << QDir::toNativeSeparators(pastaB) << Qt::endl;
    // The lambda holds `out` by reference, so the stream must outlive `relatorio`; each line the
    // report produces is written and ended at once.
    RelatorioComparacao relatorio([&out](const QString& l) { out << l << Qt::endl; });
    ResultadoComparacao r;
    try {
        r = compararPastas(pastaA, pastaB, relatorio);
    } catch (const ErroZomir& e) {
        err << e.mensagem() << Qt::endl;
        return SaidaRecusada;
    }
    out << Qt::endl;
    for (const QString& l : linhasResumoComparacao(r))
        out << l << Qt::endl;
    // Both branches are cast so the conditional yields int; equal folders give 0 and any
    // difference gives 1.
    return r.iguais() ? int(SaidaLimpa) : int(SaidaComErros);
}
