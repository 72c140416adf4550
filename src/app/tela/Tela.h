#pragma once
// The generation window's named screen operations. The engine never touches them: a run
// reports to a listener (OuvinteExecucao), and the window's listener (TelaOuvinte) shows the
// reports through these operations, so the desktop window and the tests' in-memory screen
// (TelaMemoria) show a run the same way.
//
// `Controle` names the references of the screen record `tela`. The operations take an
// operation (`Op`, spelled as in the window's own vocabulary: "LIMPAR", "ADD_ITEM", ...), the
// control and, where needed, a value. An operation a screen does not handle for a control
// does nothing and returns an empty value.

#include "comum/Mensagens.h"
#include "generation/TabelaExecucao.h"

#include <QLatin1StringView>
#include <QString>
#include <QVariant>

// The screen operations. Each is spelled as its name in the window's vocabulary; `MARCADO`
// is "MARCADO?".
enum class Op {
    LIMPAR,
    ADD_ITEM,
    MUDA_INDEX,
    ATIVAR,
    MUDA_TEXTO,
    ATIVAR_ABA,
    MOSTRAR,
    CLICK,
    MARCADO,
    CONTAGEM,
    PEGA_ITEM,
    PEGA_INDEX,
    PEGA_TEXTO,
    MARCAR,
    HABILITAR,
    INCREMENTA,
    TOTAL,
    ADD_LINHA,
    CRIAR,
    ESCONDER,
};

// The operation's name as the window's vocabulary writes it ("MARCADO?" for `Op::MARCADO`).
constexpr QLatin1StringView textoOperacao(Op op)
{
    switch (op) {
    case Op::LIMPAR: return QLatin1StringView("LIMPAR");
    case Op::ADD_ITEM: return QLatin1StringView("ADD_ITEM");
    case Op::MUDA_INDEX: return QLatin1StringView("MUDA_INDEX");
    case Op::ATIVAR: return QLatin1StringView("ATIVAR");
    case Op::MUDA_TEXTO: return QLatin1StringView("MUDA_TEXTO");
    case Op::ATIVAR_ABA: return QLatin1StringView("ATIVAR_ABA");
    case Op::MOSTRAR: return QLatin1StringView("MOSTRAR");
    case Op::CLICK: return QLatin1StringView("CLICK");
    case Op::MARCADO: return QLatin1StringView("MARCADO?");
    case Op::CONTAGEM: return QLatin1StringView("CONTAGEM");
    case Op::PEGA_ITEM: return QLatin1StringView("PEGA_ITEM");
    case Op::PEGA_INDEX: return QLatin1StringView("PEGA_INDEX");
    case Op::PEGA_TEXTO: return QLatin1StringView("PEGA_TEXTO");
    case Op::MARCAR: return QLatin1StringView("MARCAR");
    case Op::HABILITAR: return QLatin1StringView("HABILITAR");
    case Op::INCREMENTA: return QLatin1StringView("INCREMENTA");
    case Op::TOTAL: return QLatin1StringView("TOTAL");
    case Op::ADD_LINHA: return QLatin1StringView("ADD_LINHA");
    case Op::CRIAR: return QLatin1StringView("CRIAR");
    case Op::ESCONDER: return QLatin1StringView("ESCONDER");
    }
    return {};
}

enum class Controle {
    tabSQL,
    tabErros,
    pageGeral,
    EdPasta,
    CbEnt,
    CbMes,
    CheckVazio,
    CkOrcam,
    CkContab,
    ckObras,
    CkJurid,
    CkExecucao,
    CheckBoxREM,   // "Marcar/Desmarcar Todos."
    CheckREM,      // the tick list of "Escolha os Arquivos"
    CheckContabil,
    CheckOrcamento,
    CheckExecucao,
    CheckJuridico,
    checkObras,   // hidden group lists
    lstArqs,      // the file list
    p1,           // overall progress bar
    comboXML,     // "Arquivo:" list of the log tab
    LabContaErros,
    LabErroIgnorado,
    btnAbre,
    pnSelecao,
    Memo1,
};

// The window's controls of a group of kinds: the checkbox that ticks the group and its hidden
// list, which the tick list of "Escolha os Arquivos" is rebuilt from.
struct ControlesGrupo {
    Controle checkbox;
    Controle listaOculta;
};

constexpr ControlesGrupo controlesGrupo(Grupo g)
{
    switch (g) {
    case Grupo::Orcamento: return {Controle::CkOrcam, Controle::CheckOrcamento};
    case Grupo::Contabil: return {Controle::CkContab, Controle::CheckContabil};
    case Grupo::Execucao: return {Controle::CkExecucao, Controle::CheckExecucao};
    case Grupo::Juridico: return {Controle::CkJurid, Controle::CheckJuridico};
    case Grupo::Obras: return {Controle::ckObras, Controle::checkObras};
    }
    return {Controle::CkOrcam, Controle::CheckOrcamento};
}

// The answer Yes to a question (the platform's modal result).
inline constexpr int kRespostaSim = 6;

class ITela {
public:
    virtual ~ITela() = default;

    // --- named screen operations ---
    virtual void gerenciaListaArquivos(Op op, Controle c) = 0;                  // "LIMPAR"
    virtual void gerenciaPanels(Op op, Controle c, bool valor) = 0;             // "ATIVAR"
    virtual void gerenciaLabels(Op op, Controle c, const QString& valor) = 0;   // "MUDA_TEXTO"
    // "LIMPAR", "ADD_ITEM", "MUDA_INDEX", "PEGA_INDEX", "PEGA_TEXTO"
    virtual QVariant gerenciaCombos(Op op, Controle c, const QVariant& valor = {}) = 0;
    virtual void gerenciaPage(Op op, Controle c, int indice) = 0;   // "ATIVAR_ABA"
    virtual void gerenciaAbas(Op op, Controle c, bool valor) = 0;   // "MOSTRAR"
    virtual QVariant gerenciaCheckBox(Op op, Controle c) = 0;       // "CLICK", "MARCADO?"
    // "LIMPAR", "CONTAGEM", "ADD_ITEM", "PEGA_ITEM", "PEGA_INDEX", "MARCADO?",
    // and for the "Marcar/Desmarcar Todos." rule: "MARCAR" (index, bool), "HABILITAR" (index, bool)
    virtual QVariant gerenciaCheckList(Op op, Controle c, const QVariant& valor = {}, const QVariant& valor2 = {}) = 0;
    virtual void gerenciaProgressBar(Op op, Controle c, int valor = 0) = 0;        // "INCREMENTA", "TOTAL"
    virtual void gerenciaMemo(Op op, Controle c, const QString& valor = {}) = 0;   // "LIMPAR", "ADD_LINHA"

    // --- the rows of the file list (one per remittance file) ---
    // Appends a row with the caption and state image, scrolls to it, gives the list the focus;
    // returns the row's index.
    virtual int linhaAdicionar(const QString& arquivo, int imagem) = 0;
    virtual void linhaSubItem(int linha, const QString& texto) = 0;   // appends the next column
    virtual void linhaImagem(int linha, int imagem) = 0;
    // The row's own progress bar: "CRIAR", "MOSTRAR", "ESCONDER", "TOTAL" (parts; 0 when the
    // total is not known: the bar moves without one), "INCREMENTA".
    virtual void linhaBarra(int linha, Op op, int valor = 0) = 0;

    // --- the rest of the window's world ---
    // Modal message box; returns the button pressed (the OK case returns 1). A Confirmacao is a
    // Yes/No question whose default is No: it returns kRespostaSim on Yes.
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
