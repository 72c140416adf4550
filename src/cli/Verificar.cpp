/*
 * Runs the folder check from the command line. It reads the arguments, refuses anything but one
 * existing folder, and hands that folder to `verificarPasta`. It then prints the problem lines,
 * the per-file summary and the verdict. The listing is either one line per problem or one line per
 * rule (`--resumo`), and `--erros` drops the warnings in both. The exit status follows the result:
 * refused when no remittance file was checked or when `verificarPasta` throws `ErroZomir`,
 * otherwise clean or with errors.
 */
#include "cli/Verificar.h"

#include "cli/Argumentos.h"
#include "cli/Gerar.h"
#include "comum/Excecoes.h"
#include "filekinds/VerificacaoPasta.h"

#include <QDir>
#include <QFileInfo>

const char* const kAjudaVerificar =
    "Uso: zomir verificar PASTA [--resumo] [--erros]\n"
    "\n"
    "Confere os arquivos de remessa de uma pasta antes do envio ao tribunal, gerados por este\n"
    "programa ou por outro. O tipo de cada arquivo vem do nome (EMPENHO.REM, empenho.rem) e\n"
    "cada linha é lida pelo leiaute do tipo:\n"
    "  - largura exata do leiaute, terminada em CR LF, em Windows-1252 (não UTF-8);\n"
    "  - só dígitos nos campos numéricos (um campo de CNPJ aceita a forma alfanumérica);\n"
    "  - datas válidas (AAAAMMDD, ou zeros quando não há data);\n"
    "  - valores bem formados (sinal ou dígito, dígitos, ponto e dois decimais);\n"
    "  - dígitos verificadores dos campos de CPF e CNPJ;\n"
    "  - a mesma competência (ano e mês) em todas as linhas de todos os arquivos;\n"
    "  - partidas dobradas: em MOVCONINICIAL, MOVCONMENSAL e MOVCONFINAL os débitos do mês\n"
    "    somam o mesmo que os créditos (a diferença é um erro, com o arquivo e o valor).\n"
    "Entre arquivos: cada empenho das liquidações, pagamentos, retenções e notas fiscais deve\n"
    "estar no EMPENHO.REM da pasta, e o processo de cada item e participante no arquivo de\n"
    "processos da pasta; o que faltar pode ser de um mês anterior e é dado como advertência.\n"
    "Arquivos com outros nomes são listados, não conferidos.\n"
    "\n"
    "Só arquivos comuns são lidos (um FIFO, dispositivo ou soquete com nome de arquivo de\n"
    "remessa é apontado e não é aberto); caracteres de controle são problemas (a tabulação\n"
    "só é aceita em campos de texto); empenhos, liquidações e pagamentos com data fora da\n"
    "competência da pasta são problemas; os tipos que a geração faz para o exercício e que\n"
    "faltam na pasta são listados como advertência. Quando a pasta tem o LOG_ERROS.XML da\n"
    "geração que a gravou, os erros registrados nele contam no resultado.\n"
    "\n"
    "Imprime uma linha por problema (arquivo:linha: campo: o que está errado; encontrado: ...),\n"
    "até 100 por arquivo e regra (as demais são contadas), e um resumo com as linhas, os erros\n"
    "e as advertências de cada arquivo.\n"
    "  --resumo  uma linha por arquivo e regra, com a contagem, em vez de uma por problema\n"
    "  --erros   deixa as advertências de fora da lista\n"
    "\n"
    "Código de saída:\n"
    "  0    nenhum problema, ou só advertências\n"
    "  1    erros encontrados, ou registrados no LOG_ERROS.XML da geração que gravou a pasta\n"
    "  2    verificação recusada (pasta inexistente ou sem arquivos de remessa, argumentos\n"
    "       inválidos)\n";

int comandoVerificar(const QStringList& args, QTextStream& out, QTextStream& err)
{
    Argumentos a;
    // A returned value means the command ends now, with that status: help was shown or the
    // arguments were refused. No value means the parsed arguments are in `a`. Per the help text,
    // `--resumo` and `--erros` take no value.
    if (const auto saida = lerArgumentosDoComando(args, "verificar", kAjudaVerificar, {},
                                                  {QStringLiteral("resumo"), QStringLiteral("erros")}, a, out, err))
        return *saida;
    // Exactly one positional argument is required. None and several get different messages, and
    // both are refused with status 2.
    if (a.posicionais.size() != 1) {
        err << (a.posicionais.isEmpty() ? "Informe a pasta a verificar." : "Informe uma só pasta.") << Qt::endl
            << "Veja: zomir verificar --help" << Qt::endl;
        return SaidaRecusada;
    }
    // A relative path is made absolute against the working directory, so the messages and the
    // heading show the full folder.
    const QString pasta = QDir(a.posicionais.first()).absolutePath();
    if (!QFileInfo(pasta).isDir()) {
        err << "Pasta inexistente: " << QDir::toNativeSeparators(pasta) << Qt::endl;
        return SaidaRecusada;
    }
    ResultadoVerificacao r;
    // A failure that `verificarPasta` raises as `ErroZomir` counts as a refusal (2), not as
    // problems found. Any other exception goes up to the caller.
    try {
        r = verificarPasta(pasta);
    } catch (const ErroZomir& e) {
        err << e.mensagem() << Qt::endl;
        return SaidaRecusada;
    }
    out << "Verificação de " << QDir::toNativeSeparators(r.pasta) << Qt::endl;
    const bool soErros = a.tem(QStringLiteral("erros"));
    // `--erros` applies to both listings, while `--resumo` swaps the per-problem lines for
    // per-rule counts.
    const QStringList problemas =
        a.tem(QStringLiteral("resumo")) ? linhasPorRegra(r, soErros) : linhasProblemas(r, soErros);
    // The blank line before the list appears only when there is something to list. A folder with
    // nothing to report prints the heading, one blank line and the summary.
    if (!problemas.isEmpty())
        out << Qt::endl;
    for (const QString& l : problemas)
        out << l << Qt::endl;
    out << Qt::endl;
    for (const QString& l : linhasResumo(r))
        out << l << Qt::endl;
    out << Qt::endl;
    // No remittance file was checked. The verdict is still printed, but the status is a refusal
    // rather than a clean result.
    if (r.arquivos.empty()) {
        out << veredito(r) << Qt::endl;
        // the folders of a run of every entity hold the files one level down
        QStringList subpastas;
        // Only direct subfolders are looked at. A subfolder counts when it holds a plain file
        // matching *.rem or *.REM, and the names come out sorted.
        for (const QFileInfo& sub : QDir(pasta).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            if (!QDir(sub.absoluteFilePath())
                     .entryList({QStringLiteral("*.rem"), QStringLiteral("*.REM")}, QDir::Files)
                     .isEmpty())
                subpastas << sub.fileName();
        if (!subpastas.isEmpty())
            out << "Subpastas com arquivos de remessa (verifique cada uma): " << subpastas.join(QStringLiteral(", "))
                << Qt::endl;
        // The subfolder hint does not change the outcome: an empty folder is refused whether or
        // not subfolders were found.
        return SaidaRecusada;
    }
    out << veredito(r) << Qt::endl;
    // `r.limpo()` decides between 0 and 1. Per the help text, warnings alone keep the status at 0,
    // and errors recorded in the folder's LOG_ERROS.XML make it 1.
    return r.limpo() ? int(SaidaLimpa) : int(SaidaComErros);
}
