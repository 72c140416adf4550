#include "generation/LogErros.h"
#include "comum/Excecoes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <random>

#include <csignal>
#include <sys/resource.h>

namespace {

// Fixes STATUS, TIPOARQUIVO and RESOLVER so tests vary only the file, line and description, and
// the date and time when needed; the default 2018-03-15 10:20:30 is what the malformed-file test
// later expects to find as DATA="20180315" and HORA="10:20:30".
EntradaLog entrada(const QString& arquivo, int registro, const QString& descricao, QDate data = QDate(2018, 3, 15),
                   QTime hora = QTime(10, 20, 30))
{
    EntradaLog e;
    e.STATUS = QStringLiteral("ERRO");
    e.TIPOARQUIVO = QStringLiteral("ORÇAMENTO");
    e.ARQUIVO = arquivo;
    e.REGISTRO = registro;
    e.DESCRICAO = descricao;
    e.RESOLVER = QStringLiteral("Corrigir em Orçamento > Dotações");
    e.DATA = data;
    e.HORA = hora;
    return e;
}

// DESCRICAO of every entry, in the log's current order.
QStringList descricoes(const LogErros& log)
{
    QStringList r;
    for (int i = 0; i < log.count(); ++i)
        r << log.entrada(i).DESCRICAO;
    return r;
}

// Uses EXPECT rather than ASSERT, so every differing field is reported and not just the first;
// callers wrap it in SCOPED_TRACE to tell which entry failed.
void esperarIguais(const EntradaLog& a, const EntradaLog& b)
{
    EXPECT_EQ(a.STATUS, b.STATUS);
    EXPECT_EQ(a.TIPOARQUIVO, b.TIPOARQUIVO);
    EXPECT_EQ(a.ARQUIVO, b.ARQUIVO);
    EXPECT_EQ(a.REGISTRO, b.REGISTRO);
    EXPECT_EQ(a.DESCRICAO, b.DESCRICAO);
    EXPECT_EQ(a.RESOLVER, b.RESOLVER);
    EXPECT_EQ(a.DATA, b.DATA);
    EXPECT_EQ(a.HORA, b.HORA);
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty file look
// the same to the byte comparisons that use this.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// In gtest an ASSERT inside a void helper ends only this helper on failure, not the calling test.
void gravar(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

}   // namespace

// ---------------------------------------------------------------- entries, fields, cursor

TEST(LogErros, FieldListInOrderWithTypesAndWidths)
{
    const auto& c = LogErros::campos();
    ASSERT_EQ(c.size(), 8u);
    const QStringList nomes{"STATUS", "TIPOARQUIVO", "ARQUIVO", "REGISTRO", "DESCRICAO", "RESOLVER", "DATA", "HORA"};
    const QStringList tipos{"string", "string", "string", "i4", "string", "string", "date", "time"};
    // Width 0 marks the typed fields i4, date and time, which in the saved packet carry no WIDTH
    // attribute at all.
    const int larguras[] = {11, 50, 50, 0, 5000, 5000, 0, 0};
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].nome, nomes[int(i)]);
        EXPECT_EQ(c[i].tipo, tipos[int(i)]);
        EXPECT_EQ(c[i].largura, larguras[i]);
    }
}

TEST(LogErros, EntriesKeepTheOrderMadeAndTheCursorFollowsTheLastOne)
{
    LogErros log;
    // definir resets the log; -1 is the cursor value for no current entry.
    log.definir();
    EXPECT_TRUE(log.vazio());
    EXPECT_EQ(log.count(), 0);
    EXPECT_EQ(log.cursor(), -1);

    log.adicionar(entrada("DOTACAO.REM", 3, "FONTE DE RECURSO VAZIA"));
    // Each add moves the cursor onto the new entry, so after the first one it is 0 and after the
    // second it is 1.
    EXPECT_EQ(log.cursor(), 0);
    EntradaLog adv = entrada("RECEITA.REM", 7, "RECEITA SEM CÓDIGO DO TCE", QDate(2018, 3, 16), QTime(8, 0, 1));
    adv.STATUS = QStringLiteral("ADVERTENCIA");
    log.adicionar(adv);
    EXPECT_FALSE(log.vazio());
    ASSERT_EQ(log.count(), 2);
    EXPECT_EQ(log.cursor(), 1);

    esperarIguais(log.entrada(0), entrada("DOTACAO.REM", 3, "FONTE DE RECURSO VAZIA"));
    esperarIguais(log.entrada(1), adv);
    ASSERT_EQ(log.entradas().size(), 2u);
    esperarIguais(log.entradas()[1], adv);
    // Bounds are strict at both ends: index count and any negative index throw std::out_of_range.
    EXPECT_THROW(log.entrada(2), std::out_of_range);
    EXPECT_THROW(log.entrada(-1), std::out_of_range);

    log.primeiro();
    EXPECT_EQ(log.cursor(), 0);
    log.setCursor(1);
    EXPECT_EQ(log.cursor(), 1);
    // With two entries, 99 is out of range and the cursor keeps 1.
    log.setCursor(99);
    EXPECT_EQ(log.cursor(), 1);

    log.definir();
    EXPECT_TRUE(log.vazio());
    EXPECT_EQ(log.cursor(), -1);
    // After redefining, even index 0 is out of range, so the cursor stays -1.
    log.setCursor(0);
    EXPECT_EQ(log.cursor(), -1);
}

