#pragma once
// Errors that reach the top of an event: they go to the global handler, which shows one
// message and lets the program go on. Every window event that can fail runs through here.

#include "database/Avisos.h"

#include <QApplication>
#include <exception>
#include <functional>

class QWidget;

// Hands an error to the global handler (shown, never swallowed).
void tratarExcecaoGlobal(std::exception_ptr erro);

// Runs the work of an event; an error that escapes it goes to the global handler. Returns
// false when the work ended on an error.
bool protegido(const std::function<void()>& trabalho);

// The application object: an error that escapes any event handler ends at the global handler
// instead of ending the program.
class Aplicacao : public QApplication {
public:
    Aplicacao(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
};

// How the database side's messages reach the user in the desktop program: message boxes.
class AvisosJanela : public IAvisos {
public:
    void mensagem(const QString& texto, TipoMensagem tipo, const QString& titulo) override;
    DestinoPendentes perguntarPendentes(const QString& texto, const QString& titulo) override;
    void encerrarPrograma() override;
    // Whether something asked the program to end.
    bool encerrar() const { return m_encerrar; }

private:
    bool m_encerrar = false;
};
