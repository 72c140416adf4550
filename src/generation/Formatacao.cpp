// The field formatter: one value text becomes one fixed-width field.

#include "generation/Formatacao.h"
#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "generation/Decimal.h"

#include <QDate>
#include <QStringList>
#include <cstdio>

namespace {

QString formataNumero(const QString& campo, int tamanho)
{
    QString s;
    s.reserve(campo.size());
    for (QChar c : campo) {
        switch (c.unicode()) {
        case ' ':
        case '.':
        case '/':
        case 'x':
        case 'X':
        case '-': break;
        default: s += c;
        }
    }
    return ZeroEsquerda(s.left(tamanho), tamanho);
}

QString formataTexto(const QString& campo, int tamanho)
{
    return Vazio(campo, tamanho).left(tamanho);
}

QChar semAcento(QChar c)
{
    const ushort u = c.unicode();
    if (u == 10 || u == 13 || u == 38)
        return QLatin1Char(' ');
    if (u == 92)
        return QLatin1Char('/');
    if (u < 192 || u > 252)
        return c;
    if (u <= 196)
        return QLatin1Char('A');
    if (u == 199)
        return QLatin1Char('C');
    if (u >= 200 && u <= 203)
        return QLatin1Char('E');
    if (u >= 204 && u <= 207)
        return QLatin1Char('I');
    if (u == 209)
        return QLatin1Char('N');
    if (u >= 210 && u <= 214)
        return QLatin1Char('O');
    if (u >= 217 && u <= 220)
        return QLatin1Char('U');
    if (u >= 224 && u <= 228)
        return QLatin1Char('a');
    if (u == 231)
        return QLatin1Char('c');
    if (u >= 232 && u <= 235)
        return QLatin1Char('e');
    if (u >= 236 && u <= 239)
        return QLatin1Char('i');
    if (u == 241)
        return QLatin1Char('n');
    if (u >= 242 && u <= 246)
        return QLatin1Char('o');
    if (u >= 249 && u <= 252)
        return QLatin1Char('u');
    return c;
}

// Day/month/year as the regional short date format reads it: one or two digits for day and
// month, a two- or four-digit year.
QDate lerData(const QString& texto)
{
    const QString t = texto.trimmed();
    int partes[3] = {0, 0, 0};
    int digitos[3] = {0, 0, 0};
    int p = 0;
    for (QChar c : t) {
        if (c == QLatin1Char('/')) {
            if (++p > 2)
                return {};
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (++digitos[p] > 4)
                return {};
            partes[p] = partes[p] * 10 + (c.unicode() - '0');
        } else {
            return {};
        }
    }
    if (p != 2 || digitos[0] < 1 || digitos[0] > 2 || digitos[1] < 1 || digitos[1] > 2 ||
        (digitos[2] != 2 && digitos[2] != 4))
        return {};
    int ano = partes[2];
    if (digitos[2] == 2)
        ano += ano < 50 ? 2000 : 1900;
    return QDate(ano, partes[1], partes[0]);
}

QString formataData(const QString& campo)
{
    if (campo.trimmed().isEmpty())
        return QStringLiteral("00000000");
    const QDate d = lerData(campo);
    if (!d.isValid())
        throw ErroConversao(ErroConversao::Tipo::Data, campo);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year(), d.month(), d.day());
    return QString::fromLatin1(buf);
}

QString formataValor(const QString& campoOriginal, int tamanho, bool* naoCabeNoCampo)
{
    const QString campo = campoOriginal.isEmpty() ? QStringLiteral("0") : campoOriginal;
    auto valor = Decimal::ler(campo);
    if (!valor)
        throw ErroConversao(ErroConversao::Tipo::Numero, campoOriginal);
    // The sign goes to the first column; the amount itself is kept whole (the whole range of
    // a NUMERIC(18,2) column, cents included).
    const bool negativo = valor->negativo();
    // fixed point with four decimals, then two decimals half away from zero
    const QString texto = valor->abs().arredondado(4, Decimal::Arredondamento::MeioParaPar).texto(2);
    QString r = ZeroEsquerda(texto, tamanho);
    // An amount wider than its field is cut as the rule says, and reported: the court would
    // read another amount.
    const bool naoCabe = texto.size() > tamanho || (negativo && !r.isEmpty() && r.at(0) != QLatin1Char('0'));
    if (negativo && !r.isEmpty())
        r[0] = QLatin1Char('-');
    if (naoCabe && naoCabeNoCampo)
        *naoCabeNoCampo = true;
    return r;
}

QString formataNdir(const QString& campo, int tamanho)
{
    QString s = campo;
    s.remove(QLatin1Char('.'));
    s.remove(QLatin1Char(','));
    while (s.trimmed().size() < tamanho)
        s += QLatin1Char('0');
    return s;
}

QString formataV5(const QString& campo)
{
    QString s = campo;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    const int ponto = s.left(s.size() - 1).indexOf(QLatin1Char('.'));
    if (ponto >= 0) {
        QString inteiro = s.left(ponto);
        if (inteiro.size() < 10)
            inteiro = ZeroEsquerda(inteiro, 10);
        return inteiro + QLatin1Char('.') + s.mid(ponto + 1, 5);
    }
    return ZeroEsquerda(s, 10) + QStringLiteral(".00000");
}

// Text fields keep the tab (one column, as any character); every other control character
// stays out of the line.
QString semControlesMenosTab(const QString& texto)
{
    if (!texto.contains(QLatin1Char('\t')))
        return SemControles(texto);
    QStringList partes = texto.split(QLatin1Char('\t'));
    for (QString& p : partes)
        p = SemControles(p);
    return partes.join(QLatin1Char('\t'));
}

}   // namespace

QString Ret(const QString& Tipo, const QString& CampoRecebido, int Tamanho, bool* naoCabe)
{
    if (naoCabe)
        *naoCabe = false;
    // Every field is one line's worth of columns: no control character (text fields keep the tab),
    // one column per character.
    const QString Campo = Tipo == QLatin1String("C")   ? CampoRecebido
                          : Tipo == QLatin1String("S") ? semControlesMenosTab(CampoRecebido)
                                                       : SemControles(CampoRecebido);
    if (Tipo == QLatin1String("N") || Tipo == QLatin1String("I"))
        return formataNumero(Campo, Tamanho);
    if (Tipo == QLatin1String("S"))
        return formataTexto(Campo, Tamanho);
    if (Tipo == QLatin1String("C")) {
        QString s = Campo;
        for (QChar& c : s)
            c = semAcento(c);   // line breaks become spaces first
        return formataTexto(semControlesMenosTab(s), Tamanho);
    }
    if (Tipo == QLatin1String("D"))
        return formataData(Campo);
    if (Tipo == QLatin1String("V"))
        return formataValor(Campo, Tamanho, naoCabe);
    if (Tipo == QLatin1String("NDIR"))
        return formataNdir(Campo, Tamanho);
    if (Tipo == QLatin1String("V5"))
        return formataV5(Campo);
    return Campo;
}