TEST(LogErros, TextFieldsHoldAtMostTheirWidth)
{
    LogErros log;
    // Lengths one past the widths: ARQUIVO 51 is cut to 50 and DESCRICAO 5001 to 5000, keeping the
    // leading characters, while RESOLVER at exactly 5000 is kept whole.
    EntradaLog e = entrada(QString(51, QChar('A')), 1, QString(5001, QChar('d')));
    e.RESOLVER = QString(5000, QChar('r'));
    // Twelve characters against a width of 11, so the final S is dropped and ADVERTENCIA remains.
    e.STATUS = QStringLiteral("ADVERTENCIAS");
    log.adicionar(e);
    EXPECT_EQ(log.entrada(0).ARQUIVO, QString(50, QChar('A')));
    EXPECT_EQ(log.entrada(0).DESCRICAO, QString(5000, QChar('d')));
    EXPECT_EQ(log.entrada(0).RESOLVER, QString(5000, QChar('r')));
    EXPECT_EQ(log.entrada(0).STATUS, "ADVERTENCIA");
}

// ---------------------------------------------------------------- sorting

class OrdenaGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two entries share line 7 (A before B in the order made) and line 10 must follow 9.
        log.adicionar(entrada("DOTACAO.REM", 7, "A", QDate(2019, 1, 2), QTime(9, 5, 0)));
        log.adicionar(entrada("ACAOGOVERNO.REM", 3, "C", QDate(2018, 12, 31), QTime(23, 59, 59)));
        log.adicionar(entrada("EMPENHO.REM", 10, "D", QDate(2018, 2, 1), QTime(10, 0, 0)));
        log.adicionar(entrada("DOTACAO.REM", 7, "B", QDate(2018, 2, 1), QTime(8, 0, 0)));
        // D and B share the date 2018-02-01, so sorting by DATA also has a tie; the times are all
        // distinct.
        log.adicionar(entrada("CONTRATO.REM", 9, "E", QDate(2018, 6, 30), QTime(0, 0, 0)));
    }
    LogErros log;
};

TEST_F(OrdenaGrid, ClickingTheLineNumberTwiceSortsItDescending)
{
    log.setCursor(3);
    // A first click on a column sorts ascending and registers both an ascending and a descending
    // order for it; the cursor returns to 0 from wherever it was.
    log.ORDENA_GRID("REGISTRO");
    EXPECT_EQ(log.ordemAtual(), "idxREGISTROAsc");
    EXPECT_EQ(log.ordens(), QStringList({"idxREGISTROAsc", "idxREGISTRODec"}));
    // Ascending by line gives C(3), A(7), B(7), E(9), D(10); a text comparison would put "10"
    // before "3", so this order shows the sort is numeric.
    EXPECT_EQ(descricoes(log), QStringList({"C", "A", "B", "E", "D"}));
    EXPECT_EQ(log.cursor(), 0);

    log.setCursor(4);
    // A second click on the active column switches to descending without changing the list of
    // orders.
    log.ORDENA_GRID("REGISTRO");
    EXPECT_EQ(log.ordemAtual(), "idxREGISTRODec");
    EXPECT_EQ(log.ordens(), QStringList({"idxREGISTROAsc", "idxREGISTRODec"}));
    // Numeric, and the two entries of line 7 keep the order in which they were made.
    EXPECT_EQ(descricoes(log), QStringList({"D", "E", "A", "B", "C"}));
    EXPECT_EQ(log.cursor(), 0);

    // A third click toggles back, so clicks alternate for as long as the column stays the same.
    log.ORDENA_GRID("REGISTRO");
    EXPECT_EQ(log.ordemAtual(), "idxREGISTROAsc");
    EXPECT_EQ(descricoes(log), QStringList({"C", "A", "B", "E", "D"}));
}

