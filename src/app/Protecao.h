#pragma once
// Errors that reach the top of an event: they go to the global handler, which shows one
// message and lets the program go on. Every window event that can fail runs through here.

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
