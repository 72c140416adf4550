// "zomir verificar" as a user runs it: every folder the program writes for the demo passes,
// and every damage of a table of spoiled copies is found and named.

#include "ComandoZomir.h"
#include "filekinds/Geradores.h"
#include "filekinds/VerificacaoPasta.h"
#include "generation/ArquivoRemessa.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Generates every month of the demo of `ano` for the entity into <raiz>/<ano>-<mes>-<entidade>;
// returns the folders, and the exit status of each run in `codigos` when given.
QStringList gerarDemo(const QString& raiz, int ano, int ent, std::vector<int>* codigos = nullptr)
{
    const QString demo = QDir(raiz).filePath(QStringLiteral("demo%1").arg(ano));
    const ResultadoZomir d =
        executarZomir({QStringLiteral("demo"), demo, QStringLiteral("--ano"), QString::number(ano)});
    EXPECT_EQ(d.codigo, 0) << d.erros.toStdString();
    QStringList pastas;
    for (int mes = 1; mes <= 12; ++mes) {
        const QString pasta =
            QDir(raiz).filePath(QStringLiteral("%1-%2-%3").arg(ano).arg(mes, 2, 10, QLatin1Char('0')).arg(ent));
        QDir().mkpath(pasta);
        // status 1 (data problems in the log) is expected: the demo has them on purpose
        const ResultadoZomir g = executarZomir(
            {QStringLiteral("gerar"), QStringLiteral("--config"), demo, QStringLiteral("--entidade"),
             QString::number(ent), QStringLiteral("--mes"), QString::number(mes), QStringLiteral("--pasta"), pasta});
        EXPECT_LE(g.codigo, 1) << pasta.toStdString() << g.erros.toStdString();
        pastas << pasta;
        if (codigos)
            codigos->push_back(g.codigo);
    }
    return pastas;
}

ResultadoZomir verificar(const QString& pasta)
{
    return executarZomir({QStringLiteral("verificar"), pasta});
}

// fiscal year, entity
class VerificarDemo : public ::testing::TestWithParam<std::tuple<int, int>> {};

}   // namespace

// Every month of the demo of 2014, 2018 and 2019, for each of the three entities (the town
// hall, the council, the health fund), as the program writes it: one verdict. A run that logged
// no error gives a clean check; a run that logged errors (its LOG_ERROS.XML is in the folder)
// gives a check that is not clean, and the check finds no error of its own where the run logged
// none.
TEST_P(VerificarDemo, EveryFolderOfTheDemoPasses)
{
    const auto [ano, ent] = GetParam();
    QTemporaryDir raiz;
    std::vector<int> codigos;
    const QStringList pastas = gerarDemo(raiz.path(), ano, ent, &codigos);
    int comLinhas = 0;
    for (qsizetype i = 0; i < pastas.size(); ++i) {
        const QString& pasta = pastas[i];
        SCOPED_TRACE(pasta.toStdString());
        const ResultadoZomir r = verificar(pasta);
        EXPECT_EQ(r.codigo, codigos[i]) << r.saida.toStdString() << r.erros.toStdString();
        const ResultadoVerificacao v = verificarPasta(pasta);
        EXPECT_TRUE(v.logGeracao.lido);
        if (codigos[i] == 0) {
            EXPECT_EQ(v.erros(), 0);
            EXPECT_EQ(v.errosGeracao(), 0);
            EXPECT_TRUE(r.saida.contains(
                QRegularExpression(QStringLiteral("^Nenhum (problema|erro)"), QRegularExpression::MultilineOption)))
                << r.saida.toStdString();
        } else {
            EXPECT_GT(v.errosGeracao(), 0);
            EXPECT_TRUE(r.saida.contains(
                QStringLiteral("%1 erros registrados na geração (LOG_ERROS.XML)").arg(v.errosGeracao())))
                << r.saida.toStdString();
        }
        EXPECT_GE(v.arquivos.size(), 20u);
        if (v.linhas() > 0)
            ++comLinhas;
        // the competence is the folder's month (or its year, when only the year is written)
        if (!v.competencia.isEmpty()) {
            EXPECT_TRUE(v.competencia == QStringLiteral("%1%2").arg(ano).arg(pasta.section(u'-', -2, -2)) ||
                        v.competencia == QString::number(ano))
                << v.competencia.toStdString();
        }
    }
    // the check read lines, not only empty files
    EXPECT_GE(comLinhas, 1);
}

