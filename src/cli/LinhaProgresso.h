#pragma once
// One line of progress on the terminal, redrawn in place on the standard error: only when that
// is a terminal, so that nothing extra reaches a pipe or a file.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <functional>

class LinhaProgresso {
public:
    explicit LinhaProgresso(bool ativa);
    ~LinhaProgresso() { limpar(); }

    // Draws "[<contagem> <tempo>] <texto>" within 100 columns. A call within `intervaloMs` of
    // the last one is skipped unless `forcar`.
    void mostrar(const QString& contagem, const QString& texto, bool forcar = false);
    // Blanks the line (before other output, and at the end).
    void limpar();
    bool ativa() const { return m_ativa; }

    // Where the line goes (standard error unless replaced: tests).
    std::function<void(const QByteArray&)> escrever;
    int intervaloMs = 100;

private:
    void enviar(const QByteArray& bytes);
    bool m_ativa;
    bool m_desenhada = false;
    qint64 m_ultimo = -1;
    QElapsedTimer m_relogio;
};
