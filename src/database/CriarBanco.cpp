/*
 * Creates an empty Firebird database by sending a CREATE DATABASE statement through the client
 * API, and runs SQL scripts on an open connection. dividirScript turns script text into single
 * statements, following SET TERM and stepping over comments and quoted text. executarScript sends
 * each statement through the connection inside one Transacao, treating COMMIT statements as commit
 * points instead of sending them. executarArquivoScript reads a file as UTF-8 and hands it to
 * executarScript.
 */
#include "database/CriarBanco.h"

#include "comum/Excecoes.h"
#include "database/Conexao.h"
#include "database/MotorEmbutido.h"
#include "database/Transacao.h"

#include <QFile>
#include <QRegularExpression>
#include <ibase.h>

void criarBancoFirebird(const QString& caminho, const QString& usuario, const QString& senha)
{
    // Doubles each single quote so that a path, user or password containing one stays inside its
    // SQL literal: O'Neil becomes O''Neil.
    auto aspas = [](QString s) { return s.replace(QLatin1Char('\''), QStringLiteral("''")); };
    const QByteArray sql = QStringLiteral("CREATE DATABASE '%1' USER '%2' PASSWORD '%3' PAGE_SIZE 16384 "
                                          "DEFAULT CHARACTER SET WIN1252")
                               .arg(aspas(caminho), aspas(usuario), aspas(senha))
                               .toUtf8();
    prepararMotorEmbutido();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    // Length 0 means the statement is null-terminated text, and 3 is the SQL dialect; a nonzero
    // return means the engine refused.
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, sql.constData(), 3, nullptr)) {
        char buf[1024];
        const ISC_STATUS* p = status;
        QString msg;
        // fb_interpret takes one message from the status vector per call, advancing p, and returns
        // 0 when none is left.
        while (fb_interpret(buf, sizeof buf, &p)) {
            if (!msg.isEmpty())
                msg += QLatin1Char('\n');
            msg += QString::fromLocal8Bit(buf);
        }
        throw ErroBanco(QStringLiteral("Não foi possível criar o banco de dados %1: %2").arg(caminho, msg),
                        QString::number(isc_sqlcode(status)));
    }
    // Releases the attachment that the creation left open in db.
    isc_detach_database(status, &db);
}

QStringList dividirScript(const QString& script)
{
    QStringList resultado;
    // The current terminator; a SET TERM statement replaces it for everything that follows.
    QString termo = QStringLiteral(";");
    QString atual;
    const int n = script.size();
    int i = 0;
    // Ends the statement gathered so far. Blank ones vanish, and SET SQL DIALECT, SET NAMES and
    // SET AUTODDL are dropped. "SET TERM ^ ;" reaches here as "SET TERM ^", so "^" becomes the
    // terminator.
    auto fechar = [&]() {
        const QString s = atual.trimmed();
        atual.clear();
        if (s.isEmpty())
            return;
        static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression ignorar(QStringLiteral("^(SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL)\\b.*)$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto m = setTerm.match(s);
        if (m.hasMatch()) {
            termo = m.captured(1);
            return;
        }
        if (ignorar.match(s).hasMatch())
            return;
        resultado << s;
    };
    while (i < n) {
        const QChar c = script.at(i);
        // The newline that ends a -- comment is kept as ordinary text.
        if (c == QLatin1Char('-') && i + 1 < n && script.at(i + 1) == QLatin1Char('-')) {
            while (i < n && script.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        // A block comment becomes one space so the words around it stay apart; an unclosed one
        // consumes the rest of the script.
        if (c == QLatin1Char('/') && i + 1 < n && script.at(i + 1) == QLatin1Char('*')) {
            const int fim = script.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? n : fim + 2;
            atual += QLatin1Char(' ');
            continue;
        }
        // Quoted text is copied whole so a terminator inside it cannot end the statement. A
        // doubled quote stays inside the literal, and an unclosed quote takes the rest of the
        // script.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n) {
                if (script.at(j) == c) {
                    if (j + 1 < n && script.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            atual += script.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        // The terminator is compared as a whole string, so a multi-character terminator works too.
        if (script.mid(i, termo.size()) == termo) {
            fechar();
            i += termo.size();
            continue;
        }
        atual += c;
        ++i;
    }
    // A last statement without a terminator is still kept.
    fechar();
    return resultado;
}

bool ehCommit(const QString& instrucao)
{
    // Anchored, so only the whole statement COMMIT or COMMIT WORK matches, in any letter case.
    static const QRegularExpression commit(QStringLiteral("^COMMIT(\\s+WORK)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return commit.match(instrucao).hasMatch();
}

void executarScript(Conexao& conexao, const QString& script)
{
    Transacao t(conexao);
    for (const QString& s : dividirScript(script)) {
        if (ehCommit(s))
            t.confirmarEContinuar();
        else
            conexao.executar(s);
    }
    t.confirmar();
}

void executarArquivoScript(Conexao& conexao, const QString& caminhoArquivo)
{
    QFile f(caminhoArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroES(QStringLiteral("Não foi possível ler o script %1.").arg(caminhoArquivo), caminhoArquivo);
    executarScript(conexao, QString::fromUtf8(f.readAll()));
}
