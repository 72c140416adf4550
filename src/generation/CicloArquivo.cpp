/*
 * Drives one remittance file at a time through a run and reports each step to the listener. The
 * caller sets the current file, then calls Cria_Arquivo, GravaLinha and Incrementa during the
 * walk, and Fechar_Arquivo at its end. interromper ends a file created but not closed. m_pendente
 * is set once the file exists and cleared when its row is reported. The shared cancel flag is read
 * at each step.
 */
#include "generation/CicloArquivo.h"

#include "comum/Excecoes.h"
#include "database/Dataset.h"
#include "generation/ArquivoRemessa.h"
#include "generation/OuvinteExecucao.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// bytes / 1024, rounded to the nearest whole number, halves to even
qint64 kilobytes(qint64 bytes)
{
    qint64 q = bytes / 1024;
    const qint64 r = bytes % 1024;
    // A remainder above 512 rounds up, and exactly 512 rounds to the even quotient: 1536 bytes
    // gives 2, 2560 gives 2, 1537 gives 2.
    if (r > 512 || (r == 512 && (q % 2) != 0))
        ++q;
    return q;
}

}   // namespace

CicloArquivo::CicloArquivo(OuvinteExecucao& ouvinte, const bool& cancelado)
    : m_ouvinte(ouvinte), m_cancelado(cancelado), m_arquivo(std::make_unique<ArquivoRemessa>())
{
}

CicloArquivo::~CicloArquivo() = default;

void CicloArquivo::definirPedido(const QString& pasta, const QStringList& kinds)
{
    m_pasta = pasta;
    m_kinds = kinds;
}

QString CicloArquivo::getCaminho() const
{
    QString pasta = m_pasta;
    if (!pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QLatin1Char('\\')))
        pasta += QDir::separator();
    return pasta;
}

bool CicloArquivo::aberto() const
{
    return m_arquivo->aberto();
}

QString CicloArquivo::parcialRestante() const
{
    return m_arquivo->sobra();
}

bool CicloArquivo::VerificaSeFazREM()
{
    if (m_cancelado)
        return false;
    // Drops the four-character extension, so "EMPENHO.REM" becomes "EMPENHO", matched against the
    // requested kinds in any case.
    const QString nome = m_arquivoAtual.left(m_arquivoAtual.size() - 4);
    const bool faz = m_kinds.contains(nome, Qt::CaseInsensitive);
    if (!faz)
        m_ouvinte.processarEventos();
    return faz;
}

bool CicloArquivo::Cria_Arquivo()
{
    if (m_cancelado || !VerificaSeFazREM())
        return false;
    m_errosDoArquivo = 0;
    m_temRegistro = false;
    m_arquivoComAdvertencia = false;
    m_linhasGravadas = 0;
    const QString arquivo = m_arquivoAtual.toLower();

    const QString caminho = getCaminho() + arquivo;
    // An existing file of the final name is removed first. If that fails, the run stops before
    // anything is created.
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho))
        throw ErroES(
            QStringLiteral("Não foi possível substituir o arquivo %1: ele está em uso ou protegido.").arg(caminho),
            caminho);
    m_arquivo->criar(caminho);
    // Set only after criar succeeded, so a file that could not be created leaves no pending row.
    m_pendente = true;

    // the row is whole before messages run: a Cancel pressed now completes it
    m_ouvinte.arquivoIniciado(arquivo, m_grupo);
    m_ouvinte.processarEventos();
    // If Cancel was handled during processarEventos, false is returned with the file still open
    // and pending, for interromper to remove.
    return !m_cancelado;
}

void CicloArquivo::GravaLinha(const QString& Linha)
{
    if (m_cancelado)
        return;
    m_arquivo->escreverLinha(Linha);
    ++m_linhasGravadas;
    m_ouvinte.linhaGravada(Linha);
}

void CicloArquivo::Incrementa(ClientDataSet& ds)
{
    ds.next();
    m_ouvinte.arquivoAvancou();
    m_ouvinte.processarEventos();
    // after Cancel the running kind stops at once: its walk finds no further row (a sequential
    // reading stops reading)
    if (m_cancelado && ds.active())
        ds.irParaFim();
}

void CicloArquivo::Fechar_Arquivo()
{
    // Nothing to close when the kind was not requested or the file was already closed.
    if (!m_arquivo->aberto())
        return;
    const QString caminho = m_arquivo->caminho();
    // If fechar throws, m_pendente stays true, so interromper can still end this row.
    m_arquivo->fechar();

    const QFileInfo info(caminho);
    const QString tamanho =
        info.exists() ? QString::number(kilobytes(info.size())) + QStringLiteral(" Kb") : QStringLiteral("1 Kb");
    m_ouvinte.arquivoAvancou();
    m_ouvinte.processarEventos();

    ArquivoConcluido a;
    a.arquivo = QFileInfo(caminho).fileName();
    // Counted from the file on disk, not from m_linhasGravadas.
    a.linhas = Quantaslin(caminho);
    a.data = QDate::currentDate();
    a.tamanho = tamanho;
    // Errors outrank warnings, and warnings outrank the records and no-records states.
    if (m_errosDoArquivo > 0) {
        a.estado = EstadoArquivo::ComErros;
        a.situacao = QString::number(m_errosDoArquivo) + QStringLiteral(" REGISTROS COM ERROS!");
    } else if (m_arquivoComAdvertencia) {
        a.estado = EstadoArquivo::ComAdvertencia;
        a.situacao = QStringLiteral("COM ADVERTÊNCIA!");
    } else {
        a.estado = m_temRegistro ? EstadoArquivo::Gerado : EstadoArquivo::SemRegistros;
    }
    m_pendente = false;
    m_ouvinte.arquivoConcluido(a);
    esquecerContagem();
}

void CicloArquivo::interromper(const QString& situacao, const std::function<void()>& descartado)
{
    // a file still open, or one whose closing failed (its row is not complete)
    if (!m_pendente)
        return;
    m_pendente = false;
    const QString arquivo = QFileInfo(m_arquivo->caminho()).fileName();
    // After a failed fechar the file is already closed and discarded, so only a still-open file is
    // discarded here. sobra then tells whether the temporary file remained.
    if (m_arquivo->aberto())
        m_arquivo->descartar();
    if (descartado)
        descartado();
    ArquivoConcluido a;
    a.arquivo = arquivo;
    a.estado = EstadoArquivo::ComErros;
    a.linhas = 0;
    a.data = QDate::currentDate();
    a.tamanho = QStringLiteral("0 Kb");
    a.situacao = situacao;
    if (!m_arquivo->sobra().isEmpty())
        a.situacao += QStringLiteral(" (o arquivo parcial %1 não pôde ser apagado)")
                          .arg(QFileInfo(m_arquivo->sobra()).fileName());
    m_ouvinte.arquivoConcluido(a);
    esquecerContagem();
}

void CicloArquivo::entradaRegistrada(bool advertencia)
{
    m_arquivoComAdvertencia = advertencia;
    if (!advertencia)
        ++m_errosDoArquivo;
}

void CicloArquivo::esquecerContagem()
{
    m_errosDoArquivo = 0;
    m_linhasGravadas = 0;
}

int CicloArquivo::Quantaslin(const QString& NomeDoArquivo)
{
    return ArquivoRemessa::contarLinhas(NomeDoArquivo);
}
