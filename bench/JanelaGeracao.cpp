// Generates one month through the generation window, offscreen, as a user does it: the entity,
// the month and the folder chosen, every group ticked, "&Gerar Arquivos" pressed; message boxes
// are answered OK. bench/desempenho.py times it against `zomir gerar` on the same month.
//
//   QT_QPA_PLATFORM=offscreen zomir_bench_janela --config PASTA --entidade N --mes MM --pasta SAIDA
//
// Exit status 0 when the run wrote its files, 1 when it ended with errors in the log, 2 when it
// could not run.

#include "app/Dialogos.h"
#include "app/Gerar.h"
#include "cli/Instalacao.h"
#include "database/BaseDados.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString config, entidade, pasta;
    int mes = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--config"))
            config = args[i + 1];
        else if (args[i] == QLatin1String("--entidade"))
            entidade = args[i + 1];
        else if (args[i] == QLatin1String("--mes"))
            mes = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--pasta"))
            pasta = args[i + 1];
    }
    QTextStream err(stderr);
    if (config.isEmpty() || entidade.isEmpty() || pasta.isEmpty() || mes < 1 || mes > 12) {
        err << "Uso: zomir_bench_janela --config PASTA --entidade N --mes MM --pasta SAIDA" << Qt::endl;
        return 2;
    }
    QDir().mkpath(pasta);
    QTemporaryDir programa;   // the window's settings and its log stay out of the installation
    int erros = 0;
    Dialogos::setInterceptador([&](const Dialogos::Mensagem& m) {
        erros += m.tipo == TipoMensagem::Erro;
        return m.simNao ? int(Dialogos::Nao) : int(Dialogos::Ok);
    });
    return comInstalacao(config, err, [&](TDM& tdm) {
        PedidoGeracao pedido;
        if (const auto recusa = prepararGeracao(tdm, pedido, err))
            return *recusa;
        TFrmGerar::Ambiente a;
        a.conexao = &tdm.Conexao;
        a.conexaoPCASP = &tdm.ConexaoPCASP;
        a.pcasp = tdm.PCASP_OBJ;
        a.pastaTabDef = pedido.pastaTabDef;
        a.pastaPrograma = programa.path();
        a.arquivoParametros = QDir(programa.path()).filePath(QStringLiteral("ZOMIRPARAM.INI"));
        a.arquivoIniUsuario = QDir(programa.path()).filePath(QStringLiteral("Tavo.ini"));
        a.navegacao = [](bool) {};
        TFrmGerar f(a);
        f.resize(1200, 800);
        f.show();
        const QString prefixo = entidade.rightJustified(3, QLatin1Char('0')) + QStringLiteral(" - ");
        f.CbEnt->setCurrentIndex(-1);
        for (int i = 0; i < f.CbEnt->count(); ++i)
            if (f.CbEnt->itemText(i).startsWith(prefixo))
                f.CbEnt->setCurrentIndex(i);
        if (f.CbEnt->currentIndex() < 0) {
            err << "Entidade " << entidade << " não encontrada." << Qt::endl;
            return 2;
        }
        f.CbMes->setCurrentIndex(mes - 1);
        f.EdPasta->setText(QDir(pasta).absolutePath() + QLatin1Char('/'));
        for (QCheckBox* c : {f.CkOrcam, f.CkContab, f.CkExecucao, f.CkJurid, f.ckObras})
            if (!c->isChecked())
                c->click();
        f.gerar();
        return erros ? 1 : 0;
    });
}
