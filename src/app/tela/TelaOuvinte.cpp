/*
 * Builds the generation window's side of a run over the ITela operations: free functions fill the
 * entity list and the tick list, and read the controls back into a PedidoExecucao, while
 * TelaOuvinte turns each engine report into screen operations. The listener keeps one piece of
 * state, m_linha, which arquivoIniciado sets to the new row. arquivoTotal, arquivoAvancou and
 * arquivoConcluido all write to that row, so for each file they must come after its
 * arquivoIniciado and before the next file starts.
 */
#include "app/tela/TelaOuvinte.h"

#include "comum/Funcoes.h"
#include "database/Entidades.h"
#include "generation/DmGerar.h"
#include "generation/LogErros.h"
#include "generation/TabelaExecucao.h"

void MarcarDesmarcarTodos(ITela& tela)
{
    // The box is read once, before the loop, and every selectable entry takes its state, so
    // unticking the box unticks them all.
    const bool marcar = tela.gerenciaCheckBox(Op::MARCADO, Controle::CheckBoxREM).toBool();
    const int n = tela.gerenciaCheckList(Op::CONTAGEM, Controle::CheckREM).toInt();
    for (int i = 0; i < n; ++i) {
        // An entry that entradaSelecionavel rejects is disabled and unticked, whatever the box
        // shows.
        if (!entradaSelecionavel(tela.gerenciaCheckList(Op::PEGA_ITEM, Controle::CheckREM, i).toString())) {
            tela.gerenciaCheckList(Op::HABILITAR, Controle::CheckREM, i, false);
            tela.gerenciaCheckList(Op::MARCAR, Controle::CheckREM, i, false);
        } else {
            tela.gerenciaCheckList(Op::MARCAR, Controle::CheckREM, i, marcar);
        }
    }
}

void PreencheEscolheArq(ITela& tela, int ano, const TabelaExecucao& tabela)
{
    // Clearing first drops the entries of groups that are no longer ticked; the list is then
    // rebuilt only from the hidden lists of ticked groups, keeping the items entradaOferecida
    // accepts for the year and table.
    tela.gerenciaCheckList(Op::LIMPAR, Controle::CheckREM);
    for (const DefinicaoGrupo* g : gruposEscolha()) {
        if (!tela.gerenciaCheckBox(Op::MARCADO, controlesGrupo(g->grupo).checkbox).toBool())
            continue;
        const int n = tela.gerenciaCheckList(Op::CONTAGEM, controlesGrupo(g->grupo).listaOculta).toInt();
        for (int i = 0; i < n; ++i) {
            const QString item =
                tela.gerenciaCheckList(Op::PEGA_ITEM, controlesGrupo(g->grupo).listaOculta, i).toString();
            if (!entradaOferecida(item, ano, tabela))
                continue;
            tela.gerenciaCheckList(Op::ADD_ITEM, Controle::CheckREM, item);
        }
    }
    // The rule runs after the rebuild so that the new entries also follow the box.
    MarcarDesmarcarTodos(tela);
}

void preencherEntidades(ITela& tela, const QStringList& entidades)
{
    tela.gerenciaCombos(Op::LIMPAR, Controle::CbEnt);
    for (const QString& e : entidades)
        tela.gerenciaCombos(Op::ADD_ITEM, Controle::CbEnt, e);
}

PedidoExecucao pedidoDaTela(ITela& tela, const QString& exercicio)
{
    PedidoExecucao p;
    p.exercicio = exercicio;
    // A negative index means no entity is chosen, and the request's entity fields then keep their
    // defaults.
    if (tela.gerenciaCombos(Op::PEGA_INDEX, Controle::CbEnt).toInt() >= 0) {
        p.entidadeNome = tela.gerenciaCombos(Op::PEGA_TEXTO, Controle::CbEnt).toString().trimmed();
        p.entidade = codigoEntidade(p.entidadeNome);
    }
    // Only the first two characters are parsed: a text starting "03" gives month 3, and one with
    // no leading digits gives 0.
    p.mes = tela.gerenciaCombos(Op::PEGA_TEXTO, Controle::CbMes).toString().left(2).toInt();
    p.pasta = tela.gerenciaCombos(Op::PEGA_TEXTO, Controle::EdPasta).toString();
    for (const DefinicaoGrupo& g : gruposExecucao())
        if (tela.gerenciaCheckBox(Op::MARCADO, controlesGrupo(g.grupo).checkbox).toBool())
            p.grupos << g.grupo;
    // Only the ticked entries of CheckREM become the request's kinds, taken in list order.
    const int n = tela.gerenciaCheckList(Op::CONTAGEM, Controle::CheckREM).toInt();
    for (int i = 0; i < n; ++i)
        if (tela.gerenciaCheckList(Op::MARCADO, Controle::CheckREM, i).toBool())
            p.arquivos << kindDaEntrada(tela.gerenciaCheckList(Op::PEGA_ITEM, Controle::CheckREM, i).toString());
    return p;
}

// ---------------------------------------------------------------- the listener

void TelaOuvinte::execucaoPreparada()
{
    m_tela.gerenciaPage(Op::ATIVAR_ABA, Controle::pageGeral, 0);
    m_tela.gerenciaAbas(Op::MOSTRAR, Controle::tabErros, false);
    m_tela.gerenciaLabels(Op::MUDA_TEXTO, Controle::LabContaErros, QStringLiteral("..."));
}

int TelaOuvinte::mensagem(const QString& texto, TipoMensagem tipo)
{
    return m_tela.mensagem(texto, tipo);
}

