#include "generation/DmGerar.h"

#include "comum/Arquivos.h"

#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "database/Conexao.h"
#include "generation/ArquivoRemessa.h"
#include "generation/TabelaExecucao.h"
#include "pcasp/IPCASP.h"
#include "pcasp/PCASPDataTAVO.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTime>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#endif

namespace {

// Marks a run as being on the call stack for as long as botaoGerar runs, also when an
// error leaves it.
struct NaPilha {
    bool& flag;
    NaPilha(bool& f, TdmGerar* dm) : flag(f)
    {
        flag = true;
        TdmGerar::formatarPara(dm);
    }
    ~NaPilha()
    {
        flag = false;
        TdmGerar::formatarPara(nullptr);
    }
};

// bytes / 1024, rounded to the nearest whole number, halves to even
qint64 kilobytes(qint64 bytes)
{
    qint64 q = bytes / 1024;
    const qint64 r = bytes % 1024;
    if (r > 512 || (r == 512 && (q % 2) != 0))
        ++q;
    return q;
}

}   // namespace

TdmGerar::TdmGerar(ITela& tela, const Ambiente& ambiente)
    : CDS(ambiente.conexao), m_tela(tela), m_amb(ambiente), m_arquivo(std::make_unique<ArquivoRemessa>())
{
    m_log.definir();
}

TdmGerar::~TdmGerar() = default;

int TdmGerar::mes() const
{
    QString m = MES;
    m.remove(QLatin1Char('\''));
    return m.trimmed().toInt();
}

QString TdmGerar::codigoEntidade(const QString& entrada)
{
    // "005 - NOME" gives "5": the code is read up to the separator, whatever its length
    const int sep = entrada.indexOf(QStringLiteral(" - "));
    const QString codigo = OnlyDigit(sep >= 0 ? entrada.left(sep) : entrada.left(3));
    bool ok = false;
    const qlonglong n = codigo.toLongLong(&ok);
    return ok ? QString::number(n) : QString();
}

// ---------------------------------------------------------------- remittance files

QString TdmGerar::getCaminho() const
{
    QString pasta = m_tela.gerenciaCombos(Op::PEGA_TEXTO, Controle::EdPasta).toString();
    if (!pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QLatin1Char('\\')))
        pasta += QDir::separator();
    return pasta;
}

bool TdmGerar::arquivoAberto() const
{
    return m_arquivo->aberto();
}

bool TdmGerar::Cria_Arquivo()
{
    if (PararProgresso || !VerificaSeFazREM())
        return false;
    Advertencia = false;
    QtdErros = 0;
    TemRegistro = false;
    tipoERRO.clear();
    QtdLinha = 0;
    Arq = ArqREM.toLower();

    const QString caminho = getCaminho() + Arq;
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho))
        throw ErroES(
            QStringLiteral("Não foi possível substituir o arquivo %1: ele está em uso ou protegido.").arg(caminho),
            caminho);
    m_arquivo->criar(caminho);

    // the row is whole before messages run: a Cancel pressed now completes it
    ILst = m_tela.linhaAdicionar(Arq, 3);
    m_tela.linhaSubItem(ILst, QStringLiteral("Concluído!"));
    m_tela.linhaSubItem(ILst, TipoREM);
    m_tela.gerenciaProgressBar(Op::INCREMENTA, Controle::p1);
    m_tela.linhaBarra(ILst, Op::CRIAR);
    m_tela.ProcessMessages();
    return !PararProgresso;
}

void TdmGerar::GravaLinha(const QString& Linha)
{
    if (PararProgresso)
        return;
    m_arquivo->escreverLinha(Linha);
    ++QtdLinha;
}

void TdmGerar::Incrementa()
{
    Incrementa(CDS);
}

void TdmGerar::Incrementa(ClientDataSet& ds)
{
    ds.next();
    m_tela.linhaBarra(ILst, Op::INCREMENTA);
    m_tela.ProcessMessages();
    // after Cancel the running kind stops at once: its walk finds no further row (a sequential
    // reading stops reading)
    if (PararProgresso && ds.active())
        ds.irParaFim();
}

