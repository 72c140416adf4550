/*
 * Exact decimal values are held as a 128-bit mantissa and a power-of-ten scale, so a mantissa of
 * 12345 with a scale of 2 means 123.45. ler builds the mantissa and scale from text. Addition and
 * comparison first bring both operands to the larger scale through comEscala, which only
 * multiplies, so no digits are lost. arredondado lowers the scale by dividing and decides from the
 * remainder whether to round up. texto rounds and then inserts the separator, and textoCurto trims
 * the trailing zeros of that text.
 */
#include "generation/Decimal.h"

namespace {
// Parsed values with more decimals than this are rounded back to this many.
constexpr int kEscalaMax = 30;

Int128 potencia10(int n)
{
    Int128 r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

QString textoInteiro(Int128 v)
{
    if (v == 0)
        return QStringLiteral("0");
    const bool neg = v < 0;
    // Negating the lowest Int128 directly would overflow, so the magnitude is built in unsigned
    // arithmetic. For v = -5: -(v+1) = 4, and adding 1 gives 5.
    UInt128 u = neg ? static_cast<UInt128>(-(v + 1)) + 1 : static_cast<UInt128>(v);
    QString s;
    while (u > 0) {
        s.prepend(QChar('0' + int(u % 10)));
        u /= 10;
    }
    return neg ? QStringLiteral("-") + s : s;
}
}   // namespace

Decimal Decimal::deInteiro(Int128 unidades, int escala)
{
    return Decimal(unidades, escala);
}

std::optional<Decimal> Decimal::ler(const QString& textoOriginal, QChar separadorDecimal)
{
    const QString t = textoOriginal.trimmed();
    int i = 0;
    const int n = t.size();
    bool neg = false;
    if (i < n && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
        neg = t.at(i) == QLatin1Char('-');
        ++i;
    }
    Int128 m = 0;
    int escala = 0;
    int digitos = 0;
    bool fracao = false;
    for (; i < n; ++i) {
        const QChar c = t.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            // Refusing to take another digit once m exceeds 10^36 keeps m*10+9 well inside the
            // Int128 range.
            if (m > potencia10(36))
                return std::nullopt;
            m = m * 10 + (c.unicode() - '0');
            ++digitos;
            if (fracao)
                ++escala;
        } else if (c == separadorDecimal && !fracao) {
            // Only the first separator is accepted. A second one stops the loop and then fails the
            // exponent check below.
            fracao = true;
        } else {
            break;
        }
    }
    if (digitos == 0)
        return std::nullopt;
    // After the digits, the only text allowed is an exponent.
    if (i < n) {
        if (t.at(i) != QLatin1Char('e') && t.at(i) != QLatin1Char('E'))
            return std::nullopt;
        ++i;
        bool expNeg = false;
        if (i < n && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
            expNeg = t.at(i) == QLatin1Char('-');
            ++i;
        }
        int exp = 0, expDig = 0;
        for (; i < n && t.at(i).isDigit() && t.at(i).unicode() < 128; ++i, ++expDig) {
            exp = exp * 10 + (t.at(i).unicode() - '0');
            if (exp > 60)
                return std::nullopt;
        }
        if (expDig == 0 || i < n)
            return std::nullopt;
        // For "1,5E2", m is 15 and escala is 1 before this line. escala then becomes -1, and the
        // loop below turns this into m = 150 with escala 0.
        escala += expNeg ? exp : -exp;
    }
    while (escala < 0) {
        if (m > potencia10(36))
            return std::nullopt;
        m *= 10;
        ++escala;
    }
    if (escala > kEscalaMax) {
        // far beyond any amount's precision: round away the excess digits
        Decimal d(neg ? -m : m, escala);
        return d.arredondado(kEscalaMax, Arredondamento::MeioParaPar);
    }
    return Decimal(neg ? -m : m, escala);
}

Decimal Decimal::comEscala(int e) const
{
    // The mantissa is multiplied by 10^(e - m_escala).
    return Decimal(m_mantissa * potencia10(e - m_escala), e);
}

Decimal Decimal::arredondado(int casas, Arredondamento modo) const
{
    if (casas >= m_escala)
        return comEscala(casas);
    const Int128 div = potencia10(m_escala - casas);
    // C++ division truncates toward zero, so q is the value cut off at casas decimals, and r
    // carries the sign of the mantissa.
    Int128 q = m_mantissa / div;
    Int128 r = m_mantissa % div;
    const bool neg = m_mantissa < 0;
    if (neg)
        r = -r;
    // Comparing twice the remainder with div detects the halfway case without any fractions. For
    // -1.250 rounded to 1 decimal: q = -12, r = 50, and dobro equals div. MeioParaPar keeps -1.2
    // because q is even, while MeioLongeDoZero gives -1.3.
    const Int128 dobro = r * 2;
    bool sobe = false;
    if (dobro > div)
        sobe = true;
    else if (dobro == div)
        sobe = modo == Arredondamento::MeioLongeDoZero || (q % 2 != 0);
    if (sobe)
        q += neg ? -1 : 1;
    return Decimal(q, casas);
}

Decimal Decimal::operator+(const Decimal& o) const
{
    const int e = std::max(m_escala, o.m_escala);
    return Decimal(comEscala(e).m_mantissa + o.comEscala(e).m_mantissa, e);
}

Decimal Decimal::operator-(const Decimal& o) const
{
    return *this + (-o);
}

Decimal Decimal::operator-() const
{
    return Decimal(-m_mantissa, m_escala);
}

int Decimal::comparar(const Decimal& o) const
{
    const int e = std::max(m_escala, o.m_escala);
    const Int128 a = comEscala(e).m_mantissa, b = o.comEscala(e).m_mantissa;
    return a < b ? -1 : (a > b ? 1 : 0);
}

QString Decimal::texto(int casas, QChar separador) const
{
    const Decimal r = arredondado(casas, Arredondamento::MeioLongeDoZero);
    const bool neg = r.m_mantissa < 0;
    QString d = textoInteiro(neg ? -r.m_mantissa : r.m_mantissa);
    if (casas > 0) {
        // The digits are padded so at least one digit stays before the separator. A mantissa of 5
        // with 2 decimals becomes "005" and then "0.05".
        if (d.size() <= casas)
            d = QString(casas + 1 - d.size(), QLatin1Char('0')) + d;
        d.insert(d.size() - casas, separador);
    }
    return neg ? QStringLiteral("-") + d : d;
}

QString Decimal::textoCurto(QChar separador) const
{
    QString s = texto(m_escala, separador);
    if (m_escala > 0) {
        int fim = s.size();
        // Trailing zeros are removed, and then the separator if it is left last. "1234,50" becomes
        // "1234,5", and "-7,00" becomes "-7".
        while (s.at(fim - 1) == QLatin1Char('0'))
            --fim;
        if (s.at(fim - 1) == separador)
            --fim;
        s.truncate(fim);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}
