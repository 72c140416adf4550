// The generation window's own logic: opening and closing, the settings and the commands.
// Its pages are built in GerarPaginas.cpp; its screen operations are in GerarTela.cpp.

#include "app/Gerar.h"
#include "filekinds/Geradores.h"

#include "app/Dialogos.h"
#include "app/ModeloLog.h"
#include "app/Protecao.h"
#include "app/RelatorioLog.h"
#include "comum/Excecoes.h"
#include "database/Conexao.h"
#include "database/Entidades.h"
#include "generation/DmGerar.h"
#include "generation/TabelaExecucao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

TFrmGerar::TFrmGerar(const Ambiente& ambiente, QWidget* parent) : QWidget(parent), m_amb(ambiente)
{
    setObjectName(QStringLiteral("FrmGerar"));
    setWindowTitle(QStringLiteral("Gerar Arquivos E-CONTAS"));
    setAttribute(Qt::WA_DeleteOnClose);

    for (const DefinicaoGrupo& g : gruposExecucao())
        m_listasOcultas[controlesGrupo(g.grupo).listaOculta] = entradasDoGrupo(g.grupo, tabelaExecucao());

    pageGeral = new QTabWidget(this);
    pageGeral->setObjectName(QStringLiteral("pageGeral"));
    montarPaginaGerar();
    montarPaginaLog();
    montarPaginaEscolha();
    montarPaginaSQL();

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    raiz->addWidget(pageGeral);

    escolherDiretorio = [this](const QString& inicial) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Pasta onde os arquivos serão salvos"), inicial);
    };
}

TFrmGerar::~TFrmGerar()
{
    // The model must stop reading the log before the data module goes.
    if (modeloLog)
        modeloLog->setLog(nullptr);
}

// ------------------------------------------------------------------ opening and closing

void TFrmGerar::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_dm)
        protegido([this] { abrir(); });
}

void TFrmGerar::abrir()
{
    if (m_dm)
        return;
    TdmGerar::Ambiente a;
    a.conexao = m_amb.conexao;
    a.conexaoPCASP = m_amb.conexaoPCASP;
    a.pcasp = m_amb.pcasp;
    a.pastaTabDef = m_amb.pastaTabDef;
    a.pastaLog.clear();   // each run's log goes next to its files
    a.tabela = tabelaExecucao();
    a.geradores = m_amb.geradores.isEmpty() ? geradores() : m_amb.geradores;
    m_ouvinte.aoAceitar = [this]() { salvarParametros(); };
    m_dm = std::make_unique<TdmGerar>(m_ouvinte, a);
    modeloLog->setLog(&m_dm->log());

    pageGeral->setTabVisible(pageGeral->indexOf(tabSQL), false);
    pageGeral->setTabVisible(pageGeral->indexOf(tabErros), false);
    pageGeral->setCurrentWidget(tabGerar);
    if (m_amb.modoDesign)
        pageGeral->setTabVisible(pageGeral->indexOf(tabSQL), true);

    m_exercicio = lerExercicio(*m_amb.conexao);
    preencherEntidades(*this, lerEntidades(*m_amb.conexao));
    CbEnt->setCurrentIndex(CbEnt->count() > 0 ? 0 : -1);
    CbMes->setCurrentIndex(0);

    // every entity at once, each into a subfolder of its own
    if (CbEnt->count() > 1)
        CbEnt->addItem(textoTodas());

    aplicarParametros(lerParametrosGerar(m_amb.arquivoParametros));
    if (CbMes->currentIndex() < 0)
        CbMes->setCurrentIndex(0);
    sugerirMes();
    connect(CbEnt, &QComboBox::currentIndexChanged, this, [this]() { sugerirMes(); });
    LabCaminhoLog->setText(QStringLiteral("LOG gravado em: ") +
                           QDir::toNativeSeparators(QDir(EdPasta->text()).filePath(QStringLiteral("LOG_ERROS.XML"))));

    // Empty court codes become nulls; a failure here is not the user's concern.
    if (m_amb.conexao) {
        try {
            m_amb.conexao->executar(
                QStringLiteral("update CONPLA_TCE A set A.CODIGO_TCE = null where A.CODIGO_TCE = '' "));
        } catch (...) {
        }
    }

    MarcarDesmarcarTodos(*this);
    PreencheEscolheArq(*this, m_exercicio.toInt(), m_dm->ambiente().tabela);
}

void TFrmGerar::closeEvent(QCloseEvent* e)
{
    // The run holds the data module on the call stack: the window goes only when it is idle.
    if (m_gerando) {
        e->ignore();
        mensagem(mensagemGerando(), TipoMensagem::Informacao);
        return;
    }
    QWidget::closeEvent(e);
}

