// "&Verificar Pasta" of the generation window: the folder check of the command line
// ("zomir verificar") on the folder of the folder field, after a run or on any folder. Its
// findings are a grid like the log's, one row per file and rule with the count, errors before
// warnings, each problem beneath its rule with the value found whole; the summary of the files
// is on a page of its own.

#include "app/Dialogos.h"
#include "app/Gerar.h"
#include "app/Protecao.h"
#include "filekinds/VerificacaoPasta.h"
#include "generation/DmGerar.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>
#include <tuple>

namespace {

// Title of every message box this file shows.
const QString kTitulo = QStringLiteral("Verificar Pasta");

// The grid's columns.
enum ColunaVerificacao { ColGravidade, ColArquivo, ColCampo, ColProblema, ColVezes, ColLinha, ColEncontrado };

// Fills the grid: one row per file and rule, errors first, with its problems beneath it.
void preencherGrade(QTreeWidget* grade, const ResultadoVerificacao& r)
{
    // The same grid is refilled on every check, so the rows of the previous folder must go first.
    grade->clear();
    // Pointers into r.problemas, grouped under one rule; they stay valid only while r lives, which
    // covers this call.
    struct Regra {
        int vezes = 0;
        std::vector<const ProblemaVerificacao*> problemas;
    };
    // Tuples order element by element, and the first element is "not an error", so errors (false)
    // sort before warnings (true), then by file, field and problem text. For example, an error in
    // "B.txt" comes before a warning in "A.txt".
    std::map<std::tuple<bool, QString, QString, QString>, Regra> regras;
    for (const ProblemaVerificacao& p : r.problemas) {
        // operator[] creates an empty Regra the first time a key is seen; later problems with the
        // same file, field, text and severity join that same rule.
        Regra& x = regras[{!p.erro(), p.arquivo, p.campo, p.problema}];
        // The rule's count is the sum of its problems' occurrences, not how many problems it has.
        // For example, problems with 3 and 1 occurrences give 4.
        x.vezes += p.ocorrencias;
        x.problemas.push_back(&p);
    }
    // Each map entry becomes one top-level row, in key order.
    for (const auto& [k, x] : regras) {
        const auto& [advertencia, arquivo, campo, problema] = k;
        auto* item = new QTreeWidgetItem(grade);
        // filtrarVerificacao tells errors from warnings by this exact text "ERRO", so change both
        // together.
        item->setText(ColGravidade, advertencia ? QStringLiteral("ADVERTÊNCIA") : QStringLiteral("ERRO"));
        item->setForeground(ColGravidade, advertencia ? QColor(0x80, 0x60, 0x00) : QColor(Qt::red));
        // An empty file name marks a problem of the folder itself.
        item->setText(ColArquivo, arquivo.isEmpty() ? QStringLiteral("(pasta)") : arquivo);
        item->setText(ColCampo, campo);
        item->setText(ColProblema, problema);
        // Stored as a number, not text.
        item->setData(ColVezes, Qt::DisplayRole, x.vezes);
        // Line shown on the rule's row: the first positive line among its problems, in the order
        // of r.problemas; it stays 0 when none has a line.
        int primeira = 0;
        for (const ProblemaVerificacao* p : x.problemas) {
            auto* filho = new QTreeWidgetItem(item);
            // A line of 0 or less means no line; the cell stays empty, and salvarVerificacao
            // writes it as an empty field.
            if (p->linha > 0) {
                filho->setData(ColLinha, Qt::DisplayRole, p->linha);
                if (primeira == 0)
                    primeira = p->linha;
            }
            // Counts of one are left blank; salvarVerificacao writes a blank count as 1.
            if (p->ocorrencias > 1)
                filho->setData(ColVezes, Qt::DisplayRole, p->ocorrencias);
            filho->setText(ColEncontrado, p->encontrado);
            // The tooltip gives the whole value when the stretched last column cuts it off.
            filho->setToolTip(ColEncontrado, p->encontrado);
        }
        if (primeira > 0)
            item->setData(ColLinha, Qt::DisplayRole, primeira);
        // front() always has an element, since each map entry got at least one push_back. The
        // first value also lets the text filter find it on the parent row.
        item->setText(ColEncontrado, x.problemas.front()->encontrado);
    }
}

}   // namespace

