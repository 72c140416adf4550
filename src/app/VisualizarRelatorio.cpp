// The print preview of the validation log and its "Salvar PDF".

#include "app/Dialogos.h"
#include "app/RelatorioLog.h"
#include "comum/Excecoes.h"
#include "comum/Mensagens.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <memory>

namespace {

// The preview replacement shared by every report, created empty on first use; while it is empty,
// visualizar opens the real dialog.
RelatorioLog::Visualizador& visualizadorGlobal()
{
    static RelatorioLog::Visualizador v;
    return v;
}

// The same for the save dialog; while it is empty, salvarPdf asks through QFileDialog.
RelatorioLog::EscolherPdf& escolherPdfGlobal()
{
    static RelatorioLog::EscolherPdf e;
    return e;
}

}   // namespace

void RelatorioLog::setVisualizador(Visualizador v)
{
    visualizadorGlobal() = std::move(v);
}

void RelatorioLog::setEscolherPdf(EscolherPdf e)
{
    escolherPdfGlobal() = std::move(e);
}

void RelatorioLog::configurarImpressora(QPrinter& impressora)
{
    // The preview is laid out with the report's own page layout and margins.
    impressora.setPageLayout(layoutPagina());
    impressora.setDocName(QStringLiteral("LOG_ERROS"));
    impressora.setCreator(QStringLiteral("ZOMIR"));
}

int RelatorioLog::renderizar(QPrinter* impressora) const
{
    // Pages are painted at the printer's own resolution, which is the high-resolution preview
    // printer when called from visualizar.
    return PaginasLog::renderizar(impressora, impressora->resolution());
}

QString RelatorioLog::pdfSugerido() const
{
    // With no folder and no name set, the suggestion is the home folder's LOG_ERROS.pdf.
    const QString pasta = m_pastaPdf.isEmpty() ? QDir::homePath() : m_pastaPdf;
    return QDir(pasta).filePath(m_nomePdf.isEmpty() ? QStringLiteral("LOG_ERROS.pdf") : m_nomePdf);
}

bool RelatorioLog::salvarPdf(QWidget* pai) const
{
    const QString sugerido = pdfSugerido();
    QString arquivo = escolherPdfGlobal() ? escolherPdfGlobal()(pai, sugerido)
                                          : QFileDialog::getSaveFileName(pai, QStringLiteral("Salvar PDF"), sugerido,
                                                                         QStringLiteral("Arquivos PDF (*.pdf)"));
    if (arquivo.isEmpty())
        return false;
    // A typed name without the extension gets it: "log" becomes "log.pdf", while "LOG.PDF" is kept
    // as it is.
    if (!arquivo.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        arquivo += QStringLiteral(".pdf");
    try {
        // Only ErroZomir is shown here and counted as not saved; any other error escapes to the
        // caller.
        gerarPdf(arquivo);
    } catch (const ErroZomir& e) {
        Dialogos::mostrar(pai, e.mensagem(), TipoMensagem::Erro, QStringLiteral("Salvar PDF"));
        return false;
    }
    Dialogos::mostrar(pai, QStringLiteral("Relatório salvo em %1").arg(QDir::toNativeSeparators(arquivo)),
                      TipoMensagem::Informacao, QStringLiteral("Salvar PDF"));
    return true;
}

RelatorioLog relatorioDoLog(const LogErros& log, Conexao* conexao, const QString& pastaPdf)
{
    // Without a connection the entity data stays default-constructed, so the header lacks the
    // installation's data; the run's line is set either way.
    DadosEntidade dados;
    if (conexao)
        dados = lerDadosEntidade(*conexao);
    dados.geracao = textoGeracao(log);
    RelatorioLog r(log.entradas(), dados);
    r.setPastaPdf(pastaPdf);
    r.setNomePdf(nomePdfDoLog(log));
    return r;
}

void RelatorioLog::visualizar(QWidget* pai) const
{
    // A replacement set with setVisualizador takes over entirely: no printer or dialog is created.
    if (visualizadorGlobal()) {
        visualizadorGlobal()(*this, pai);
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    configurarImpressora(impressora);
    QPrintPreviewDialog dlg(&impressora, pai);
    dlg.setWindowTitle(QStringLiteral("Visualizar Impressão - LOG de Erros"));
    // The dialog asks for the pages each time it lays them out; the lambda captures this, which
    // holds because exec blocks until the dialog closes.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [this](QPrinter* pr) { renderizar(pr); });
    // The extra action goes on the first toolbar found in the dialog; without one, the preview has
    // no "Salvar PDF".
    if (auto* barra = dlg.findChild<QToolBar*>()) {
        barra->addSeparator();
        QAction* pdf = barra->addAction(QStringLiteral("Salvar PDF"));
        pdf->setToolTip(QStringLiteral("Salvar o relatório em um arquivo PDF"));
        // The file dialog and the messages of the save are parented to the preview.
        QObject::connect(pdf, &QAction::triggered, &dlg, [this, &dlg]() { salvarPdf(&dlg); });
    }
    if (auto* previa = dlg.findChild<QPrintPreviewWidget*>()) {
        // 80 % on the first page. The pages are laid out again when the dialog is first shown
        // and when a window manager maximizes it (which refits the zoom and keeps the scroll
        // position): every layout until the dialog has settled comes back to 80 % on page 1.
        auto ajustando = std::make_shared<bool>(false);
        // The shared flag blocks re-entry: changing the zoom or the page can emit previewChanged,
        // which would call ajustar again from inside itself.
        auto ajustar = [previa, ajustando]() {
            if (*ajustando)
                return;
            *ajustando = true;
            previa->setZoomMode(QPrintPreviewWidget::CustomZoom);
            previa->setZoomFactor(0.8);
            previa->setCurrentPage(1);
            // the first page from its top (the header)
            if (auto* vista = previa->findChild<QGraphicsView*>())
                vista->verticalScrollBar()->setValue(vista->verticalScrollBar()->minimum());
            *ajustando = false;
        };
        // The connection is kept so the timer below can cut it.
        const QMetaObject::Connection c =
            QObject::connect(previa, &QPrintPreviewWidget::previewChanged, previa, ajustar);
        // Runs when the event loop resumes, after the dialog's first layout.
        QTimer::singleShot(0, previa, ajustar);
        // One last adjustment after a second, then the connection is dropped, so the user's own
        // zoom and page changes stay as chosen.
        QTimer::singleShot(1000, previa, [c, ajustar]() {
            ajustar();
            QObject::disconnect(c);
        });
    }
    // maximized; without a window manager it takes the screen's free area itself
    if (const QScreen* tela = dlg.screen())
        dlg.setGeometry(tela->availableGeometry());
    // The maximized flag is added to whatever state the dialog already has.
    dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
    // Blocks until the dialog closes; the printer and the dialog both live on this stack frame.
    dlg.exec();
}
