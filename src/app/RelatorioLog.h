#pragma once
// The printed validation log: A4 pages with the entity's header, the entries grouped by
// file, record and problem, and a footer with the date and time of printing and the page
// "n de m". The same renderer feeds the print preview and writes PDF files.

#include "generation/LogErros.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class Conexao;
class QPrinter;
class QWidget;

// The entity's data in the report's header (the installation record and its logo).
struct DadosEntidade {
    QString nome;       // CADCLI.CLNT1
    QString endereco;   // CADCLI.ENDERE
    QString cnpj;       // CADCLI.CGC
    QImage logo;        // LOGO.LOGO (empty: a neutral coat of arms stands in)
    QString geracao;    // the run's entity and month (textoGeracao), a header line of its own
};

// "ENTIDADE: 003 - FUNDO ...   MÊS DE REFERÊNCIA: 03 - Março/2018", or "" when the log does
// not know its run (a file saved by an older version).
QString textoGeracao(const LogErros& log);

// Reads the installation record and the logo again. Database errors go to the caller.
DadosEntidade lerDadosEntidade(Conexao& conexao);

class RelatorioLog {
public:
    RelatorioLog(std::vector<EntradaLog> entradas, DadosEntidade entidade,
                 QDateTime impressao = QDateTime::currentDateTime());

    // A4 portrait with the report's margins.
    static void configurarImpressora(QPrinter& impressora);

    // Paints every page on the printer (the preview's and the PDF's); returns the page count.
    int renderizar(QPrinter* impressora) const;

    // Writes the report straight to a PDF file. Throws ErroES when the file cannot be written.
    void gerarPdf(const QString& caminho) const;

    // Opens the maximized print preview at 80 %, from which the user prints or saves a PDF.
    void visualizar(QWidget* pai) const;

    const std::vector<EntradaLog>& entradas() const { return m_entradas; }
    const DadosEntidade& entidade() const { return m_entidade; }

    // Replaces the preview with a function (tests, the screenshot mode); empty restores it.
    using Visualizador = std::function<void(const RelatorioLog&, QWidget*)>;
    static void setVisualizador(Visualizador v);

private:
    std::vector<EntradaLog> m_entradas;
    DadosEntidade m_entidade;
    QDateTime m_impressao;
};