TEST_F(OrdenaGrid, AnotherColumnSortsAscendingAndReplacesTheOrders)
{
    log.ORDENA_GRID("REGISTRO");
    log.ORDENA_GRID("REGISTRO");
    ASSERT_EQ(log.ordemAtual(), "idxREGISTRODec");

    log.setCursor(2);
    // A different column discards the previous column's orders and starts ascending: ACAOGOVERNO,
    // CONTRATO, DOTACAO (A then B), EMPENHO.
    log.ORDENA_GRID("ARQUIVO");
    EXPECT_EQ(log.ordemAtual(), "idxARQUIVOAsc");
    EXPECT_EQ(log.ordens(), QStringList({"idxARQUIVOAsc", "idxARQUIVODec"}));
    EXPECT_EQ(descricoes(log), QStringList({"C", "E", "A", "B", "D"}));
    // The cursor returns to 0 here as well, even from 2.
    EXPECT_EQ(log.cursor(), 0);

    // Back to the first column: its orders were dropped, so it starts ascending again.
    log.ORDENA_GRID("REGISTRO");
    EXPECT_EQ(log.ordemAtual(), "idxREGISTROAsc");
    EXPECT_EQ(log.ordens(), QStringList({"idxREGISTROAsc", "idxREGISTRODec"}));

    // A name that is no field changes nothing.
    log.ORDENA_GRID("N.º da Linha");
    EXPECT_EQ(log.ordemAtual(), "idxREGISTROAsc");
    EXPECT_EQ(descricoes(log), QStringList({"C", "A", "B", "E", "D"}));

    // Redefining the log drops the orders.
    log.definir();
    EXPECT_EQ(log.ordemAtual(), "");
    EXPECT_TRUE(log.ordens().isEmpty());
}

TEST_F(OrdenaGrid, DatesAndTimesSortChronologically)
{
    log.ORDENA_GRID("DATA");
    EXPECT_EQ(log.ordemAtual(), "idxDATAAsc");
    // D and B tie on the date and keep the order they were made in, in both directions.
    EXPECT_EQ(descricoes(log), QStringList({"D", "B", "E", "C", "A"}));
    log.ORDENA_GRID("DATA");
    EXPECT_EQ(descricoes(log), QStringList({"A", "C", "E", "D", "B"}));

    // Times sort without regard to the date: 00:00 E, 08:00 B, 09:05 A, 10:00 D, 23:59:59 C.
    log.ORDENA_GRID("HORA");
    EXPECT_EQ(log.ordemAtual(), "idxHORAAsc");
    EXPECT_EQ(descricoes(log), QStringList({"E", "B", "A", "D", "C"}));
}

TEST_F(OrdenaGrid, EntriesAddedLaterTakeTheirPlaceInTheActiveOrder)
{
    log.ORDENA_GRID("REGISTRO");
    log.ORDENA_GRID("REGISTRO");
    log.adicionar(entrada("OBRA.REM", 8, "F"));
    EXPECT_EQ(descricoes(log), QStringList({"D", "E", "F", "A", "B", "C"}));
    EXPECT_EQ(log.cursor(), 2);
    EXPECT_EQ(log.entrada(log.cursor()).DESCRICAO, "F");
}

TEST(LogErrosOrdem, TextsCompareAsShownWithAccents)
{
    LogErros log;
    const QStringList textos{"BANCO", "ÁGUA", "AVIÃO", "ABACAXI", "AGUA"};
    for (const QString& t : textos)
        log.adicionar(entrada("X.REM", 1, t));
    log.ORDENA_GRID("DESCRICAO");
    const QStringList asc = descricoes(log);
    // ÁGUA sorts right after AGUA and before AVIÃO, so the accented letter compares near its base
    // letter and not by code point, where Á would come after every letter A to Z.
    EXPECT_EQ(asc, QStringList({"ABACAXI", "AGUA", "ÁGUA", "AVIÃO", "BANCO"}));
    log.ORDENA_GRID("DESCRICAO");
    // The descending order is the exact reverse, so unaccented AGUA stays adjacent to ÁGUA on the
    // other side.
    EXPECT_EQ(descricoes(log), QStringList({"BANCO", "AVIÃO", "ÁGUA", "AGUA", "ABACAXI"}));
}

// ---------------------------------------------------------------- XML data packet

class LogXML : public ::testing::Test {
protected:
    // QTemporaryDir is removed together with the fixture, so each test gets its own directory and
    // fixed names such as LOG_ERROS.XML never collide between tests.
    QString caminho(const QString& nome = QStringLiteral("LOG_ERROS.XML")) const { return dir.filePath(nome); }
    QTemporaryDir dir;
};

