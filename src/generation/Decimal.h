#pragma once
// Exact decimal numbers for amounts: a 128-bit integer scaled by a power of ten.
// Amounts never go through binary floating point.

#include <QString>
#include <optional>

// 128-bit integers (a compiler extension of GCC and Clang).
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

class Decimal {
public:
    Decimal() = default;
    static Decimal deInteiro(Int128 unidades, int escala = 0);

    // Parses a number written with the given decimal separator: optional sign, digits,
    // optional fraction, optional exponent ("1E5"); spaces around are allowed.
    // Returns nothing when the text is not a number or is out of range.
    static std::optional<Decimal> ler(const QString& texto, QChar separadorDecimal = QLatin1Char(','));

    bool negativo() const { return m_mantissa < 0; }
    bool zero() const { return m_mantissa == 0; }
    int escala() const { return m_escala; }
    Int128 mantissa() const { return m_mantissa; }

    enum class Arredondamento { MeioParaPar, MeioLongeDoZero };
    // The value rounded to `casas` decimals.
    Decimal arredondado(int casas, Arredondamento modo) const;

    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator-() const;
    Decimal abs() const { return negativo() ? -*this : *this; }
    int comparar(const Decimal& o) const;
    bool operator==(const Decimal& o) const { return comparar(o) == 0; }
    bool operator<(const Decimal& o) const { return comparar(o) < 0; }

    // Plain text with exactly `casas` decimals (rounded half away from zero), the given
    // separator, no grouping: "1234.50", "-7.00".
    QString texto(int casas, QChar separador = QLatin1Char('.')) const;
    // The shortest plain text ("1234,5", "1500", "-7").
    QString textoCurto(QChar separador = QLatin1Char(',')) const;

private:
    Decimal(Int128 m, int e) : m_mantissa(m), m_escala(e) {}
    Decimal comEscala(int e) const;   // e >= m_escala: exact
    Int128 m_mantissa = 0;
    int m_escala = 0;
};
