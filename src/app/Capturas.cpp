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
#include <QTreeWidget>

namespace {

void esperar(int ms) {
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

bool salvar(QWidget* w, const QString& arquivo, QTextStream& err) {
    QApplication::processEvents();
    const QPixmap p = w->grab();
    if (p.isNull() || !p.save(arquivo)) {
        err << "Não foi possível salvar " << arquivo << Qt::endl;
        return false;
    }
    return true;
}

}  // namespace

int executarCapturas(TFrmPrincipal& principal, const QString& pasta) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!QDir().mkpath(pasta)) {
        err << "Não é possível criar o diretório: " << pasta << Qt::endl;
        return 1;
    }
    Dialogos::setInterceptador([&out](const Dialogos::Mensagem& m) {
        out << "[mensagem] " << Dialogos::textoExibido(m.texto).replace(QLatin1Char('\n'), QLatin1Char(' ')) << Qt::endl;
        return m.simNao ? int(Dialogos::Nao) : int(Dialogos::Ok);
    });
    const QDir dir(pasta);
    bool ok = true;

    principal.resize(1366, 768);
    principal.show();
    esperar(300);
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
        protegido([&] { dados = lerDadosEntidade(*dm->CDS.conexao()); });
        // the print preview as the user first sees it: 80 %, first page
        QTimer::singleShot(1500, &principal, [&]() {
            if (QWidget* previa = QApplication::activeModalWidget()) {
                ok &= salvar(previa, dir.filePath(QStringLiteral("previa-log.png")), err);
                previa->close();
            }
        });
        RelatorioLog(dm->log().entradas(), dados).visualizar(&principal);
        try {
            RelatorioLog(dm->log().entradas(), dados).gerarPdf(dir.filePath(QStringLiteral("relatorio-log.pdf")));
        } catch (const std::exception& e) {
            err << e.what() << Qt::endl;
            ok = false;
        }
    } else {
        err << "A geração não registrou problemas: sem relatório para capturar." << Qt::endl;
        ok = false;
    }
    Dialogos::setInterceptador({});
    out << "Capturas salvas em " << QDir::toNativeSeparators(pasta) << Qt::endl;
    return ok ? 0 : 1;
}
