#pragma once
// The screen as the generation engine sees it. The engine never touches a widget: every
// effect on the window goes through these operations, so the desktop window, the command
// line and the tests each plug in their own screen.
//
// `Controle` names the references of the screen record `tela`. The operations take an
// operation name (as in the window's own vocabulary: "LIMPAR", "ADD_ITEM", ...), the control
// and, where needed, a value. An operation name a screen does not know does nothing and
// returns an empty value.

#include "comum/Mensagens.h"

#include <QString>
#include <QVariant>

enum class Controle {
    tabSQL, tabErros, pageGeral,
    EdPasta, CbEnt, CbMes, CheckVazio,
    CkOrcam, CkContab, ckObras, CkJurid, CkExecucao,
    CheckBoxREM,           // "Marcar/Desmarcar Todos."
    CheckREM,              // the tick list of "Escolha os Arquivos"
    CheckContabil, CheckOrcamento, CheckExecucao, CheckJuridico, checkObras,  // hidden group lists
    lstArqs,               // the file list
    p1,                    // overall progress bar
    comboXML,              // "Arquivo:" list of the log tab
    LabContaErros, LabErroIgnorado,
    btnAbre, pnSelecao, Memo1,
};

class ITela {
public:
    virtual ~ITela() = default;

    // --- named screen operations ---
    virtual void gerenciaListaArquivos(const QString& op, Controle c) = 0;                    // "LIMPAR"
    virtual void gerenciaPanels(const QString& op, Controle c, bool valor) = 0;              // "ATIVAR"
    virtual void gerenciaLabels(const QString& op, Controle c, const QString& valor) = 0;    // "MUDA_TEXTO"
    // "LIMPAR", "ADD_ITEM", "MUDA_INDEX", "PEGA_INDEX", "PEGA_TEXTO"
    virtual QVariant gerenciaCombos(const QString& op, Controle c, const QVariant& valor = {}) = 0;
    virtual void gerenciaPage(const QString& op, Controle c, int indice) = 0;                // "ATIVAR_ABA"
    virtual void gerenciaAbas(const QString& op, Controle c, bool valor) = 0;                // "MOSTRAR"
    virtual QVariant gerenciaCheckBox(const QString& op, Controle c) = 0;                    // "CLICK", "MARCADO?"
    // "LIMPAR", "CONTAGEM", "ADD_ITEM", "PEGA_ITEM", "PEGA_INDEX", "MARCADO?",
    // and for the "Marcar/Desmarcar Todos." rule: "MARCAR" (index, bool), "HABILITAR" (index, bool)
    virtual QVariant gerenciaCheckList(const QString& op, Controle c, const QVariant& valor = {},
                                       const QVariant& valor2 = {}) = 0;
    virtual void gerenciaProgressBar(const QString& op, Controle c, int valor = 0) = 0;      // "INCREMENTA", "TOTAL"
    virtual void gerenciaMemo(const QString& op, Controle c, const QString& valor = {}) = 0; // "LIMPAR", "ADD_LINHA"

    // --- the rows of the file list (one per remittance file) ---
    // Appends a row with the caption and state image, scrolls to it, gives the list the focus;
    // returns the row's index.
    virtual int linhaAdicionar(const QString& arquivo, int imagem) = 0;
    virtual void linhaSubItem(int linha, const QString& texto) = 0;   // appends the next column
    virtual void linhaImagem(int linha, int imagem) = 0;
    // The row's own progress bar: "CRIAR", "MOSTRAR", "ESCONDER", "TOTAL" (parts), "INCREMENTA".
    virtual void linhaBarra(int linha, const QString& op, int valor = 0) = 0;

    // --- the rest of the window's world ---
    // Modal message box; returns the button pressed (the OK case returns 1).
    virtual int mensagem(const QString& texto, TipoMensagem tipo, const QString& titulo = {}) = 0;
    // Lets pending window messages run: keyboard, mouse, repaint and Cancel.
    virtual void ProcessMessages() = 0;
    // Opens the folder chooser (the folder field receives the choice).
    virtual void escolherPasta() = 0;
    virtual void cursorNormal() = 0;
    // Enables or disables the main window's navigation bar.
    virtual void navegacaoPrincipal(bool ativa) = 0;
    // The log changed (entries added, order or cursor moved): the grid refreshes.
    virtual void logAlterado() = 0;
    // A ticked kind that this build cannot produce (no generator): no file is written for it.
    virtual void kindSemGerador(const QString& arquivo) = 0;
};
