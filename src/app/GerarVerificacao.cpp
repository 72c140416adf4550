// "&Verificar Pasta" of the generation window: the folder check of the command line
// ("zomir verificar") on the folder of the folder field, after a run or on any folder.

#include "app/Dialogos.h"
#include "app/Gerar.h"
#include "filekinds/VerificacaoPasta.h"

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
    QString resultado;
    if (r.arquivos.empty())
        resultado = QStringLiteral("Nenhum arquivo de remessa na pasta.");
    else if (r.erros() == 0 && r.advertencias() == 0)
        resultado = QStringLiteral("Nenhum problema encontrado em %1 arquivo(s).").arg(r.arquivos.size());
    else if (r.erros() == 0)
        resultado = QStringLiteral("Nenhum erro; %1 advertência(s) para conferir.").arg(r.advertencias());
    else
        resultado = QStringLiteral("%1 erro(s) e %2 advertência(s): corrija os erros antes de enviar a remessa.")
                        .arg(r.erros())
                        .arg(r.advertencias());
    LabVerificacao->setText(resultado);
    LabVerificacao->setStyleSheet(r.erros() > 0 ? QStringLiteral("color: red;") : QString());
    QStringList texto = linhasProblemas(r);
    if (!texto.isEmpty())
        texto << QString();
    texto << linhasResumo(r);
    memoVerificacao->setPlainText(texto.join(u'\n'));
    dlgVerificacao->show();
    dlgVerificacao->raise();
    dlgVerificacao->activateWindow();
}