TEST_F(LogXML, HardTextsComeBackExactly)
{
    ASSERT_TRUE(dir.isValid());
    // The 13-character pattern of accents, XML-special characters, quotes and whitespace controls
    // is repeated to exactly 5000 characters, the width of DESCRICAO and RESOLVER, so nothing is
    // cut and each special character appears hundreds of times.
    QString longo;
    for (int i = 0; i < 5000; ++i)
        longo += QChar(QStringLiteral("açã<&>\"' \r\n\tZ").at(i % 13));
    ASSERT_EQ(longo.size(), 5000);

    std::vector<EntradaLog> feitas;
    // Carries CR, LF, CRLF and LF followed by CR, so the round trip must keep each form exactly as
    // given.
    feitas.push_back(entrada("DOTACAO.REM", 3, "LINHA 1\rLINHA 2\nLINHA 3\r\nLINHA 4\n\r"));
    feitas.push_back(
        entrada("EMPENHO.REM", 7, "  espaços à esquerda e à direita  ", QDate(2019, 12, 31), QTime(23, 59, 59)));
    // Both quote kinds, the ampersand, angle brackets and the sequence ]]> all have to be escaped
    // inside an attribute.
    feitas.back().RESOLVER = QStringLiteral("Aspas \"duplas\" e 'simples', E & comercial, <tag>, ]]> fim");
    feitas.push_back(entrada("CONTRATO.REM", 0, longo, QDate(2018, 1, 1), QTime(0, 0, 0)));
    feitas.back().RESOLVER = longo;
    feitas.back().STATUS = QStringLiteral("ADVERTENCIA");
    feitas.back().TIPOARQUIVO = QStringLiteral("EXECUÇÃO ORÇAMENTÁRIA");
    // Edge values: a file name padded with spaces, a negative line number, an empty description,
    // and a null date and time that must load back as null.
    feitas.push_back(entrada(" OBRA.REM ", -5, "", QDate(), QTime()));
    // The last character lies outside the Basic Multilingual Plane, so QString holds it as a
    // surrogate pair that has to be written as a single UTF-8 character.
    feitas.back().RESOLVER = QStringLiteral("ÇÃÕÉÍÚÂÊÔÀ çãõéíúâêôà ° ª º § € 😀");
    // This is the largest 32-bit int, and because esperarIguais compares HORA, the 123
    // milliseconds must also survive the round trip.
    feitas.push_back(entrada("X.REM", 2147483647, "ms", QDate(2018, 3, 15), QTime(14, 5, 9, 123)));

    LogErros log;
    for (const EntradaLog& e : feitas)
        log.adicionar(e);
    log.ORDENA_GRID("REGISTRO");
    log.ORDENA_GRID("REGISTRO");   // the file keeps the order made, whatever the grid shows
    log.salvarXML(caminho());

    const QByteArray bruto = ler(caminho());
    // The packet is declared as UTF-8.
    EXPECT_TRUE(bruto.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\""));
    EXPECT_TRUE(bruto.contains("&#13;"));   // line breaks travel as references inside attributes
    // Dates are written as eight digits, so 2019-12-31 becomes 20191231, and times as hours,
    // minutes and seconds separated by colons.
    EXPECT_TRUE(bruto.contains("DATA=\"20191231\""));
    EXPECT_TRUE(bruto.contains("HORA=\"23:59:59\""));

    LogErros lido;
    lido.adicionar(entrada("VELHO.REM", 1, "substituída"));
    // Loading replaces the contents and drops the active sort, so the old entry and the ARQUIVO
    // order must both be gone and the cursor lands on 0.
    lido.ORDENA_GRID("ARQUIVO");
    lido.carregarXML(caminho());
    ASSERT_EQ(lido.count(), int(feitas.size()));
    EXPECT_EQ(lido.cursor(), 0);
    EXPECT_EQ(lido.ordemAtual(), "");
    for (int i = 0; i < lido.count(); ++i) {
        SCOPED_TRACE(i);
        // Index order after loading equals the order the entries were made in, although the grid
        // showed them descending by line when the file was saved.
        esperarIguais(lido.entrada(i), feitas[size_t(i)]);
    }

    // Saved again, the file is the same byte for byte.
    lido.salvarXML(caminho("DE_NOVO.XML"));
    EXPECT_EQ(ler(caminho("DE_NOVO.XML")), bruto);
}