void TdmGerar::Fechar_Arquivo()
{
    if (!m_arquivo->aberto())
        return;
    const QString caminho = m_arquivo->caminho();
    m_arquivo->fechar();

    const QFileInfo info(caminho);
    const QString tamanho =
        info.exists() ? QString::number(kilobytes(info.size())) + QStringLiteral(" Kb") : QStringLiteral("1 Kb");
    m_tela.linhaBarra(ILst, Op::INCREMENTA);
    m_tela.ProcessMessages();
    m_tela.linhaBarra(ILst, Op::ESCONDER);

    m_tela.linhaSubItem(ILst, QString::number(Quantaslin(caminho)));
    m_tela.linhaSubItem(ILst, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    m_tela.linhaSubItem(ILst, tamanho);

    if (QtdErros > 0) {
        m_tela.linhaImagem(ILst, 0);
        m_tela.linhaSubItem(ILst, QString::number(QtdErros) + QStringLiteral(" REGISTROS COM ERROS!"));
    } else if (tipoERRO == QLatin1String("ADVERTENCIA")) {
        m_tela.linhaImagem(ILst, 4);
        m_tela.linhaSubItem(ILst, QStringLiteral("COM ADVERTÊNCIA!"));
    } else {
        m_tela.linhaImagem(ILst, TemRegistro ? 1 : 2);
        m_tela.linhaSubItem(ILst, QString());
    }
    QtdErros = 0;
    QtdLinha = 0;
    if (CDS.sequencial()) {
        // a kind's sequential reading ends with its file: the statement is released and the
        // next kind reads whole again
        CDS.close();
        CDS.setSequencial(false);
    }
    CDS.removeFiltro();
}

void TdmGerar::interromperArquivo(const QString& situacao)
{
    if (!m_arquivo->aberto())
        return;
    m_arquivo->descartar();
    esquecerEntradasDoArquivo();
    m_tela.linhaBarra(ILst, Op::ESCONDER);
    m_tela.linhaSubItem(ILst, QStringLiteral("0"));
    m_tela.linhaSubItem(ILst, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    m_tela.linhaSubItem(ILst, QStringLiteral("0 Kb"));
    m_tela.linhaImagem(ILst, 0);
    m_tela.linhaSubItem(ILst, situacao);
    QtdErros = 0;
    QtdLinha = 0;
}

// A discarded file was not sent: its entries leave the log and the counters, so that neither
// the screen nor the saved log reports them as problems of a file in the folder.
void TdmGerar::esquecerEntradasDoArquivo()
{
    const int erros = m_log.removerDoArquivo(ArqREM);
    ErrosGeral = qMax(0, ErrosGeral - erros);
    m_tela.gerenciaLabels(Op::MUDA_TEXTO, Controle::LabContaErros,
                          ErrosGeral == 0   ? QStringLiteral("...")
                          : ErrosGeral == 1 ? QStringLiteral("1 Erro Encontrado.")
                                            : QString::number(ErrosGeral) + QStringLiteral(" Erros Encontrados."));
    m_tela.logAlterado();
}

int TdmGerar::Quantaslin(const QString& NomeDoArquivo)
{
    return ArquivoRemessa::contarLinhas(NomeDoArquivo);
}

// ---------------------------------------------------------------- selection of kinds

void TdmGerar::MarcarDesmarcarTodos()
{
    const bool marcar = m_tela.gerenciaCheckBox(Op::MARCADO, Controle::CheckBoxREM).toBool();
    const int n = m_tela.gerenciaCheckList(Op::CONTAGEM, Controle::CheckREM).toInt();
    for (int i = 0; i < n; ++i) {
        const QString item = UpperAscii(m_tela.gerenciaCheckList(Op::PEGA_ITEM, Controle::CheckREM, i).toString());
        if (item.right(8) == QLatin1String("(VETADO)") || item.right(14) == QLatin1String("(FOLHA PAGTO.)")) {
            m_tela.gerenciaCheckList(Op::HABILITAR, Controle::CheckREM, i, false);
            m_tela.gerenciaCheckList(Op::MARCAR, Controle::CheckREM, i, false);
        } else {
            m_tela.gerenciaCheckList(Op::MARCAR, Controle::CheckREM, i, marcar);
        }
    }
}

void TdmGerar::PreencheEscolheArq()
{
    m_tela.gerenciaCheckList(Op::LIMPAR, Controle::CheckREM);
    const int ano = exercicio();
    for (const DefinicaoGrupo* g : gruposEscolha()) {
        if (!m_tela.gerenciaCheckBox(Op::MARCADO, g->checkbox).toBool())
            continue;
        const int n = m_tela.gerenciaCheckList(Op::CONTAGEM, g->listaOculta).toInt();
        for (int i = 0; i < n; ++i) {
            const QString item = m_tela.gerenciaCheckList(Op::PEGA_ITEM, g->listaOculta, i).toString();
            if (!entradaOferecida(item, ano))
                continue;
            m_tela.gerenciaCheckList(Op::ADD_ITEM, Controle::CheckREM, item);
        }
    }
    MarcarDesmarcarTodos();
}

bool TdmGerar::VerificaSeFazREM()
{
    if (PararProgresso)
        return false;
    const QString nome = ArqREM.left(ArqREM.size() - 4);
    int i = -1;
    for (const QString& sufixo :
         {QString(), QStringLiteral(" (Novo 2014)"), QStringLiteral(" (Folha Pagto.)"), QStringLiteral(" (Vetado)")}) {
        i = m_tela.gerenciaCheckList(Op::PEGA_INDEX, Controle::CheckREM, nome + sufixo).toInt();
        if (i >= 0)
            break;
    }
    const bool faz = i >= 0 && m_tela.gerenciaCheckList(Op::MARCADO, Controle::CheckREM, i).toBool();
    if (!faz)
        m_tela.ProcessMessages();
    return faz;
}

// ---------------------------------------------------------------- queries

void TdmGerar::SQL(const QString& t, bool filter)
{
    SQL(t, QVariantList(), filter);
}

void TdmGerar::registrarSQL(const QString& t)
{
    const QString titulo = QStringLiteral("--********** ") + UpperAscii(ArqREM) + QStringLiteral(" **********");
    for (const QString& linha :
         {titulo, QStringLiteral(" "), t, QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")}) {
        m_tela.gerenciaMemo(Op::ADD_LINHA, Controle::Memo1, linha);
        m_logSQL << linha;
    }
}

std::shared_ptr<IPCASP> TdmGerar::getPCASP_OBJ()
{
    if (!m_amb.pcasp)
        m_amb.pcasp = criarPCASP(*m_amb.conexao, m_amb.conexaoPCASP);
    return m_amb.pcasp;
}

void TdmGerar::SQL(const QString& t, const QVariantList& parametros, bool filter)
{
    registrarSQL(t);
    CDS.removeFiltro();
    CDS.close();
    CDS.setConexao(m_amb.conexao);
    CDS.setCommandText(t);
    CDS.setParametros(parametros);
    // while the engine works on the query the file's bar runs without a total
    m_tela.linhaBarra(ILst, Op::TOTAL, 0);
    m_tela.linhaBarra(ILst, Op::MOSTRAR);
    CDS.open();
    if (filter && !EMPRESA.isEmpty())
        CDS.setFiltro(QStringLiteral("EMPRESA"), EMPRESA);
    else
        CDS.removeFiltro();
    CDS.first();
    if (!CDS.eof())
        TemRegistro = true;
    // A sequential reading has no count before its walk: its bar moves without a total (0).
    m_tela.linhaBarra(ILst, Op::TOTAL, CDS.sequencial() ? 0 : CDS.isEmpty() ? 1 : CDS.recordCount() + 1);
    m_tela.linhaBarra(ILst, Op::MOSTRAR);
}

// ---------------------------------------------------------------- the run

void TdmGerar::lerExercicio()
{
    ClientDataSet cad(m_amb.conexao);
    cad.open(QStringLiteral("SELECT MEXER FROM CADCLI"));
    cad.first();
    Mexer = cad.eof() ? QString() : cad.texto(QStringLiteral("MEXER")).trimmed();
}

void TdmGerar::preencherEntidades()
{
    m_tela.gerenciaCombos(Op::LIMPAR, Controle::CbEnt);
    ClientDataSet emp(m_amb.conexao);
    emp.open(QStringLiteral("SELECT * FROM TABEMPRESA"));
    for (emp.first(); !emp.eof(); emp.next()) {
        QString codigo = emp.texto(QStringLiteral("EMPRESA")).trimmed();
        if (codigo.size() < 3)
            codigo = ZeroEsquerda(codigo, 3);
        m_tela.gerenciaCombos(Op::ADD_ITEM, Controle::CbEnt,
                              (codigo + QStringLiteral(" - ") + emp.texto(QStringLiteral("NOME"))).toUpper());
    }
}

QString TdmGerar::getCaminhoLogXML() const
{
    QString p = m_amb.pastaLog;
    if (!p.endsWith(QLatin1Char('/')) && !p.endsWith(QLatin1Char('\\')))
        p += QDir::separator();
    return p;
}

void TdmGerar::resetarLog()
{
    const QString arquivo = arquivoLogXML();
    // only a validation log is removed; anything else at that path refuses the save below
    if (QFileInfo::exists(arquivo) && !gravacaoRecusada(arquivo, TipoArquivo::LogErros))
        QFile::remove(arquivo);
    m_log.definir();
    m_log.salvarXML(arquivo);
    m_log.limpar();
    m_tela.logAlterado();
}

void TdmGerar::salvarLogDaExecucao()
{
    const QString arquivo = arquivoLogXML();
    try {
        m_log.salvarXML(arquivo);
        return;
    } catch (const ErroES& e) {
        m_falhaLog = e.mensagem();
    }
    // the entries are not lost: they go to the user's own folder, or are listed
    QString pasta = m_amb.pastaLogAlternativa;
    if (pasta.isEmpty())
        pasta = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString alternativo =
        QDir(pasta).filePath(QStringLiteral("LOG_ERROS-%1.XML")
                                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    try {
        if (pasta.isEmpty() || !QDir().mkpath(pasta))
            throw ErroES(QStringLiteral("pasta do usuário indisponível"), pasta);
        m_log.salvarXML(alternativo);
        m_logAlternativo = alternativo;
        m_tela.mensagem(m_falhaLog + QChar(13) + QStringLiteral("O log de erros foi gravado em ") +
                            QDir::toNativeSeparators(alternativo) + QStringLiteral("."),
                        TipoMensagem::Erro);
    } catch (const ErroES&) {
        m_tela.mensagem(
            m_falhaLog + QChar(13) +
                QStringLiteral(
                    "O log de erros não pôde ser gravado; as suas entradas continuam na aba \"LOG de Erros\"."),
            TipoMensagem::Erro);
    }
}

namespace {

// A folder lock that nothing can hold any more: a link, an empty folder, contents that name no
// process (empty or garbage, left for more than a moment, as a run writes its own at once), or a
// process of this computer that no longer runs. Removed, so that the run may take the folder.
// A lock of a live process, or of another computer, is kept.
bool removerTravaAbandonada(QLockFile& trava, const QString& caminho)
{
    const QFileInfo info(caminho);
    if (info.isSymLink())
        return QFile::remove(caminho);   // the link itself, never what it points to
    if (info.isDir())
        return QDir().rmdir(caminho);   // only when empty
    if (!info.isFile())
        return false;
    qint64 pid = 0;
    QString computador, programa;
    if (!trava.getLockInfo(&pid, &computador, &programa) || pid <= 0) {
        const qint64 idade = info.lastModified().msecsTo(QDateTime::currentDateTime());
        return (idade > 2000 || idade < 0) && QFile::remove(caminho);
    }
    if (!computador.isEmpty() && computador != QSysInfo::machineHostName())
        return false;
#ifdef Q_OS_UNIX
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return QFile::remove(caminho);
#endif
    return false;
}

}   // namespace

bool TdmGerar::travarPasta()
{
    auto trava = std::make_unique<QLockFile>(getCaminho() + nomeTravaPasta());
    trava->setStaleLockTime(0);   // held as long as its program lives, however long the run
    if (trava->tryLock(0) || (removerTravaAbandonada(*trava, getCaminho() + nomeTravaPasta()) && trava->tryLock(0))) {
        m_travaPasta = std::move(trava);
        return true;
    }
    if (trava->error() != QLockFile::LockFailedError) {
        // not another run: the folder itself refuses the files
        m_tela.mensagem(
            QStringLiteral("Não é possível gravar na pasta %1: %2 Escolha outra pasta ou verifique as "
                           "permissões dela.")
                .arg(QDir::toNativeSeparators(getCaminho()),
                     trava->error() == QLockFile::PermissionError
                         ? QStringLiteral("ela é somente leitura ou o usuário não tem permissão de gravar "
                                          "nela.")
                         : QStringLiteral("o arquivo de controle %1 não pôde ser criado.").arg(nomeTravaPasta())),
            TipoMensagem::Erro);
        return false;
    }
    if (const QFileInfo info(getCaminho() + nomeTravaPasta()); info.isSymLink() || !info.isFile()) {
        m_tela.mensagem(QStringLiteral("O arquivo de controle %1 da pasta %2 não é um arquivo comum (é uma pasta com "
                                       "conteúdo ou um dispositivo) e impede a geração. Apague-o ou escolha outra "
                                       "pasta.")
                            .arg(nomeTravaPasta(), QDir::toNativeSeparators(getCaminho())),
                        TipoMensagem::Erro);
        return false;
    }
    qint64 pid = 0;
    QString computador, programa;
    QString outra;
    if (trava->getLockInfo(&pid, &computador, &programa))
        outra = QStringLiteral(" (programa %1, processo %2, computador %3)")
                    .arg(programa.isEmpty() ? QStringLiteral("?") : programa)
                    .arg(pid)
                    .arg(computador.isEmpty() ? QStringLiteral("?") : computador);
    m_tela.mensagem(
        QStringLiteral("Outra geração está gravando na pasta %1%2. Aguarde o fim dela ou escolha outra pasta.")
            .arg(QDir::toNativeSeparators(getCaminho()), outra),
        TipoMensagem::Advertencia);
    return false;
}

void TdmGerar::registrarGeracaoNoLog()
{
    const QString mes = m_tela.gerenciaCombos(Op::PEGA_TEXTO, Controle::CbMes).toString();
    m_log.definirGeracao(m_tela.gerenciaCombos(Op::PEGA_TEXTO, Controle::CbEnt).toString().trimmed(),
                         mes.left(2) + QStringLiteral(" - ") + mes.mid(4).simplified() + QLatin1Char('/') + Mexer);
}

bool TdmGerar::pastaDeSaidaPronta()
{
    const QString pasta = m_tela.gerenciaCombos(Op::PEGA_TEXTO, Controle::EdPasta).toString();
    if (!pasta.trimmed().isEmpty() && QFileInfo(getCaminho()).isDir())
        return true;
    // A folder typed that does not exist yet (a new month's folder) is made, once the user agrees.
    const QFileInfo alvo(pasta.trimmed());
    if (!pasta.trimmed().isEmpty() && alvo.isAbsolute() && !alvo.exists()) {
        const QString nativa = QDir::toNativeSeparators(QDir::cleanPath(alvo.absoluteFilePath()));
        if (m_tela.mensagem(
                QStringLiteral("A pasta %1 não existe.\rDeseja criá-la para gravar os arquivos?").arg(nativa),
                TipoMensagem::Confirmacao, QStringLiteral("Pasta de saída")) == kRespostaSim) {
            if (QDir().mkpath(alvo.absoluteFilePath()))
                return true;
            m_tela.mensagem(QStringLiteral("Não foi possível criar a pasta %1.\rEscolha outra pasta.").arg(nativa),
                            TipoMensagem::Erro);
            m_tela.escolherPasta();
            return false;
        }
    }
    m_tela.mensagem(QStringLiteral("Local onde o Arquivo será gerado Inexistente!"), TipoMensagem::Advertencia);
    m_tela.escolherPasta();
    return false;
}

bool TdmGerar::botaoGerar()
{
    // One run at a time: a second press while a run is going (or still waiting for Cancel
    // after an error) is ignored.
    if (m_emExecucao || m_naPilha)
        return false;
    NaPilha pilha(m_naPilha, this);

    lerExercicio();
    m_tela.gerenciaPage(Op::ATIVAR_ABA, Controle::pageGeral, 0);
    CDS.setOrdem(QString());
    m_tela.gerenciaAbas(Op::MOSTRAR, Controle::tabErros, false);
    m_tela.gerenciaLabels(Op::MUDA_TEXTO, Controle::LabContaErros, QStringLiteral("..."));
    ErrosGeral = 0;
    QtdErros = 0;

    resetarLog();

    if (m_tela.gerenciaCombos(Op::PEGA_INDEX, Controle::CbEnt).toInt() < 0) {
        m_tela.mensagem(QStringLiteral("Selecione uma Entidade."), TipoMensagem::Informacao);
        return false;
    }
    if (!pastaDeSaidaPronta())
        return false;

    // The fiscal year goes into every query and every line: anything but four digits would
    // give files the court rejects.
    if (Mexer.size() != 4 || OnlyDigit(Mexer) != Mexer) {
        m_tela.mensagem(
            QStringLiteral("O exercício da instalação (MEXER em CADCLI) deve ter quatro dígitos; "
                           "encontrado: '%1'.\rCorrija o cadastro da instalação antes de gerar os arquivos.")
                .arg(Mexer),
            TipoMensagem::Erro);
        return false;
    }

    // a run that would produce nothing is not a run: no "success", no diary lock
    PararProgresso = false;   // a Cancel of an earlier run does not count against this one
    const int kinds = kindsDaExecucao();
    if (kinds == 0) {
        m_tela.mensagem(
            QStringLiteral("Nenhum arquivo selecionado para gerar. Marque os grupos e os arquivos desejados."),
            TipoMensagem::Advertencia);
        return false;
    }

    // one run per folder
    if (!travarPasta())
        return false;
    struct LiberarTrava {
        std::unique_ptr<QLockFile>& trava;
        ~LiberarTrava() { trava.reset(); }
    } liberarTrava{m_travaPasta};
    m_falhaLog.clear();
    m_logAlternativo.clear();

    m_arquivosVistos.clear();
    if (m_amb.salvarParametros)
        m_amb.salvarParametros();
    EMPRESA = codigoEntidade(m_tela.gerenciaCombos(Op::PEGA_TEXTO, Controle::CbEnt).toString());
    MES = QStringLiteral("'") + m_tela.gerenciaCombos(Op::PEGA_TEXTO, Controle::CbMes).toString().left(2) +
          QStringLiteral("'");
    registrarGeracaoNoLog();

    m_emExecucao = true;
    m_tela.navegacaoPrincipal(false);
    m_tela.gerenciaPanels(Op::ATIVAR, Controle::pnSelecao, false);
    m_tela.gerenciaListaArquivos(Op::LIMPAR, Controle::lstArqs);
    PararProgresso = false;
    m_tela.gerenciaProgressBar(Op::TOTAL, Controle::p1, kinds);
    m_tela.gerenciaMemo(Op::LIMPAR, Controle::Memo1);
    m_logSQL.clear();

    // Long queries run under a watch: the window's messages keep running (bars, Cancel) and
    // Cancel stops the query itself, not only the walk after it.
    struct Vigias {
        std::vector<Conexao*> conexoes;
        ~Vigias()
        {
            for (Conexao* c : conexoes)
                c->setVigia({});
        }
    } vigias;
    for (Conexao* c : {m_amb.conexao, m_amb.conexaoPCASP}) {
        if (!c)
            continue;
        c->setVigia([this] {
            m_tela.ProcessMessages();
            return PararProgresso;
        });
        vigias.conexoes.push_back(c);
    }

    gerarGrupos();

    if (PararProgresso) {
        // cancelled: Cancel already gave the window back; no summary, no lock, no saved log
        m_emExecucao = false;
        return true;
    }

    if (ErrosGeral > 0) {
        m_tela.mensagem(QStringLiteral("Existem Arquivos Gerados com Erro!"), TipoMensagem::Erro);
        m_tela.gerenciaAbas(Op::MOSTRAR, Controle::tabErros, true);
        m_tela.gerenciaPage(Op::ATIVAR_ABA, Controle::pageGeral, 1);
        salvarLogDaExecucao();
        m_log.primeiro();
        m_tela.logAlterado();
    } else if (m_log.vazio()) {
        const QString trava = TravaDiario(MES.mid(1, 2), EMPRESA);
        m_tela.mensagem(QStringLiteral("Arquivos Gerados com Sucesso!") + QChar(13) + trava, TipoMensagem::Informacao);
        m_tela.gerenciaAbas(Op::MOSTRAR, Controle::tabErros, true);
        salvarLogDaExecucao();
    } else {
        m_tela.mensagem(QStringLiteral("Concluido com Sucesso, porem, existem Arquivos Gerados com Advertências!"),
                        TipoMensagem::Advertencia);
        m_tela.gerenciaAbas(Op::MOSTRAR, Controle::tabErros, true);
        salvarLogDaExecucao();
    }

    m_tela.gerenciaPanels(Op::ATIVAR, Controle::pnSelecao, true);
    m_tela.navegacaoPrincipal(true);
    m_emExecucao = false;
    return true;
}

int TdmGerar::kindsDaExecucao()
{
    const int ano = exercicio();
    int total = 0;
    const QString arqAnterior = ArqREM;
    for (const PosicaoExecucao& p : tabelaExecucao()) {
        if (!m_tela.gerenciaCheckBox(Op::MARCADO, definicaoGrupo(p.grupo).checkbox).toBool() ||
            !condicaoAtende(p.condicao, ano))
            continue;
        ArqREM = p.arquivo;
        if (VerificaSeFazREM())
            ++total;
    }
    ArqREM = arqAnterior;
    return total;
}

void TdmGerar::gerarGrupos()
{
    const int ano = exercicio();
    const auto& tabela = tabelaExecucao();
    for (const DefinicaoGrupo& g : gruposExecucao()) {
        if (!m_tela.gerenciaCheckBox(Op::MARCADO, g.checkbox).toBool())
            continue;
        TipoREM = g.tipoREM;
        for (const PosicaoExecucao& p : tabela) {
            if (PararProgresso)
                return;   // cancelled: no further kind is visited
            if (p.grupo != g.grupo || !condicaoAtende(p.condicao, ano))
                continue;
            const auto& gs = m_amb.geradores;
            const auto it = gs.constFind(p.kind());
            if (it != gs.constEnd()) {
                try {
                    it.value()(*this);
                } catch (const ErroCancelado&) {
                    if (!PararProgresso)
                        throw;
                    return;   // Cancel stopped the kind's query: the run ends here
                }
            } else {
                // A kind without a generator in this build: its row says so, no file is written.
                ArqREM = p.arquivo;
                if (VerificaSeFazREM())
                    m_tela.kindSemGerador(ArqREM.toLower());
                m_tela.ProcessMessages();
            }
        }
    }
}

QString TdmGerar::TravaDiario(const QString& Mes, const QString& cod)
{
    ClientDataSet emp(m_amb.conexao);
    emp.open(QStringLiteral("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = ?"), {cod});
    emp.first();
    QString data = emp.eof() ? QString() : emp.texto(QStringLiteral("TRAVA")).trimmed();
    if (data.size() > 10)
        data = data.left(10);
    if (data.isEmpty()) {
        const QDate hoje = QDate::currentDate();
        data = PegaDia(hoje.toString(QStringLiteral("MM")), QString::number(hoje.year())) + QLatin1Char('/') +
               hoje.toString(QStringLiteral("MM/yyyy"));
    }
    const QDate d = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    if (d.isValid() && d.month() < Mes.toInt()) {
        m_amb.conexao->executar(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = ? WHERE EMPRESA = ?"), {d, cod});
        return QStringLiteral("Contabilidade travada até o dia ") + data + QStringLiteral("!!!");
    }
    return {};
}

void TdmGerar::Cancelar()
{
    PararProgresso = true;
    // a query running now is stopped by the engine, before the message waits for the user
    for (Conexao* c : {m_amb.conexao, m_amb.conexaoPCASP})
        if (c)
            c->cancelarOperacao();
    m_tela.cursorNormal();
    m_tela.ProcessMessages();
    m_tela.gerenciaPanels(Op::ATIVAR, Controle::pnSelecao, true);
    m_tela.navegacaoPrincipal(true);
    // the file being written is not complete: it is removed, never left looking complete
    interromperArquivo(QStringLiteral("Cancelado"));
    if (!m_naPilha)
        m_emExecucao = false;
    m_tela.mensagem(QStringLiteral("Progresso Cancelado"), TipoMensagem::Informacao);
}

void TdmGerar::encerrarAposErro(const QString& erro)
{
    // the file being written when the error came is removed; its row names the error
    interromperArquivo(erro.isEmpty() ? QStringLiteral("Interrompido por erro") : erro);
    PararProgresso = false;
    m_tela.cursorNormal();
    m_tela.gerenciaPanels(Op::ATIVAR, Controle::pnSelecao, true);
    m_tela.navegacaoPrincipal(true);
    m_emExecucao = false;
}

// ---------------------------------------------------------------- validation log

void TdmGerar::Log(const QString& descricao, const QString& resolver, int registro)
{
    // Pending messages run first: after a Cancel pressed now nothing more is logged, as the
    // rows are not written.
    m_tela.ProcessMessages();
    if (PararProgresso)
        return;
    tipoERRO = Advertencia ? QStringLiteral("ADVERTENCIA") : QStringLiteral("ERRO");
    if (!m_arquivosVistos.contains(ArqREM) && m_arquivosVistos.size() < 500) {
        m_arquivosVistos << ArqREM;
        m_tela.gerenciaCombos(Op::ADD_ITEM, Controle::comboXML, ArqREM);
    }
    if (!Advertencia) {
        ++ErrosGeral;
        ++QtdErros;
        m_tela.gerenciaLabels(Op::MUDA_TEXTO, Controle::LabContaErros,
                              QString::number(ErrosGeral) + (ErrosGeral == 1 ? QStringLiteral(" Erro Encontrado.")
                                                                             : QStringLiteral(" Erros Encontrados.")));
    }
    EntradaLog e;
    e.STATUS = tipoERRO;
    e.TIPOARQUIVO = TipoREM;
    e.ARQUIVO = ArqREM;
    e.REGISTRO = registro;
    e.DESCRICAO = descricao;
    e.RESOLVER = resolver;
    e.DATA = QDate::currentDate();
    e.HORA = QTime::currentTime();
    m_log.adicionar(e);
    m_tela.logAlterado();
    Advertencia = false;
}

void TdmGerar::valorNaoCabe(const QString& valor, int tamanho)
{
    if (ILst < 0 || !m_arquivo->aberto())
        return;
    Log(QStringLiteral("VALOR %1 NÃO CABE NO CAMPO DE %2 POSIÇÕES; O ARQUIVO TERIA OUTRO VALOR.")
            .arg(SemControles(valor).trimmed())
            .arg(tamanho),
        QStringLiteral("VERIFIQUE O VALOR NO MÓDULO DE ORIGEM: ELE EXCEDE O TAMANHO QUE O LAYOUT DO TRIBUNAL ACEITA."),
        CDS.active() ? CDS.recNo() : QtdLinha + 1);
}

bool TdmGerar::documentoValido(const QString& doc, const QString& tipo)
{
    return ::documentoValido(doc, tipo, &erroCPFouCNPJ);
}
