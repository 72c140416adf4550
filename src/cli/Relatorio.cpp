/*
 * Turns the error log of a generation into a PDF without a display. comandoRelatorio finds the log
 * (the file given, or LOG_ERROS.XML in the folder given), loads it, and decides the PDF path. It
 * fills the page header from the installation when --config or ZOMIR_CONFIG names one, else from
 * the entity written in the log, and PaginasLog then writes the PDF. Every problem before the
 * write ends with status 2; a failed write ends with 3.
 */
#include "cli/Relatorio.h"

#include "cli/Argumentos.h"
#include "cli/Gerar.h"
#include "cli/Instalacao.h"
#include "comum/Excecoes.h"
#include "database/BaseDados.h"
#include "relatorio/PaginasLog.h"

#include <QDir>
#include <QFileInfo>

const char* const kAjudaRelatorio =
    "Uso: zomir relatorio PASTA|ARQUIVO_LOG [--pdf ARQUIVO] [--config PASTA]\n"
    "\n"
    "Grava em PDF o relatório do LOG de erros de uma geração (o mesmo que a janela imprime):\n"
    "a entidade e o mês de referência no cabeçalho, e cada problema com o arquivo, o registro\n"
    "e onde corrigir. PASTA é a pasta de uma geração (a do LOG_ERROS.XML, ou a subpasta de uma\n"
    "entidade de zomir gerar --entidade todas); ARQUIVO_LOG, o próprio LOG_ERROS.XML. Não\n"
    "precisa de tela: roda num servidor ou numa sessão remota.\n"
    "\n"
    "Opções:\n"
    "  --pdf ARQUIVO   onde gravar o PDF, um arquivo ou uma pasta (padrão: LOG_<entidade>_<AAAAMM>.pdf\n"
    "                  na pasta do log, por exemplo LOG_003_201803.pdf)\n"
    "  --config PASTA  pasta do TAVO.INI: o cabeçalho traz o nome, o endereço, o CNPJ e o brasão\n"
    "                  da instalação (sem ela, a variável ZOMIR_CONFIG quando definida; sem as duas,\n"
    "                  o cabeçalho traz a entidade do log)\n"
    "\n"
    "Código de saída:\n"
    "  0    relatório gravado\n"
    "  2    recusado (log não encontrado ou ilegível, argumentos inválidos, instalação de --config\n"
    "       não encontrada)\n"
    "  3    o PDF não pôde ser gravado\n";

namespace {

// The entity's name as the log names it ("003 - FUNDO MUNICIPAL" gives "FUNDO MUNICIPAL").
QString nomeDaEntidade(const QString& entidade)
{
    // Without " - " the whole text, trimmed, is the name.
    const int sep = entidade.indexOf(QStringLiteral(" - "));
    return (sep >= 0 ? entidade.mid(sep + 3) : entidade).trimmed();
}

}   // namespace

