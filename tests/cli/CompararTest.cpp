// "zomir comparar" before a month is sent again: a folder and its copy are the same; each change of
// a table (a field, a record added, removed, moved, a key changed, an empty file against a missing
// one) is found and named, and nothing else is.

#include "ComandoZomir.h"
#include "filekinds/Comparacao.h"
#include "filekinds/Geradores.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Collects what the comparison reports.
struct Coletor : OuvinteComparacao {
    // Receives one entry per record that differs.
    std::vector<DiferencaRegistro> diferencas;
    // Receives the folder-level messages.
    QStringList pasta;
    void diferencaPasta(const QString& t) override { pasta << t; }
    void diferenca(const DiferencaRegistro& d) override { diferencas.push_back(d); }
};

// The town hall's March as the program writes it (the version sent), and a fresh copy of it for
// each test (the new version).
class Comparar : public SuiteComDemo {
public:
    static void SetUpTestSuite()
    {
        SuiteComDemo::SetUpTestSuite();
        s_enviada = new QTemporaryDir;
        // The sent folder is generated once for the whole suite; each test gets a copy of it in
        // SetUp.
        const ResultadoZomir g =
            executarZomir({QStringLiteral("gerar"), QStringLiteral("--config"), demo(), QStringLiteral("--entidade"),
                           QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("03"),
                           QStringLiteral("--pasta"), s_enviada->path()});
        // An exit code of 0 or 1 is accepted for the generation.
        ASSERT_LE(g.codigo, 1) << g.erros.toStdString();
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir removes the folder and its files.
        delete s_enviada;
        s_enviada = nullptr;
        SuiteComDemo::TearDownTestSuite();
    }

    void SetUp() override
    {
        // Copies every file of the sent folder into this test's own folder. The table test calls
        // this again after emptying that folder.
        for (const QString& n : QDir(enviada()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(enviada()).filePath(n), nova.filePath(n)));
    }

    static QString enviada() { return s_enviada->path(); }