QString TFrmGerar::mensagemGerando()
{
    return QStringLiteral("Há uma geração de arquivos em andamento.\rAguarde o término ou clique em \"Cancelar\" antes "
                          "de fechar a janela.");
}

// ------------------------------------------------------------------ settings

ParametrosGerar TFrmGerar::parametrosDaTela() const
{
    ParametrosGerar p;
    p.caminho = EdPasta->text();
    p.entidade = CbEnt->currentIndex();
    p.referencia = CbMes->currentIndex();
    p.vazio = CheckVazio->isChecked();
    p.ckOrcamento = CkOrcam->isChecked();
    p.ckContabil = CkContab->isChecked();
    p.ckJuridico = CkJurid->isChecked();
    p.ckExecucao = CkExecucao->isChecked();
    p.ckObras = ckObras->isChecked();
    p.ultimosMeses = m_ultimosMeses;
    return p;
}

void TFrmGerar::aplicarParametros(const ParametrosGerar& p)
{
    EdPasta->setText(p.caminho);
    CbEnt->setCurrentIndex(p.entidade >= 0 && p.entidade < CbEnt->count() ? p.entidade : -1);
    CbMes->setCurrentIndex(p.referencia >= 0 && p.referencia < CbMes->count() ? p.referencia : -1);
    CheckVazio->setChecked(p.vazio);
    CkOrcam->setChecked(p.ckOrcamento);
    CkContab->setChecked(p.ckContabil);
    CkJurid->setChecked(p.ckJuridico);
    CkExecucao->setChecked(p.ckExecucao);
    ckObras->setChecked(p.ckObras);
    m_ultimosMeses = p.ultimosMeses;
}

void TFrmGerar::salvarParametros()
{
    gravarParametrosGerar(m_amb.arquivoParametros, parametrosDaTela());
}

// ------------------------------------------------------------------ commands

void TFrmGerar::gerar()
{
    // One run at a time: a press while a run is going does nothing.
    if (!m_dm || m_gerando || m_dm->emExecucao())
        return;
    PedidoExecucao pedido;
    try {
        m_exercicio = lerExercicio(*m_amb.conexao);
        pedido = pedidoDaTela(*this, m_exercicio);
    } catch (...) {
        tratarExcecaoGlobal(std::current_exception());
        return;
    }
    if (CbEnt->currentText() == textoTodas())
        gerarTodas(pedido);
    else
        gerarUma(pedido);
}

bool TFrmGerar::executar(const PedidoExecucao& pedido)
{
    m_gerando = true;
    // the whole run's line stops its clock however the run ends
    struct FimDoProgresso {
        TFrmGerar* f;
        ~FimDoProgresso() { f->mostrarProgressoGeral(true); }
    } fimDoProgresso{this};
    m_ouvinte.pasta = pedido.pasta;
    bool iniciou = false;
    try {
        iniciou = m_dm->gerar(pedido);
    } catch (...) {
        m_gerando = false;
        const std::exception_ptr erro = std::current_exception();
        // The run ended on an error: the window goes back to idle, then the error is shown.
        QString texto;
        try {
            std::rethrow_exception(erro);
        } catch (const ErroZomir& e) {
            texto = e.mensagem();
        } catch (...) {
        }
        try {
            m_dm->encerrarAposErro(texto);
        } catch (...) {
        }
        tratarExcecaoGlobal(erro);
        return false;
    }
    m_gerando = false;
    protegido([this] { mostrarVerificacaoDaGeracao(); });
    // the folder just written can be compared with the version sent
    if (!m_dm->cancelado() && QFileInfo(m_dm->arquivo().getCaminho()).isDir()) {
        m_pastaGerada = m_dm->arquivo().getCaminho();
        btnComparar->setEnabled(true);
    }
    return iniciou;
}

void TFrmGerar::cancelar()
{
    if (m_dm && m_dm->emExecucao()) {
        protegido([this] { m_dm->Cancelar(); });
        return;
    }
    if (m_gerando)
        return;
    // the window with its frame: the child frame of the main window is closed, not left empty
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            sub->close();
            return;
        }
    close();
}

void TFrmGerar::imprimirLOG()
{
    if (!m_dm || m_dm->log().vazio()) {
        mensagem(QStringLiteral("Não há registros para Imprimir!!!"), TipoMensagem::Advertencia);
        return;
    }
    // "Salvar PDF" offers the folder of the run's files and log
    relatorioDoLog(m_dm->log(), m_amb.conexao, QFileInfo(m_dm->arquivoLogXML()).absolutePath()).visualizar(this);
}

