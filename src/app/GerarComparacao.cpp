// "Comparar com…" of the generation window: after a run, the folder just written is compared
// with a folder the user chooses (the version sent), record by record, as "zomir comparar" does;
// the report is shown and can be saved.

#include "app/Dialogos.h"
#include "app/Gerar.h"
#include "app/Protecao.h"
#include "comum/Excecoes.h"
#include "filekinds/Comparacao.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {
// Title of every message box this command shows.
const QString kTitulo = QStringLiteral("Comparar com…");
}

void TFrmGerar::compararCom()
{
    // Does nothing while a run is going, or before a run has written a folder: executar sets
    // m_pastaGerada only when a run was not cancelled and its path is a directory.
    if (m_gerando || m_pastaGerada.isEmpty())
        return;
    if (!QFileInfo(m_pastaGerada).isDir()) {
        mensagem(QStringLiteral("A pasta gerada não existe mais: %1").arg(QDir::toNativeSeparators(m_pastaGerada)),
                 TipoMensagem::Advertencia, kTitulo);
        return;
    }
    // The dialog starts in the parent of the generated folder. cleanPath drops a trailing
    // separator first, so "/dados/rem/" becomes "/dados/rem" and then "/dados", not "/dados/rem".
    const QString inicial = QFileInfo(QDir::cleanPath(m_pastaGerada)).absolutePath();
    // An empty escolherPastaEnviada falls back to the desktop's folder dialog.
    const QString enviada = escolherPastaEnviada
                                ? escolherPastaEnviada(inicial)
                                : QFileDialog::getExistingDirectory(
                                      this, QStringLiteral("Pasta da remessa a comparar (a enviada)"), inicial);
    if (enviada.isEmpty())
        return;

    QStringList linhas;
    // The report hands over one line at a time. Every 500th line lets pending events run, so the
    // window repaints, but user input is excluded so nothing can be clicked mid-comparison.
    RelatorioComparacao relatorio([&linhas](const QString& l) {
        linhas << l;
        // a long comparison keeps the window painted
        if (linhas.size() % 500 == 0)
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    ResultadoComparacao r;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Only ErroZomir is turned into a message. The wait cursor is restored before the box so the
    // box does not show it.
    try {
        r = compararPastas(enviada, m_pastaGerada, relatorio);
    } catch (const ErroZomir& e) {
        QApplication::restoreOverrideCursor();
        mensagem(e.mensagem(), TipoMensagem::Erro, kTitulo);
        return;
    }
    QApplication::restoreOverrideCursor();

    // The report dialog is built on the first comparison and kept. Later comparisons only refresh
    // its title, outcome label and text.
    if (!dlgComparacao) {
        dlgComparacao = new QDialog(this);
        dlgComparacao->setObjectName(QStringLiteral("dlgComparacao"));
        dlgComparacao->resize(980, 560);
        LabComparacao = new QLabel;
        LabComparacao->setObjectName(QStringLiteral("LabComparacao"));
        LabComparacao->setWordWrap(true);
        QFont f = LabComparacao->font();
        f.setBold(true);
        LabComparacao->setFont(f);
        memoComparacao = new QPlainTextEdit;
        memoComparacao->setObjectName(QStringLiteral("memoComparacao"));
        memoComparacao->setReadOnly(true);
        memoComparacao->setLineWrapMode(QPlainTextEdit::NoWrap);
        memoComparacao->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close);
        btnSalvarComparacao = botoes->addButton(QStringLiteral("&Salvar…"), QDialogButtonBox::ActionRole);
        btnSalvarComparacao->setObjectName(QStringLiteral("btnSalvarComparacao"));
        connect(btnSalvarComparacao, &QPushButton::clicked, this,
                [this]() { protegido([this] { salvarComparacao(); }); });
        // The Close button of the box emits rejected, which closes the dialog without destroying
        // it.
        connect(botoes, &QDialogButtonBox::rejected, dlgComparacao, &QDialog::close);
        auto* l = new QVBoxLayout(dlgComparacao);
        l->addWidget(LabComparacao);
        l->addWidget(memoComparacao, 1);
        l->addWidget(botoes);
    }
    // The title names r.pastaB first, while the text below names r.pastaA first. Both paths come
    // back from compararPastas.
    dlgComparacao->setWindowTitle(QStringLiteral("Comparação de %1 com %2")
                                      .arg(QDir::toNativeSeparators(r.pastaB), QDir::toNativeSeparators(r.pastaA)));
    LabComparacao->setText(
        r.iguais() ? QStringLiteral("As duas pastas têm os mesmos registros.")
                   : QStringLiteral("As pastas diferem em %1 tipo(s) de arquivo.").arg(r.kindsDiferentes()));
    QStringList texto = {QStringLiteral("Comparação de %1").arg(QDir::toNativeSeparators(r.pastaA)),
                         QStringLiteral("           com %1").arg(QDir::toNativeSeparators(r.pastaB))};
    // The memo holds the two header lines, each report line as it was emitted, a blank line, then
    // the summary lines of linhasResumoComparacao.
    texto << linhas << QString() << linhasResumoComparacao(r);
    memoComparacao->setPlainText(texto.join(u'\n'));
    // Shown non-modal; raise and activateWindow bring an already open dialog back to the front.
    dlgComparacao->show();
    dlgComparacao->raise();
    dlgComparacao->activateWindow();
}

void TFrmGerar::salvarComparacao()
{
    // Nothing to save before the first comparison has built the dialog.
    if (!memoComparacao)
        return;
    // Suggests a file beside the generated folder, named after it. For example,
    // "/dados/rem/2024-03" gives "/dados/rem/comparacao-2024-03.txt".
    const QString sugerido = QDir(QFileInfo(QDir::cleanPath(m_pastaGerada)).absolutePath())
                                 .filePath(QStringLiteral("comparacao-%1.txt").arg(QDir(m_pastaGerada).dirName()));
    const QString arquivo = escolherArquivoRelatorio
                                ? escolherArquivoRelatorio(sugerido)
                                : QFileDialog::getSaveFileName(dlgComparacao, QStringLiteral("Salvar a comparação"),
                                                               sugerido, QStringLiteral("Texto (*.txt)"));
    if (arquivo.isEmpty())
        return;
    // all or nothing: the file is replaced only when the whole report is written
    QSaveFile f(arquivo);
    // The steps short-circuit: a failed open, a failed write or a failed commit each lead to the
    // error box with QSaveFile's error text. A final newline is appended to the memo text.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text) ||
        f.write((memoComparacao->toPlainText() + u'\n').toUtf8()) < 0 || !f.commit()) {
        mensagem(QStringLiteral("Não foi possível salvar a comparação em %1: %2")
                     .arg(QDir::toNativeSeparators(arquivo), f.errorString()),
                 TipoMensagem::Erro, kTitulo);
        return;
    }
    mensagem(QStringLiteral("Comparação salva em %1.").arg(QDir::toNativeSeparators(arquivo)), TipoMensagem::Informacao,
             kTitulo);
}
