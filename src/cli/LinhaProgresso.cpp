/*
 * Draws the progress line: mostrar throttles by the elapsed clock and rewrites the line after a
 * carriage return, limpar blanks it, and enviar sends the bytes to the hook or to standard error.
 */
#include "cli/LinhaProgresso.h"

#include "comum/Funcoes.h"

#include <cstdio>

LinhaProgresso::LinhaProgresso(bool ativa) : m_ativa(ativa)
{
    m_relogio.start();
}

void LinhaProgresso::enviar(const QByteArray& bytes)
{
    if (escrever) {
        escrever(bytes);
        return;
    }
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void LinhaProgresso::mostrar(const QString& contagem, const QString& texto, bool forcar)
{
    if (!m_ativa)
        return;
    const qint64 agora = m_relogio.elapsed();
    // The first drawing (m_ultimo still -1) is never throttled; later ones wait intervaloMs.
    if (!forcar && m_ultimo >= 0 && agora - m_ultimo < intervaloMs)
        return;
    m_ultimo = agora;
    const QString linha = QStringLiteral("[%1 %2] %3").arg(contagem, TempoDecorrido(agora), TextoVisivel(texto));
    enviar("\r" + linha.left(100).leftJustified(100).toLocal8Bit());
    m_desenhada = true;
}

void LinhaProgresso::limpar()
{
    if (!m_ativa || !m_desenhada)
        return;
    m_desenhada = false;
    enviar("\r" + QByteArray(100, ' ') + "\r");
}
