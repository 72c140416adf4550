#include "cli/TelaTerminal.h"

#include "generation/DmGerar.h"

#include <QDateTime>
#include <atomic>
#include <csignal>
#include <cstdio>

namespace {
std::atomic<bool> g_interrompido{false};

extern "C" void aoInterromper(int)
{
    if (g_interrompido.exchange(true))
        std::_Exit(130);   // a second Ctrl+C ends at once
}
} // namespace

QString textoTerminal(QString texto)
{
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar(13), QChar(10));
}

TelaTerminal::TelaTerminal(bool progresso) : m_progresso(progresso) {}

void TelaTerminal::instalarInterrupcao() { std::signal(SIGINT, aoInterromper); }

void TelaTerminal::limparInterrupcao() { g_interrompido.store(false); }

void TelaTerminal::ProcessMessages()
{
    TelaMemoria::ProcessMessages();
    if (g_interrompido.load() && m_dm && m_dm->emExecucao() && !m_dm->PararProgresso) {
        limparProgresso();
        m_dm->Cancelar();
    }
}

void TelaTerminal::linhaBarra(int linha, Op op, int valor)
{
    TelaMemoria::linhaBarra(linha, op, valor);
    if (op == Op::INCREMENTA || op == Op::MOSTRAR)
        desenhar();
}

void TelaTerminal::linhaImagem(int linha, int imagem)
{
    TelaMemoria::linhaImagem(linha, imagem);
    limparProgresso();
}

void TelaTerminal::desenhar()
{
    if (!m_progresso || arquivos.empty())
        return;
    const qint64 agora = QDateTime::currentMSecsSinceEpoch();
    if (agora - m_ultimoDesenho < 100)
        return;
    m_ultimoDesenho = agora;
    const LinhaArquivo& l = arquivos.back();
    if (l.barraTotal == 0) {   // no total known: the rows walked so far
        std::fprintf(stderr, "\r%-36s %d linhas", l.arquivo.toLocal8Bit().constData(), l.barraPosicao);
        std::fflush(stderr);
        return;
    }
    const int total = qMax(1, l.barraTotal);
    const int pct = qMin(100, l.barraPosicao * 100 / total);
    const int cheios = pct * 30 / 100;
    const QByteArray barra = QByteArray(cheios, '#') + QByteArray(30 - cheios, '.');
    std::fprintf(stderr, "\r%-36s [%s] %3d%%", l.arquivo.toLocal8Bit().constData(), barra.constData(), pct);
    std::fflush(stderr);
}

void TelaTerminal::limparProgresso()
{
    if (!m_progresso)
        return;
    std::fprintf(stderr, "\r%-74s\r", "");
    std::fflush(stderr);
}
