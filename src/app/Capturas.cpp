/*
 * Drives the main window with no one at the screen and saves grabs of its windows. It installs a
 * message interceptor, runs the initial checks, generates month index 0 into a remessas folder,
 * grabs the generation, log and choice tabs, previews the log report and writes it as PDF, then
 * opens the reference windows. Short local event loops separate the steps, and modal windows are
 * reached by single-shot timers queued before the action that opens them. A failed picture only
 * clears ok; failures of setup return 1 at once.
 */
#include "app/Capturas.h"
#include "app/ModeloLog.h"

#include "app/BarraGrupos.h"

#include "app/Dialogos.h"
#include "app/Gerar.h"
#include "app/Principal.h"
#include "app/Protecao.h"
#include "app/RelatorioLog.h"
#include "database/Dataset.h"
#include "generation/DmGerar.h"
#include "reference/FrmConfigREC.h"
#include "reference/FrmEntidade.h"
#include "reference/FrmPesqRec.h"
#include "reference/Grade.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QPixmap>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Runs a nested event loop for ms milliseconds so pending layouts, paints and timers happen before
// the next step. The timer's context is the loop, so it cannot fire after the loop is gone.
void esperar(int ms)
{
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

bool salvar(QWidget* w, const QString& arquivo, QTextStream& err)
{
    // Events are processed first so the grab shows the latest state. A null pixmap or a failed
    // save is reported and returns false.
    QApplication::processEvents();
    const QPixmap p = w->grab();
    if (p.isNull() || !p.save(arquivo)) {
        err << "Não foi possível salvar " << arquivo << Qt::endl;
        return false;
    }
    return true;
}

// The reference windows, opened as the user opens them (the main window's buttons, F3 in the
// revenue settings): the entities, the revenue settings after the automatic relation, and the
// court revenue lookup with a search typed.
bool capturarReferencias(TFrmPrincipal& principal, const QDir& dir, QTextStream& err)
{
    bool ok = true;
    bool entidades = false, receitas = false, pesquisa = false;
    principal.GrPrinc->abrirGrupo(1);
    // Queued before the click that opens the window; 300 ms later it looks for the window as the
    // active modal widget, and the flag records whether it was found.
    QTimer::singleShot(300, &principal, [&]() {
        auto* f = qobject_cast<TFrmEntidade*>(QApplication::activeModalWidget());
        if (!f)
            return;
        entidades = true;
        if (f->DBGrid1)
            f->DBGrid1->irPara(1, 2);
        esperar(100);
        ok &= salvar(f, dir.filePath(QStringLiteral("entidades.png")), err);
        f->reject();
    });
    principal.btnEntidades->click();

    QTimer::singleShot(300, &principal, [&]() {
        auto* f = qobject_cast<TFrmConfigREC*>(QApplication::activeModalWidget());
        // A window whose dataset is not open is closed unused and leaves receitas false.
        if (!f || !f->dm() || !f->dm()->CdsConfigRec.ativo()) {
            if (f)
                f->reject();
            return;
        }
        receitas = true;
        f->btnAutomaticoClick();
        const int linha = f->dm()->CdsConfigRec.localizar(QStringLiteral("CODRE"), QStringLiteral("1719.97.11"));
        // qMax keeps the row at 0 when localizar returns a negative value.
        f->DbgFichas->irPara(qMax(0, linha), 0);
        esperar(200);
        ok &= salvar(f, dir.filePath(QStringLiteral("receitas.png")), err);
        // Queued before pesquisar opens the lookup, so it finds the lookup as the active modal
        // widget; the settings window is rejected after that.
        QTimer::singleShot(300, f, [&]() {
            auto* p = qobject_cast<Tfrm_pesq_rec*>(QApplication::activeModalWidget());
            if (!p)
                return;
            pesquisa = true;
            p->Edit1->setText(QStringLiteral("TRANSFER"));
            p->DBREC->irPara(0);
            esperar(200);
            ok &= salvar(p, dir.filePath(QStringLiteral("pesquisa-receita.png")), err);
            p->reject();
        });
        f->pesquisar();
        f->reject();
    });
    principal.btnReceitas->click();

    if (!entidades)
        err << "A janela de entidades não abriu pelo botão \"Entidades\"." << Qt::endl;
    if (!receitas)
        err << "A janela de receitas não abriu pelo botão \"Receitas\" (ou não leu a lista)." << Qt::endl;
    if (!pesquisa)
        err << "A pesquisa da receita do TCE não abriu pelo F3." << Qt::endl;
    return ok && entidades && receitas && pesquisa;
}

}   // namespace