TEST_F(LogXML, EmptyLogKeepsTheFieldListAndNoRows)
{
    LogErros log;
    log.definir();
    log.salvarXML(caminho());

    // The packet read on its own: root, version, field list with types and widths, no rows.
    QFile f(caminho());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader r(&f);
    QStringList campos;
    QStringList elementos;
    QString codificacao;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartDocument)
            codificacao = r.documentEncoding().toString();
        if (token != QXmlStreamReader::StartElement)
            continue;
        elementos << r.name().toString();
        const auto a = r.attributes();
        if (r.name() == QLatin1String("DATAPACKET")) {
            EXPECT_EQ(a.value("Version"), QLatin1String("2.0"));
        }
        if (r.name() == QLatin1String("FIELD"))
            campos << a.value("attrname").toString() + ":" + a.value("fieldtype").toString() + ":" +
                          a.value("WIDTH").toString();
    }
    EXPECT_FALSE(r.hasError());
    EXPECT_EQ(codificacao, "UTF-8");
    EXPECT_EQ(elementos.first(), "DATAPACKET");
    EXPECT_TRUE(elementos.contains("METADATA"));
    EXPECT_TRUE(elementos.contains("PARAMS"));
    EXPECT_TRUE(elementos.contains("ROWDATA"));
    EXPECT_FALSE(elementos.contains("ROW"));
    EXPECT_EQ(campos, QStringList({"STATUS:string:11", "TIPOARQUIVO:string:50", "ARQUIVO:string:50", "REGISTRO:i4:",
                                   "DESCRICAO:string:5000", "RESOLVER:string:5000", "DATA:date:", "HORA:time:"}));

    LogErros lido;
    // Loading an empty packet still replaces what was in memory, leaving the log empty with the
    // cursor at -1.
    lido.adicionar(entrada("VELHO.REM", 1, "some"));
    lido.carregarXML(caminho());
    EXPECT_TRUE(lido.vazio());
    EXPECT_EQ(lido.cursor(), -1);
}

TEST_F(LogXML, SaveThatCannotCreateTheFileSaysWhere)
{
    // A regular file stands where a directory is needed, so the target path cannot be created.
    gravar(caminho("ARQUIVO_COMUM"), "x");
    const QString alvo = caminho("ARQUIVO_COMUM") + "/LOG_ERROS.XML";
    LogErros log;
    log.adicionar(entrada("DOTACAO.REM", 3, "FONTE"));
    try {
        log.salvarXML(alvo);
        FAIL() << "a gravação deveria falhar";
    } catch (const ErroES& e) {
        EXPECT_TRUE(e.mensagem().startsWith("Não foi possível gravar o arquivo de log")) << e.mensagem().toStdString();
        // The message shows the path with native separators, while caminho() returns it exactly as
        // it was passed in.
        EXPECT_TRUE(e.mensagem().contains(QDir::toNativeSeparators(alvo)));
        EXPECT_EQ(e.caminho(), alvo);
    }
    // The failed save must not touch the file that blocked it.
    EXPECT_EQ(ler(caminho("ARQUIVO_COMUM")), "x");
}

TEST_F(LogXML, WriteFailingHalfWayLeavesTheOldFileIntact)
{
    LogErros velho;
    velho.adicionar(entrada("DOTACAO.REM", 3, "ANTIGO"));
    // This baseline file must come through the failed save below unchanged.
    velho.salvarXML(caminho());
    const QByteArray antes = ler(caminho());
    ASSERT_FALSE(antes.isEmpty());

    LogErros novo;
    // Twenty descriptions of 5000 characters make the new packet at least 100000 bytes, far past
    // the 4096-byte limit set below.
    for (int i = 0; i < 20; ++i)
        novo.adicionar(entrada("EMPENHO.REM", i, QString(5000, QChar('x'))));

    // The process may write no file beyond a few kilobytes: the write fails part way through.
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it
    // turns the overrun into a failed write that salvarXML can report.
    auto sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
    rlimit curto = original;
    curto.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &curto), 0);
    bool lancou = false;
    QString mensagem;
    try {
        novo.salvarXML(caminho());
    } catch (const ErroES& e) {
        lancou = true;
        mensagem = e.mensagem();
    }
    // Limit and signal are restored right after the save, so the later reads and the rest of the
    // test run are not constrained.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, sinalAnterior);

    EXPECT_TRUE(lancou);
    EXPECT_TRUE(mensagem.startsWith("Não foi possível gravar o arquivo de log")) << mensagem.toStdString();
    EXPECT_EQ(ler(caminho()), antes);
    // No half-written temporary file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"LOG_ERROS.XML"}));

    LogErros lido;
    // The surviving file still loads and holds only the old entry.
    lido.carregarXML(caminho());
    ASSERT_EQ(lido.count(), 1);
    EXPECT_EQ(lido.entrada(0).DESCRICAO, "ANTIGO");
}

