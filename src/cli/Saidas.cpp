/*
 * Decides whether a log path may be written. A remittance file name inside the run's output folder
 * is refused first, and then `gravacaoRecusada` applies its general refusals.
 */
#include "cli/Saidas.h"

#include "comum/Arquivos.h"
#include "filekinds/Geradores.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> saidaRecusada(const QString& caminho, TipoSaida tipo, const QString& pastaSaida)
{
    const TipoArquivo tipoArquivo = tipo == TipoSaida::LogErros ? TipoArquivo::LogErros : TipoArquivo::LogSQL;
    const QFileInfo info(caminho);
    if (!info.isSymLink() &&
        QFileInfo(info.absolutePath()).canonicalFilePath() == QFileInfo(pastaSaida).canonicalFilePath()) {
        // Names compare case-insensitively, so empenho.rem clashes with EMPENHO.REM. A link skips
        // this test and is left to `gravacaoRecusada`.
        for (const PosicaoExecucao& p : tabelaExecucao())
            if (info.fileName().compare(p.arquivo, Qt::CaseInsensitive) == 0)
                return QStringLiteral("%1 é o nome de um arquivo de remessa da geração; %2 não pode ir para ele.")
                    .arg(QDir::toNativeSeparators(caminho), nomeTipoArquivo(tipoArquivo));
    }
    return gravacaoRecusada(caminho, tipoArquivo);
}
