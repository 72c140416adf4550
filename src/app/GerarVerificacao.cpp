// "&Verificar Pasta" of the generation window: the folder check of the command line
// ("zomir verificar") on the folder of the folder field, after a run or on any folder.

#include "app/Dialogos.h"
#include "app/Gerar.h"
#include "filekinds/VerificacaoPasta.h"
#include "generation/DmGerar.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

void TFrmGerar::verificarPasta()
{
    if (m_gerando)
        return;
    const QString pasta = EdPasta->text().trimmed();
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) {
        mensagem(QStringLiteral("Pasta inexistente: %1").arg(pasta), TipoMensagem::Advertencia,
                 QStringLiteral("Verificar Pasta"));
        return;
    }
    const ResultadoVerificacao r = ::verificarPasta(pasta);

    if (!dlgVerificacao) {
        dlgVerificacao = new QDialog(this);
        dlgVerificacao->setObjectName(QStringLiteral("dlgVerificacao"));
        dlgVerificacao->resize(980, 560);
        LabVerificacao = new QLabel;
        LabVerificacao->setObjectName(QStringLiteral("LabVerificacao"));
        LabVerificacao->setWordWrap(true);
        QFont f = LabVerificacao->font();
        f.setBold(true);
        LabVerificacao->setFont(f);
        memoVerificacao = new QPlainTextEdit;
        memoVerificacao->setObjectName(QStringLiteral("memoVerificacao"));
        memoVerificacao->setReadOnly(true);
        memoVerificacao->setLineWrapMode(QPlainTextEdit::NoWrap);
        memoVerificacao->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close);
        connect(botoes, &QDialogButtonBox::rejected, dlgVerificacao, &QDialog::close);
        auto* l = new QVBoxLayout(dlgVerificacao);
        l->addWidget(LabVerificacao);
        l->addWidget(memoVerificacao, 1);
        l->addWidget(botoes);
    }
    dlgVerificacao->setWindowTitle(QStringLiteral("Verificação de %1").arg(QDir::toNativeSeparators(r.pasta)));
    const QString resultado = veredito(r);
    LabVerificacao->setText(resultado);
    LabVerificacao->setStyleSheet(r.limpo() ? QString() : QStringLiteral("color: red;"));
    QStringList texto = linhasProblemas(r);
    if (!texto.isEmpty())
        texto << QString();
    texto << linhasResumo(r);
    memoVerificacao->setPlainText(texto.join(u'\n'));
    dlgVerificacao->show();
    dlgVerificacao->raise();
    dlgVerificacao->activateWindow();
}

void TFrmGerar::mostrarVerificacaoDaGeracao()
{
    if (!m_dm || m_dm->cancelado() || !QFileInfo(m_dm->getCaminho()).isDir())
        return;
    if (!LabVerificacaoGeracao) {
        LabVerificacaoGeracao = new QLabel;
        LabVerificacaoGeracao->setObjectName(QStringLiteral("LabVerificacaoGeracao"));
        LabVerificacaoGeracao->setWordWrap(true);
        LabVerificacaoGeracao->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // under the run's own result: the file list and its legend with the error count
        if (auto* l = qobject_cast<QVBoxLayout*>(tabGerar->layout()))
            l->insertWidget(l->count() - 1, LabVerificacaoGeracao);
    }
    const ResultadoVerificacao r = ::verificarPasta(m_dm->getCaminho());
    LabVerificacaoGeracao->setText(resumoAposGeracao(r, m_dm->errosDaExecucao()).join(u'\n'));
    LabVerificacaoGeracao->setStyleSheet(r.limpo() ? QString() : QStringLiteral("color: red;"));
    LabVerificacaoGeracao->setVisible(true);
}
