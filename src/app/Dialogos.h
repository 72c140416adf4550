#pragma once
// The program's modal message boxes. Every window shows its messages through here, so that
// the texts keep their line breaks (a carriage return starts a new line) and so that the
// tests can answer the boxes without a person in front of the screen.

#include "app/tela/Tela.h"

#include <QString>
#include <functional>

class QWidget;

namespace Dialogos {

// Results in the values the engine knows (the platform's modal results).
enum Resultado { Ok = 1, Cancelar = 2, Sim = 6, Nao = 7 };

struct Mensagem {
    QString texto;
    TipoMensagem tipo;
    QString titulo;
    bool simNao = false;   // a Yes/No question (No is the default, unless simPadrao)
    bool simPadrao = false;
    // pending changes: "Salvar" (Sim), "Descartar" (Nao), "Voltar" (Cancelar, the default)
    bool pendentes = false;
};

// Shows one message box (OK, or Yes/No for a question) and returns the button pressed.
int mostrar(QWidget* pai, const QString& texto, TipoMensagem tipo, const QString& titulo = {});
// Asks a Yes/No question whose default is No (Yes with `simPadrao`: an offer the user
// almost always takes); true on Yes.
bool perguntar(QWidget* pai, const QString& texto, const QString& titulo, bool simPadrao = false);

// Asks what to do with changes not saved: Sim to save, Nao to discard, Cancelar to go back
// (the default, also Escape and the close box).
int perguntarPendentes(QWidget* pai, const QString& texto, const QString& titulo);

// The caption of a box without one of its own, by kind.
QString tituloPadrao(TipoMensagem tipo);
// The message text as the box shows it: "\r\n" and a lone "\r" become line breaks.
QString textoExibido(const QString& texto);

// Replaces the boxes with a function (tests, the screenshot mode); an empty function puts
// the boxes back. The function returns the button "pressed".
using Interceptador = std::function<int(const Mensagem&)>;
void setInterceptador(Interceptador f);
bool interceptado();

}   // namespace Dialogos