INSTANTIATE_TEST_SUITE_P(AnosEntidades, VerificarDemo,
                         ::testing::Combine(::testing::Values(2014, 2018, 2019), ::testing::Values(1, 2, 3)));

namespace {

// A March folder of the town hall, copied afresh for each spoiled case.
class VerificarEstragos : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        s_raiz = new QTemporaryDir;
        const QString demo = s_raiz->filePath(QStringLiteral("demo"));
        ASSERT_EQ(executarZomir({QStringLiteral("demo"), demo}).codigo, 0);
        const ResultadoZomir g =
            executarZomir({QStringLiteral("gerar"), QStringLiteral("--config"), demo, QStringLiteral("--entidade"),
                           QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("03"),
                           QStringLiteral("--pasta"), s_raiz->path(), QStringLiteral("--log"), demo});
        ASSERT_LE(g.codigo, 1) << g.erros.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_raiz;
        s_raiz = nullptr;
    }

    void SetUp() override
    {
        for (const QString& n : QDir(copia.path()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::remove(copia.filePath(n)));
        for (const QString& n : QDir(s_raiz->path()).entryList({QStringLiteral("*.rem")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(s_raiz->path()).filePath(n), copia.filePath(n)));
    }

    QByteArray ler(const QString& arquivo) const
    {
        QFile f(copia.filePath(arquivo));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        return f.readAll();
    }
    void gravar(const QString& arquivo, const QByteArray& bytes) const
    {
        QFile f(copia.filePath(arquivo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The lines of a file without their CR LF.
    QList<QByteArray> linhas(const QString& arquivo) const
    {
        QList<QByteArray> l = ler(arquivo).split('\n');
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        for (QByteArray& x : l)
            x.chop(1);
        return l;
    }
    void gravarLinhas(const QString& arquivo, const QList<QByteArray>& l) const
    {
        QByteArray b;
        for (const QByteArray& x : l)
            b += x + "\r\n";
        gravar(arquivo, b);
    }

    QTemporaryDir copia;
    static inline QTemporaryDir* s_raiz = nullptr;
};

// Where a field of a kind starts (0-based) and its width.
std::pair<int, int> posicao(const QString& kind, const QString& campo)
{
    int inicio = 0;
    for (const CampoLayout& c : kindPorNome(kind)->layout()) {
        if (c.nome == campo)
            return {inicio, c.tamanho};
        inicio += c.tamanho;
    }
    ADD_FAILURE() << "sem campo " << campo.toStdString();
    return {0, 0};
}

// The first line (1-based) whose field is not all zeros or blanks.
int linhaComCampo(const QList<QByteArray>& l, std::pair<int, int> p)
{
    for (int i = 0; i < l.size(); ++i) {
        const QByteArray v = l[i].mid(p.first, p.second).trimmed();
        if (!v.isEmpty() && v.count('0') != v.size())
            return i + 1;
    }
    return 0;
}

struct Estrago {
    const char* nome;
    const char* arquivo;   // the file spoiled
    // spoils the copy; returns the line spoiled (0: every line)
    std::function<int(VerificarEstragos&)> estragar;
    const char* campo;      // the field named in the report ("" for the line)
    const char* problema;   // what the report says
};

}   // namespace

TEST_F(VerificarEstragos, TheCleanCopyPasses)
{
    const ResultadoZomir r = verificar(copia.path());
    EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Competência: 03/2018"))) << r.saida.toStdString();
}

TEST_F(VerificarEstragos, EveryDamageIsFoundAndNamed)
{
    // changes one field of one line of a file; returns the line
    auto mudarCampo = [](VerificarEstragos& t, const QString& arquivo, const QString& kind, const QString& campo,
                         const std::function<void(QByteArray&)>& mudar) {
        QList<QByteArray> l = t.linhas(arquivo);
        const auto p = posicao(kind, campo);
        const int n = linhaComCampo(l, p);
        EXPECT_GT(n, 0) << "nenhuma linha com " << campo.toStdString();
        if (n == 0)
            return 0;
        QByteArray v = l[n - 1].mid(p.first, p.second);
        mudar(v);
        l[n - 1].replace(p.first, p.second, v);
        t.gravarLinhas(arquivo, l);
        return n;
    };
    const std::vector<Estrago> casos = {
        {"linha curta", "empenho.rem",
         [](VerificarEstragos& t) {
             QList<QByteArray> l = t.linhas(QStringLiteral("empenho.rem"));
             l[1].chop(1);
             t.gravarLinhas(QStringLiteral("empenho.rem"), l);
             return 2;
         },
         "", "linha curta (o leiaute pede 1095 caracteres); encontrado: 1094 caracteres"},
        {"linha longa", "movdotmensal.rem",
         [](VerificarEstragos& t) {
             QList<QByteArray> l = t.linhas(QStringLiteral("movdotmensal.rem"));
             l[0] += ' ';
             t.gravarLinhas(QStringLiteral("movdotmensal.rem"), l);
             return 1;
         },
         "", "linha longa (o leiaute pede 158 caracteres); encontrado: 159 caracteres"},
        {"só LF", "liquidacao.rem",
         [](VerificarEstragos& t) {
             t.gravar(QStringLiteral("liquidacao.rem"), t.ler(QStringLiteral("liquidacao.rem")).replace("\r\n", "\n"));
             return 0;
         },
         "", "linha termina só com LF (falta o CR); encontrado: LF (em todas as"},
        {"ponto em campo numérico", "empenho.rem",
         [&](VerificarEstragos& t) {
             return mudarCampo(t, QStringLiteral("empenho.rem"), QStringLiteral("EMPENHO"), QStringLiteral("UNIDADE"),
                               [](QByteArray& v) { v[2] = '.'; });
         },
         "UNIDADE", "campo numérico com espaço, ponto, barra, hífen ou x"},
        {"data inválida", "empenho.rem",
         [&](VerificarEstragos& t) {
             return mudarCampo(t, QStringLiteral("empenho.rem"), QStringLiteral("EMPENHO"), QStringLiteral("DATAE"),
                               [](QByteArray& v) { v = "20180231"; });
         },
         "DATAE", "data inválida (use AAAAMMDD, ou zeros sem data); encontrado: \"20180231\""},
        {"dígito verificador", "empenho.rem",
         [&](VerificarEstragos& t) {
             return mudarCampo(t, QStringLiteral("empenho.rem"), QStringLiteral("EMPENHO"), QStringLiteral("DOC"),
                               [](QByteArray& v) { v[13] = char('0' + (v[13] - '0' + 1) % 10); });
         },
         // a CPF or a CNPJ as the record's type field says
         "DOC", "dígito verificador do C"},
        {"valor mal formado", "pagamentomensal.rem",
         [&](VerificarEstragos& t) {
             return mudarCampo(t, QStringLiteral("pagamentomensal.rem"), QStringLiteral("PAGAMENTOMENSAL"),
                               QStringLiteral("VAPAG"), [](QByteArray& v) { v.replace('.', ','); });
         },
         "VAPAG", "valor mal formado (sinal ou dígito, dígitos, ponto e dois decimais)"},
        {"UTF-8", "empenho.rem",
         [&](VerificarEstragos& t) {
             // a text with an accent, then the file saved by an editor in UTF-8
             const int n = mudarCampo(t, QStringLiteral("empenho.rem"), QStringLiteral("EMPENHO"),
                                      QStringLiteral("HISTO"), [](QByteArray& v) { v[0] = char(0xC9); });
             t.gravar(QStringLiteral("empenho.rem"),
                      ArquivoRemessa::deWindows1252(t.ler(QStringLiteral("empenho.rem"))).toUtf8());
             return n;
         },
         "", "arquivo em UTF-8 (o tribunal recebe Windows-1252); encontrado: \"É\" gravado como C3 89"},
        {"outra competência", "notafiscal.rem",
         [&](VerificarEstragos& t) {
             return mudarCampo(t, QStringLiteral("notafiscal.rem"), QStringLiteral("NOTAFISCAL"),
                               QStringLiteral("competência"), [](QByteArray& v) { v = "201802"; });
         },
         "competência", "competência diferente da pasta (201803); encontrado: \"201802\""},
    };
    for (const Estrago& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();   // a fresh copy
        const int linha = c.estragar(*this);
        const ResultadoZomir r = verificar(copia.path());
        EXPECT_EQ(r.codigo, 1) << r.saida.toStdString();
        QString esperado = QString::fromUtf8(c.arquivo) + u':';
        if (linha > 0)
            esperado += QString::number(linha) + u':';
        esperado += u' ';
        if (*c.campo)
            esperado += QString::fromUtf8(c.campo) + QStringLiteral(": ");
        esperado += QString::fromUtf8(c.problema);
        EXPECT_TRUE(r.saida.contains(esperado)) << esperado.toStdString() << "\n" << r.saida.toStdString();
        // the damage is the only error of the copy
        const ResultadoVerificacao v = verificarPasta(copia.path());
        EXPECT_EQ(v.erros(), 1) << linhasProblemas(v).join(u'\n').toStdString();
        const auto arq = std::find_if(v.arquivos.begin(), v.arquivos.end(), [&](const ArquivoVerificado& a) {
            return a.arquivo == QString::fromUtf8(c.arquivo);
        });
        ASSERT_NE(arq, v.arquivos.end());
        EXPECT_EQ(arq->erros, 1);
    }
}

// A commitment that is not in the month's commitment file may be of an earlier month: a
// warning, and the folder still passes.
TEST_F(VerificarEstragos, ACommitmentMissingFromTheMonthIsAWarning)
{
    const QList<QByteArray> liq = linhas(QStringLiteral("liquidacao.rem"));
    ASSERT_FALSE(liq.isEmpty());
    const auto num = posicao(QStringLiteral("LIQUIDACAO"), QStringLiteral("NEMPG"));
    const auto numEmp = posicao(QStringLiteral("EMPENHO"), QStringLiteral("EMPENHO"));
    QList<QByteArray> emp = linhas(QStringLiteral("empenho.rem"));
    // the first liquidation of a commitment of this month; its commitment leaves the file
    int linha = 0;
    for (int i = 0; i < liq.size() && linha == 0; ++i) {
        const QByteArray numero = liq[i].mid(num.first, num.second);
        const auto antes = emp.size();
        emp.removeIf([&](const QByteArray& l) { return l.mid(numEmp.first, numEmp.second) == numero; });
        if (emp.size() < antes)
            linha = i + 1;
    }
    ASSERT_GT(linha, 0);
    gravarLinhas(QStringLiteral("empenho.rem"), emp);

    const ResultadoZomir r = verificar(copia.path());
    EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(
        QStringLiteral("liquidacao.rem:%1: NEMPG: advertência: empenho não está no EMPENHO.REM desta pasta (confira "
                       "se é de um mês anterior); encontrado: \"2018/")
            .arg(linha)))
        << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Nenhum erro; "))) << r.saida.toStdString();

    // an empty commitment file: every commitment of the month's liquidations is missing from it
    gravar(QStringLiteral("empenho.rem"), {});
    const auto ano = posicao(QStringLiteral("LIQUIDACAO"), QStringLiteral("ANO_EMPENHO"));
    const auto doAno = std::count_if(liq.begin(), liq.end(),
                                     [&](const QByteArray& l) { return l.mid(ano.first, ano.second) == "2018"; });
    ASSERT_GT(doAno, 0);
    const QStringList comVazio = linhasProblemas(verificarPasta(copia.path()));
    EXPECT_EQ(
        comVazio
            .filter(QRegularExpression(QStringLiteral("^liquidacao\\.rem:\\d+: NEMPG: advertência: empenho não está "
                                                      "no EMPENHO.REM desta pasta")))
            .size(),
        doAno)
        << comVazio.join(u'\n').toStdString();

    // without the commitment file the link cannot be checked: said once per file
    QFile::remove(copia.filePath(QStringLiteral("empenho.rem")));
    const ResultadoVerificacao v = verificarPasta(copia.path());
    EXPECT_EQ(v.erros(), 0);
    EXPECT_TRUE(linhasProblemas(v).contains(
        QStringLiteral("liquidacao.rem: advertência: EMPENHO.REM não está na pasta: os empenhos deste arquivo não "
                       "foram conferidos; encontrado: sem EMPENHO.REM")))
        << linhasProblemas(v).join(u'\n').toStdString();
}

// Every field a link between files reads is in its kind's layout.
TEST(VerificarVinculos, TheFieldsOfTheLinksAreInTheLayouts)
{
    for (const char* k : {"EMPENHO", "LIQUIDACAO", "ANULACAOLIQUIDACAO", "LIQUIDACAONOTAFISCAL", "PAGAMENTOMENSAL",
                          "ANULACAOPAGAMENTOMENSAL", "RETENCAOEMPENHO"}) {
        SCOPED_TRACE(k);
        QStringList nomes;
        for (const CampoLayout& c : kindPorNome(QString::fromLatin1(k))->layout())
            nomes << c.nome;
        EXPECT_TRUE(nomes.contains(QStringLiteral("ANO_EMPENHO")));
        EXPECT_TRUE(nomes.contains(QStringLiteral("UNIDADE")));
        EXPECT_TRUE(nomes.contains(QStringLiteral("EMPENHO")) || nomes.contains(QStringLiteral("NEMPG")));
    }
    for (const char* k : {"LICITACAO", "ITEMLICITACAO", "PARTICIPANTELICITACAO", "LICITACAODISPENSA",
                          "ITEMLICITACAODISPENSA", "ADESAOATALICITACAO", "ITEMADESAOATA"}) {
        SCOPED_TRACE(k);
        QStringList nomes;
        for (const CampoLayout& c : kindPorNome(QString::fromLatin1(k))->layout())
            nomes << c.nome;
        EXPECT_TRUE(nomes.contains(QStringLiteral("PROCLIC")));
    }
}

// A field whose name the court's table repeats carries its field number ("Mexer (16)" of the
// chart of accounts, made up to 2015) and is checked as what the name says: the fiscal year.
TEST(VerificarCamposNumerados, AYearInANumberedFieldIsCheckedAsTheYear)
{
    QTemporaryDir raiz;
    const QString demo = raiz.filePath(QStringLiteral("demo"));
    ASSERT_EQ(executarZomir({QStringLiteral("demo"), demo, QStringLiteral("--ano"), QStringLiteral("2014")}).codigo, 0);
    const QString pasta = raiz.filePath(QStringLiteral("2014-03-1"));
    QDir().mkpath(pasta);
    ASSERT_LE(executarZomir({QStringLiteral("gerar"), QStringLiteral("--config"), demo, QStringLiteral("--entidade"),
                             QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("03"),
                             QStringLiteral("--pasta"), pasta, QStringLiteral("--log"), demo})
                  .codigo,
              1);
    EXPECT_EQ(verificarPasta(pasta).erros(), 0) << linhasProblemas(verificarPasta(pasta)).join(u'\n').toStdString();

    QFile f(QDir(pasta).filePath(QStringLiteral("contas.rem")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QList<QByteArray> l = f.readAll().split('\n');
    ASSERT_GE(l.size(), 3);
    for (const char* campo : {"Mexer (2)", "Mexer (16)"}) {
        const auto p = posicao(QStringLiteral("CONTAS"), QString::fromUtf8(campo));
        ASSERT_EQ(l[0].mid(p.first, p.second), "2014") << campo;
    }
    // the second year of the first line, and the first of the second line
    const auto ano16 = posicao(QStringLiteral("CONTAS"), QStringLiteral("Mexer (16)"));
    const auto ano2 = posicao(QStringLiteral("CONTAS"), QStringLiteral("Mexer (2)"));
    l[0].replace(ano16.first, ano16.second, "2013");
    l[1].replace(ano2.first, ano2.second, "20X4");
    f.resize(0);
    f.write(l.join('\n'));
    f.close();

    const QStringList problemas = linhasProblemas(verificarPasta(pasta));
    EXPECT_TRUE(problemas.contains(
        QStringLiteral("contas.rem:1: Mexer (16): exercício diferente da pasta (2014); encontrado: \"2013\"")))
        << problemas.join(u'\n').toStdString();
    EXPECT_TRUE(problemas.contains(QStringLiteral("contas.rem:2: Mexer (2): exercício inválido; encontrado: \"20X4\"")))
        << problemas.join(u'\n').toStdString();
    EXPECT_EQ(verificarPasta(pasta).erros(), 2) << problemas.join(u'\n').toStdString();
}

TEST(VerificarComando, RefusesAMissingFolderAndListsUnknownFiles)
{
    QTemporaryDir d;
    ResultadoZomir r = verificar(d.filePath(QStringLiteral("nao-existe")));
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Pasta inexistente"))) << r.erros.toStdString();
    r = executarZomir({QStringLiteral("verificar")});
    EXPECT_EQ(r.codigo, 2);

    QFile f(d.filePath(QStringLiteral("notas.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("qualquer coisa\n");
    f.close();
    // a folder without remittance files is refused: nothing was checked
    r = verificar(d.path());
    EXPECT_EQ(r.codigo, 2) << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Não conferidos (nome que não é de arquivo de remessa): notas.txt")));
    EXPECT_TRUE(r.saida.contains(QStringLiteral("Nenhum arquivo de remessa na pasta.")));

    // a folder whose remittance files are in subfolders (one per entity) says where they are
    ASSERT_TRUE(QDir(d.path()).mkpath(QStringLiteral("1 - PREFEITURA")));
    QFile rem(d.filePath(QStringLiteral("1 - PREFEITURA/empenho.rem")));
    ASSERT_TRUE(rem.open(QIODevice::WriteOnly));
    rem.close();
    r = verificar(d.path());
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(
        r.saida.contains(QStringLiteral("Subpastas com arquivos de remessa (verifique cada uma): 1 - PREFEITURA")))
        << r.saida.toStdString();

    r = executarZomir({QStringLiteral("verificar"), QStringLiteral("--help")});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_TRUE(r.saida.startsWith(QStringLiteral("Uso: zomir verificar PASTA")));
}

// The detailed movement numbers its records per detail type: its log entries also name the line
// of the file, the line the folder check names for the same document.
TEST(VerificarLinhaDoArquivo, TheLogNamesTheFilesLineOfADetailRecord)
{
    QTemporaryDir raiz;
    const QString demo = raiz.filePath(QStringLiteral("demo"));
    ASSERT_EQ(executarZomir({QStringLiteral("demo"), demo}).codigo, 0);
    const QString pasta = raiz.filePath(QStringLiteral("saida"));
    QDir().mkpath(pasta);
    const ResultadoZomir g =
        executarZomir({QStringLiteral("gerar"), QStringLiteral("--config"), demo, QStringLiteral("--entidade"),
                       QStringLiteral("3"), QStringLiteral("--mes"), QStringLiteral("03"), QStringLiteral("--pasta"),
                       pasta, QStringLiteral("--log"), pasta});
    ASSERT_EQ(g.codigo, 1) << g.saida.toStdString() << g.erros.toStdString();
    // the run's log: "ERRO  MOVCONDETALHE.REM  linha 2 (no arquivo, linha 5): CNPJ INVÁLIDO"
    const QRegularExpression entrada(
        QStringLiteral("^ERRO  MOVCONDETALHE\\.REM  linha (\\d+) \\(no arquivo, linha (\\d+)\\): (CNPJ|CPF) INVÁLIDO"),
        QRegularExpression::MultilineOption);
    QStringList linhasDoLog;
    for (auto it = entrada.globalMatch(g.saida); it.hasNext();) {
        const auto m = it.next();
        linhasDoLog << m.captured(2);
        EXPECT_NE(m.captured(1), m.captured(2));
    }
    // the check names the same lines of the file
    QStringList linhasDaVerificacao;
    for (const ProblemaVerificacao& p : verificarPasta(pasta).problemas)
        if (p.arquivo == QStringLiteral("movcondetalhe.rem") && p.problema.startsWith(QStringLiteral("dígito")))
            linhasDaVerificacao << QString::number(p.linha);
    EXPECT_EQ(linhasDoLog.size(), 3) << g.saida.toStdString();
    EXPECT_EQ(linhasDoLog, linhasDaVerificacao);
}