TEST_F(LogXML, MissingFileIsReportedInPortuguese)
{
    LogErros log;
    try {
        log.carregarXML(caminho("NAO_EXISTE.XML"));
        FAIL() << "a leitura deveria falhar";
    } catch (const ErroES& e) {
        EXPECT_TRUE(e.mensagem().startsWith("Não foi possível ler o arquivo de log")) << e.mensagem().toStdString();
        EXPECT_TRUE(e.mensagem().contains("não foi encontrado"));
        // The missing path appears in the message with native separators.
        EXPECT_TRUE(e.mensagem().contains(QDir::toNativeSeparators(caminho("NAO_EXISTE.XML"))));
    }
}

TEST_F(LogXML, MalformedFilesAreRefusedAndTheLogInMemoryStays)
{
    LogErros bom;
    bom.adicionar(entrada("DOTACAO.REM", 3, "FONTE", QDate(2018, 3, 15), QTime(10, 20, 30)));
    bom.salvarXML(caminho());
    const QByteArray valido = ler(caminho());
    // These checks make sure the replace calls below match real text; if they did not match, a
    // damaged case would be identical to the valid file and would test nothing.
    ASSERT_TRUE(valido.contains("REGISTRO=\"3\""));
    ASSERT_TRUE(valido.contains("DATA=\"20180315\""));
    ASSERT_TRUE(valido.contains("HORA=\"10:20:30\""));

    QByteArray semCampo = valido;
    semCampo.replace("<FIELD attrname=\"HORA\" fieldtype=\"time\"/>", "");
    // Removing the HORA declaration must change the bytes, which proves the attribute order and
    // the self-closing form matched exactly.
    ASSERT_NE(semCampo, valido);

    // Each case breaks one layer: empty or cut-off input, text that is not XML, a wrong root, a
    // packet with no field list, a missing field declaration, values that do not parse (a word for
    // the line, month 13 day 40, hour 25 minute 61), an unknown element among the rows, and a
    // second root after the document.
    const std::vector<std::pair<const char*, QByteArray>> casos = {
        {"vazio", QByteArray()},
        {"cortado", valido.left(valido.size() / 2)},
        {"não XML", QByteArray("isto não é XML")},
        {"outra raiz", QByteArray("<?xml version=\"1.0\"?><OUTRO/>")},
        {"sem campos", QByteArray("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><ROWDATA/></DATAPACKET>")},
        {"campo faltando", semCampo},
        {"registro não numérico", QByteArray(valido).replace("REGISTRO=\"3\"", "REGISTRO=\"três\"")},
        {"data inválida", QByteArray(valido).replace("DATA=\"20180315\"", "DATA=\"20181340\"")},
        {"hora inválida", QByteArray(valido).replace("HORA=\"10:20:30\"", "HORA=\"25:61:00\"")},
        {"elemento estranho", QByteArray(valido).replace("<ROWDATA>", "<ROWDATA><LIXO/>")},
        {"lixo depois", valido + "<DATAPACKET/>"},
    };
    for (const auto& [nome, dados] : casos) {
        SCOPED_TRACE(nome);
        gravar(caminho("RUIM.XML"), dados);
        LogErros log;
        // Each case starts from a log holding one entry, which must still be there after the
        // refused load.
        log.adicionar(entrada("MEMORIA.REM", 9, "FICA"));
        try {
            log.carregarXML(caminho("RUIM.XML"));
            ADD_FAILURE() << "o arquivo deveria ser recusado";
        } catch (const ErroES& e) {
            EXPECT_TRUE(e.mensagem().startsWith("Não foi possível ler o arquivo de log")) << e.mensagem().toStdString();
            // Every kind of damage shares the word danificado in the message, which tells it apart
            // from the not-found case.
            EXPECT_TRUE(e.mensagem().contains("danificado")) << e.mensagem().toStdString();
        }
        ASSERT_EQ(log.count(), 1);
        EXPECT_EQ(log.entrada(0).DESCRICAO, "FICA");
    }

    // The valid packet itself loads.
    LogErros lido;
    // The untouched valid file still loads, so the refusals above come from the damage alone.
    lido.carregarXML(caminho());
    ASSERT_EQ(lido.count(), 1);
    esperarIguais(lido.entrada(0), bom.entrada(0));
}

