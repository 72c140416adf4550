/*
 * Loads a saved validation log and compares the run it names with the current entity, month and
 * fiscal year, returning a text describing the log's run only when they differ.
 */
#include "generation/OutraGeracao.h"

#include "comum/Excecoes.h"
#include "database/Entidades.h"
#include "generation/DmGerar.h"
#include "generation/LogErros.h"

#include <QFileInfo>
#include <QRegularExpression>

std::optional<QString> outraGeracaoNoLog(const QString& arquivoLog, const QString& entidade, int mes,
                                         const QString& exercicio)
{
    if (!QFileInfo(arquivoLog).isFile())
        return std::nullopt;
    LogErros log;
    try {
        log.carregarXML(arquivoLog);
    } catch (const ErroZomir&) {
        return std::nullopt;   // not a log this program can read: it says nothing of a run
    }
    const QString entidadeLog = log.entidadeGerada().trimmed();
    const QString referencia = log.referenciaGerada().trimmed();
    if (entidadeLog.isEmpty() && referencia.isEmpty())
        return std::nullopt;
    bool outra = false;
    if (!entidadeLog.isEmpty()) {
        const QString codigo = codigoEntidade(entidadeLog);
        // When a code is found, entities compare as numbers, so "003" equals "3"; without a code,
        // the whole text must equal entidade.
        outra = codigo.isEmpty() ? entidadeLog != entidade : codigo.toLongLong() != entidade.toLongLong();
    }
    // "03 - Março/2018"
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,2})\\b.*/(\\d{4})$"));
    // "03 - Março/2018" gives month 3 and year 2018; a non-empty reference of any other shape
    // counts as another run.
    if (const auto m = forma.match(referencia); m.hasMatch())
        outra = outra || m.captured(1).toInt() != mes || m.captured(2) != exercicio.trimmed();
    else if (!referencia.isEmpty())
        outra = true;
    if (!outra)
        return std::nullopt;
    QStringList partes;
    if (!entidadeLog.isEmpty())
        partes << QStringLiteral("ENTIDADE: ") + entidadeLog;
    if (!referencia.isEmpty())
        partes << QStringLiteral("MÊS DE REFERÊNCIA: ") + referencia;
    // Parts are joined with five spaces, giving "ENTIDADE: …     MÊS DE REFERÊNCIA: …" when both
    // are known.
    return partes.join(QStringLiteral("     "));
}
