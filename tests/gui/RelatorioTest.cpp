// The printed log written to PDF and read back as text; the settings file; the wait window.

#include "SuporteGui.h"

#include "app/Imagens.h"
#include "app/ParametrosGerar.h"
#include "comum/Excecoes.h"
#include "reference/Aguarde.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Builds one log entry for file type "ORÇAMENTO" with a fixed date and time of 05/06/2018 14:30:15
// and status "ERRO" unless another is passed. The header tests expect exactly this stamp, and it
// differs from any print time a test passes in.
EntradaLog entrada(const QString& arquivo, int registro, const QString& descricao, const QString& resolver,
                   const QString& status = QStringLiteral("ERRO"))
{
    EntradaLog e;
    e.STATUS = status;
    e.TIPOARQUIVO = QStringLiteral("ORÇAMENTO");
    e.ARQUIVO = arquivo;
    e.REGISTRO = registro;
    e.DESCRICAO = descricao;
    e.RESOLVER = resolver;
    e.DATA = QDate(2018, 6, 5);
    e.HORA = QTime(14, 30, 15);
    return e;
}

// Turns the PDF into text with the external pdftotext tool. "-layout" keeps each printed line on
// one text line and "-" sends the text to standard output. If the tool cannot start or runs past
// 60 seconds, waitForFinished returns false and an empty string comes back, so every later
// contains() check fails instead of the test hanging.
QString textoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The accented letters in the name and address check that non-ASCII text reaches the PDF and
// survives pdftotext intact.
DadosEntidade entidade()
{
    DadosEntidade d;
    d.nome = QStringLiteral("PREFEITURA MUNICIPAL DE IGARAPÉ DAS GARÇAS");
    d.endereco = QStringLiteral("AVENIDA DOS TUCUNARÉS, 1000");
    d.cnpj = QStringLiteral("04.851.327/0001-28");
    return d;
}

}   // namespace

// Three entries, two of them from the same file. The test checks the header, one band per file,
// the "Problema:" and "Solução:" labels, and a footer built from the print time rather than from
// the entries' own time.
TEST(RelatorioLog, PdfHasHeaderGroupsProblemSolutionAndFooter)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("log.pdf"));
    std::vector<EntradaLog> entradas = {
        entrada(QStringLiteral("DOTACAO.REM"), 3, QStringLiteral("FONTE DE RECURSO NÃO INFORMADA"),
                QStringLiteral("Informe a fonte na ficha da despesa.")),
        entrada(QStringLiteral("DOTACAO.REM"), 7, QStringLiteral("FONTE DE RECURSO NÃO INFORMADA"),
                QStringLiteral("Informe a fonte na ficha da despesa.")),
        entrada(QStringLiteral("EMPENHO.REM"), 2, QStringLiteral("CPF DO CREDOR INVÁLIDO"),
                QStringLiteral("Corrija o CPF no cadastro de fornecedores.")),
    };
    // The print time 01/07/2018 09:05:00 should appear only in the footer as "Data:" and "Hora:".
    // The header's "DATA/HORA DA GERAÇÃO" keeps the entries' 05/06/2018 14:30:15.
    const QDateTime impressao(QDate(2018, 7, 1), QTime(9, 5, 0));
    RelatorioLog(entradas, entidade(), impressao).gerarPdf(pdf);

    const QString texto = textoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("PREFEITURA MUNICIPAL DE IGARAPÉ DAS GARÇAS")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CNPJ: 04.851.327/0001-28")));
    EXPECT_TRUE(texto.contains(QStringLiteral("DATA/HORA DA GERAÇÃO: 05/06/2018 14:30:15")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Arquivo: DOTACAO.REM")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Arquivo: EMPENHO.REM")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Registro: 7")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Problema:")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CPF DO CREDOR INVÁLIDO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Solução:")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Corrija o CPF no cadastro de fornecedores.")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Página: 1 de 1")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Data: 01/07/2018")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Hora: 09:05:00")));
    // one file band per file, in the log's order
    EXPECT_EQ(texto.count(QStringLiteral("Arquivo: DOTACAO.REM")), 1);
    // indexOf returns the first match, so DOTACAO.REM appearing before EMPENHO.REM shows that the
    // bands follow the input order.
    EXPECT_LT(texto.indexOf(QStringLiteral("DOTACAO.REM")), texto.indexOf(QStringLiteral("EMPENHO.REM")));
}