int comandoRelatorio(const QStringList& args, QTextStream& out, QTextStream& err)
{
    Argumentos a;
    // A returned value means the command ends at once with that status.
    if (const auto saida = lerArgumentosDoComando(args, "relatorio", kAjudaRelatorio,
                                                  {QStringLiteral("pdf"), QStringLiteral("config")}, {}, a, out, err))
        return *saida;
    // Exactly one positional argument: none and more than one get different messages, both with
    // status 2.
    if (a.posicionais.size() != 1) {
        err << (a.posicionais.isEmpty() ? "Informe a pasta da geração ou o arquivo LOG_ERROS.XML."
                                        : "Informe uma só pasta ou um só arquivo de log.")
            << Qt::endl
            << "Veja: zomir relatorio --help" << Qt::endl;
        return SaidaRecusada;
    }

    // the log: the file given, or the one of the folder
    const QFileInfo alvo(a.posicionais.first());
    QString arquivoLog;
    if (alvo.isDir()) {
        const QDir pasta(alvo.absoluteFilePath());
        arquivoLog = pasta.filePath(QStringLiteral("LOG_ERROS.XML"));
        if (!QFileInfo(arquivoLog).isFile()) {
            err << "A pasta " << QDir::toNativeSeparators(pasta.absolutePath()) << " não tem LOG_ERROS.XML."
                << Qt::endl;
            // the parent folder of an every-entity run: each entity has its own log
            QStringList subpastas;
            // Only direct subfolders holding their own LOG_ERROS.XML are suggested, in name order,
            // each as a ready command line.
            for (const QFileInfo& sub : pasta.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
                if (QFileInfo(QDir(sub.absoluteFilePath()).filePath(QStringLiteral("LOG_ERROS.XML"))).isFile())
                    subpastas << sub.fileName();
            if (!subpastas.isEmpty()) {
                err << "Cada entidade tem o seu log numa subpasta; gere o relatório de cada uma, por exemplo:"
                    << Qt::endl;
                for (const QString& s : subpastas)
                    err << "  zomir relatorio " << QDir::toNativeSeparators(pasta.filePath(s)) << Qt::endl;
            }
            // Refused even when such subfolders exist: each entity's report is made on its own.
            return SaidaRecusada;
        }
    } else if (alvo.isFile()) {
        arquivoLog = alvo.absoluteFilePath();
    } else {
        err << "Pasta ou arquivo de log inexistente: " << QDir::toNativeSeparators(alvo.absoluteFilePath()) << Qt::endl;
        return SaidaRecusada;
    }
    LogErros log;
    try {
        log.carregarXML(arquivoLog);
    } catch (const ErroZomir& e) {
        err << "Não foi possível ler o LOG de erros " << QDir::toNativeSeparators(arquivoLog) << ":\n"
            << e.mensagem() << Qt::endl;
        return SaidaRecusada;
    }

    // the PDF: the file given, a file in the folder given, or beside the log
    QString pdf;
    if (a.tem(QStringLiteral("pdf"))) {
        const QString valor = a.valor(QStringLiteral("pdf")).trimmed();
        if (valor.isEmpty()) {
            err << "Informe o arquivo PDF em --pdf." << Qt::endl;
            return SaidaRecusada;
        }
        const QFileInfo destino(valor);
        // A folder given to --pdf gets the default file name inside it; any other value is taken
        // as the file path, existing or not.
        pdf =
            destino.isDir() ? QDir(destino.absoluteFilePath()).filePath(nomePdfDoLog(log)) : destino.absoluteFilePath();
    } else {
        pdf = QFileInfo(arquivoLog).absoluteDir().filePath(nomePdfDoLog(log));
    }
    // Checked before the installation is opened, so a wrong destination is refused with 2 instead
    // of failing with 3 at the write.
    if (!QFileInfo(pdf).absoluteDir().exists()) {
        err << "A pasta do arquivo PDF não existe: " << QDir::toNativeSeparators(QFileInfo(pdf).absolutePath())
            << Qt::endl;
        return SaidaRecusada;
    }

    // the header: the installation's record when one is named, else the entity of the log
    DadosEntidade dados;
    // The log's entity name and generation text are set first, so they stand when no installation
    // is read.
    dados.nome = nomeDaEntidade(log.entidadeGerada());
    dados.geracao = textoGeracao(log);
    const bool pedida = a.tem(QStringLiteral("config"));
    if (pedida || !qEnvironmentVariableIsEmpty("ZOMIR_CONFIG")) {
        // The installation's messages go to a string instead of err, so they can be shown either
        // as a refusal or as a warning.
        QString avisos;
        QTextStream errInstalacao(&avisos);
        const int status =
            comInstalacao(pastaConfiguracao(pedida ? std::optional(a.valor(QStringLiteral("config"))) : std::nullopt),
                          errInstalacao, [&](TDM& tdm) {
                              try {
                                  // lerDadosEntidade replaces the whole record, so the generation
                                  // text taken from the log is kept aside and put back.
                                  const QString geracao = dados.geracao;
                                  dados = lerDadosEntidade(tdm.Conexao);
                                  dados.geracao = geracao;
                              } catch (const ErroZomir& e) {
                                  errInstalacao << e.mensagem() << Qt::endl;
                                  return int(SaidaRecusada);
                              }
                              return int(SaidaLimpa);
                          });
        // Flushed so that avisos holds everything written before it is printed.
        errInstalacao.flush();
        if (status != SaidaLimpa) {
            // An installation asked for with --config that cannot be read is a refusal; one named
            // only by ZOMIR_CONFIG only warns, and the PDF goes on with the log's entity.
            if (pedida) {
                err << avisos;
                return SaidaRecusada;
            }
            // the variable names an installation that cannot be read now: the log's entity serves
            err << "AVISO: o cabeçalho não traz os dados da instalação de ZOMIR_CONFIG:\n" << avisos;
        }
    }

    try {
        PaginasLog(log.entradas(), dados).gerarPdf(pdf);
    } catch (const ErroZomir& e) {
        err << e.mensagem() << Qt::endl;
        // A failed PDF write is the only path to status 3.
        return SaidaFalhou;
    }
    // A count of 1 prints "entrada", any other count "entradas".
    out << "Relatório do LOG de erros (" << log.count() << (log.count() == 1 ? " entrada" : " entradas")
        << ") gravado em " << QDir::toNativeSeparators(pdf) << Qt::endl;
    return SaidaLimpa;
}
