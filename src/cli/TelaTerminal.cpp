#include "cli/TelaTerminal.h"

#include "comum/Funcoes.h"
#include "generation/DmGerar.h"

#include <QDateTime>
#include <atomic>
#include <csignal>
#include <cstdio>

namespace {
std::atomic<int> g_sinal{0};             // the signal received (SIGINT or SIGTERM), 0 when none
std::atomic<bool> g_cancelavel{false};   // a run is being prepared or running: a signal cancels it

extern "C" void aoInterromper(int sinal)
{
    // outside a run, and at a second signal, the program ends at once
    if (g_sinal.exchange(sinal) != 0 || !g_cancelavel.load())
        std::_Exit(128 + sinal);
}
}   // namespace

QString textoTerminal(QString texto)
{
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar(13), QChar(10));
}

SaidaTerminal::SaidaTerminal(std::FILE* arquivo) : m_arquivo(arquivo)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 SaidaTerminal::writeData(const char* dados, qint64 tamanho)
{
    const QString texto = m_decodificador.decode(QByteArrayView(dados, tamanho));
    QString visivel;
    visivel.reserve(texto.size());
    qsizetype inicio = 0;
    // line feeds and tabs are the layout of the output itself; everything else is made visible
    for (qsizetype i = 0; i <= texto.size(); ++i) {
        if (i == texto.size() || texto.at(i) == QLatin1Char('\n') || texto.at(i) == QLatin1Char('\t')) {
            visivel += TextoVisivel(texto.mid(inicio, i - inicio));
            if (i < texto.size())
                visivel += texto.at(i);
            inicio = i + 1;
        }
    }
    const QByteArray bytes = visivel.toUtf8();
    if (!bytes.isEmpty() && std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_arquivo) != size_t(bytes.size()))
        return -1;
    std::fflush(m_arquivo);
    return tamanho;
}

TelaTerminal::TelaTerminal(bool progresso) : m_progresso(progresso) {}

void TelaTerminal::instalarInterrupcao()
{
    std::signal(SIGINT, aoInterromper);
    std::signal(SIGTERM, aoInterromper);
}

void TelaTerminal::limparInterrupcao()
{
    g_sinal.store(0);
}

void TelaTerminal::definirCancelavel(bool cancelavel)
{
    g_cancelavel.store(cancelavel);
}

bool TelaTerminal::cancelavel()
{
    return g_cancelavel.load();
}

int TelaTerminal::sinalRecebido()
{
    return g_sinal.load();
}

int TelaTerminal::mensagem(const QString& texto, TipoMensagem tipo)
{
    mensagens.push_back({texto, tipo});
    limparProgresso();
    return 1;
}

void TelaTerminal::execucaoIniciada(int n)
{
    arquivos.clear();
    totalArquivos = n;
    arquivosIniciados = 0;
    m_relogio.start();
}

void TelaTerminal::processarEventos()
{
    // while a query runs (no total yet) the line keeps turning
    if (m_progresso && !arquivos.empty() && arquivos.back().barraVisivel && arquivos.back().barraTotal == 0)
        desenhar(false);
    if (g_sinal.load() != 0 && m_dm && m_dm->emExecucao() && !m_dm->cancelado()) {
        limparProgresso();
        m_dm->cancelar();
    }
}

void TelaTerminal::arquivoIniciado(const QString& arquivo, const QString& tipo)
{
    LinhaArquivo l;
    l.arquivo = arquivo;
    l.tipo = tipo;
    arquivos.push_back(l);
    ++arquivosIniciados;
    // the file's bar exists from now on, hidden, of one part; it is drawn once it has a total
    arquivos.back().barraTotal = 1;
}

void TelaTerminal::arquivoTotal(int total)
{
    if (arquivos.empty())
        return;
    LinhaArquivo& l = arquivos.back();
    l.barraTotal = total;
    l.barraPosicao = 0;
    l.barraVisivel = true;
    desenhar(true);
}

void TelaTerminal::arquivoAvancou()
{
    if (arquivos.empty())
        return;
    ++arquivos.back().barraPosicao;
    desenhar(false);
}

void TelaTerminal::arquivoConcluido(const ArquivoConcluido& a)
{
    if (arquivos.empty())
        return;
    LinhaArquivo& l = arquivos.back();
    l.barraVisivel = false;
    l.linhas = QString::number(a.linhas);
    l.tamanho = a.tamanho;
    l.estado = a.estado;
    desenhar(true);
    l.situacao = a.situacao;
}

void TelaTerminal::desenhar(bool forcar)
{
    if (!m_progresso || arquivos.empty())
        return;
    const qint64 agora = QDateTime::currentMSecsSinceEpoch();
    if (!forcar && agora - m_ultimoDesenho < intervaloMs)
        return;
    m_ultimoDesenho = agora;
    // "[ 6/48 concluídos 0:12] EMPENHO.REM  [########............]  30%": the kinds of the
    // run done and the time so far, then the current file and how far it is (within 80 columns)
    const LinhaArquivo& l = arquivos.back();
    const bool preenchendo = l.estado == EstadoArquivo::Preenchendo;   // "Sendo Preenchido"
    const int concluidos = qMax(0, preenchendo ? arquivosIniciados - 1 : arquivosIniciados);
    const QString geral = QStringLiteral("[%1/%2 concluídos %3]")
                              .arg(concluidos, 2)
                              .arg(totalArquivos)
                              .arg(TempoDecorrido(m_relogio.isValid() ? m_relogio.elapsed() : 0));
    QString linha;
    if (l.barraTotal == 0) {
        // No total known: the rows walked so far, or, before the first row, a turning mark and
        // what the file waits for, so that a long query never looks frozen.
        static const char giro[] = {'|', '/', '-', '\\'};
        const QString texto =
            l.barraPosicao > 0
                ? QStringLiteral("%1 linhas").arg(l.barraPosicao)
                : QStringLiteral("aguardando o banco de dados %1").arg(QLatin1Char(giro[m_giro++ % sizeof giro]));
        linha = QStringLiteral("\r%1 %2 %3").arg(geral, l.arquivo.left(24).leftJustified(24), texto);
    } else {
        const int total = qMax(1, l.barraTotal);
        const int pct = l.barraVisivel ? qMin(100, l.barraPosicao * 100 / total) : preenchendo ? 0 : 100;
        const int cheios = pct * 20 / 100;
        linha = QStringLiteral("\r%1 %2 [%3%4] %5%")
                    .arg(geral, l.arquivo.left(28).leftJustified(28))
                    .arg(QString(cheios, QLatin1Char('#')), QString(20 - cheios, QLatin1Char('.')))
                    .arg(pct, 3);
    }
    const QByteArray bytes = linha.toLocal8Bit();
    if (escrever) {
        escrever(bytes);
    } else {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        std::fflush(stderr);
    }
}

void TelaTerminal::limparProgresso()
{
    if (!m_progresso)
        return;
    const QByteArray branco = "\r" + QByteArray(120, ' ') + "\r";
    if (escrever) {
        escrever(branco);
    } else {
        std::fwrite(branco.constData(), 1, size_t(branco.size()), stderr);
        std::fflush(stderr);
    }
}
