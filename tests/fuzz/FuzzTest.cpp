// Fixed-seed random drivers over the fuzz targets (tests/fuzz/Alvos.h): each runs for a short,
// fixed time with the same seed, so a failure repeats. Inputs that once broke a target are
// kept as regression cases.

#include "Alvos.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

// Each driver repeats its step until this many milliseconds pass, so the seed fixes the order of
// the inputs but not how many run: a slow machine stops earlier in the same sequence.
constexpr qint64 kTempoMs = 1500;
// One seed for every driver, so a failing input comes again on the next run.
constexpr std::uint32_t kSemente = 20181231;

// Text with what breaks fixed-width lines: line breaks, controls, accents, symbols of the code
// page and outside it, characters outside the Basic Multilingual Plane, separators and digits.
QString textoAleatorio(std::mt19937& g, int maximo)
{
    static const QString pecas[] = {QStringLiteral("0"),          QStringLiteral("9"),
                                    QStringLiteral("12"),         QStringLiteral(","),
                                    QStringLiteral("."),          QStringLiteral("-"),
                                    QStringLiteral("/"),          QStringLiteral(" "),
                                    QStringLiteral("x"),          QStringLiteral("A"),
                                    QStringLiteral("\r"),         QStringLiteral("\n"),
                                    QStringLiteral("\t"),         QString(QChar(0)),
                                    QString(QChar(0x1b)),         QString(QChar(0x7f)),
                                    QString(QChar(0x85)),         QStringLiteral("ç"),
                                    QStringLiteral("Ã"),          QStringLiteral("€"),
                                    QStringLiteral("&"),          QStringLiteral("\\"),
                                    QStringLiteral("Ω"),          QStringLiteral("\U0001F600"),
                                    QString(QChar(0xD800)),       QString(QChar(0xDFFF)),
                                    QStringLiteral("E5"),         QStringLiteral("15/03/2018"),
                                    QStringLiteral("31/02/2018"), QStringLiteral("9999999999999999,99"),
                                    QStringLiteral("-")};
    // n counts pieces, not characters, and some pieces are several characters long. With maximo
    // 12, twelve "9999999999999999,99" pieces give 228 characters, so widths are overrun as well
    // as filled.
    const int n = std::uniform_int_distribution<int>(0, maximo)(g);
    QString s;
    for (int i = 0; i < n; ++i)
        s += pecas[std::uniform_int_distribution<size_t>(0, std::size(pecas) - 1)(g)];
    return s;
}

// Applies `mutacoes` random edits to a copy of base: overwrite a byte, insert one, or remove 1 to
// 16 bytes. On an empty array only the insert does anything.
QByteArray bytesAleatorios(std::mt19937& g, const QByteArray& base, int mutacoes)
{
    QByteArray b = base;
    for (int i = 0; i < mutacoes; ++i) {
        const int op = std::uniform_int_distribution<int>(0, 2)(g);
        // pos is at most size - 1, so an insert never appends after the last byte, and a removal
        // near the end cuts whatever bytes remain.
        const int pos = b.isEmpty() ? 0 : std::uniform_int_distribution<int>(0, int(b.size()) - 1)(g);
        const char c = char(std::uniform_int_distribution<int>(0, 255)(g));
        if (op == 0 && !b.isEmpty())
            b[pos] = c;
        else if (op == 1)
            b.insert(pos, c);
        else if (!b.isEmpty())
            b.remove(pos, std::uniform_int_distribution<int>(1, 16)(g));
    }
    return b;
}

// An ASSERT inside passo only returns from the lambda. HasFailure is what ends the loop at the
// first failure, so one broken input is reported once instead of for the rest of the time.
template <typename F>
void porTempo(F passo)
{
    QElapsedTimer t;
    t.start();
    int execucoes = 0;
    while (t.elapsed() < kTempoMs) {
        passo();
        ++execucoes;
        if (::testing::Test::HasFailure())
            break;
    }
    // Fails the test if the time ran out before a single step.
    EXPECT_GT(execucoes, 0);
}

}   // namespace

