/*
 * Keeps the whole screen as plain data: each ITela operation writes into or reads from member maps
 * keyed by Controle (check boxes, check lists, combos, labels, panels, progress bars) and a list
 * of file rows, so a run can be driven and inspected without widgets. The maps are indexed with
 * operator[], so touching a control that has no entry yet creates an empty one instead of failing.
 * Optional callbacks (aoClicar, aoAlterarLinha, aoMostrarMensagem, aoProcessar) let the owner
 * react after the state has changed, and each is called only when it is set.
 */
#include "generation/TelaMemoria.h"

#include "generation/TabelaExecucao.h"

TelaMemoria::TelaMemoria()
{
    // Each execution group starts ticked, with its hidden list filled from the group's entries,
    // every item unticked and enabled.
    for (const DefinicaoGrupo& g : gruposExecucao()) {
        checkboxes[g.checkbox] = true;
        auto& lista = listas[g.listaOculta];
        for (const QString& e : g.entradas)
            lista.push_back({e, false, true});
    }
    checkboxes[Controle::CheckBoxREM] = true;
    checkboxes[Controle::CheckVazio] = false;
    combos[Controle::CbMes].itens = mesesReferencia();
    combos[Controle::CbMes].indice = 0;
    paineis[Controle::pnSelecao] = true;
    labels[Controle::LabContaErros] = QStringLiteral("...");
}

void TelaMemoria::gerenciaListaArquivos(const QString& op, Controle)
{
    if (op == QLatin1String("LIMPAR"))
        arquivos.clear();
}

void TelaMemoria::gerenciaPanels(const QString& op, Controle c, bool valor)
{
    if (op == QLatin1String("ATIVAR"))
        paineis[c] = valor;
}

void TelaMemoria::gerenciaLabels(const QString& op, Controle c, const QString& valor)
{
    if (op == QLatin1String("MUDA_TEXTO"))
        labels[c] = valor;
}

QVariant TelaMemoria::gerenciaCombos(const QString& op, Controle c, const QVariant& valor)
{
    // EdPasta also lands here: its text lives in the combo record's texto field, not in its items.
    Combo& cb = combos[c];
    if (op == QLatin1String("LIMPAR")) {
        cb.itens.clear();
        cb.indice = -1;
    } else if (op == QLatin1String("ADD_ITEM")) {
        cb.itens << valor.toString();
    } else if (op == QLatin1String("MUDA_INDEX")) {
        const int i = valor.toInt();
        // An index outside the items, such as 5 on a three-item list, leaves the combo with no
        // selection (-1) instead of being clamped.
        cb.indice = (i >= 0 && i < cb.itens.size()) ? i : -1;
    } else if (op == QLatin1String("PEGA_INDEX")) {
        return cb.indice;
    } else if (op == QLatin1String("PEGA_TEXTO")) {
        // Only the folder field answers with free text; every other combo gives the selected item,
        // or an empty string when nothing is selected.
        if (c == Controle::EdPasta)
            return cb.texto;
        return cb.indice >= 0 && cb.indice < cb.itens.size() ? cb.itens.at(cb.indice) : QString();
    }
    return {};
}

void TelaMemoria::gerenciaPage(const QString& op, Controle, int indice)
{
    if (op == QLatin1String("ATIVAR_ABA"))
        paginaAtiva = indice;
}

void TelaMemoria::gerenciaAbas(const QString& op, Controle c, bool valor)
{
    if (op == QLatin1String("MOSTRAR"))
        abasVisiveis[c] = valor;
}

QVariant TelaMemoria::gerenciaCheckBox(const QString& op, Controle c)
{
    // value() does not insert, so a box never set reads as unticked.
    if (op == QLatin1String("MARCADO?"))
        return checkboxes.value(c, false);
    // A click only forwards the control to aoClicar; the stored ticked state is left for the
    // handler to change.
    if (op == QLatin1String("CLICK")) {
        if (aoClicar)
            aoClicar(c);
        return {};
    }
    return {};
}