int executarCapturas(TFrmPrincipal& principal, const QString& pasta)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!QDir().mkpath(pasta)) {
        err << "Não é possível criar o diretório: " << pasta << Qt::endl;
        return 1;
    }
    // Prints each message on one line, with its line breaks turned into spaces. The lambda holds
    // the local out by reference, which is why a capture-free interceptor replaces it before this
    // function returns.
    Dialogos::setInterceptador([&out](const Dialogos::Mensagem& m) {
        out << "[mensagem] " << Dialogos::textoExibido(m.texto).replace(QLatin1Char('\n'), QLatin1Char(' '))
            << Qt::endl;
        // nobody can answer: a question is No, and changes not saved are discarded
        return m.simNao || m.pendentes ? int(Dialogos::Nao) : int(Dialogos::Ok);
    });
    const QDir dir(pasta);
    bool ok = true;

    principal.resize(1366, 768);
    principal.show();
    esperar(300);
    // The initial checks run here only when the window reports that they have not been done yet.
    if (!principal.verificado() && !principal.verificacoesIniciais()) {
        err << "As verificações iniciais falharam." << Qt::endl;
        return 1;
    }
    principal.GrPrinc->abrirGrupo(0);
    esperar(200);
    ok &= salvar(&principal, dir.filePath(QStringLiteral("principal.png")), err);

    TFrmGerar* gerar = principal.abrirGerador();
    if (!gerar) {
        err << "A janela de geração não abriu." << Qt::endl;
        return 1;
    }
    const QString remessas = dir.filePath(QStringLiteral("remessas"));
    QDir().mkpath(remessas);
    gerar->EdPasta->setText(QDir::toNativeSeparators(remessas) + QDir::separator());
    gerar->CbMes->setCurrentIndex(0);
    esperar(200);
    gerar->gerar();
    esperar(300);
    gerar->pageGeral->setCurrentWidget(gerar->tabGerar);
    esperar(200);
    ok &= salvar(&principal, dir.filePath(QStringLiteral("gerar.png")), err);

    gerar->pageGeral->setTabVisible(gerar->pageGeral->indexOf(gerar->tabErros), true);
    gerar->pageGeral->setCurrentWidget(gerar->tabErros);
    // setCurrentIndex does not emit clicked, so the signal is sent by hand for whatever reacts to
    // a click on the log. The cell chosen is column 2 of the first row.
    if (gerar->gridLog->model()->rowCount() > 0) {
        const QModelIndex i = gerar->gridLog->model()->index(0, 2);
        gerar->gridLog->setCurrentIndex(i);
        emit gerar->gridLog->clicked(i);
    }
    // sorted by line number: the column shows its arrow
    gerar->ordenarLog(ModeloLog::ColLinha);
    esperar(200);
    ok &= salvar(&principal, dir.filePath(QStringLiteral("log-erros.png")), err);

    gerar->pageGeral->setCurrentWidget(gerar->tabEscolha);
    esperar(200);
    ok &= salvar(&principal, dir.filePath(QStringLiteral("escolha.png")), err);
    gerar->pageGeral->setCurrentWidget(gerar->tabErros);

    const TdmGerar* dm = gerar->dm();
    if (dm && !dm->log().vazio()) {
        DadosEntidade dados;
        protegido([&] { dados = lerDadosEntidade(*dm->ambiente().conexao); });
        dados.geracao = textoGeracao(dm->log());
        // the print preview as the user first sees it: 80 %, first page
        QTimer::singleShot(1500, &principal, [&]() {
            if (QWidget* previa = QApplication::activeModalWidget()) {
                ok &= salvar(previa, dir.filePath(QStringLiteral("previa-log.png")), err);
                previa->close();
            }
        });
        // The timer above is started before visualizar and finds the preview 1.5 s later. The PDF
        // comes from a second report object, and an exception from it marks the run as failed
        // instead of ending it.
        RelatorioLog(dm->log().entradas(), dados).visualizar(&principal);
        try {
            RelatorioLog(dm->log().entradas(), dados).gerarPdf(dir.filePath(QStringLiteral("relatorio-log.pdf")));
        } catch (const std::exception& e) {
            err << e.what() << Qt::endl;
            ok = false;
        }
    } else {
        // With an empty log there is no report to grab, and the run counts as failed.
        err << "A geração não registrou problemas: sem relatório para capturar." << Qt::endl;
        ok = false;
    }
    ok &= capturarReferencias(principal, dir, err);

    // the program ends unattended: a question asked while its windows close gets the same answers
    Dialogos::setInterceptador(
        [](const Dialogos::Mensagem& m) { return m.simNao || m.pendentes ? int(Dialogos::Nao) : int(Dialogos::Ok); });
    out << "Capturas salvas em " << QDir::toNativeSeparators(pasta) << Qt::endl;
    return ok ? 0 : 1;
}