TEST_F(LogXML, CharactersXmlCannotCarryDoNotSpoilTheFile)
{
    LogErros log;
    // U+0001 and U+001A are not allowed in XML 1.0 even as character references, so each one has
    // to be written as U+FFFD for the file to stay readable.
    log.adicionar(entrada("DOTACAO.REM", 1, QString("ANTES") + QChar(0x01) + QChar(0x1A) + "DEPOIS"));
    log.salvarXML(caminho());
    LogErros lido;
    lido.carregarXML(caminho());
    ASSERT_EQ(lido.count(), 1);
    EXPECT_EQ(lido.entrada(0).DESCRICAO, QString("ANTES") + QChar(0xFFFD) + QChar(0xFFFD) + "DEPOIS");
}

// ---------------------------------------------------------------- documentoValido

TEST(DocumentoValido, KnownNumbersAndEveryEdge)
{
    struct Caso {
        const char* doc;
        const char* tipo;
        bool valido;
    };
    // Kind "2" is checked as a CPF and "1" as a CNPJ; any other string, including "01" and " 2",
    // is not trimmed or parsed as a number and is accepted without checking.
    const Caso casos[] = {
        // CPF: valid numbers, among them ones whose check digits come out 0
        {"52998224725", "2", true},
        {"529.982.247-25", "2", true},
        {"529_982_247 25", "2", true},
        {" 529.982.247-25 ", "2", true},
        {"11144477735", "2", true},
        {"52601815906", "2", true},
        {"99603082430", "2", true},
        {"47824504000", "2", true},
        {"18609139034", "2", true},
        // CPF: wrong check digits, wrong length, one repeated digit, characters not allowed
        {"52998224724", "2", false},
        {"52998224715", "2", false},
        {"52998224735", "2", false},
        {"5299822472", "2", false},
        {"529982247250", "2", false},
        {"11444777000161", "2", false},
        {"11111111111", "2", false},
        {"00000000000", "2", false},
        {"99999999999", "2", false},
        {"529,982,247-25", "2", false},
        {"CPF 52998224725", "2", false},
        {"52998224725\t", "2", false},
        {"529982247\xd9\xa2\xd9\xa5", "2", false},   // Arabic-Indic digits are no digits here
        // no digit at all counts as valid
        {"", "2", true},
        {" .-/_", "2", true},
        {"", "1", true},
        {"__.___.___/____-__", "1", true},
        // CNPJ
        {"11444777000161", "1", true},
        {"11.444.777/0001-61", "1", true},
        {"19009760542322", "1", true},
        {"39718895958201", "1", true},
        {"73078985416240", "1", true},
        {"25866307710300", "1", true},
        {"11444777000162", "1", false},
        {"11444777000151", "1", false},
        {"11.444.777/0001-71", "1", false},
        {"1144477700016", "1", false},
        {"114447770001610", "1", false},
        {"52998224725", "1", false},
        {"00000000000000", "1", false},
        {"77777777777777", "1", false},
        {"11.444.777\\0001-61", "1", false},
        // alphanumeric CNPJ: twelve digits or letters, two numeric check digits
        {"12ABC34501DE35", "1", true},
        {"12.ABC.345/01DE-35", "1", true},
        {"12.abc.345/01de-35", "1", true},
        {"12abc34501De35", "1", true},
        {" 12 ABC 345_01DE 35 ", "1", true},
        {"X1Y2Z3W4000127", "1", true},
        {"ABCDEFGHIJKL80", "1", true},
        {"ZOMIR202600100", "1", true},
        {"AAAAAAAAAAAA45", "1", true},
        {"12ABC34501DE36", "1", false},
        {"12ABC34501DE53", "1", false},
        {"12ABC34501DF35", "1", false},
        {"12ABC34501DE3", "1", false},
        {"12ABC34501DE350", "1", false},
        {"012ABC34501DE35", "1", false},
        {"12ABC34501DEA5", "1", false},
        {"12ABC34501DE3A", "1", false},
        {"AAAAAAAAAAAAAA", "1", false},
        {"ZZZZZZZZZZZZZZ", "1", false},
        {"12ABC34501\xc3\x87"
         "E35",
         "1", false},   // a letter outside A to Z
        {"12ABC34501DE35!", "1", false},
        {"12,ABC,345/01DE-35", "1", false},
        {"12ABC34501DE\t35", "1", false},
        {"ABC", "1", false},
        // letters never make a CPF
        {"529982247AB", "2", false},
        {"5299822472a", "2", false},
        {"ABCDEFGHIJK", "2", false},
        {"ABC", "2", false},
        // any other kind: true without checking
        {"52998224724", "3", true},
        {"qualquer coisa", "3", true},
        {"11111111111", "", true},
        {"11444777000162", "01", true},
        {"52998224724", " 2", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.doc) + " / tipo " + c.tipo);
        // A sentinel value detects whether documentoValido writes the kind: only kinds 1 and 2 may
        // overwrite it, with CNPJ and CPF, and every other kind must leave it as it was.
        QString tipoVerificado = QStringLiteral("inalterado");
        EXPECT_EQ(documentoValido(QString::fromUtf8(c.doc), QString::fromUtf8(c.tipo), &tipoVerificado), c.valido);
        const QString tipo = QString::fromUtf8(c.tipo);
        const QString esperado = tipo == "1" ? "CNPJ" : tipo == "2" ? "CPF" : "inalterado";
        EXPECT_EQ(tipoVerificado, esperado);
    }
    EXPECT_TRUE(documentoValido("52998224725", "2"));   // the kind's output is optional
}

