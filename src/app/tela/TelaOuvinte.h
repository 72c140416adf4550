#pragma once
// The generation window's side of a run, over its named screen operations (ITela): the
// request built from the controls, the tick-list rules of "Escolha os Arquivos", and the
// listener that turns the engine's reports into the window's screen operations. The desktop
// window and the tests' in-memory screen share it, so both show a run the same way.

#include "app/tela/Tela.h"
#include "generation/OuvinteExecucao.h"
#include "generation/PedidoExecucao.h"

#include <functional>

class TdmGerar;

// Rebuilds the tick list (CheckREM) from the ticked groups' hidden lists for the fiscal year
// `exercicio` (the entries the run table calls in that year), then applies the
// "Marcar/Desmarcar Todos." rule.
void PreencheEscolheArq(ITela& tela, int exercicio, const TabelaExecucao& tabela);
// The "Marcar/Desmarcar Todos." rule: every selectable entry ticked as the box is, the others
// disabled and unticked.
void MarcarDesmarcarTodos(ITela& tela);
// Fills the entity list.
void preencherEntidades(ITela& tela, const QStringList& entidades);

// The request the screen shows: the chosen entity and month, the folder, the ticked groups and
// the ticked entries of the tick list, for the fiscal year `exercicio`.
PedidoExecucao pedidoDaTela(ITela& tela, const QString& exercicio);

class TelaOuvinte : public OuvinteExecucao {
public:
    explicit TelaOuvinte(ITela& tela) : m_tela(tela) {}

    // Runs when the request is accepted (the window saves its settings; may throw).
    std::function<void()> aoAceitar;

    void execucaoPreparada() override;
    int mensagem(const QString& texto, TipoMensagem tipo) override;
    bool criarPasta(const QString& pasta) override;
    void pastaInexistente() override;
    void execucaoAceita() override;
    void execucaoIniciada(int arquivos) override;
    void resumo(const ResumoExecucao& r) override;
    void execucaoEncerrada() override;
    void execucaoInterrompida() override;
    void processarEventos() override;
    void arquivoIniciado(const QString& arquivo, const QString& tipo) override;
    void arquivoTotal(int total) override;
    void arquivoAvancou() override;
    void arquivoConcluido(const ArquivoConcluido& a) override;
    void arquivoIndisponivel(const QString& arquivo) override;
    void consultaRegistrada(const QStringList& linhas) override;
    void entradaRegistrada(const EntradaLog& e, bool primeiraDoArquivo, int erros) override;
    void entradasRemovidas(int erros) override;
    void logAlterado() override;

private:
    ITela& m_tela;
    int m_linha = -1;   // the current file's row in the file list
};