bool TelaOuvinte::criarPasta(const QString& pasta)
{
    // The question defaults to No, so the folder is created only on an explicit Yes
    // (kRespostaSim).
    return m_tela.mensagem(QStringLiteral("A pasta %1 não existe.\rDeseja criá-la para gravar os arquivos?").arg(pasta),
                           TipoMensagem::Confirmacao, QStringLiteral("Pasta de saída")) == kRespostaSim;
}

void TelaOuvinte::pastaInexistente()
{
    m_tela.escolherPasta();
}

void TelaOuvinte::execucaoAceita()
{
    // The callback may be unset; anything it throws reaches the engine's caller.
    if (aoAceitar)
        aoAceitar();
}

void TelaOuvinte::execucaoIniciada(int arquivos)
{
    // Navigation and the selection panel stay disabled for the whole run, and only
    // execucaoEncerrada enables them again.
    m_tela.navegacaoPrincipal(false);
    m_tela.gerenciaPanels(Op::ATIVAR, Controle::pnSelecao, false);
    m_tela.gerenciaListaArquivos(Op::LIMPAR, Controle::lstArqs);
    m_tela.gerenciaProgressBar(Op::TOTAL, Controle::p1, arquivos);
    m_tela.gerenciaMemo(Op::LIMPAR, Controle::Memo1);
}

void TelaOuvinte::resumo(const ResumoExecucao& r)
{
    m_tela.mensagem(r.mensagem, r.tipo);
    m_tela.gerenciaAbas(Op::MOSTRAR, Controle::tabErros, true);
    // A run with errors also switches to the second page (index 1), where the error tab was just
    // shown.
    if (r.situacao == ResumoExecucao::Situacao::ComErros)
        m_tela.gerenciaPage(Op::ATIVAR_ABA, Controle::pageGeral, 1);
}

void TelaOuvinte::execucaoEncerrada()
{
    m_tela.gerenciaPanels(Op::ATIVAR, Controle::pnSelecao, true);
    m_tela.navegacaoPrincipal(true);
}

void TelaOuvinte::execucaoInterrompida()
{
    m_tela.cursorNormal();
}

void TelaOuvinte::processarEventos()
{
    m_tela.ProcessMessages();
}

void TelaOuvinte::arquivoIniciado(const QString& arquivo, const QString& tipo)
{
    // the row is whole before events run: a Cancel pressed now completes it
    m_linha = m_tela.linhaAdicionar(arquivo, int(EstadoArquivo::Preenchendo));
    // The order of linhaSubItem calls fixes the columns: status text and kind here, then lines,
    // date, size and situation in arquivoConcluido.
    m_tela.linhaSubItem(m_linha, QStringLiteral("Concluído!"));
    m_tela.linhaSubItem(m_linha, tipo);
    m_tela.gerenciaProgressBar(Op::INCREMENTA, Controle::p1);
    m_tela.linhaBarra(m_linha, Op::CRIAR);
}

void TelaOuvinte::arquivoTotal(int total)
{
    // A total of 0 leaves the row's bar moving without a known end.
    m_tela.linhaBarra(m_linha, Op::TOTAL, total);
    m_tela.linhaBarra(m_linha, Op::MOSTRAR);
}

void TelaOuvinte::arquivoAvancou()
{
    m_tela.linhaBarra(m_linha, Op::INCREMENTA);
}

void TelaOuvinte::arquivoConcluido(const ArquivoConcluido& a)
{
    // The row's bar is hidden before the remaining columns are appended.
    m_tela.linhaBarra(m_linha, Op::ESCONDER);
    m_tela.linhaSubItem(m_linha, QString::number(a.linhas));
    m_tela.linhaSubItem(m_linha, a.data.toString(QStringLiteral("dd/MM/yyyy")));
    m_tela.linhaSubItem(m_linha, a.tamanho);
    m_tela.linhaImagem(m_linha, int(a.estado));
    m_tela.linhaSubItem(m_linha, a.situacao);
}

void TelaOuvinte::arquivoIndisponivel(const QString& arquivo)
{
    m_tela.kindSemGerador(arquivo);
}

void TelaOuvinte::consultaRegistrada(const QStringList& linhas)
{
    for (const QString& l : linhas)
        m_tela.gerenciaMemo(Op::ADD_LINHA, Controle::Memo1, l);
}

void TelaOuvinte::entradaRegistrada(const EntradaLog& e, bool primeiraDoArquivo, int erros)
{
    // A file's name enters the log tab's list once, on its first entry.
    if (primeiraDoArquivo)
        m_tela.gerenciaCombos(Op::ADD_ITEM, Controle::comboXML, e.ARQUIVO);
    // Warnings leave the label as it is; otherwise 1 shows "1 Erro Encontrado." and 3 shows "3
    // Erros Encontrados.".
    if (e.STATUS != QLatin1String("ADVERTENCIA"))
        m_tela.gerenciaLabels(Op::MUDA_TEXTO, Controle::LabContaErros,
                              QString::number(erros) + (erros == 1 ? QStringLiteral(" Erro Encontrado.")
                                                                   : QStringLiteral(" Erros Encontrados.")));
}

void TelaOuvinte::entradasRemovidas(int erros)
{
    // A count of zero puts back the "..." that execucaoPreparada shows.
    m_tela.gerenciaLabels(Op::MUDA_TEXTO, Controle::LabContaErros,
                          erros == 0   ? QStringLiteral("...")
                          : erros == 1 ? QStringLiteral("1 Erro Encontrado.")
                                       : QString::number(erros) + QStringLiteral(" Erros Encontrados."));
}

void TelaOuvinte::logAlterado()
{
    m_tela.logAlterado();
}