TEST(RelatorioLog, ManyEntriesBecomeNumberedA4Pages)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("log.pdf"));
    std::vector<EntradaLog> entradas;
    // long texts wrap; a 5000-character description runs over a page boundary line by line
    entradas.push_back(
        entrada(QStringLiteral("CONTRATO.REM"), 1,
                QString(5000, QLatin1Char('X'))
                    .replace(QRegularExpression(QStringLiteral("X{50}")), QStringLiteral("PALAVRA LONGA DESCRITA ")),
                QStringLiteral("Ajuste o contrato.")));
    // Sixty more short entries from one file push the report past a few pages, so the last entry
    // lands on a later page.
    for (int i = 1; i <= 60; ++i)
        entradas.push_back(entrada(QStringLiteral("EMPENHO.REM"), i, QStringLiteral("PROBLEMA NÚMERO %1").arg(i),
                                   QStringLiteral("SOLUÇÃO %1").arg(i)));
    RelatorioLog(entradas, entidade()).gerarPdf(pdf);
    const QString texto = textoPdf(pdf);
    // pdftotext ends each page with a form feed, so counting '\f' gives the number of pages.
    const int paginas = texto.count(QLatin1Char('\f'));
    ASSERT_GE(paginas, 3) << texto.toStdString();
    // Every page n must read "Página: n de total", so the total has to be known before the first
    // footer is drawn.
    for (int n = 1; n <= paginas; ++n)
        EXPECT_TRUE(texto.contains(QStringLiteral("Página: %1 de %2").arg(n).arg(paginas))) << n;
    EXPECT_TRUE(texto.contains(QStringLiteral("PROBLEMA NÚMERO 60")));
    EXPECT_TRUE(texto.contains(QStringLiteral("SOLUÇÃO 60")));

    // pdfinfo prints the page size and adds "(A4)" when the size matches A4.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("(A4)")));
}

// "/nao/existe" is a folder that does not exist. gerarPdf must throw ErroES with the message
// shown, and returning normally hits FAIL.
TEST(RelatorioLog, PdfInAMissingFolderFailsWithAMessage)
{
    std::vector<EntradaLog> entradas = {entrada(QStringLiteral("A.REM"), 1, QStringLiteral("X"), QStringLiteral("Y"))};
    try {
        RelatorioLog(entradas, entidade()).gerarPdf(QStringLiteral("/nao/existe/log.pdf"));
        FAIL() << "gravou em pasta inexistente";
    } catch (const ErroES& e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Não foi possível gravar o relatório")));
    }
}

// ------------------------------------------------------------------ ZOMIRPARAM.INI

TEST(ParametrosGerar, WithoutFileTheDefaultsHold)
{
    QTemporaryDir dir;
    // The fresh temporary folder holds no settings file, so every field keeps its default.
    const ParametrosGerar p = lerParametrosGerar(dir.filePath(QStringLiteral("ZOMIRPARAM.INI")));
    EXPECT_EQ(p.caminho, QString());
    EXPECT_EQ(p.entidade, 0);
    // Note that the defaults are not all zero: referencia starts at -1 while entidade starts at 0.
    EXPECT_EQ(p.referencia, -1);
    EXPECT_FALSE(p.vazio);
    EXPECT_TRUE(p.ckOrcamento && p.ckContabil && p.ckJuridico && p.ckExecucao);
}