// A numeric CNPJ or CPF gets the answer of the earlier check-digit rule (weights 6, 7, 8, 9,
// 2, ... and mod 11 mod 10): for each number base, exactly the pair of check digits that rule
// gives is accepted, out of the hundred.
TEST(DocumentoValido, NumericNumbersKeepTheirAnswer)
{
    // Only the first pesos.size() digits are weighted, so the same lambda gives the first check
    // digit from 12 digits and the second from 13, which include the first check digit just stored
    // in d[12].
    const auto dvCnpj = [](const std::vector<int>& d, const std::vector<int>& pesos) {
        int s = 0;
        for (size_t i = 0; i < pesos.size(); ++i)
            s += d[i] * pesos[i];
        return s % 11 % 10;
    };
    // The nine base digits get weights 1 to 9.
    const auto dvCpf1 = [](const std::vector<int>& d) {
        int s = 0;
        for (int i = 0; i < 9; ++i)
            s += d[i] * (i + 1);
        return s % 11 % 10;
    };
    // The first check digit takes weight 9 and the digits at index 1 to 8 take weights 1 to 8, so
    // index 0 drops out of the second digit.
    const auto dvCpf2 = [](const std::vector<int>& d, int dv1) {
        int s = dv1 * 9;
        for (int i = 1; i < 9; ++i)
            s += d[i] * i;
        return s % 11 % 10;
    };
    // A fixed seed makes every run check the same 300 bases, so a failure can be reproduced.
    std::mt19937 gerador(2026);
    std::uniform_int_distribution<int> digito(0, 9);
    for (int n = 0; n < 300; ++n) {
        std::vector<int> d(14);
        for (int i = 0; i < 12; ++i)
            d[i] = digito(gerador);
        d[12] = dvCnpj(d, {6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9});
        d[13] = dvCnpj(d, {5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9});
        // A base of twelve zeros gives sums of 0 and check digits 0 and 0, making an all-same
        // fourteen-digit number; such a base must reject every pair.
        const bool repetido = std::all_of(d.begin(), d.end(), [&](int x) { return x == d[0]; });
        QString base;
        for (int i = 0; i < 12; ++i)
            base += QChar(u'0' + d[i]);
        for (int par = 0; par < 100; ++par) {
            const QString numero = base + QStringLiteral("%1").arg(par, 2, 10, QLatin1Char('0'));
            // Of the hundred suffixes, at most d[12]*10+d[13] passes; for example, check digits 6
            // and 1 accept only the suffix 61.
            const bool esperado = !repetido && par == d[12] * 10 + d[13];
            ASSERT_EQ(documentoValido(numero, "1"), esperado) << numero.toStdString();
        }

        std::vector<int> c(11);
        for (int i = 0; i < 9; ++i)
            c[i] = digito(gerador);
        c[9] = dvCpf1(c);
        c[10] = dvCpf2(c, c[9]);
        const bool cpfRepetido = std::all_of(c.begin(), c.end(), [&](int x) { return x == c[0]; });
        QString baseCpf;
        for (int i = 0; i < 9; ++i)
            baseCpf += QChar(u'0' + c[i]);
        for (int par = 0; par < 100; ++par) {
            const QString numero = baseCpf + QStringLiteral("%1").arg(par, 2, 10, QLatin1Char('0'));
            // The same rule applied to CPF: eleven equal digits reject every pair, and otherwise
            // only the computed pair is accepted.
            const bool esperado = !cpfRepetido && par == c[9] * 10 + c[10];
            ASSERT_EQ(documentoValido(numero, "2"), esperado) << numero.toStdString();
        }
    }
}
