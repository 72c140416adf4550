/*
 * Implements ITela over plain containers: each gerencia* call reads or writes the state kept for
 * one Controle, the linha* calls build rows of the file list, and mensagem records every message
 * box. The test hooks (aoProcessar, aoMostrarMensagem, aoClicar, aoAlterarLinha) run after the
 * state has changed, so a handler sees the new row or message. QMap's operator[] creates a default
 * entry the first time a control is touched, so writes need no setup.
 */
#include "TelaMemoria.h"

#include "generation/TabelaExecucao.h"

// Mirrors the window at start-up: for each group, the checkbox that controlesGrupo names is ticked
// and its hidden list gets the group's entries from tabela, unticked and enabled. The month combo
// then shows its first month.
TelaMemoria::TelaMemoria(const TabelaExecucao& tabela)
{
    for (const DefinicaoGrupo& g : gruposExecucao()) {
        checkboxes[controlesGrupo(g.grupo).checkbox] = true;
        auto& lista = listas[controlesGrupo(g.grupo).listaOculta];
        for (const QString& e : entradasDoGrupo(g.grupo, tabela))
            lista.push_back({e, false, true});
    }
    checkboxes[Controle::CheckBoxREM] = true;
    checkboxes[Controle::CheckVazio] = false;
    combos[Controle::CbMes].itens = mesesReferencia();
    combos[Controle::CbMes].indice = 0;
    paineis[Controle::pnSelecao] = true;
    labels[Controle::LabContaErros] = QStringLiteral("...");
}

void TelaMemoria::gerenciaListaArquivos(Op op, Controle)
{
    if (op == Op::LIMPAR)
        arquivos.clear();
}

void TelaMemoria::gerenciaPanels(Op op, Controle c, bool valor)
{
    if (op == Op::ATIVAR)
        paineis[c] = valor;
}

void TelaMemoria::gerenciaLabels(Op op, Controle c, const QString& valor)
{
    if (op == Op::MUDA_TEXTO)
        labels[c] = valor;
}

QVariant TelaMemoria::gerenciaCombos(Op op, Controle c, const QVariant& valor)
{
    // combos[c] adds an empty Combo for a control not seen yet, so even a read creates an entry.
    Combo& cb = combos[c];
    // The folder field keeps free text apart from the item list; only MUDA_TEXTO and PEGA_TEXTO on
    // EdPasta use it, and other ops on EdPasta fall through to the list.
    if (c == Controle::EdPasta && op == Op::MUDA_TEXTO) {
        cb.texto = valor.toString();
        return {};
    }
    if (op == Op::LIMPAR) {
        cb.itens.clear();
        cb.indice = -1;
    } else if (op == Op::ADD_ITEM) {
        cb.itens << valor.toString();
        // After LIMPAR (index -1), adding "a" selects index 0, and adding "b" then leaves it at 0.
        if (cb.indice < 0 && cb.itens.size() == 1)
            cb.indice = 0;   // like a combo box: the first item added shows
    } else if (op == Op::MUDA_INDEX) {
        const int i = valor.toInt();
        // An out-of-range index, such as 3 on a two-item list, clears the selection to -1 instead
        // of keeping the old one.
        cb.indice = (i >= 0 && i < cb.itens.size()) ? i : -1;
    } else if (op == Op::PEGA_INDEX) {
        return cb.indice;
    } else if (op == Op::PEGA_TEXTO) {
        if (c == Controle::EdPasta)
            return cb.texto;
        return cb.indice >= 0 && cb.indice < cb.itens.size() ? cb.itens.at(cb.indice) : QString();
    }
    return {};
}

void TelaMemoria::gerenciaPage(Op op, Controle, int indice)
{
    if (op == Op::ATIVAR_ABA)
        paginaAtiva = indice;
}

void TelaMemoria::gerenciaAbas(Op op, Controle c, bool valor)
{
    if (op == Op::MOSTRAR)
        abasVisiveis[c] = valor;
}

QVariant TelaMemoria::gerenciaCheckBox(Op op, Controle c)
{
    // value() rather than [] means that asking about an unknown box answers false without adding
    // it.
    if (op == Op::MARCADO)
        return checkboxes.value(c, false);
    // A click only runs the handler; the stored ticked state stays as it was unless the handler
    // changes it.
    if (op == Op::CLICK) {
        if (aoClicar)
            aoClicar(c);
        return {};
    }
    return {};
}