QVariant TelaMemoria::gerenciaCheckList(const QString& op, Controle c, const QVariant& valor, const QVariant& valor2)
{
    auto& lista = listas[c];
    // The index check runs before every operation; for ADD_ITEM and PEGA_INDEX valor is text, so i
    // and valido go unused there.
    const int i = valor.toInt();
    const bool valido = i >= 0 && i < int(lista.size());
    if (op == QLatin1String("LIMPAR")) {
        lista.clear();
    } else if (op == QLatin1String("CONTAGEM")) {
        return int(lista.size());
    } else if (op == QLatin1String("ADD_ITEM")) {
        lista.push_back({valor.toString(), false, true});
    } else if (op == QLatin1String("PEGA_ITEM")) {
        return valido ? lista[i].texto : QString();
    } else if (op == QLatin1String("PEGA_INDEX")) {
        const QString t = valor.toString();
        // The search ignores case and the first match wins; -1 when no item matches.
        for (int k = 0; k < int(lista.size()); ++k)
            if (lista[k].texto.compare(t, Qt::CaseInsensitive) == 0)
                return k;
        return -1;
    } else if (op == QLatin1String("MARCADO?")) {
        // Out-of-range reads give false, and out-of-range MARCAR and HABILITAR do nothing.
        return valido && lista[i].marcado;
    } else if (op == QLatin1String("MARCAR")) {
        if (valido)
            lista[i].marcado = valor2.toBool();
    } else if (op == QLatin1String("HABILITAR")) {
        if (valido)
            lista[i].habilitado = valor2.toBool();
    }
    return {};
}

void TelaMemoria::gerenciaProgressBar(const QString& op, Controle c, int valor)
{
    if (op == QLatin1String("INCREMENTA"))
        barraPosicao[c] += 1;
    else if (op == QLatin1String("TOTAL")) {
        barraTotal[c] = valor;
        barraPosicao[c] = 0;
    }
}

void TelaMemoria::gerenciaMemo(const QString& op, Controle, const QString& valor)
{
    if (op == QLatin1String("LIMPAR"))
        memo.clear();
    else if (op == QLatin1String("ADD_LINHA"))
        memo << valor;
}

int TelaMemoria::linhaAdicionar(const QString& arquivo, int imagem)
{
    // The new row has no sub-items and no bar until linhaBarra("CRIAR") is called for it.
    LinhaArquivo l;
    l.arquivo = arquivo;
    l.imagem = imagem;
    arquivos.push_back(l);
    const int i = int(arquivos.size()) - 1;
    if (aoAlterarLinha)
        aoAlterarLinha(i);
    return i;
}

void TelaMemoria::linhaSubItem(int linha, const QString& texto)
{
    // Rows outside the list are ignored, and no callback fires for them.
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

void TelaMemoria::linhaBarra(int linha, const QString& op, int valor)
{
    if (linha < 0 || linha >= int(arquivos.size()))
        return;
    LinhaArquivo& l = arquivos[linha];
    // CRIAR gives a hidden bar of one part at position zero; TOTAL later sets the real part count.
    if (op == QLatin1String("CRIAR")) {
        l.barraCriada = true;
        l.barraVisivel = false;
        l.barraTotal = 1;
        l.barraPosicao = 0;
    } else if (op == QLatin1String("MOSTRAR")) {
        l.barraVisivel = true;
    } else if (op == QLatin1String("ESCONDER")) {
        l.barraVisivel = false;
    } else if (op == QLatin1String("TOTAL")) {
        l.barraTotal = valor;
        l.barraPosicao = 0;
    } else if (op == QLatin1String("INCREMENTA")) {
        ++l.barraPosicao;
    }
}

int TelaMemoria::mensagem(const QString& texto, TipoMensagem tipo, const QString& titulo)
{
    // The callback gets the stored record; 1 is returned as if OK had been pressed, so the run
    // never waits for an answer.
    mensagens.push_back({texto, tipo, titulo});
    if (aoMostrarMensagem)
        aoMostrarMensagem(mensagens.back());
    return 1;
}

void TelaMemoria::ProcessMessages()
{
    // The counter records how many times the engine yielded to the window; aoProcessar then runs
    // if set.
    ++processMessages;
    if (aoProcessar)
        aoProcessar();
}