// The kept cases run before the random part, so they are checked even when it stops early.
TEST(Fuzz, Ret)
{
    // kept from earlier findings: a character outside the BMP counted as two columns; a line
    // break inside a code; the cents of a negative amount of 16 integer digits cut away
    for (const auto& [tipo, valor, tamanho] :
         {std::tuple{"S", "a\U0001F600b", 4}, std::tuple{"N", "12\r\n34", 6},
          std::tuple{"V", "-1234567890123456,78", 20}, std::tuple{"C", "\U0001F600\t", 3},
          std::tuple{"V", "-9999999999999999,99", 5}})
        EXPECT_EQ(alvos::ret(QString::fromLatin1(tipo), QString::fromUtf8(valor), tamanho), QString()) << valor;

    std::mt19937 g(kSemente);
    // "V5", "NDIR" and "X" get no width or date check in alvos::ret. They pass as long as Ret does
    // not throw ErroConversao, which only "D" and "V" may throw.
    static const QString tipos[] = {QStringLiteral("N"),  QStringLiteral("I"),    QStringLiteral("S"),
                                    QStringLiteral("C"),  QStringLiteral("D"),    QStringLiteral("V"),
                                    QStringLiteral("V5"), QStringLiteral("NDIR"), QStringLiteral("X")};
    porTempo([&] {
        const QString tipo = tipos[std::uniform_int_distribution<size_t>(0, std::size(tipos) - 1)(g)];
        const QString valor = textoAleatorio(g, 12);
        // Width 0 is included; for the kinds that honour the width it must give an empty field.
        const int tamanho = std::uniform_int_distribution<int>(0, 30)(g);
        const QString erro = alvos::ret(tipo, valor, tamanho);
        ASSERT_TRUE(erro.isEmpty()) << tipo.toStdString() << " '" << valor.toStdString() << "' " << tamanho << ": "
                                    << erro.toStdString();
    });
}

TEST(Fuzz, TavoIniReader)
{
    // One folder serves every step, and alvos::ini truncates TAVO.INI each time, so no step sees
    // the bytes of the one before.
    QTemporaryDir dir;
    // kept: a value longer than 200 characters, a ";" inside a value
    EXPECT_EQ(alvos::ini("[TAVO]\nCaminho=" + QByteArray(400, 'c') + ";x\n", dir.path()), QString());
    std::mt19937 g(kSemente);
    // The base has a comment, CR LF endings, a spaced section header and a ";" inside a value, so
    // mutations start from the forms the reader must handle.
    const QByteArray base = "; comentario\r\n[TAVO]\r\nAno=2018\r\nServidor=srv;1\r\n  [ outra ]\r\nk = v\r\n";
    porTempo([&] {
        const QByteArray b = bytesAleatorios(g, base, std::uniform_int_distribution<int>(0, 20)(g));
        const QString erro = alvos::ini(b, dir.path());
        // The input is printed in hex because it holds any byte, so a failure can be written back
        // as a kept case.
        ASSERT_TRUE(erro.isEmpty()) << b.toHex().toStdString() << ": " << erro.toStdString();
    });
}

TEST(Fuzz, DataPacketReader)
{
    QTemporaryDir dir;
    // The base file is a log that really saved, with accents and the XML specials "&", "<" and
    // ">". Mutations therefore start from valid XML rather than noise.
    LogErros log;
    EntradaLog e;
    e.STATUS = QStringLiteral("ERRO");
    e.ARQUIVO = QStringLiteral("EMPENHO.REM");
    e.REGISTRO = 7;
    e.DESCRICAO = QStringLiteral("DESCRIÇÃO & <texto>");
    e.RESOLVER = QStringLiteral("MÓDULO");
    e.DATA = QDate(2018, 3, 15);
    e.HORA = QTime(10, 20, 30);
    log.adicionar(e);
    const QString caminho = dir.filePath(QStringLiteral("base.xml"));
    log.salvarXML(caminho);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray base = f.readAll();
    std::mt19937 g(kSemente);
    // alvos::pacote writes LOG_ERROS.XML, so base.xml in the same folder is never touched.
    porTempo([&] {
        const QByteArray b = bytesAleatorios(g, base, std::uniform_int_distribution<int>(0, 12)(g));
        const QString erro = alvos::pacote(b, dir.path());
        ASSERT_TRUE(erro.isEmpty()) << b.toStdString() << ": " << erro.toStdString();
    });
}

TEST(Fuzz, RecordLineFromRandomColumnValues)
{
    using enum TipoRet;
    const Layout layout = {
        {N, 6, QStringLiteral("CODIGO"), {}},
        {S, 20, QStringLiteral("DESCR"), {}},
        {C, 15, QStringLiteral("NOME"), {}},
        {D, 8, QStringLiteral("DATA"), {}},
        {V, 16, QStringLiteral("VALOR"), {}},
        {I, 3, QStringLiteral("TIPO"), {}},
        {Literal, 4, QStringLiteral("Mexer"), campo::mexer()},
    };
    std::mt19937 g(kSemente);
    porTempo([&] {
        QStringList valores;
        // Random text for every field except the last.
        for (size_t i = 0; i + 1 < layout.size(); ++i)
            valores << textoAleatorio(g, 10);
        // The list now covers all seven fields, so alvos::linha replaces Mexer's own value with
        // this "2018" instead of keeping campo::mexer().
        valores << QStringLiteral("2018");
        const QString erro = alvos::linha(layout, valores);
        ASSERT_TRUE(erro.isEmpty()) << valores.join(QStringLiteral("|")).toStdString() << ": " << erro.toStdString();
    });
}