QVariant TelaMemoria::gerenciaCheckList(Op op, Controle c, const QVariant& valor, const QVariant& valor2)
{
    auto& lista = listas[c];
    // valor is an index for PEGA_ITEM, MARCADO, MARCAR and HABILITAR, but text for ADD_ITEM and
    // PEGA_INDEX. An out-of-range index makes reads empty or false and turns writes into no-ops.
    const int i = valor.toInt();
    const bool valido = i >= 0 && i < int(lista.size());
    if (op == Op::LIMPAR) {
        lista.clear();
    } else if (op == Op::CONTAGEM) {
        return int(lista.size());
    } else if (op == Op::ADD_ITEM) {
        lista.push_back({valor.toString(), false, true});
    } else if (op == Op::PEGA_ITEM) {
        return valido ? lista[i].texto : QString();
    } else if (op == Op::PEGA_INDEX) {
        const QString t = valor.toString();
        // The first case-insensitive match wins, so "dotacao" finds "DOTACAO"; no match gives -1.
        for (int k = 0; k < int(lista.size()); ++k)
            if (lista[k].texto.compare(t, Qt::CaseInsensitive) == 0)
                return k;
        return -1;
    } else if (op == Op::MARCADO) {
        return valido && lista[i].marcado;
    } else if (op == Op::MARCAR) {
        if (valido)
            lista[i].marcado = valor2.toBool();
    } else if (op == Op::HABILITAR) {
        if (valido)
            lista[i].habilitado = valor2.toBool();
    }
    return {};
}

void TelaMemoria::gerenciaProgressBar(Op op, Controle c, int valor)
{
    // Each step adds 1 whatever valor is, with no cap at the total; TOTAL sets the total and
    // restarts the position at 0.
    if (op == Op::INCREMENTA)
        barraPosicao[c] += 1;
    else if (op == Op::TOTAL) {
        barraTotal[c] = valor;
        barraPosicao[c] = 0;
    }
}

void TelaMemoria::gerenciaMemo(Op op, Controle, const QString& valor)
{
    if (op == Op::LIMPAR)
        memo.clear();
    else if (op == Op::ADD_LINHA)
        memo << valor;
}

int TelaMemoria::linhaAdicionar(const QString& arquivo, int imagem)
{
    LinhaArquivo l;
    l.arquivo = arquivo;
    l.imagem = imagem;
    arquivos.push_back(l);
    // The new row's index is its position, returned so that later linha* calls can address it.
    const int i = int(arquivos.size()) - 1;
    if (aoAlterarLinha)
        aoAlterarLinha(i);
    return i;
}

void TelaMemoria::linhaSubItem(int linha, const QString& texto)
{
    // A row index out of range is ignored, and the hook is not called.
    if (linha >= 0 && linha < int(arquivos.size())) {
        arquivos[linha].subitens << texto;
        if (aoAlterarLinha)
            aoAlterarLinha(linha);
    }
}

void TelaMemoria::linhaImagem(int linha, int imagem)
{
    if (linha >= 0 && linha < int(arquivos.size())) {
        arquivos[linha].imagem = imagem;
        if (aoAlterarLinha)
            aoAlterarLinha(linha);
    }
}

void TelaMemoria::linhaBarra(int linha, Op op, int valor)
{
    if (linha < 0 || linha >= int(arquivos.size()))
        return;
    LinhaArquivo& l = arquivos[linha];
    // A new bar starts hidden, with total 1 and position 0, until TOTAL and MOSTRAR arrive.
    if (op == Op::CRIAR) {
        l.barraCriada = true;
        l.barraVisivel = false;
        l.barraTotal = 1;
        l.barraPosicao = 0;
    } else if (op == Op::MOSTRAR) {
        l.barraVisivel = true;
    } else if (op == Op::ESCONDER) {
        l.barraVisivel = false;
    } else if (op == Op::TOTAL) {
        l.barraTotal = valor;
        l.barraPosicao = 0;
    } else if (op == Op::INCREMENTA) {
        ++l.barraPosicao;
    }
}

int TelaMemoria::mensagem(const QString& texto, TipoMensagem tipo, const QString& titulo)
{
    mensagens.push_back({texto, tipo, titulo});
    if (aoMostrarMensagem)
        aoMostrarMensagem(mensagens.back());
    // Only confirmations depend on responderSim: kRespostaSim when it is set, otherwise 7. Every
    // other kind of message returns 1.
    if (tipo == TipoMensagem::Confirmacao)
        return responderSim ? kRespostaSim : 7;
    return 1;
}

void TelaMemoria::ProcessMessages()
{
    // Counted before the hook, so a handler that cancels sees a count that includes this call.
    ++processMessages;
    if (aoProcessar)
        aoProcessar();
}
