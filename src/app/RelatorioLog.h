#pragma once
// The printed validation log in the window: the print preview (maximized at 80 %), from which
// the user prints or saves a PDF. The pages are painted by the report's renderer.

#include "relatorio/PaginasLog.h"

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

class RelatorioLog : public PaginasLog {
public:
    using PaginasLog::PaginasLog;

    // A4 portrait with the report's margins, and the document's name.
    static void configurarImpressora(QPrinter& impressora);

    // Paints every page on the printer (the preview's); returns the page count.
    int renderizar(QPrinter* impressora) const;

    // The folder "Salvar PDF" offers the file in (the folder of the log printed); empty: the
    // user's home folder.
    void setPastaPdf(const QString& pasta) { m_pastaPdf = pasta; }
    // The file "Salvar PDF" offers: LOG_<entidade>_<AAAAMM>.pdf in that folder.
    QString pdfSugerido() const;
    void setNomePdf(const QString& nome) { m_nomePdf = nome; }

    // Opens the maximized print preview at 80 %, from which the user prints or saves a PDF.
    void visualizar(QWidget* pai) const;

    // Replaces the preview with a function (tests, the screenshot mode); empty restores it.
    using Visualizador = std::function<void(const RelatorioLog&, QWidget*)>;
    static void setVisualizador(Visualizador v);

    // Replaces the save dialog of "Salvar PDF" (tests); returns "" when cancelled.
    using EscolherPdf = std::function<QString(QWidget* pai, const QString& sugerido)>;
    static void setEscolherPdf(EscolherPdf e);

    // "Salvar PDF" of the preview: asks for the file (offering pdfSugerido), writes it and says
    // where it went. False when the user cancelled.
    bool salvarPdf(QWidget* pai) const;

private:
    QString m_pastaPdf;
    QString m_nomePdf;
};

// The report of a saved log as "Log de Erros" and "Imprimir" show it: the entries, the
// installation's header (when `conexao` is given) and the run's line; "Salvar PDF" offers the
// log's own folder.
RelatorioLog relatorioDoLog(const LogErros& log, Conexao* conexao, const QString& pastaPdf);