// Checks the folder typed in the folder field. The dialog is built on the first call; later calls
// only refresh its contents and bring it forward.
void TFrmGerar::verificarPasta()
{
    // A check is not run while a generation is in progress.
    if (m_gerando)
        return;
    const QString pasta = EdPasta->text().trimmed();
    // An empty path, or one that is not a directory, only warns with the path as typed; no check
    // runs.
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) {
        mensagem(QStringLiteral("Pasta inexistente: %1").arg(pasta), TipoMensagem::Advertencia, kTitulo);
        return;
    }
    // The leading :: calls the free function, not this member of the same name.
    const ResultadoVerificacao r = ::verificarPasta(pasta);

    // The widgets are created once and kept in members. The dialog's parent is the window, and it
    // is shown without being modal.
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
        // A fixed-width font keeps the summary's columns aligned.
        memoVerificacao->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        gradeVerificacao = new QTreeWidget;
        gradeVerificacao->setObjectName(QStringLiteral("gradeVerificacao"));
        // The labels' order must match ColunaVerificacao, which every setText in preencherGrade
        // indexes by.
        gradeVerificacao->setHeaderLabels({QStringLiteral("Status"), QStringLiteral("Arquivo"), QStringLiteral("Campo"),
                                           QStringLiteral("Problema"), QStringLiteral("Ocorrências"),
                                           QStringLiteral("Linha"), QStringLiteral("Encontrado")});
        gradeVerificacao->setAlternatingRowColors(true);
        gradeVerificacao->setUniformRowHeights(true);
        gradeVerificacao->header()->setStretchLastSection(true);
        CbFiltroVerificacao = new QComboBox;
        CbFiltroVerificacao->setObjectName(QStringLiteral("CbFiltroVerificacao"));
        // The item order is what filtrarVerificacao reads as an index: 0 all, 1 errors, 2
        // warnings.
        CbFiltroVerificacao->addItems(
            {QStringLiteral("Erros e Advertências"), QStringLiteral("Erros"), QStringLiteral("Advertências")});
        EdFiltroVerificacao = new QLineEdit;
        EdFiltroVerificacao->setObjectName(QStringLiteral("EdFiltroVerificacao"));
        EdFiltroVerificacao->setPlaceholderText(QStringLiteral("Filtrar por arquivo, campo, problema ou valor"));
        EdFiltroVerificacao->setClearButtonEnabled(true);
        btnSalvarVerificacao = new QPushButton(QStringLiteral("&Salvar…"));
        btnSalvarVerificacao->setObjectName(QStringLiteral("btnSalvarVerificacao"));
        // The filter runs again on each change of either control.
        connect(CbFiltroVerificacao, &QComboBox::currentIndexChanged, this, [this]() { filtrarVerificacao(); });
        connect(EdFiltroVerificacao, &QLineEdit::textChanged, this, [this]() { filtrarVerificacao(); });
        connect(btnSalvarVerificacao, &QPushButton::clicked, this,
                [this]() { protegido([this] { salvarVerificacao(); }); });
        auto* filtros = new QHBoxLayout;
        filtros->addWidget(CbFiltroVerificacao);
        filtros->addWidget(EdFiltroVerificacao, 1);
        filtros->addWidget(btnSalvarVerificacao);
        auto* paginaGrade = new QWidget;
        auto* lg = new QVBoxLayout(paginaGrade);
        lg->setContentsMargins(0, 0, 0, 0);
        lg->addLayout(filtros);
        lg->addWidget(gradeVerificacao, 1);
        auto* paginas = new QTabWidget;
        paginas->addTab(paginaGrade, QStringLiteral("Problemas"));
        paginas->addTab(memoVerificacao, QStringLiteral("Resumo por arquivo"));
        auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close);
        // close() hides the dialog without deleting it, so the member pointers checked above stay
        // valid for the next call.
        connect(botoes, &QDialogButtonBox::rejected, dlgVerificacao, &QDialog::close);
        auto* l = new QVBoxLayout(dlgVerificacao);
        l->addWidget(LabVerificacao);
        l->addWidget(paginas, 1);
        l->addWidget(botoes);
    }
    // The title uses the folder the check reports, with the platform's separators.
    dlgVerificacao->setWindowTitle(QStringLiteral("Verificação de %1").arg(QDir::toNativeSeparators(r.pasta)));
    const QString resultado = veredito(r);
    LabVerificacao->setText(resultado);
    // The dialog is reused, so the empty style sheet is needed to take the red away once a later
    // check comes back clean.
    LabVerificacao->setStyleSheet(r.limpo() ? QString() : QStringLiteral("color: red;"));
    memoVerificacao->setPlainText(linhasResumo(r).join(u'\n'));
    preencherGrade(gradeVerificacao, r);
    // ColEncontrado is left out because it is the last column and stretches to fill the width.
    for (int c = 0; c < ColEncontrado; ++c)
        gradeVerificacao->resizeColumnToContents(c);
    // A filter left in the controls by an earlier check applies to the new rows at once.
    filtrarVerificacao();
    // raise and activateWindow bring forward a dialog that is already open behind other windows.
    dlgVerificacao->show();
    dlgVerificacao->raise();
    dlgVerificacao->activateWindow();
}

