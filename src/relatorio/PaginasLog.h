#pragma once
// The printed validation log: A4 pages with the entity's header, the entries grouped by
// file, record and problem, and a footer with the date and time of printing and the page
// "n de m". One renderer paints the pages on any paged device: the window's print preview
// and printer, and the PDF files of the window and of the command line (no display needed).

#include "generation/LogErros.h"

#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <vector>

class Conexao;
class QPagedPaintDevice;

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

// The name a PDF of the log is offered under: "LOG_003_201803.pdf" (the entity's number and
// the year and month of the run); "LOG_ERROS.pdf" when the log does not know its run.
QString nomePdfDoLog(const LogErros& log);

// Reads the installation record and the logo again. Database errors go to the caller.
DadosEntidade lerDadosEntidade(Conexao& conexao);

// The pictures of the report: the small mark of the footer, and the stand-in for an entity
// without a logo. Drawn at run time.
QImage imagemRodapeRelatorio(int lado);
QImage imagemBrasaoPadrao(int lado);

class PaginasLog {
public:
    PaginasLog(std::vector<EntradaLog> entradas, DadosEntidade entidade,
               QDateTime impressao = QDateTime::currentDateTime());

    // A4 portrait with the report's margins.
    static QPageLayout layoutPagina();

    // Paints every page on the device (`resolucao`: its dots per inch); returns the page count.
    int renderizar(QPagedPaintDevice* dispositivo, int resolucao) const;

    // Writes the report straight to a PDF file; the file appears whole or not at all. Throws
    // ErroES when it cannot be written.
    void gerarPdf(const QString& caminho) const;

    const std::vector<EntradaLog>& entradas() const { return m_entradas; }
    const DadosEntidade& entidade() const { return m_entidade; }

private:
    std::vector<EntradaLog> m_entradas;
    DadosEntidade m_entidade;
    QDateTime m_impressao;
};