// The file already holds another section, a lowercase "caminho" key and an unknown key EXTRA, all
// with CRLF line ends. The save must keep the other section and EXTRA, and write uppercase keys
// with CRLF and booleans as 1 or 0.
TEST(ParametrosGerar, SavesBooleansAsOneAndZeroAndKeepsOtherKeys)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("ZOMIRPARAM.INI"));
    {
        QFile f(arq);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Outra]\r\nChave=Valor\r\n\r\n[zomir]\r\ncaminho=C:\\ANTIGO\\\r\nEXTRA=mantida\r\n");
    }
    ParametrosGerar p;
    p.caminho = QStringLiteral("/dados/REMESSAS/");
    p.entidade = 2;
    p.referencia = 11;
    p.vazio = false;
    p.ckOrcamento = true;
    p.ckContabil = false;
    p.ckJuridico = true;
    p.ckExecucao = false;
    gravarParametrosGerar(arq, p);

    const QString texto = QString::fromUtf8(lerArquivo(arq));
    EXPECT_TRUE(texto.contains(QStringLiteral("[Outra]\r\nChave=Valor\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CAMINHO=/dados/REMESSAS/\r\n")));
    // The old lowercase "caminho" value must be gone. So the key is matched without regard to case
    // and replaced, not written a second time.
    EXPECT_FALSE(texto.contains(QStringLiteral("ANTIGO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("EXTRA=mantida\r\n")));
    for (const char* linha : {"ENTIDADE=2", "REFERENCIA=11", "VAZIO=0", "CKORCA=1", "CKCONT=0", "CKJURI=1", "CKEXEC=0"})
        EXPECT_TRUE(texto.contains(QString::fromLatin1(linha) + QStringLiteral("\r\n"))) << linha;

    // Reading the file back must return the values just saved, including the false flags stored as
    // 0.
    const ParametrosGerar lido = lerParametrosGerar(arq);
    EXPECT_EQ(lido.caminho, p.caminho);
    EXPECT_EQ(lido.entidade, 2);
    EXPECT_EQ(lido.referencia, 11);
    EXPECT_FALSE(lido.ckContabil);
    EXPECT_FALSE(lido.ckExecucao);
    EXPECT_TRUE(lido.ckJuridico);
}

// A first save produces a good file. A second save then aims at a path that is a folder. It must
// throw, must leave nothing beside that folder, and must leave the first file byte for byte as it
// was.
TEST(ParametrosGerar, FailingToSaveRaisesAndLeavesNoTrace)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("ZOMIRPARAM.INI"));
    ParametrosGerar p;
    p.caminho = QStringLiteral("/original/");
    gravarParametrosGerar(arq, p);
    const QByteArray antes = lerArquivo(arq);
    // a folder in the file's place cannot be replaced: the save fails whole
    const QString bloqueada = dir.filePath(QStringLiteral("sub/ZOMIRPARAM.INI"));
    // mkpath makes "sub/ZOMIRPARAM.INI" itself a directory, so no file can take that name.
    ASSERT_TRUE(QDir().mkpath(bloqueada));
    p.caminho = QStringLiteral("/novo/");
    try {
        gravarParametrosGerar(bloqueada, p);
        FAIL() << "gravou sobre uma pasta";
    } catch (const ErroES& e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Não foi possível gravar as configurações em")));
    }
    EXPECT_TRUE(QFileInfo(bloqueada).isDir());
    // The only entry allowed in "sub" is the blocking folder, so a failed save must leave no
    // temporary or partial file behind.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("ZOMIRPARAM.INI")});
    EXPECT_EQ(lerArquivo(arq), antes);
}

// The installation's folder gone (moved or removed): the settings are not saved, and no folder
// is made again under the old path; a missing last folder of an existing one is still made.
TEST(ParametrosGerar, AFolderOfAnInstallationThatVanishedIsNotMadeAgain)
{
    QTemporaryDir dir;
    // Two levels are missing here, TAVO_8 and ARQ2018 under it. The save must throw with "não
    // existe mais" and must not create TAVO_8.
    const QString sumida = dir.filePath(QStringLiteral("TAVO_8/ARQ2018"));
    try {
        gravarParametrosGerar(QDir(sumida).filePath(QStringLiteral("ZOMIRPARAM.INI")), ParametrosGerar{});
        FAIL() << "gravou sob uma instalação que não existe";
    } catch (const ErroES& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("não existe mais"))) << e.mensagem().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("TAVO_8"))));
    // Here only the last folder, ARQ2019, is missing, and its parent exists. In this case the
    // folder is created and the file is written.
    const QString nova = dir.filePath(QStringLiteral("ARQ2019/ZOMIRPARAM.INI"));
    gravarParametrosGerar(nova, ParametrosGerar{});
    EXPECT_TRUE(QFileInfo(nova).isFile());
}

