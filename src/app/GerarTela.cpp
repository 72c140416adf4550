// The generation window as the engine's screen: the ITela operations over its controls.

#include "app/Gerar.h"
#include "comum/Funcoes.h"

#include "app/Dialogos.h"
#include "app/Imagens.h"
#include "app/ModeloLog.h"
#include "app/tela/TelaOuvinte.h"
#include "comum/Funcoes.h"
#include "generation/DmGerar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

// ------------------------------------------------------------------ screen operations

QCheckBox* TFrmGerar::caixa(Controle c) const
{
    // Maps a Controle to its checkbox. Controls that are not checkboxes give nullptr, which
    // gerenciaCheckBox treats as "no answer".
    switch (c) {
    case Controle::CkOrcam: return CkOrcam;
    case Controle::CkContab: return CkContab;
    case Controle::CkExecucao: return CkExecucao;
    case Controle::CkJurid: return CkJurid;
    case Controle::ckObras: return ckObras;
    case Controle::CheckVazio: return CheckVazio;
    case Controle::CheckBoxREM: return CheckBoxREM;
    default: return nullptr;
    }
}

QComboBox* TFrmGerar::combo(Controle c) const
{
    // EdPasta is not a combo. gerenciaCombos handles it before calling this method.
    switch (c) {
    case Controle::CbEnt: return CbEnt;
    case Controle::CbMes: return CbMes;
    case Controle::comboXML: return comboXML;
    default: return nullptr;
    }
}

QTreeWidgetItem* TFrmGerar::itemDaLinha(int linha) const
{
    // Every row operation goes through this bounds check. An index below 0 or past the last row
    // gives nullptr, and the operation is then ignored.
    return linha >= 0 && linha < lstArqs->topLevelItemCount() ? lstArqs->topLevelItem(linha) : nullptr;
}

QProgressBar* TFrmGerar::barraDaLinha(int linha) const
{
    // Rows with no bar, and rows out of range (a null key), give nullptr.
    return m_barras.value(itemDaLinha(linha), nullptr);
}

void TFrmGerar::gerenciaListaArquivos(Op op, Controle c)
{
    // Only LIMPAR on lstArqs does anything. The bar map is emptied together with the list, so no
    // key is left pointing at a deleted row.
    if (op == Op::LIMPAR && c == Controle::lstArqs) {
        m_barras.clear();
        lstArqs->clear();
    }
}

void TFrmGerar::gerenciaPanels(Op op, Controle c, bool valor)
{
    // Only ATIVAR on pnSelecao is acted on. Every other pair is ignored.
    if (op == Op::ATIVAR && c == Controle::pnSelecao)
        pnSelecao->setEnabled(valor);
}

void TFrmGerar::gerenciaLabels(Op op, Controle c, const QString& valor)
{
    // Only MUDA_TEXTO is acted on, and only for the two labels named below.
    if (op != Op::MUDA_TEXTO)
        return;
    if (c == Controle::LabContaErros)
        LabContaErros->setText(valor);
    else if (c == Controle::LabErroIgnorado)
        LabErroIgnorado->setText(valor);
}

QVariant TFrmGerar::gerenciaCombos(Op op, Controle c, const QVariant& valor)
{
    // The folder field answers like a combo. PEGA_TEXTO returns its text, and both MUDA_TEXTO and
    // ADD_ITEM replace the text. Every other operation returns an empty QVariant.
    if (c == Controle::EdPasta) {
        if (op == Op::PEGA_TEXTO)
            return EdPasta->text();
        if (op == Op::MUDA_TEXTO || op == Op::ADD_ITEM)
            EdPasta->setText(valor.toString());
        return {};
    }
    QComboBox* cb = combo(c);
    if (!cb)
        return {};
    if (op == Op::LIMPAR) {
        cb->clear();
        if (c == Controle::comboXML)
            cb->addItem(QStringLiteral("TODOS"));
    } else if (op == Op::ADD_ITEM) {
        cb->addItem(valor.toString());
    } else if (op == Op::MUDA_INDEX) {
        const int i = valor.toInt();
        // An out-of-range index selects nothing (-1). For example, 5 on a three-item combo clears
        // the selection.
        cb->setCurrentIndex(i >= 0 && i < cb->count() ? i : -1);
    } else if (op == Op::PEGA_INDEX) {
        return cb->currentIndex();
    } else if (op == Op::PEGA_TEXTO) {
        // A combo with no current item gives an empty string.
        return cb->currentIndex() >= 0 ? cb->currentText() : QString();
    }
    return {};
}

