/*
 * Builds and runs the insert of one LOG_DB row. The constructor fixes the executable's path, file
 * name and version into the statement text as quoted literals, so only USUARIO, ACAO, TABELA, LOG
 * and SQL remain parameters. SetCnxProjeto must give the command a connection before Gravar fills
 * those parameters and executes it. The version comes from formatarVersao, which turns the build's
 * version macro into four dotted numbers.
 */
#include "database/DmNewLog.h"

#include "database/Configuracao.h"

#include <QFileInfo>
#include <QStringList>
#include <QVariant>

namespace {
// Makes a text into an SQL string literal by doubling each single quote, so O'Neil becomes
// 'O''Neil'.
QString literal(const QString& s)
{
    QString r = s;
    r.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}
}   // namespace

QString TdmNewLog::montarInsert(const QString& caminhoArq, const QString& nomeArq, const QString& versaoArq)
{
    // The three executable values are spliced in as literals, not bound, and joined with ", "
    // after the SQL parameter; a path holding a quote still stays one literal because of
    // literal().
    return QStringLiteral("INSERT INTO LOG_DB (USUARIO, ACAO, TABELA, LOG, SQL, CAMINHOARQ, NOMEARQ, VERSAOARQ) "
                          "VALUES (TRIM(SUBSTRING(TRIM(:USUARIO) FROM 1 FOR 30)), :ACAO, :TABELA, :LOG, :SQL,") +
           QStringList{literal(caminhoArq), literal(nomeArq), literal(versaoArq)}.join(QStringLiteral(", ")) +
           QStringLiteral(")");
}

TdmNewLog::TdmNewLog()
{
    const QString caminho = caminhoExecutavel().trimmed();
    // The file name is taken from the trimmed path, so /opt/x/zomir gives zomir.
    m_insert.setCommandText(montarInsert(caminho, QFileInfo(caminho).fileName().trimmed(), GetBuildInfo()));
}

void TdmNewLog::SetCnxProjeto(Conexao* conexao)
{
    m_insert.setConexao(conexao);
}

void TdmNewLog::Gravar(const QString& usuario, const QString& acao, const QString& tabela, const QString& log)
{
    // The engine types the USUARIO parameter after the column it ends in, so a longer name
    // would be refused before the statement could cut it: it goes already cut, the same way.
    const QString usuarioCortado = usuario.trimmed().left(30).trimmed();
    // The five values follow the parameters' order in the statement. SQL always gets an empty
    // string, and an empty tabela gets a null QVariant rather than an empty text.
    m_insert.setParametros(
        {usuarioCortado, acao, tabela.isEmpty() ? QVariant() : QVariant(tabela.toUpper()), log, QString()});
    m_insert.ExecSQL();
}

QString TdmNewLog::formatarVersao(const QString& versao, const QString& desc)
{
    QString numeros = QStringLiteral("0.0.0.0");
    const QStringList partes = versao.trimmed().split(QLatin1Char('.'));
    // An empty text, more than four parts or any part that is not an unsigned number leaves
    // 0.0.0.0. Each part is trimmed and reprinted as a number, so " 01 . 2" gives 1.2.0.0.
    if (!versao.trimmed().isEmpty() && partes.size() <= 4) {
        QStringList n;
        bool ok = true;
        for (const QString& p : partes) {
            bool este = false;
            const uint v = p.trimmed().toUInt(&este);
            ok = ok && este;
            n << QString::number(v);
        }
        while (n.size() < 4)
            n << QStringLiteral("0");
        if (ok)
            numeros = n.join(QLatin1Char('.'));
    }
    return desc.isEmpty() ? numeros : desc + QStringLiteral(" (") + numeros + QStringLiteral(")");
}

QString TdmNewLog::GetBuildInfo(const QString& desc)
{
#ifdef ZOMIR_VERSAO
    return formatarVersao(QStringLiteral(ZOMIR_VERSAO), desc);
#else
    return formatarVersao(QString(), desc);
#endif
}