// The file uses LF line ends, a "[Zomir]" section and mixed-case keys, and all must still be
// found. "abc" cannot be read as a number, so referencia stays at -1. " 3 " with spaces around it
// still reads as 3. The backslashes in the path come back unchanged.
TEST(ParametrosGerar, UnreadableValueKeepsTheDefaultAndKeysIgnoreCase)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("ZOMIRPARAM.INI"));
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Zomir]\nReferencia=abc\nEntidade= 3 \nCkOrca=0\nCAMINHO=C:\\TEMP\\E-CONTAS\\\n");
    f.close();
    const ParametrosGerar p = lerParametrosGerar(arq);
    EXPECT_EQ(p.referencia, -1);
    EXPECT_EQ(p.entidade, 3);
    EXPECT_FALSE(p.ckOrcamento);
    EXPECT_EQ(p.caminho, QStringLiteral("C:\\TEMP\\E-CONTAS\\"));
}

// ------------------------------------------------------------------ wait window

TEST(Aguarde, FramelessOnTopWithTextsProgressAndWaitCursor)
{
    // Checks the fixed look of the window: frameless, kept on top, 682 by 99, and opacity 235/255,
    // which is about 0.92. The 0.01 tolerance allows for the opacity being stored approximately.
    TFrmAguarde a(Imagens::aguarde(48));
    EXPECT_TRUE(a.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(a.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(a.size(), QSize(682, 99));
    EXPECT_NEAR(a.windowOpacity(), 235.0 / 255.0, 0.01);
    EXPECT_EQ(a.LblAviso->text(), QStringLiteral("  Aguarde..."));
    EXPECT_EQ(a.lblTitulo->text(), QStringLiteral("  Aguarde..."));
    EXPECT_FALSE(a.progresso->isTextVisible());

    // Showing the window must push a wait cursor and hiding it must remove it again, which is why
    // overrideCursor is null at the end. A show without a matching hide would leave the wait
    // cursor in place.
    a.show();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    a.definirTextos(QStringLiteral("Aditivos de Contratos"),
                    QStringLiteral("Aguarde: Atualizando sequência de dados."));
    // With a total of 3, two increments leave the bar at 2 of 3.
    a.definirTotal(3);
    a.incrementar();
    a.incrementar();
    EXPECT_EQ(a.progresso->value(), 2);
    EXPECT_EQ(a.progresso->maximum(), 3);
    // LblAviso takes the first text given to definirTextos and replaces the initial "
    // Aguarde...".
    EXPECT_EQ(a.LblAviso->text(), QStringLiteral("Aditivos de Contratos"));
    a.hide();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(RelatorioLog, PreviewOpensMaximizedAt80Percent)
{
    std::vector<EntradaLog> entradas = {entrada(QStringLiteral("A.REM"), 1, QStringLiteral("X"), QStringLiteral("Y"))};
    // 121 entries in all, enough for the preview to have more than two pages.
    for (int i = 0; i < 120; ++i)
        entradas.push_back(
            entrada(QStringLiteral("B.REM"), i + 1, QStringLiteral("PROBLEMA %1").arg(i), QStringLiteral("Y")));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    QTemporaryDir dir;
    pdf.setOutputFileName(dir.filePath(QStringLiteral("r.pdf")));
    // The report's own printer setup is applied before rendering, so the page count comes from the
    // report's page settings and can be compared with the preview.
    RelatorioLog::configurarImpressora(pdf);
    const int paginasPdf = RelatorioLog(entradas, entidade()).renderizar(&pdf);
    ASSERT_GT(paginasPdf, 2);
    int paginas = 0, pagina = 0;
    bool noTopo = false;
    double zoom = 0;
    bool maximizada = false;
    bool temSalvarPdf = false;
    // visualizar blocks inside the dialog's event loop. The zero timer fires once that loop runs,
    // and the 200 ms inner timer gives the dialog time to become the active modal widget and lay
    // out its pages. If no dialog is found, the captured values keep their defaults and the checks
    // below fail.
    QTimer::singleShot(0, [&]() {
        // runs inside the preview's own loop
        QTimer::singleShot(200, [&]() {
            auto* dlg = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            maximizada = dlg->windowState() & Qt::WindowMaximized;
            if (auto* w = dlg->findChild<QPrintPreviewWidget*>()) {
                zoom = w->zoomFactor();
                paginas = w->pageCount();
                pagina = w->currentPage();
                // The preview draws its pages in a QGraphicsView. A vertical scroll bar at its
                // minimum means the view opened at the top of the first page.
                if (auto* vista = w->findChild<QGraphicsView*>())
                    noTopo = vista->verticalScrollBar()->value() == vista->verticalScrollBar()->minimum();
            }
            // Looks through every action of the dialog for one labelled "Salvar PDF".
            for (QAction* a : dlg->findChildren<QAction*>())
                temSalvarPdf |= a->text() == QStringLiteral("Salvar PDF");
            // Rejecting closes the dialog, so visualizar returns and the test goes on.
            dlg->reject();
        });
    });
    RelatorioLog(entradas, entidade()).visualizar(nullptr);
    EXPECT_TRUE(maximizada);
    EXPECT_NEAR(zoom, 0.8, 0.001);
    EXPECT_TRUE(temSalvarPdf);
    // each page once, the same pages as the PDF, on the first page
    EXPECT_EQ(paginas, paginasPdf);
    EXPECT_EQ(pagina, 1);
    EXPECT_TRUE(noTopo);
}

// The header names the run's entity and month, above the date and time of the run.
TEST(RelatorioLog, HeaderNamesTheEntityAndTheMonthOfTheRun)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("log.pdf"));
    // The generation line is long, with wide spacing between the entity and the month. The test
    // checks that both parts appear whole in the extracted text.
    DadosEntidade d = entidade();
    // a long entity name: the line stays whole
    d.geracao = QStringLiteral("ENTIDADE: 003 - FUNDO MUNICIPAL DE SAÚDE DE IGARAPÉ DAS GARÇAS     "
                               "MÊS DE REFERÊNCIA: 03 - Março/2018");
    RelatorioLog(
        {entrada(QStringLiteral("MOVDOTMENSAL.REM"), 2, QStringLiteral("NÚMERO DA FONTE DE RECURSO NÃO PODE SER VAZIO"),
                 QStringLiteral("MÓDULO CONTAS"))},
        d)
        .gerarPdf(pdf);
    const QString texto = textoPdf(pdf);
    const int geracao = texto.indexOf(QStringLiteral("ENTIDADE: 003 - FUNDO MUNICIPAL DE SAÚDE DE IGARAPÉ DAS GARÇAS"));
    ASSERT_GE(geracao, 0) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("MÊS DE REFERÊNCIA: 03 - Março/2018"))) << texto.toStdString();
    // Expected order on the page: the generation line, then the date and time of the run, then the
    // first file band.
    EXPECT_LT(geracao, texto.indexOf(QStringLiteral("DATA/HORA DA GERAÇÃO: 05/06/2018 14:30:15")));
    EXPECT_LT(texto.indexOf(QStringLiteral("DATA/HORA DA GERAÇÃO")),
              texto.indexOf(QStringLiteral("Arquivo: MOVDOTMENSAL.REM")));
    EXPECT_TRUE(texto.contains(QStringLiteral("NÚMERO DA FONTE DE RECURSO NÃO PODE SER VAZIO")));
}