    // The lines of a file of the new copy, without their CR LF.
    QList<QByteArray> linhas(const QString& arquivo) const
    {
        QFile f(nova.filePath(arquivo));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        // Example: "a\r\nb\r\n" splits into ["a\r", "b\r", ""], and dropping the last piece and
        // chopping one byte from each gives ["a", "b"].
        QList<QByteArray> l = f.readAll().split('\n');
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        for (QByteArray& x : l)
            x.chop(1);
        return l;
    }
    void gravar(const QString& arquivo, const QList<QByteArray>& l) const
    {
        QFile f(nova.filePath(arquivo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Each line gets its CR LF back, matching what linhas strips.
        for (const QByteArray& x : l)
            f.write(x + "\r\n");
    }

    QTemporaryDir nova;
    // Shared by every test of the suite and created once in SetUpTestSuite.
    static inline QTemporaryDir* s_enviada = nullptr;
};

// Where a field of a kind's layout starts (0-based) and its width.
std::pair<int, int> posicao(const QString& kind, const QString& campo)
{
    // A field's start is the sum of the widths of the fields before it in the layout. An unknown
    // field records a failure and gives {0, 0}.
    int inicio = 0;
    for (const CampoLayout& c : kindPorNome(kind)->layout()) {
        if (c.nome == campo)
            return {inicio, c.tamanho};
        inicio += c.tamanho;
    }
    ADD_FAILURE() << "sem campo " << campo.toStdString();
    return {0, 0};
}

QByteArray valorDe(const QByteArray& linha, const QString& kind, const QString& nome)
{
    const auto [inicio, tamanho] = posicao(kind, nome);
    return linha.mid(inicio, tamanho);
}

void trocarCampo(QByteArray& linha, const QString& kind, const QString& nome, const QByteArray& valor)
{
    const auto [inicio, tamanho] = posicao(kind, nome);
    // Values must have exactly the field's width, so the fixed-width line keeps its length.
    ASSERT_EQ(valor.size(), tamanho);
    linha.replace(inicio, tamanho, valor);
}

// An amount of the formatter's form plus 100.00 ("0000000001500.00" -> "0000000001600.00").
QByteArray mais100(const QByteArray& v)
{
    // Example: "0000000000099.50" without its point is 9950; adding 10000 gives 19950, which is
    // padded to 15 digits, and the point is put back before the last two, giving
    // "0000000000199.50".
    const qlonglong centavos = QByteArray(v).remove(v.size() - 3, 1).toLongLong() + 10000;
    QByteArray r = QByteArray::number(centavos).rightJustified(v.size() - 1, '0');
    return r.insert(r.size() - 2, '.');
}

// A case of the table: spoils the new copy and says what the comparison must find.
struct Mudanca {
    const char* nome;
    std::function<void(Comparar&)> mudar;
    // nullptr means the comparison must find the folders equal. "" goes with soNumaPasta, where
    // the kind is not checked.
    const char* kind;   // the one kind that differs
    qint64 incluidos, excluidos, alterados;
    // The file of the differing kind exists in only one of the folders.
    bool soNumaPasta = false;
};

}   // namespace

TEST_F(Comparar, AFolderAndItsCopyHoldTheSameRecords)
{
    Coletor c;
    const ResultadoComparacao r = compararPastas(enviada(), nova.path(), c);
    // Before any change, the copy is the same as the sent folder: no record or folder differences.
    EXPECT_TRUE(r.iguais());
    EXPECT_TRUE(c.diferencas.empty());
    EXPECT_TRUE(c.pasta.isEmpty());
    // At least 20 kinds and more than 50 records ensure that real data was compared, not empty
    // folders.
    EXPECT_GE(r.kinds.size(), 20u);
    qint64 registros = 0;
    for (const ResumoKind& k : r.kinds) {
        EXPECT_EQ(k.registrosA, k.registrosB) << k.kind.toStdString();
        registros += k.registrosA;
    }
    EXPECT_GT(registros, 50);
    EXPECT_TRUE(r.naoComparados.contains(QStringLiteral("LOG_ERROS.XML")));

    // The command line given the same folder twice exits with 0.
    const ResultadoZomir z = executarZomir({QStringLiteral("comparar"), enviada(), enviada()});
    EXPECT_EQ(z.codigo, 0) << z.saida.toStdString() << z.erros.toStdString();
    EXPECT_TRUE(z.saida.contains(QStringLiteral("As pastas têm os mesmos registros."))) << z.saida.toStdString();
}

TEST_F(Comparar, EveryChangeOfTheTableIsFoundAndNothingElse)
{
    const QString EMPENHO = QStringLiteral("EMPENHO");
    const std::vector<Mudanca> casos = {
        {"um campo",
         [&](Comparar& t) {
             QList<QByteArray> l = t.linhas(QStringLiteral("empenho.rem"));
             // One amount changed must count as exactly one altered record of EMPENHO.
             trocarCampo(l[0], EMPENHO, QStringLiteral("VADEM"),
                         mais100(valorDe(l[0], EMPENHO, QStringLiteral("VADEM"))));
             t.gravar(QStringLiteral("empenho.rem"), l);
         },
         "EMPENHO", 0, 0, 1},
        {"registro incluído",
         [&](Comparar& t) {
             QList<QByteArray> l = t.linhas(QStringLiteral("empenho.rem"));
             QByteArray novo = l[0];
             // A copy of the first record with its key changed counts as one included record.
             trocarCampo(novo, EMPENHO, QStringLiteral("EMPENHO"),
                         QByteArray("9999").rightJustified(posicao(EMPENHO, QStringLiteral("EMPENHO")).second, '0'));
             l.append(novo);
             t.gravar(QStringLiteral("empenho.rem"), l);
         },
         "EMPENHO", 1, 0, 0},
        {"registro excluído",
         [&](Comparar& t) {
             QList<QByteArray> l = t.linhas(QStringLiteral("liquidacao.rem"));
             // Removing the second line counts as one excluded LIQUIDACAO record.
             l.removeAt(1);
             t.gravar(QStringLiteral("liquidacao.rem"), l);
         },
         "LIQUIDACAO", 0, 1, 0},
        {"registro em outra linha",
         [&](Comparar& t) {
             QList<QByteArray> l = t.linhas(QStringLiteral("empenho.rem"));
             // Moving a record to the last line is no difference, because records are matched by
             // key, not by position.
             l.move(0, l.size() - 1);
             t.gravar(QStringLiteral("empenho.rem"), l);
         },
         nullptr, 0, 0, 0},
        {"chave mudada",
         [&](Comparar& t) {
             QList<QByteArray> l = t.linhas(QStringLiteral("empenho.rem"));
             // A changed key counts as one excluded and one included record, not as an altered
             // one.
             trocarCampo(l[0], EMPENHO, QStringLiteral("EMPENHO"),
                         QByteArray("8888").rightJustified(posicao(EMPENHO, QStringLiteral("EMPENHO")).second, '0'));
             t.gravar(QStringLiteral("empenho.rem"), l);
         },
         "EMPENHO", 1, 1, 0},
        {"linha mudada de um tipo sem chave",
         [&](Comparar& t) {
             QList<QByteArray> l = t.linhas(QStringLiteral("movdotmensal.rem"));
             const QString k = QStringLiteral("MOVDOTMENSAL");
             // A kind without a key is compared line by line, so a changed line shows as one
             // excluded and one included record.
             trocarCampo(l[0], k, QStringLiteral("VALOR"), mais100(valorDe(l[0], k, QStringLiteral("VALOR"))));
             t.gravar(QStringLiteral("movdotmensal.rem"), l);
         },
         "MOVDOTMENSAL", 1, 1, 0},
        {"arquivo vazio contra ausente",
         [&](Comparar& t) {
             // the first empty file of the folder is left out of the new copy
             for (const QFileInfo& f :
                  QDir(t.nova.path()).entryInfoList({QStringLiteral("*.rem")}, QDir::Files, QDir::Name)) {
                 // The files are visited in name order, so the same empty file is chosen on every
                 // run.
                 if (f.size() == 0) {
                     ASSERT_TRUE(QFile::remove(f.absoluteFilePath()));
                     return;
                 }
             }
             FAIL() << "nenhum arquivo vazio na pasta";
         },
         "", 0, 0, 0, true},
    };
    for (const Mudanca& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case starts from a fresh copy: the folder is emptied and SetUp copies the files
        // again.
        for (const QString& n : QDir(nova.path()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::remove(nova.filePath(n)));
        SetUp();
        caso.mudar(*this);
        Coletor c;
        const ResultadoComparacao r = compararPastas(enviada(), nova.path(), c);
        if (!caso.kind) {
            EXPECT_TRUE(r.iguais());
            EXPECT_TRUE(c.diferencas.empty());
            continue;
        }
        // Exactly one kind must differ, so the find_if below always finds an element.
        ASSERT_EQ(r.kindsDiferentes(), 1);
        const ResumoKind& k = *std::find_if(r.kinds.begin(), r.kinds.end(), [](auto& x) { return x.diferente(); });
        if (caso.soNumaPasta) {
            EXPECT_TRUE(k.soNumaPasta());
            // The file exists only in the sent folder, and being empty it holds no records.
            EXPECT_TRUE(k.arquivoB.isEmpty());
            EXPECT_EQ(k.registrosA, 0);
            continue;
        }
        EXPECT_EQ(k.kind, QString::fromLatin1(caso.kind));
        EXPECT_EQ(k.incluidos, caso.incluidos);
        EXPECT_EQ(k.excluidos, caso.excluidos);
        EXPECT_EQ(k.alterados, caso.alterados);
        // Each counted record difference is reported to the listener exactly once.
        EXPECT_EQ(qint64(c.diferencas.size()), caso.incluidos + caso.excluidos + caso.alterados);
        // Line-by-line comparison is expected only for MOVDOTMENSAL, the kind without a key.
        EXPECT_EQ(k.porLinha, k.kind == QLatin1String("MOVDOTMENSAL"));
    }
}

// The case of a correction: one commitment's amount changed and one liquidation removed. The report
// names the amount's field with both values and the liquidation by its key, and no other kind;
// the same run with a memory too small for one file sorts on disk and finds the same.
TEST_F(Comparar, ACorrectedMonthIsReportedFieldByField)
{
    const QString EMPENHO = QStringLiteral("EMPENHO");
    QList<QByteArray> e = linhas(QStringLiteral("empenho.rem"));
    const QByteArray antes = valorDe(e[2], EMPENHO, QStringLiteral("VADEM"));
    const QByteArray depois = mais100(antes);
    trocarCampo(e[2], EMPENHO, QStringLiteral("VADEM"), depois);
    gravar(QStringLiteral("empenho.rem"), e);
    QList<QByteArray> l = linhas(QStringLiteral("liquidacao.rem"));
    // The last liquidation is removed, so in the sent folder it sits on line l.size() + 1.
    const QByteArray liquidacao = l.takeLast();
    gravar(QStringLiteral("liquidacao.rem"), l);

    const ResultadoZomir z = executarZomir({QStringLiteral("comparar"), enviada(), nova.path()});
    // The command line exits with 1 when the folders differ.
    EXPECT_EQ(z.codigo, 1) << z.saida.toStdString() << z.erros.toStdString();
    const QString s = z.saida;
    EXPECT_TRUE(s.contains(QStringLiteral("VADEM: \"%1\" → \"%2\"")
                               .arg(QString::fromLatin1(antes.trimmed()), QString::fromLatin1(depois.trimmed()))))
        << s.toStdString();
    // The expected line keeps UNIDADE as stored and trims NEMPG, as the report prints them.
    const QString chaveLiquidacao =
        QStringLiteral("excluído (linha %1): UNIDADE %2, NEMPG %3")
            .arg(l.size() + 1)
            .arg(QString::fromLatin1(valorDe(liquidacao, QStringLiteral("LIQUIDACAO"), QStringLiteral("UNIDADE"))),
                 QString::fromLatin1(
                     valorDe(liquidacao, QStringLiteral("LIQUIDACAO"), QStringLiteral("NEMPG")).trimmed()));
    EXPECT_TRUE(s.contains(chaveLiquidacao)) << chaveLiquidacao.toStdString() << "\n" << s.toStdString();
    // only the two kinds that changed are named
    static const QRegularExpression nomeArquivo(QStringLiteral("\\b([A-Z]+)\\.REM\\b"));
    QSet<QString> nomeados;
    for (auto it = nomeArquivo.globalMatch(s); it.hasNext();)
        nomeados.insert(it.next().captured(1));
    EXPECT_EQ(nomeados, (QSet<QString>{QStringLiteral("EMPENHO"), QStringLiteral("LIQUIDACAO")})) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("As pastas diferem em 2 tipo(s) de arquivo."))) << s.toStdString();

