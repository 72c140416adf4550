/*
 * Helpers that shape text for fixed-width record fields and for display: zero or space padding,
 * digit extraction, ASCII uppercasing, the last day of a month, escaping or dropping control
 * characters, elapsed-time and progress lines, and a folder name built from an entity name. Each
 * function works on its argument alone and keeps no state.
 */
#include "comum/Funcoes.h"

#include <algorithm>

// Pads on the left with zeros to `n`, or keeps only the first `n` characters: ("123", 5) gives
// "00123", ("123456", 3) gives "123"; `n` of zero or less gives an empty text.
QString ZeroEsquerda(const QString& texto, int n)
{
    if (n <= 0)
        return {};
    if (texto.size() >= n)
        return texto.left(n);
    return QString(n - texto.size(), QLatin1Char('0')) + texto;
}

// Pads on the right with spaces and never cuts a longer text.
QString Vazio(const QString& texto, int n)
{
    if (texto.size() >= n)
        return texto;
    return texto + QString(n - texto.size(), QLatin1Char(' '));
}

QString TiraEnter(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (c != QChar(13) && c != QChar(10))
            r += c;
    return r;
}

QString OnlyDigit(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

QString pegaNumero(const QString& texto)
{
    return OnlyDigit(texto);
}

bool IsDigit(const QString& c)
{
    return c.size() == 1 && c.at(0) >= QLatin1Char('0') && c.at(0) <= QLatin1Char('9');
}

// Unlike ZeroEsquerda, it keeps only the digits and cuts from the left: ("12-3", 5) gives "00123",
// ("123456", 3) gives "456".
QString StrZero(const QString& texto, int n)
{
    n = qBound(0, n, 255);
    const QString d = QString(n, QLatin1Char('0')) + OnlyDigit(texto);
    return d.right(n);
}

QString Replic(int count, QChar c)
{
    return count <= 0 ? QString() : QString(count, c);
}

QString Right(const QString& texto, int n)
{
    if (n <= 0)
        return {};
    return texto.size() <= n ? texto : texto.right(n);
}

// Only a to z change, so accented letters stay lowercase.
QString UpperAscii(const QString& texto)
{
    QString r = texto;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

QString Upper(const QString& texto)
{
    return UpperAscii(texto);
}

// Only the first 255 characters are checked, and only the space counts as blank, so a tab makes
// the text non-empty; an empty text is empty.
bool Empty(const QString& texto)
{
    const QString t = texto.left(255);
    for (QChar c : t)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

QString IifStr(bool condicao, const QString& a, const QString& b)
{
    return condicao ? a : b;
}

bool AnoBiSexto(int ano)
{
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

// The month must be exactly two characters after trimming: "02" is accepted, "2" gives an empty
// text. February never reads the table; its days follow AnoBiSexto.
QString PegaDia(const QString& mes, const QString& ano)
{
    static const char* dias[] = {"31", "", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
    bool ok = false;
    const int m = mes.trimmed().toInt(&ok);
    if (!ok || m < 1 || m > 12 || mes.trimmed().size() != 2)
        return {};
    if (m == 2)
        return AnoBiSexto(ano.trimmed().toInt()) ? QStringLiteral("29") : QStringLiteral("28");
    return QString::fromLatin1(dias[m - 1]);
}

namespace {
// C0 and C1 controls, DEL, the bidirectional embedding, override and isolate marks, and the line
// and paragraph separators.
bool controleVisivel(char16_t u)
{
    return u < 32 || (u >= 127 && u < 160) || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) ||
           u == 0x2028 || u == 0x2029;
}
}   // namespace

// C0 controls become caret notation (line feed 0x0A gives "^J"), DEL gives "^?", and the rest
// "<U+202E>" style with four hex digits.
QString TextoVisivel(const QString& texto)
{
    if (std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return controleVisivel(c.unicode()); }))
        return texto;
    QString r;
    r.reserve(texto.size() + 8);
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (!controleVisivel(u))
            r += c;
        else if (u < 32)
            r += QLatin1Char('^') + QChar(char16_t(u + 64));
        else if (u == 127)
            r += QStringLiteral("^?");
        else
            r += QStringLiteral("<U+%1>").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
    }
    return r;
}

// The first scan finds the first character to change, so its prefix is copied in one append.
// Controls are dropped, and each surrogate pair or lone surrogate becomes one "?".
QString SemControles(const QString& texto)
{
    const QChar* c = texto.constData();
    const QChar* fim = c + texto.size();
    // the common case: nothing to change
    const QChar* p = c;
    for (; p < fim; ++p) {
        const char16_t u = p->unicode();
        if (u < 32 || (u >= 127 && u < 160) || QChar::isSurrogate(u))
            break;
    }
    if (p == fim)
        return texto;
    QString r;
    r.reserve(texto.size());
    r.append(c, p - c);
    for (; p < fim; ++p) {
        const char16_t u = p->unicode();
        if (u < 32 || (u >= 127 && u < 160))
            continue;
        if (QChar::isHighSurrogate(u) && p + 1 < fim && (p + 1)->isLowSurrogate()) {
            r += QLatin1Char('?');
            ++p;
        } else if (QChar::isSurrogate(u)) {
            r += QLatin1Char('?');
        } else {
            r += *p;
        }
    }
    return r;
}

// Negative times count as zero: 3725000 ms gives "1:02:05", 65000 ms gives "1:05".
QString TempoDecorrido(qint64 milissegundos)
{
    const qint64 s = qMax<qint64>(0, milissegundos) / 1000;
    const QLatin1Char zero('0');
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3").arg(s / 3600).arg(s / 60 % 60, 2, 10, zero).arg(s % 60, 2, 10, zero);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, zero);
}

// The completed count is held between 0 and the total (0 when the total is negative), while the
// total is printed as given.
QString ProgressoGeral(int concluidos, int total, qint64 milissegundos)
{
    return QStringLiteral("%1 de %2 tipos concluídos - %3")
        .arg(qBound(0, concluidos, qMax(0, total)))
        .arg(total)
        .arg(TempoDecorrido(milissegundos));
}

// Decomposition splits "São José" into base letters and accents, the accents are skipped, and each
// run of other characters becomes one underscore, giving "Sao_Jose"; leading runs add nothing.
QString pastaDaEntidade(const QString& entrada)
{
    QString r;
    for (const QChar c : entrada.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;   // the accent of a decomposed letter
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            r += c;
        else if (!r.isEmpty() && !r.endsWith(QLatin1Char('_')))
            r += QLatin1Char('_');
    }
    // Cutting at 60 can leave an underscore at the end, hence the loop after it.
    r.truncate(60);
    while (r.endsWith(QLatin1Char('_')))
        r.chop(1);
    return r.isEmpty() ? QStringLiteral("ENTIDADE") : r;
}