QString TFrmGerar::pastaSaida() const
{
    QString pasta = EdPasta->text();
    if (!pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QLatin1Char('\\')))
        pasta += QDir::separator();
    return pasta;
}

bool abrirComAplicativoPadrao(const QString& arquivo)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
#else
    // xdg-open tells when the desktop has no application for the file (exit status 3 or 4);
    // one still running after a moment has handed the file to an application.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return false;
    auto* processo = new QProcess;
    processo->setProgram(xdgOpen);
    processo->setArguments({arquivo});
    processo->setStandardOutputFile(QProcess::nullDevice());
    processo->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(processo, &QProcess::finished, processo, &QObject::deleteLater);
    processo->start();
    if (!processo->waitForStarted(3000)) {
        processo->deleteLater();
        return false;
    }
    if (!processo->waitForFinished(3000))
        return true;
    return processo->exitStatus() == QProcess::NormalExit && processo->exitCode() == 0;
#endif
}

QString TFrmGerar::mensagemSemAplicativo(const QString& arquivo, const QString& arquivoIni)
{
    return QStringLiteral("Não há um programa para abrir o arquivo %1 neste computador.\r\r"
                          "Informe o editor de texto na chave BLOCO_NOTAS da seção [DRAKE2013] do arquivo %2, "
                          "por exemplo:\r[DRAKE2013]\rBLOCO_NOTAS=/usr/bin/gedit")
        .arg(QDir::toNativeSeparators(arquivo), QDir::toNativeSeparators(arquivoIni));
}

void TFrmGerar::abrirArquivo(int linha)
{
    QTreeWidgetItem* item = itemDaLinha(linha);
    if (!item || !m_dm || item->text(0).trimmed().isEmpty())
        return;
    QString editor;
    QString arquivo;
    // A settings file that cannot be read leaves things as they are: the double click does nothing.
    try {
        editor =
            lerValorIni(m_amb.arquivoIniUsuario, QStringLiteral("DRAKE2013"), QStringLiteral("BLOCO_NOTAS")).trimmed();
        arquivo = pastaSaida() + item->text(0).trimmed();
    } catch (...) {
        return;
    }
    if (!QFileInfo(arquivo).isFile())
        return;
    if (!editor.isEmpty() && QFileInfo(editor).isFile()) {
        // The editor is the program and the file its one argument: no shell reads either.
        QProcess::startDetached(editor, {arquivo});
        return;
    }
    // No editor set: the desktop's application for the file, or how to set one.
    const bool aberto = abrirComPadrao ? abrirComPadrao(arquivo) : abrirComAplicativoPadrao(arquivo);
    if (!aberto)
        mensagem(mensagemSemAplicativo(arquivo, m_amb.arquivoIniUsuario), TipoMensagem::Informacao);
}

void TFrmGerar::ordenarLog(int coluna)
{
    if (!m_dm)
        return;
    const QString campo = ModeloLog::campoDaColuna(coluna);
    if (campo.isEmpty())
        return;
    m_dm->log().ORDENA_GRID(campo);
    m_dm->log().primeiro();
    // the sorted column shows its arrow ("...Dec": descending)
    const bool decrescente = m_dm->log().ordemAtual().endsWith(QLatin1String("Dec"));
    gridLog->horizontalHeader()->setSortIndicator(coluna, decrescente ? Qt::DescendingOrder : Qt::AscendingOrder);
    gridLog->horizontalHeader()->setSortIndicatorShown(true);
    logAlterado();
}

void TFrmGerar::cliqueGrupo(Controle)
{
    if (m_dm)
        protegido([this] { PreencheEscolheArq(*this, m_exercicio.toInt(), m_dm->ambiente().tabela); });
}

void TFrmGerar::mostrarCelulaNoMemo()
{
    const QModelIndex i = gridLog->currentIndex();
    if (!i.isValid())
        return;
    const QModelIndex fonte = filtroLog->mapToSource(i);
    if (m_dm)
        m_dm->log().setCursor(fonte.row());
    memoLog->setPlainText(modeloLog->textoCelula(fonte.row(), fonte.column()));
}

void TFrmGerar::aplicarFiltroLog()
{
    if (!filtroLog)
        return;
    switch (comboFiltro->currentIndex()) {
    case 0: filtroLog->setStatus(FiltroLog::Status::Erros); break;
    case 1: filtroLog->setStatus(FiltroLog::Status::Advertencias); break;
    default: filtroLog->setStatus(FiltroLog::Status::Todos); break;
    }
    filtroLog->setArquivo(comboXML->currentText());
}

bool TFrmGerar::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == gridLog && e->type() == QEvent::KeyRelease)
        mostrarCelulaNoMemo();
    return QWidget::eventFilter(obj, e);
}
