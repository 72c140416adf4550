#pragma once
// A screen without widgets: every control of the generation window kept as plain state. The
// tests build requests from it and read what a run showed through its listener (`ouvinte`).

#include "app/tela/Tela.h"
#include "app/tela/TelaOuvinte.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TelaMemoria : public ITela {
public:
    struct ItemLista {
        QString texto;
        bool marcado = false;
        bool habilitado = true;
    };
    struct LinhaArquivo {
        QString arquivo;
        int imagem = -1;
        QStringList subitens;   // "Status", "Tipo de Arquivo", "Linhas", "Data", "Tamanho", "Status"
        int barraTotal = 0;
        int barraPosicao = 0;
        bool barraVisivel = false;
        bool barraCriada = false;
    };
    struct Mensagem {
        QString texto;
        TipoMensagem tipo;
        QString titulo;
    };
    struct Combo {
        QStringList itens;
        int indice = -1;
        QString texto;
    };

    // The hidden group lists, the month list and the group checkboxes start as the window's do.
    // The hidden lists hold the entries of the groups of `tabela`.
    explicit TelaMemoria(const TabelaExecucao& tabela);

    // --- state, readable and settable by the owner ---
    QMap<Controle, Combo> combos;                    // CbEnt, CbMes, comboXML; EdPasta uses `texto`
    QMap<Controle, bool> checkboxes;                 // group boxes, CheckBoxREM, CheckVazio
    QMap<Controle, std::vector<ItemLista>> listas;   // CheckREM and the hidden lists
    QMap<Controle, QString> labels;
    QMap<Controle, bool> paineis;   // enabled state
    QMap<Controle, bool> abasVisiveis;
    int paginaAtiva = 0;
    QMap<Controle, int> barraTotal, barraPosicao;
    QStringList memo;
    std::vector<LinhaArquivo> arquivos;
    std::vector<Mensagem> mensagens;
    // The answer to the Yes/No questions (TipoMensagem::Confirmacao): No unless a test says Yes.
    bool responderSim = false;
    bool navegacao = true;
    int processMessages = 0;
    int escolhasPasta = 0;
    int alteracoesLog = 0;

    // Runs after every ProcessMessages (a test presses Cancel from here; the command line
    // checks Ctrl+C). And after every message box, with the message.
    std::function<void()> aoProcessar;
    std::function<void(const Mensagem&)> aoMostrarMensagem;
    // The click handlers of the checkboxes ("CLICK").
    std::function<void(Controle)> aoClicar;
    // A row of the file list was completed or changed.
    std::function<void(int)> aoAlterarLinha;

    QString pasta() const { return combos.value(Controle::EdPasta).texto; }
    void setPasta(const QString& p) { combos[Controle::EdPasta].texto = p; }

    // --- ITela ---
    void gerenciaListaArquivos(Op op, Controle c) override;
    void gerenciaPanels(Op op, Controle c, bool valor) override;
    void gerenciaLabels(Op op, Controle c, const QString& valor) override;
    QVariant gerenciaCombos(Op op, Controle c, const QVariant& valor = {}) override;
    void gerenciaPage(Op op, Controle c, int indice) override;
    void gerenciaAbas(Op op, Controle c, bool valor) override;
    QVariant gerenciaCheckBox(Op op, Controle c) override;
    QVariant gerenciaCheckList(Op op, Controle c, const QVariant& valor = {}, const QVariant& valor2 = {}) override;
    void gerenciaProgressBar(Op op, Controle c, int valor = 0) override;
    void gerenciaMemo(Op op, Controle c, const QString& valor = {}) override;
    int linhaAdicionar(const QString& arquivo, int imagem) override;
    void linhaSubItem(int linha, const QString& texto) override;
    void linhaImagem(int linha, int imagem) override;
    void linhaBarra(int linha, Op op, int valor = 0) override;
    int mensagem(const QString& texto, TipoMensagem tipo, const QString& titulo = {}) override;
    void ProcessMessages() override;
    void escolherPasta() override { ++escolhasPasta; }
    void cursorNormal() override {}
    void navegacaoPrincipal(bool ativa) override { navegacao = ativa; }
    void logAlterado() override { ++alteracoesLog; }
    void kindSemGerador(const QString& arquivo) override { semGerador << arquivo; }
    QStringList semGerador;   // kinds ticked but not produced by this build

    // A run's listener that shows the run on this screen, as the window does.
    TelaOuvinte ouvinte{*this};
};
