/*
 * Adds up the DEBITO and CREDITO columns of each account-movement file in a folder and reports the
 * files whose sums differ. verificarPartidasDobradas keeps only the three MOVCON kinds, looks up
 * each kind's layout and passes the file to totaisDoArquivo, which finds both columns from the
 * layout's field widths and parses every fixed-width line. valorPorExtenso formats the totals and
 * the difference for the report.
 */
#include "filekinds/PartidasDobradas.h"

#include "filekinds/Geradores.h"
#include "generation/Decimal.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace {

// Running sums of one file's DEBITO and CREDITO columns, built line by line by totaisDoArquivo.
struct Totais {
    Decimal debitos;
    Decimal creditos;
};

// The debits and credits of a movement file; nothing when a line cannot be read.
std::optional<Totais> totaisDoArquivo(const QString& caminho, const Kind& kind)
{
    // Each start is the sum of the widths of the fields before it, and -1 marks a column the
    // layout lacks. For example, widths 6, 18 and 18 with DEBITO second give inicioDebito 6 and
    // largura 42.
    int inicioDebito = -1, inicioCredito = -1, tamDebito = 0, tamCredito = 0, largura = 0;
    for (const CampoLayout& c : kind.layout()) {
        if (c.nome == QLatin1String("DEBITO")) {
            inicioDebito = largura;
            tamDebito = c.tamanho;
        } else if (c.nome == QLatin1String("CREDITO")) {
            inicioCredito = largura;
            tamCredito = c.tamanho;
        }
        largura += c.tamanho;
    }
    QFile f(caminho);
    // A layout without both columns, or a file that will not open, is treated like an unreadable
    // line: the file gets no totals and is not reported.
    if (inicioDebito < 0 || inicioCredito < 0 || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    Totais t;
    while (!f.atEnd()) {
        // a line longer than the kind's is not read whole: the comparison below refuses it
        QByteArray linha = f.readLine(largura + 3);
        // LF and CRLF endings are both stripped, so the width test sees only the record.
        while (linha.endsWith('\n') || linha.endsWith('\r'))
            linha.chop(1);
        if (linha.size() != largura)
            return std::nullopt;
        // Amounts use '.' as the decimal point, and a field that Decimal::ler rejects drops the
        // file.
        const auto d = Decimal::ler(QString::fromLatin1(linha.mid(inicioDebito, tamDebito)), QLatin1Char('.'));
        const auto c = Decimal::ler(QString::fromLatin1(linha.mid(inicioCredito, tamCredito)), QLatin1Char('.'));
        if (!d || !c)
            return std::nullopt;
        t.debitos = t.debitos + *d;
        t.creditos = t.creditos + *c;
    }
    // A read error partway through drops the file too, so partial sums never reach the report.
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return t;
}

}   // namespace

QString valorPorExtenso(const QString& valorComPonto)
{
    QString inteiro = valorComPonto.section(u'.', 0, 0);
    const QString centavos = valorComPonto.section(u'.', 1, 1);
    const bool negativo = inteiro.startsWith(u'-');
    if (negativo)
        inteiro.remove(0, 1);
    // Dots go in from the right in groups of three. "1186463" gets a dot at 4 and then at 1,
    // giving "1.186.463". The sign was removed first, so no dot lands right after it.
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, u'.');
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + u',' + centavos;
}

std::vector<ProblemaPartidas> verificarPartidasDobradas(const QString& pasta)
{
    std::vector<ProblemaPartidas> r;
    const QDir dir(pasta);
    for (const QString& nome : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (!nome.endsWith(QLatin1String(".rem"), Qt::CaseInsensitive))
            continue;
        // chopped(4) drops ".rem", and upper-casing lets a lower-case file name match the kind's
        // name.
        const QString kind = nome.chopped(4).toUpper();
        if (kind != QLatin1String("MOVCONINICIAL") && kind != QLatin1String("MOVCONMENSAL") &&
            kind != QLatin1String("MOVCONFINAL"))
            continue;
        const Kind* k = kindPorNome(kind);
        if (!k)
            continue;
        const auto t = totaisDoArquivo(dir.filePath(nome), *k);
        if (!t || t->debitos == t->creditos)
            continue;
        // The sign picks the message, and the amount is shown positive. Debits 100.00 and credits
        // 150.00 give -50.00, reported as credits passing debits by 50,00.
        const Decimal diferenca = t->debitos - t->creditos;
        r.push_back({nome,
                     diferenca.negativo() ? QStringLiteral("os créditos do mês passam dos débitos em %1 "
                                                           "(as partidas dobradas não fecham)")
                                                .arg(valorPorExtenso(diferenca.abs().texto(2)))
                                          : QStringLiteral("os débitos do mês passam dos créditos em %1 "
                                                           "(as partidas dobradas não fecham)")
                                                .arg(valorPorExtenso(diferenca.texto(2))),
                     QStringLiteral("débitos %1, créditos %2")
                         .arg(valorPorExtenso(t->debitos.texto(2)), valorPorExtenso(t->creditos.texto(2)))});
    }
    return r;
}
