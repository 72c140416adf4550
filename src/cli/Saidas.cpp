#include "cli/Saidas.h"

#include "generation/TabelaExecucao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The beginning of a file of each kind, as the program writes it.
bool pareceDoTipo(const QString& caminho, TipoSaida tipo)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inicio = f.read(4096);
    if (inicio.trimmed().isEmpty())
        return true;   // an empty file holds nothing to lose
    if (tipo == TipoSaida::LogSQL)
        return inicio.startsWith("--********** ");
    QByteArray t = inicio;
    if (t.startsWith("\xEF\xBB\xBF"))
        t = t.mid(3);
    t = t.trimmed();
    return (t.startsWith("<?xml") || t.startsWith("<DATAPACKET")) && t.contains("<DATAPACKET");
}

}   // namespace

std::optional<QString> saidaRecusada(const QString& caminho, TipoSaida tipo, const QString& pastaSaida)
{
    const QString nome = QDir::toNativeSeparators(caminho);
    const QString oQue =
        tipo == TipoSaida::LogErros ? QStringLiteral("o log de erros") : QStringLiteral("as consultas");
    const QFileInfo info(caminho);
    if (info.isSymLink())
        return QStringLiteral("%1 é um link simbólico; %2 não é gravado através de links. Informe outro arquivo.")
            .arg(nome, oQue);
    if (QFileInfo(info.absolutePath()).canonicalFilePath() == QFileInfo(pastaSaida).canonicalFilePath()) {
        for (const PosicaoExecucao& p : tabelaExecucao())
            if (info.fileName().compare(p.arquivo, Qt::CaseInsensitive) == 0)
                return QStringLiteral("%1 é o nome de um arquivo de remessa da geração; %2 não pode ir para ele.")
                    .arg(nome, oQue);
    }
    if (!info.exists())
        return std::nullopt;
    if (!info.isFile())
        return QStringLiteral("%1 não é um arquivo comum; %2 não pode ser gravado nele.").arg(nome, oQue);
    if (!pareceDoTipo(caminho, tipo))
        return QStringLiteral("%1 já existe e não é %2 gravado por este programa; ele não será substituído. "
                              "Informe outro arquivo.")
            .arg(nome, tipo == TipoSaida::LogErros ? QStringLiteral("um log de erros")
                                                   : QStringLiteral("um log de consultas"));
    return std::nullopt;
}
