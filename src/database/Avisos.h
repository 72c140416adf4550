#pragma once
// How the database side speaks to the user and ends the program. The connection module, the
// error translator and the global exception handler never touch a window: the desktop program
// plugs in message boxes, the command line its terminal, the tests a recorder.

#include "comum/Excecoes.h"
#include "comum/Mensagens.h"

#include <QList>
#include <QString>

// What to do with changes not yet saved when a window is closed.
enum class DestinoPendentes { Salvar, Descartar, Voltar };

class IAvisos {
public:
    virtual ~IAvisos() = default;
    // A modal message with its icon (`tipo`) and caption (`titulo`).
    virtual void mensagem(const QString& texto, TipoMensagem tipo, const QString& titulo) = 0;
    // Asks what to do with pending changes ("Salvar", "Descartar", "Voltar"). Where nobody can
    // answer, the changes are kept: the window stays open.
    virtual DestinoPendentes perguntarPendentes(const QString& texto, const QString& titulo)
    {
        mensagem(texto, TipoMensagem::Confirmacao, titulo);
        return DestinoPendentes::Voltar;
    }
    // Asks the program to end; it closes as soon as control returns to its event loop
    // (the caller goes on until then).
    virtual void encerrarPrograma() = 0;
};

// Default: writes each message to the standard error output; ending the program quits the
// running event loop (when there is one).
class AvisosStderr : public IAvisos {
public:
    void mensagem(const QString& texto, TipoMensagem tipo, const QString& titulo) override;
    void encerrarPrograma() override;
};

// Keeps what was said, for the tests.
class AvisosGravados : public IAvisos {
public:
    struct Aviso {
        QString texto;
        TipoMensagem tipo;
        QString titulo;
    };
    void mensagem(const QString& texto, TipoMensagem tipo, const QString& titulo) override
    {
        avisos.append({texto, tipo, titulo});
    }
    void encerrarPrograma() override { ++encerramentos; }
    void limpar()
    {
        avisos.clear();
        encerramentos = 0;
    }

    QList<Aviso> avisos;
    int encerramentos = 0;
};

// The implementation in use (never null: the standard-error one until another is set). These
// three throw nothing of their own.
IAvisos& avisos();
// Sets the implementation (nullptr restores the default); returns the previous one, or nullptr
// when the default was in use.
IAvisos* definirAvisos(IAvisos* a);

// Lets pending events run (repaint) before a message, when an event loop exists.
void processarEventosPendentes();

// An operation abandoned on purpose after the user was already told why (the program is
// ending). The global exception handler shows nothing for it.
class ErroAbortado : public ErroZomir {
public:
    explicit ErroAbortado(const QString& motivo) : ErroZomir(motivo) {}
};