    Coletor naMemoria, emDisco;
    const ResultadoComparacao a = compararPastas(enviada(), nova.path(), naMemoria);
    const ResultadoComparacao b = compararPastas(enviada(), nova.path(), emDisco, {.memoria = 2000});
    ASSERT_EQ(naMemoria.diferencas.size(), 2u);
    ASSERT_EQ(emDisco.diferencas.size(), naMemoria.diferencas.size());
    for (std::size_t i = 0; i < naMemoria.diferencas.size(); ++i) {
        // Both runs must report the same differences in the same order.
        EXPECT_EQ(emDisco.diferencas[i].chave, naMemoria.diferencas[i].chave);
        EXPECT_EQ(emDisco.diferencas[i].linhaA, naMemoria.diferencas[i].linhaA);
        EXPECT_EQ(emDisco.diferencas[i].linhaB, naMemoria.diferencas[i].linhaB);
    }
    EXPECT_EQ(a.kindsDiferentes(), b.kindsDiferentes());
}

TEST_F(Comparar, FoldersOfAnotherMonthAreSaidFirstAndBadArgumentsAreRefused)
{
    // every year-and-month field of the copy says April
    for (const QString& n : QDir(nova.path()).entryList({QStringLiteral("*.rem")}, QDir::Files)) {
        QFile f(nova.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray b = f.readAll();
        f.close();
        // The text "201803" is replaced wherever it occurs in the file's bytes, not just in
        // particular fields.
        b.replace("201803", "201804");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    }
    const ResultadoZomir z = executarZomir({QStringLiteral("comparar"), enviada(), nova.path()});
    EXPECT_EQ(z.codigo, 1);
    const QStringList linhas = z.saida.split(u'\n');
    ASSERT_GE(linhas.size(), 4);
    // The month mismatch must be stated on the third and fourth lines of the output, before any
    // difference.
    EXPECT_EQ(linhas[2], QStringLiteral("As pastas não são do mesmo mês ou da mesma entidade:"))
        << z.saida.toStdString();
    EXPECT_EQ(linhas[3], QStringLiteral("  Competência diferente: 03/2018 na primeira pasta, 04/2018 na segunda."));

    // One folder alone, or a second folder that does not exist, gives exit code 2.
    EXPECT_EQ(executarZomir({QStringLiteral("comparar"), enviada()}).codigo, 2);
    EXPECT_EQ(executarZomir({QStringLiteral("comparar"), enviada(), nova.filePath(QStringLiteral("nada"))}).codigo, 2);
    // an unreadable file refuses the comparison before anything is reported
    QFile::setPermissions(nova.filePath(QStringLiteral("empenho.rem")), QFileDevice::WriteOwner);
    const ResultadoZomir ilegivel = executarZomir({QStringLiteral("comparar"), enviada(), nova.path()});
    // Permissions are restored before any expectation is checked, so the temporary folder can
    // still be cleaned up.
    QFile::setPermissions(nova.filePath(QStringLiteral("empenho.rem")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A root user can read the file whatever its permissions, so the expectations apply only to
    // other users.
    if (geteuid() != 0) {
        EXPECT_EQ(ilegivel.codigo, 2) << ilegivel.saida.toStdString();
        EXPECT_TRUE(ilegivel.erros.contains(QStringLiteral("Não foi possível ler o arquivo")))
            << ilegivel.erros.toStdString();
    }
}