void TFrmGerar::gerenciaPage(Op op, Controle c, int indice)
{
    // Only ATIVAR_ABA is acted on. pageGeral is addressed by tab index, and tabErros and tabSQL by
    // their widgets.
    if (op != Op::ATIVAR_ABA)
        return;
    QWidget* pagina = nullptr;
    if (c == Controle::pageGeral)
        pagina = pageGeral->widget(indice);
    else if (c == Controle::tabErros)
        pagina = tabErros;
    else if (c == Controle::tabSQL)
        pagina = tabSQL;
    // A hidden tab is never made current. An index with no page gives a null pagina and leaves the
    // current tab as it is.
    if (pagina && pageGeral->isTabVisible(pageGeral->indexOf(pagina)))
        pageGeral->setCurrentWidget(pagina);
}

void TFrmGerar::gerenciaAbas(Op op, Controle c, bool valor)
{
    if (op != Op::MOSTRAR)
        return;
    // Only the log and SQL tabs can be shown or hidden.
    QWidget* pagina = c == Controle::tabErros ? tabErros : c == Controle::tabSQL ? tabSQL : nullptr;
    if (pagina)
        pageGeral->setTabVisible(pageGeral->indexOf(pagina), valor);
}

QVariant TFrmGerar::gerenciaCheckBox(Op op, Controle c)
{
    QCheckBox* cb = caixa(c);
    if (!cb)
        return {};
    if (op == Op::MARCADO)
        return cb->isChecked();
    // A CLICK acts only once m_dm exists and does not change the box itself. CheckBoxREM checks or
    // unchecks all files, CheckVazio does nothing, and any group box rebuilds the file choices for
    // the exercise and table.
    if (op == Op::CLICK && m_dm) {
        if (c == Controle::CheckBoxREM)
            MarcarDesmarcarTodos(*this);
        else if (c != Controle::CheckVazio)
            PreencheEscolheArq(*this, m_exercicio.toInt(), m_dm->ambiente().tabela);
    }
    return {};
}