// After a generation, checks the output folder and shows the summary under the generation tab's
// result.
void TFrmGerar::mostrarVerificacaoDaGeracao()
{
    // Nothing is shown when there is no run, when it was cancelled, or when its path is not a
    // directory.
    if (!m_dm || m_dm->cancelado() || !QFileInfo(m_dm->arquivo().getCaminho()).isDir())
        return;
    // The label is created and placed once, just before the last item of the tab's layout. If that
    // layout is not a QVBoxLayout, the label is never added to it.
    if (!LabVerificacaoGeracao) {
        LabVerificacaoGeracao = new QLabel;
        LabVerificacaoGeracao->setObjectName(QStringLiteral("LabVerificacaoGeracao"));
        LabVerificacaoGeracao->setWordWrap(true);
        LabVerificacaoGeracao->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // under the run's own result: the file list and its legend with the error count
        if (auto* l = qobject_cast<QVBoxLayout*>(tabGerar->layout()))
            l->insertWidget(l->count() - 1, LabVerificacaoGeracao);
    }
    const ResultadoVerificacao r = ::verificarPasta(m_dm->arquivo().getCaminho());
    // The summary also takes the error count of the run itself.
    LabVerificacaoGeracao->setText(resumoAposGeracao(r, m_dm->errosDaExecucao()).join(u'\n'));
    LabVerificacaoGeracao->setStyleSheet(r.limpo() ? QString() : QStringLiteral("color: red;"));
    LabVerificacaoGeracao->setVisible(true);
}

// Hides the top-level rows that fail the severity or text filter; each problem row is hidden along
// with its rule.
void TFrmGerar::filtrarVerificacao()
{
    // Nothing to filter before the first check has built the dialog.
    if (!gradeVerificacao)
        return;
    const int gravidade = CbFiltroVerificacao->currentIndex();   // 0 all, 1 errors, 2 warnings
    const QString texto = EdFiltroVerificacao->text().trimmed();
    for (int i = 0; i < gradeVerificacao->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = gradeVerificacao->topLevelItem(i);
        const bool erro = item->text(ColGravidade) == QLatin1String("ERRO");
        // For index 1, only errors pass; for index 2, (false) == erro passes only warnings.
        bool mostra = gravidade == 0 || (gravidade == 1) == erro;
        // The text matches as a case-insensitive substring of any column of the rule's row or of
        // any problem's found value.
        if (mostra && !texto.isEmpty()) {
            bool achou = false;
            // <= covers all seven columns, including the last one.
            for (int c = 0; c <= ColEncontrado && !achou; ++c)
                achou = item->text(c).contains(texto, Qt::CaseInsensitive);
            for (int f = 0; f < item->childCount() && !achou; ++f)
                achou = item->child(f)->text(ColEncontrado).contains(texto, Qt::CaseInsensitive);
            mostra = achou;
        }
        item->setHidden(!mostra);
    }
}

// Writes the rows that pass the filter as semicolon-separated lines, in UTF-8.
void TFrmGerar::salvarVerificacao()
{
    if (!gradeVerificacao)
        return;
    const QString sugerido = QDir::home().filePath(QStringLiteral("verificacao.csv"));
    // When escolherArquivoRelatorio is set, it chooses the path instead of the file dialog.
    const QString arquivo = escolherArquivoRelatorio
                                ? escolherArquivoRelatorio(sugerido)
                                : QFileDialog::getSaveFileName(dlgVerificacao, QStringLiteral("Salvar a verificação"),
                                                               sugerido, QStringLiteral("Planilha CSV (*.csv)"));
    // An empty name means the choice was cancelled; nothing is written.
    if (arquivo.isEmpty())
        return;
    // the rows shown (the filter applies), one line per problem, separated by semicolons
    const auto campo = [](QString t) { return u'"' + t.replace(u'"', QStringLiteral("\"\"")) + u'"'; };
    // The column order here puts Linha before Ocorrências, unlike the grid.
    QString texto = QStringLiteral("Status;Arquivo;Campo;Problema;Linha;Ocorrências;Encontrado\n");
    for (int i = 0; i < gradeVerificacao->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = gradeVerificacao->topLevelItem(i);
        // Hidden rows are skipped, so the file holds what the filter shows.
        if (item->isHidden())
            continue;
        // One line per problem, repeating its rule's columns. Line and count are written unquoted
        // as numbers. For example, a rule with problems of blank count and count 3 gives two
        // lines, with 1 and 3.
        for (int f = 0; f < item->childCount(); ++f) {
            const QTreeWidgetItem* p = item->child(f);
            texto += QStringList({campo(item->text(ColGravidade)), campo(item->text(ColArquivo)),
                                  campo(item->text(ColCampo)), campo(item->text(ColProblema)), p->text(ColLinha),
                                  p->text(ColVezes).isEmpty() ? QStringLiteral("1") : p->text(ColVezes),
                                  campo(p->text(ColEncontrado))})
                         .join(u';') +
                     u'\n';
        }
    }
    // all or nothing: the file is replaced only when the whole grid is written
    QSaveFile f(arquivo);
    // A failure at any of the three steps reports the file's error string; only commit replaces
    // the target file.
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit()) {
        mensagem(QStringLiteral("Não foi possível salvar a verificação em %1: %2")
                     .arg(QDir::toNativeSeparators(arquivo), f.errorString()),
                 TipoMensagem::Erro, kTitulo);
        return;
    }
    // Reached only when commit succeeded.
    mensagem(QStringLiteral("Verificação salva em %1.").arg(QDir::toNativeSeparators(arquivo)),
             TipoMensagem::Informacao, kTitulo);
}