QVariant TFrmGerar::gerenciaCheckList(Op op, Controle c, const QVariant& valor, const QVariant& valor2)
{
    // CheckREM is the visible list. The other list controls are plain string lists in
    // m_listasOcultas.
    if (c == Controle::CheckREM) {
        if (op == Op::LIMPAR) {
            CheckREM->clear();
        } else if (op == Op::CONTAGEM) {
            return CheckREM->count();
        } else if (op == Op::ADD_ITEM) {
            // New items are checkable, enabled and selectable, and they start unchecked.
            auto* item = new QListWidgetItem(valor.toString(), CheckREM);
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        } else if (op == Op::PEGA_ITEM) {
            const int i = valor.toInt();
            return i >= 0 && i < CheckREM->count() ? CheckREM->item(i)->text() : QString();
        } else if (op == Op::PEGA_INDEX) {
            const QString t = valor.toString();
            // Returns the first item whose text matches regardless of case, or -1 when none does.
            for (int i = 0; i < CheckREM->count(); ++i)
                if (CheckREM->item(i)->text().compare(t, Qt::CaseInsensitive) == 0)
                    return i;
            return -1;
        } else if (op == Op::MARCADO) {
            const int i = valor.toInt();
            // An out-of-range index counts as unchecked.
            return i >= 0 && i < CheckREM->count() && CheckREM->item(i)->checkState() == Qt::Checked;
        } else if (op == Op::MARCAR) {
            const int i = valor.toInt();
            if (i >= 0 && i < CheckREM->count())
                CheckREM->item(i)->setCheckState(valor2.toBool() ? Qt::Checked : Qt::Unchecked);
        } else if (op == Op::HABILITAR) {
            const int i = valor.toInt();
            if (i >= 0 && i < CheckREM->count()) {
                QListWidgetItem* it = CheckREM->item(i);
                // Only ItemIsEnabled is switched. The item's check state is kept.
                it->setFlags(valor2.toBool() ? (it->flags() | Qt::ItemIsEnabled) : (it->flags() & ~Qt::ItemIsEnabled));
            }
        }
        return {};
    }
    // Only lists that are already keys are served. The contains check comes before operator[], so
    // an unknown control never adds a new empty list.
    if (!m_listasOcultas.contains(c))
        return {};
    QStringList& lista = m_listasOcultas[c];
    if (op == Op::LIMPAR) {
        lista.clear();
    } else if (op == Op::CONTAGEM) {
        return int(lista.size());
    } else if (op == Op::ADD_ITEM) {
        lista << valor.toString();
    } else if (op == Op::PEGA_ITEM) {
        const int i = valor.toInt();
        return i >= 0 && i < lista.size() ? lista.at(i) : QString();
    } else if (op == Op::PEGA_INDEX) {
        for (int i = 0; i < lista.size(); ++i)
            if (lista.at(i).compare(valor.toString(), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    } else if (op == Op::MARCADO) {
        // Hidden lists have no ticks: MARCADO is always false, and MARCAR and HABILITAR do
        // nothing.
        return false;
    }
    return {};
}

void TFrmGerar::gerenciaProgressBar(Op op, Controle c, int valor)
{
    if (c != Controle::p1)
        return;
    // TOTAL sets a new range (a negative total becomes 0), restarts the run's clock and the
    // one-second timer, and shows the overall label.
    if (op == Op::TOTAL) {
        p1->setRange(0, qMax(0, valor));
        p1->setValue(0);
        m_relogio.start();
        m_tique->start();
        LabProgressoGeral->setVisible(true);
    } else if (op == Op::INCREMENTA) {
        // An increment past the total raises the maximum by one, so the bar never overflows. For
        // example, max 10 and value 10 become max 11 and value 11.
        if (p1->value() >= p1->maximum())
            p1->setMaximum(p1->value() + 1);
        p1->setValue(p1->value() + 1);
    }
    // The overall line is redrawn on every call, not only at each timer tick.
    mostrarProgressoGeral(false);
}

void TFrmGerar::mostrarProgressoGeral(bool terminou)
{
    // after a run (or a press refused before one) the line keeps the last run's figures
    if (!m_relogio.isValid() || !m_tique->isActive())
        return;
    // while a file fills, the kinds before it are the ones done; a kind cancelled or cut short by
    // an error is not done
    const int concluidos = qMax(0, (terminou ? p1->value() : p1->value() - 1) - m_ouvinte.interrompidos);
    // For example, with value 5, two kinds interrupted and the run still going, concluidos is 5 −
    // 1 − 2 = 2. Once the run has finished it is 5 − 2 = 3.
    LabProgressoGeral->setText(ProgressoGeral(concluidos, p1->maximum(), m_relogio.elapsed()));
    if (terminou)
        m_tique->stop();
}

void TFrmGerar::gerenciaMemo(Op op, Controle c, const QString& valor)
{
    if (c != Controle::Memo1)
        return;
    // LIMPAR empties the SQL memo, and ADD_LINHA appends one line. Other operations and controls
    // are ignored.
    if (op == Op::LIMPAR)
        Memo1->clear();
    else if (op == Op::ADD_LINHA)
        Memo1->appendPlainText(valor);
}

int TFrmGerar::linhaAdicionar(const QString& arquivo, int imagem)
{
    // The row is appended at the end. Column 0 stores the image number under UserRole, and column
    // 1 stores the count of sub-items added so far. The list scrolls to the new row and selects
    // it, and the row's index is what the other linha… methods take.
    auto* item = new QTreeWidgetItem(lstArqs);
    item->setText(0, TextoVisivel(arquivo));
    item->setIcon(0, Imagens::estado(imagem));
    item->setData(0, Qt::UserRole, imagem);
    item->setData(1, Qt::UserRole, 0);   // sub-items added so far
    lstArqs->scrollToItem(item);
    lstArqs->setCurrentItem(item);
    lstArqs->setFocus();
    return lstArqs->indexOfTopLevelItem(item);
}

void TFrmGerar::linhaSubItem(int linha, const QString& texto)
{
    QTreeWidgetItem* item = itemDaLinha(linha);
    if (!item)
        return;
    // Sub-items fill the columns from left to right, starting at 1. With seven columns, the sixth
    // sub-item lands in the last column and colours the row, and any further ones are dropped.
    const int n = item->data(1, Qt::UserRole).toInt();
    const int coluna = 1 + n;
    if (coluna >= lstArqs->columnCount())
        return;
    // the status of a file interrupted by an error carries the engine's text, which may quote data;
    // its line breaks are spaces in a row of the list
    QString umaLinha = texto;
    umaLinha.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    umaLinha.replace(QLatin1Char('\r'), QLatin1Char(' '));
    umaLinha.replace(QLatin1Char('\n'), QLatin1Char(' '));
    item->setText(coluna, TextoVisivel(umaLinha));
    item->setData(1, Qt::UserRole, n + 1);
    // Columns 3, 4 and 5 (lines, date and size) are right-aligned.
    if (coluna == 3 || coluna == 4 || coluna == 5)
        item->setTextAlignment(coluna, Qt::AlignRight | Qt::AlignVCenter);
    if (coluna == lstArqs->columnCount() - 1)
        colorirLinha(item);
}

void TFrmGerar::colorirLinha(QTreeWidgetItem* item)
{
    // The colour is chosen by how the last column's text ends: light red for errors, the palette's
    // button colour for warnings. Any other status gets an empty brush, which clears an earlier
    // colour.
    const QString status = item->text(lstArqs->columnCount() - 1);
    QBrush fundo;
    if (status.endsWith(QLatin1String("COM ERROS!")))
        fundo = QColor(255, 230, 230);
    else if (status.endsWith(QStringLiteral("COM ADVERTÊNCIA!")))
        fundo = palette().color(QPalette::Button);
    for (int i = 0; i < lstArqs->columnCount(); ++i)
        item->setBackground(i, fundo);
}

void TFrmGerar::linhaImagem(int linha, int imagem)
{
    // Updates the row's icon and the image number kept with it. Rows out of range are ignored.
    if (QTreeWidgetItem* item = itemDaLinha(linha)) {
        item->setIcon(0, Imagens::estado(imagem));
        item->setData(0, Qt::UserRole, imagem);
    }
}

namespace {

// A file's bar. While the engine runs the file's query no total is known: the bar runs as a busy
// bar and says what it waits for; a reading without a total then counts the rows it walks.
class BarraArquivo : public QProgressBar {
public:
    QString text() const override
    {
        // With a total set, the usual percentage text is shown. With no total (range 0 to 0), the
        // bar shows the waiting text until rows are counted, and then the row count.
        if (minimum() != 0 || maximum() != 0)
            return QProgressBar::text();
        return linhas == 0 ? QStringLiteral("Aguardando o banco de dados…") : QStringLiteral("%1 linhas").arg(linhas);
    }

    // A new total (0: none): the count starts over and the next row is drawn at once.
    void recomecar(int total)
    {
        setRange(0, total);
        setValue(0);
        linhas = 0;
        contadas = 0;
        // Invalidating the clock makes the next avancar draw at once instead of waiting for the 50
        // ms gap.
        desenho.invalidate();
    }

    // One row more. The bar is drawn again at most every 50 ms: drawn at every row, the bars
    // of a large month took more time than its files.
    void avancar()
    {
        // Every row is counted even when drawing is skipped, so the next draw catches up. For
        // example, with rows arriving every 10 ms, only every fifth row or so is drawn.
        ++contadas;
        if (desenho.isValid() && desenho.elapsed() < 50)
            return;
        desenho.start();
        // Without a total, the row count goes into linhas and update() repaints the text. With a
        // total, the value is capped at the maximum.
        if (maximum() == 0) {
            linhas = contadas;
            update();
        } else {
            setValue(qMin(contadas, maximum()));
        }
    }

    // Read by text() only while the bar has no total.
    int linhas = 0;   // the rows shown by a bar without a total

private:
    int contadas = 0;   // the rows counted since the total
    // Times the gap since the last draw. While invalid, the next row is drawn at once.
    QElapsedTimer desenho;
};

}   // namespace

void TFrmGerar::linhaBarra(int linha, Op op, int valor)
{
    QTreeWidgetItem* item = itemDaLinha(linha);
    if (!item)
        return;
    QProgressBar* barra = m_barras.value(item, nullptr);
    // CRIAR makes at most one hidden bar per row, held in m_barras until ESCONDER. Every bar in
    // the map is a BarraArquivo, which the casts below rely on.
    if (op == Op::CRIAR) {
        if (barra)
            return;
        barra = new BarraArquivo;
        barra->setObjectName(QStringLiteral("PB"));
        barra->setRange(0, 1);
        barra->setValue(0);
        barra->setTextVisible(true);
        barra->setFixedHeight(16);
        barra->setStyleSheet(QStringLiteral(
            "QProgressBar { border: 1px solid #8a8a8a; border-radius: 2px; background: white; text-align: center; }"
            "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #9be39b, stop:1 "
            "#2e9b2e); }"));
        barra->setVisible(false);
        m_barras.insert(item, barra);
        return;
    }
    // Every operation other than CRIAR needs a bar that already exists.
    if (!barra)
        return;
    if (op == Op::MOSTRAR) {
        if (!lstArqs->itemWidget(item, ColunaBarra))
            lstArqs->setItemWidget(item, ColunaBarra, barra);   // the list now owns the bar
        barra->setVisible(true);
    } else if (op == Op::ESCONDER) {
        barra->setVisible(false);
        if (lstArqs->itemWidget(item, ColunaBarra) == barra) {
            lstArqs->removeItemWidget(item, ColunaBarra);   // deletes the bar
        } else {
            delete barra;
        }
        m_barras.remove(item);
    } else if (op == Op::TOTAL) {
        // A total of 0 makes a busy bar. Any other total is at least 1, so a negative total still
        // gives a range of 0 to 1.
        static_cast<BarraArquivo*>(barra)->recomecar(valor == 0 ? 0 : qMax(1, valor));   // 0: a busy bar
    } else if (op == Op::INCREMENTA) {
        static_cast<BarraArquivo*>(barra)->avancar();
    }
}

int TFrmGerar::mensagem(const QString& texto, TipoMensagem tipo, const QString& titulo)
{
    // a message of a run comes at its end (summary, Cancel, a failure): the run's clock stops
    // while it waits for the user
    if (m_gerando)
        mostrarProgressoGeral(true);
    if (tipo == TipoMensagem::Confirmacao) {
        // making a folder the user typed is what the user wants: "Sim" answers Enter
        const bool simPadrao = titulo == QStringLiteral("Pasta de saída");
        // A "Sim" answer returns kRespostaSim, and any other answer returns Dialogos::Nao.
        return Dialogos::perguntar(this, texto, titulo, simPadrao) ? kRespostaSim : int(Dialogos::Nao);
    }
    // In batch mode, every message except a confirmation is collected in m_mensagensLote and
    // answered Ok without a dialog. Confirmations are still asked.
    if (m_lote) {
        m_mensagensLote << texto;
        return Dialogos::Ok;
    }
    return Dialogos::mostrar(this, texto, tipo, titulo);
}

void TFrmGerar::ProcessMessages()
{
    // Handles pending events so that the list, bars and labels are redrawn during a long run.
    QCoreApplication::processEvents();
}

void TFrmGerar::escolherPasta()
{
    // escolherDiretorio may be unset. An unset chooser, or a cancelled choice, leaves the folder
    // field unchanged.
    const QString atual = EdPasta->text().trimmed();
    const QString escolhida = escolherDiretorio ? escolherDiretorio(atual.isEmpty() ? QString() : atual) : QString();
    if (escolhida.isEmpty())
        return;
    const QString nativa = QDir::toNativeSeparators(escolhida);
    // The chosen folder is stored with native separators and one trailing separator.
    EdPasta->setText(nativa.endsWith(QDir::separator()) ? nativa : nativa + QDir::separator());
}

void TFrmGerar::cursorNormal()
{
    // restoreOverrideCursor undoes one level at a time, so the loop undoes every nested override
    // until none is left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TFrmGerar::navegacaoPrincipal(bool ativa)
{
    // The navigation callback is optional. Without it, nothing happens.
    if (m_amb.navegacao)
        m_amb.navegacao(ativa);
}

void TFrmGerar::logAlterado()
{
    // Without the data module there is no log to show.
    if (!m_dm)
        return;
    modeloLog->atualizar();
    if (m_dm->log().vazio()) {
        // a log defined afresh: the file list of the log tab starts over
        const QSignalBlocker bloqueio(comboXML);
        comboXML->clear();
        comboXML->addItem(QStringLiteral("TODOS"));
        memoLog->clear();
        aplicarFiltroLog();
        return;
    }
    // The log's cursor row is mapped to the proxy, keeping the grid's current column or
    // ColArquivo. A row hidden by the filter maps to an invalid index and leaves the selection as
    // it is.
    const int cursor = m_dm->log().cursor();
    if (cursor >= 0) {
        const QModelIndex i = filtroLog->mapFromSource(modeloLog->index(
            cursor, gridLog->currentIndex().isValid() ? gridLog->currentIndex().column() : ModeloLog::ColArquivo));
        if (i.isValid())
            gridLog->setCurrentIndex(i);
    }
}

void TFrmGerar::kindSemGerador(const QString& arquivo)
{
    // Not a file of this run: said on the query-log page.
    gerenciaMemo(Op::ADD_LINHA, Controle::Memo1,
                 QStringLiteral("-- %1 não gerado: tipo de arquivo indisponível nesta versão").arg(arquivo));
}
