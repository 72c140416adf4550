#include "generation/DmGerar.h"

#include "comum/Arquivos.h"

#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "database/Conexao.h"
#include "database/Entidades.h"
#include "generation/CicloArquivo.h"
#include "generation/Documento.h"
#include "generation/LogErros.h"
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

// Marks a run as being on the call stack for as long as gerar runs, also when an
// error leaves it.
struct NaPilha {
    bool& flag;
    explicit NaPilha(bool& f) : flag(f) { flag = true; }
    ~NaPilha() { flag = false; }
};

}   // namespace

class TdmGerar::Private : public GeracaoKind {
public:
    Private(OuvinteExecucao& ouvinte, const Ambiente& ambiente);

    // --- GeracaoKind ---
    const VisaoExecucao& visao() const override { return m_visao; }
    void setArquivoAtual(const QString& arquivo) override
    {
        m_ciclo.setArquivoAtual(arquivo);
        m_visao.arquivo = arquivo;
    }
    bool Cria_Arquivo() override;
    bool arquivoAberto() const override { return m_ciclo.aberto(); }
    void GravaLinha(const QString& Linha) override { m_ciclo.GravaLinha(Linha); }
    int linhasGravadas() const override { return m_ciclo.linhasGravadas(); }
    using GeracaoKind::Incrementa;
    void Incrementa(ClientDataSet& ds) override { m_ciclo.Incrementa(ds); }
    void Fechar_Arquivo() override;
    using GeracaoKind::SQL;
    void SQL(const QString& t, const QVariantList& parametros, bool filter) override;
    ClientDataSet& consulta() override { return m_consulta; }
    void registrarSQL(const QString& t) override;
    std::shared_ptr<IPCASP> getPCASP_OBJ() override;
    void setAdvertencia(bool advertencia) override { m_advertencia = advertencia; }
    void Log(const QString& descricao, const QString& resolver, int registro) override;
    void setLinhaNoArquivo(int linha) override { m_linhaNoArquivo = linha; }
    void valorNaoCabe(const QString& valor, int tamanho) override;

    // --- the run ---
    bool gerar(const PedidoExecucao& pedido);
    void Cancelar();
    void encerrarAposErro(const QString& erro);
    void prepararPedido(const PedidoExecucao& pedido, const QString& grupo);
    QString TravaDiario(const QString& Mes, const QString& cod);
    // The folder of the saved log, ending in a separator.
    QString getCaminhoLogXML() const;
    QString arquivoLogXML() const { return getCaminhoLogXML() + m_amb.nomeArquivoLog; }

    // The output folder exists (made when it was typed new and the user agrees); else false, told.
    bool pastaDeSaidaPronta();
    // The log names the run's entity and reference month.
    void registrarGeracaoNoLog();
    // A discarded file was not sent: its entries leave the log and the counters.
    void esquecerEntradasDoArquivo();
    // Empties the log and its file; false (told) when the file cannot be written.
    bool resetarLog();
    // An error ended the run while it held the folder: the file being written is removed, and
    // the entries found so far are saved, marked as those of an interrupted run.
    void interromperExecucao(const QString& erro);
    // Saves the log at the end of a run; when that fails, in the alternative folder, and
    // tells the user where the entries went.
    void salvarLogDaExecucao();
    // Takes the output folder for this run; false (with the message shown) when another run
    // holds it.
    bool travarPasta();
    void gerarGrupos();
    // How many files the run about to start will create (the parts of the overall bar).
    int kindsDaExecucao();

    OuvinteExecucao& m_ouvinte;
    Ambiente m_amb;

    // the request and its values
    PedidoExecucao m_pedido;
    VisaoExecucao m_visao;
    bool m_cancelado = false;
    bool m_interrompida = false;
    int m_errosDaExecucao = 0;
    ClientDataSet m_consulta;

    // the current file
    CicloArquivo m_ciclo;
    bool m_advertencia = false;   // the next entry is a warning
    int m_linhaNoArquivo = 0;     // the file's line of the next entries, when not their record number

    LogErros m_log;
    QStringList m_arquivosVistos;
    QStringList m_logSQL;
    bool m_emExecucao = false;                 // the request is out of the user's hands
    bool m_naPilha = false;                    // gerar is on the call stack
    std::unique_ptr<QLockFile> m_travaPasta;   // the output folder, while a run writes into it
    QString m_falhaLog;
    QString m_logAlternativo;
};

TdmGerar::Private::Private(OuvinteExecucao& ouvinte, const Ambiente& ambiente)
    : m_ouvinte(ouvinte), m_amb(ambiente), m_consulta(ambiente.conexao), m_ciclo(ouvinte, m_cancelado)
{
    m_visao.pastaTabDef = m_amb.pastaTabDef;
    m_visao.conexao = m_amb.conexao;
    m_visao.conexaoPCASP = m_amb.conexaoPCASP;
    m_visao.consulta = &m_consulta;
    m_log.definir();
}

// ---------------------------------------------------------------- the public face

TdmGerar::TdmGerar(OuvinteExecucao& ouvinte, const Ambiente& ambiente) : d(std::make_unique<Private>(ouvinte, ambiente))
{
}

TdmGerar::~TdmGerar() = default;

bool TdmGerar::gerar(const PedidoExecucao& pedido)
{
    return d->gerar(pedido);
}

void TdmGerar::Cancelar()
{
    d->Cancelar();
}

bool TdmGerar::emExecucao() const
{
    return d->m_emExecucao;
}

bool TdmGerar::cancelado() const
{
    return d->m_cancelado;
}

bool TdmGerar::interrompida() const
{
    return d->m_interrompida;
}

void TdmGerar::encerrarAposErro(const QString& erro)
{
    d->encerrarAposErro(erro);
}

void TdmGerar::prepararPedido(const PedidoExecucao& pedido, const QString& grupo)
{
    d->prepararPedido(pedido, grupo);
}

GeracaoKind& TdmGerar::geracao()
{
    return *d;
}

const CicloArquivo& TdmGerar::arquivo() const
{
    return d->m_ciclo;
}

QString TdmGerar::TravaDiario(const QString& Mes, const QString& cod)
{
    return d->TravaDiario(Mes, cod);
}

int TdmGerar::errosDaExecucao() const
{
    return d->m_errosDaExecucao;
}

LogErros& TdmGerar::log()
{
    return d->m_log;
}

const LogErros& TdmGerar::log() const
{
    return d->m_log;
}

const QStringList& TdmGerar::logSQL() const
{
    return d->m_logSQL;
}

QString TdmGerar::arquivoLogXML() const
{
    return d->arquivoLogXML();
}

const QString& TdmGerar::falhaSalvarLog() const
{
    return d->m_falhaLog;
}

const QString& TdmGerar::logAlternativo() const
{
    return d->m_logAlternativo;
}

const TdmGerar::Ambiente& TdmGerar::ambiente() const
{
    return d->m_amb;
}

// ---------------------------------------------------------------- the current file

bool TdmGerar::Private::Cria_Arquivo()
{
    if (m_cancelado || !m_ciclo.VerificaSeFazREM())
        return false;
    m_advertencia = false;
    return m_ciclo.Cria_Arquivo();
}

void TdmGerar::Private::Fechar_Arquivo()
{
    if (!m_ciclo.aberto())
        return;
    m_ciclo.Fechar_Arquivo();
    if (m_consulta.sequencial()) {
        // a kind's sequential reading ends with its file: the statement is released and the
        // next kind reads whole again
        m_consulta.close();
        m_consulta.setSequencial(false);
    }
    m_consulta.removeFiltro();
}

// A discarded file was not sent: its entries leave the log and the counters, so that neither
// the screen nor the saved log reports them as problems of a file in the folder.
void TdmGerar::Private::esquecerEntradasDoArquivo()
{
    const int erros = m_log.removerDoArquivo(m_ciclo.arquivoAtual());
    m_errosDaExecucao = qMax(0, m_errosDaExecucao - erros);
    m_ouvinte.entradasRemovidas(m_errosDaExecucao);
    m_ouvinte.logAlterado();
}

// ---------------------------------------------------------------- queries

void TdmGerar::Private::registrarSQL(const QString& t)
{
    const QString titulo =
        QStringLiteral("--********** ") + UpperAscii(m_ciclo.arquivoAtual()) + QStringLiteral(" **********");
    const QStringList linhas = {
        titulo, QStringLiteral(" "), t, QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
    m_logSQL << linhas;
    m_ouvinte.consultaRegistrada(linhas);
}

std::shared_ptr<IPCASP> TdmGerar::Private::getPCASP_OBJ()
{
    if (!m_amb.pcasp)
        m_amb.pcasp = criarPCASP(*m_amb.conexao, m_amb.conexaoPCASP);
    return m_amb.pcasp;
}

void TdmGerar::Private::SQL(const QString& t, const QVariantList& parametros, bool filter)
{
    registrarSQL(t);
    m_consulta.removeFiltro();
    m_consulta.close();
    m_consulta.setConexao(m_amb.conexao);
    m_consulta.setCommandText(t);
    m_consulta.setParametros(parametros);
    // while the engine works on the query the file's bar runs without a total
    m_ouvinte.arquivoTotal(0);
    m_consulta.open();
    if (filter && !m_visao.entidade.isEmpty())
        m_consulta.setFiltro(QStringLiteral("EMPRESA"), m_visao.entidade);
    else
        m_consulta.removeFiltro();
    m_consulta.first();
    if (!m_consulta.eof())
        m_ciclo.temRegistros();
    // A sequential reading has no count before its walk: its bar moves without a total (0).
    m_ouvinte.arquivoTotal(m_consulta.sequencial() ? 0 : m_consulta.isEmpty() ? 1 : m_consulta.recordCount() + 1);
}

// ---------------------------------------------------------------- the run

void TdmGerar::Private::prepararPedido(const PedidoExecucao& pedido, const QString& grupo)
{
    m_pedido = pedido;
    m_ciclo.definirPedido(pedido.pasta, pedido.arquivos);
    m_ciclo.setGrupo(grupo);
    m_visao.entidade = pedido.entidade;
    m_visao.mesLiteral = pedido.mesLiteral();
    m_visao.mes = pedido.mes;
    m_visao.anoExercicio = pedido.exercicio;
}

QString TdmGerar::Private::getCaminhoLogXML() const
{
    // no folder of its own: the log goes next to the run's files
    QString p = m_amb.pastaLog.isEmpty() ? m_pedido.pasta : m_amb.pastaLog;
    if (!p.endsWith(QLatin1Char('/')) && !p.endsWith(QLatin1Char('\\')))
        p += QDir::separator();
    return p;
}

bool TdmGerar::Private::resetarLog()
{
    const QString arquivo = arquivoLogXML();
    m_log.definir();
    try {
        // only a validation log is removed; anything else at that path refuses the save below
        if (QFileInfo::exists(arquivo) && !gravacaoRecusada(arquivo, TipoArquivo::LogErros))
            QFile::remove(arquivo);
        m_log.salvarXML(arquivo);
    } catch (const ErroES& e) {
        // the run has not begun: nothing was written, and the user learns why
        m_ouvinte.mensagem(e.mensagem() + QChar(13) +
                               QStringLiteral("A geração não foi iniciada: escolha outra pasta para o log de erros "
                                              "ou verifique as permissões dela."),
                           TipoMensagem::Erro);
        return false;
    }
    m_log.limpar();
    m_ouvinte.logAlterado();
    return true;
}

void TdmGerar::Private::interromperExecucao(const QString& erro)
{
    const QString motivo = erro.simplified();
    const QString arquivo = m_ciclo.arquivoAtual();
    m_ciclo.interromper(erro.trimmed().isEmpty() ? QStringLiteral("Interrompido por erro") : erro.trimmed(), {});
    // the entries found so far are kept, under a mark that says the run did not end
    m_cancelado = false;
    m_advertencia = false;
    try {
        QString texto = TextoVisivel(motivo);
        while (texto.endsWith(QLatin1Char('.')))
            texto.chop(1);
        Log(QStringLiteral("GERAÇÃO INTERROMPIDA POR UM ERRO EM %1: %2. O ARQUIVO QUE ESTAVA SENDO GERADO FOI "
                           "DESCARTADO E OS SEGUINTES NÃO FORAM GERADOS; AS DEMAIS ENTRADAS DESTE LOG SÃO AS "
                           "ENCONTRADAS ATÉ A INTERRUPÇÃO.")
                .arg(arquivo, texto),
            QStringLiteral("CORRIJA O PROBLEMA (ESPAÇO EM DISCO, PERMISSÃO DA PASTA, BANCO DE DADOS) E GERE OS "
                           "ARQUIVOS NOVAMENTE."),
            0);
        salvarLogDaExecucao();
    } catch (...) {
        // the run's own error is the one reported; the entries stay on the screen
    }
    m_interrompida = true;
}

void TdmGerar::Private::salvarLogDaExecucao()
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
        m_ouvinte.mensagem(m_falhaLog + QChar(13) + QStringLiteral("O log de erros foi gravado em ") +
                               QDir::toNativeSeparators(alternativo) + QStringLiteral("."),
                           TipoMensagem::Erro);
    } catch (const ErroES&) {
        m_ouvinte.mensagem(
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

bool TdmGerar::Private::travarPasta()
{
    auto trava = std::make_unique<QLockFile>(m_ciclo.getCaminho() + nomeTravaPasta());
    trava->setStaleLockTime(0);   // held as long as its program lives, however long the run
    if (trava->tryLock(0) ||
        (removerTravaAbandonada(*trava, m_ciclo.getCaminho() + nomeTravaPasta()) && trava->tryLock(0))) {
        m_travaPasta = std::move(trava);
        return true;
    }
    if (trava->error() != QLockFile::LockFailedError) {
        // not another run: the folder itself refuses the files
        m_ouvinte.mensagem(
            QStringLiteral("Não é possível gravar na pasta %1: %2 Escolha outra pasta ou verifique as "
                           "permissões dela.")
                .arg(QDir::toNativeSeparators(m_ciclo.getCaminho()),
                     trava->error() == QLockFile::PermissionError
                         ? QStringLiteral("ela é somente leitura ou o usuário não tem permissão de gravar "
                                          "nela.")
                         : QStringLiteral("o arquivo de controle %1 não pôde ser criado.").arg(nomeTravaPasta())),
            TipoMensagem::Erro);
        return false;
    }
    if (const QFileInfo info(m_ciclo.getCaminho() + nomeTravaPasta()); info.isSymLink() || !info.isFile()) {
        m_ouvinte.mensagem(
            QStringLiteral("O arquivo de controle %1 da pasta %2 não é um arquivo comum (é uma pasta com "
                           "conteúdo ou um dispositivo) e impede a geração. Apague-o ou escolha outra "
                           "pasta.")
                .arg(nomeTravaPasta(), QDir::toNativeSeparators(m_ciclo.getCaminho())),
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
    m_ouvinte.mensagem(
        QStringLiteral("Outra geração está gravando na pasta %1%2. Aguarde o fim dela ou escolha outra pasta.")
            .arg(QDir::toNativeSeparators(m_ciclo.getCaminho()), outra),
        TipoMensagem::Advertencia);
    return false;
}

void TdmGerar::Private::registrarGeracaoNoLog()
{
    const QString mes = mesesReferencia().value(m_pedido.mes - 1);
    const QString entidade = m_pedido.entidadeNome.trimmed();
    m_log.definirGeracao(entidade.isEmpty() ? m_pedido.entidade : entidade,
                         mes.left(2) + QStringLiteral(" - ") + mes.mid(4).simplified() + QLatin1Char('/') +
                             m_visao.anoExercicio);
}

bool TdmGerar::Private::pastaDeSaidaPronta()
{
    const QString pasta = m_pedido.pasta;
    if (!pasta.trimmed().isEmpty() && QFileInfo(m_ciclo.getCaminho()).isDir())
        return true;
    // A folder typed that does not exist yet (a new month's folder) is made, once the user agrees.
    const QFileInfo alvo(pasta.trimmed());
    if (!pasta.trimmed().isEmpty() && alvo.isAbsolute() && !alvo.exists()) {
        const QString nativa = QDir::toNativeSeparators(QDir::cleanPath(alvo.absoluteFilePath()));
        if (m_ouvinte.criarPasta(nativa)) {
            if (QDir().mkpath(alvo.absoluteFilePath()))
                return true;
            m_ouvinte.mensagem(QStringLiteral("Não foi possível criar a pasta %1.\rEscolha outra pasta.").arg(nativa),
                               TipoMensagem::Erro);
            m_ouvinte.pastaInexistente();
            return false;
        }
    }
    m_ouvinte.mensagem(QStringLiteral("Local onde o Arquivo será gerado Inexistente!"), TipoMensagem::Advertencia);
    m_ouvinte.pastaInexistente();
    return false;
}

bool TdmGerar::Private::gerar(const PedidoExecucao& pedido)
{
    // One run at a time: a second press while a run is going (or still waiting for Cancel
    // after an error) is ignored.
    if (m_emExecucao || m_naPilha)
        return false;
    NaPilha pilha(m_naPilha);

    m_pedido = pedido;
    m_ciclo.definirPedido(pedido.pasta, pedido.arquivos);
    m_visao.anoExercicio = pedido.exercicio;
    m_visao.mes = pedido.mes;
    m_ouvinte.execucaoPreparada();
    m_consulta.setOrdem(QString());
    m_errosDaExecucao = 0;
    m_interrompida = false;

    // The log on screen starts afresh; its file is touched only by a run that has taken the
    // folder (a refused run changes nothing there).
    m_log.definir();
    m_ouvinte.logAlterado();

    if (pedido.entidade.isEmpty()) {
        if (!pedido.entidadeNome.trimmed().isEmpty())
            m_ouvinte.mensagem(entidadeSemCodigo(pedido.entidadeNome), TipoMensagem::Erro);
        else
            m_ouvinte.mensagem(QStringLiteral("Selecione uma Entidade."), TipoMensagem::Informacao);
        return false;
    }
    if (!pastaDeSaidaPronta())
        return false;

    // The fiscal year goes into every query and every line: anything but four digits would
    // give files the court rejects.
    if (m_visao.anoExercicio.size() != 4 || OnlyDigit(m_visao.anoExercicio) != m_visao.anoExercicio) {
        m_ouvinte.mensagem(
            QStringLiteral("O exercício da instalação (MEXER em CADCLI) deve ter quatro dígitos; "
                           "encontrado: '%1'.\rCorrija o cadastro da instalação antes de gerar os arquivos.")
                .arg(m_visao.anoExercicio),
            TipoMensagem::Erro);
        return false;
    }

    // a run that would produce nothing is not a run: no "success", no diary lock
    m_cancelado = false;   // a Cancel of an earlier run does not count against this one
    const int kinds = kindsDaExecucao();
    if (kinds == 0) {
        m_ouvinte.mensagem(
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
    if (!resetarLog())
        return false;

    m_arquivosVistos.clear();
    m_ouvinte.execucaoAceita();
    m_visao.entidade = pedido.entidade;
    m_visao.mesLiteral = pedido.mesLiteral();
    registrarGeracaoNoLog();

    m_emExecucao = true;
    m_cancelado = false;
    m_logSQL.clear();
    m_ouvinte.execucaoIniciada(kinds);

    // Long queries run under a watch: the front end's events keep running (bars, Cancel) and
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
            m_ouvinte.processarEventos();
            return m_cancelado;
        });
        vigias.conexoes.push_back(c);
    }

    try {
        gerarGrupos();
    } catch (const ErroZomir& e) {
        // still holding the folder: the file being written goes, what the run found stays
        interromperExecucao(e.mensagem());
        throw;
    }

    if (m_cancelado) {
        // cancelled: Cancel already gave the request back; no summary, no lock, no saved log
        m_emExecucao = false;
        return true;
    }

    ResumoExecucao resumo;
    resumo.erros = m_errosDaExecucao;
    if (m_errosDaExecucao > 0) {
        resumo.situacao = ResumoExecucao::Situacao::ComErros;
        resumo.mensagem = QStringLiteral("Existem Arquivos Gerados com Erro!");
        resumo.tipo = TipoMensagem::Erro;
        m_ouvinte.resumo(resumo);
        salvarLogDaExecucao();
        m_log.primeiro();
        m_ouvinte.logAlterado();
    } else if (m_log.vazio()) {
        const QString trava = TravaDiario(m_visao.mesLiteral.mid(1, 2), m_visao.entidade);
        resumo.situacao = ResumoExecucao::Situacao::Sucesso;
        resumo.mensagem = QStringLiteral("Arquivos Gerados com Sucesso!") + QChar(13) + trava;
        resumo.tipo = TipoMensagem::Informacao;
        m_ouvinte.resumo(resumo);
        salvarLogDaExecucao();
    } else {
        resumo.situacao = ResumoExecucao::Situacao::ComAdvertencias;
        resumo.mensagem = QStringLiteral("Concluido com Sucesso, porem, existem Arquivos Gerados com Advertências!");
        resumo.tipo = TipoMensagem::Advertencia;
        m_ouvinte.resumo(resumo);
        salvarLogDaExecucao();
    }

    m_ouvinte.execucaoEncerrada();
    m_emExecucao = false;
    return true;
}

int TdmGerar::Private::kindsDaExecucao()
{
    const int ano = m_visao.exercicio();
    int total = 0;
    const QString arqAnterior = m_ciclo.arquivoAtual();
    for (const PosicaoExecucao& p : m_amb.tabela) {
        if (!m_pedido.grupos.contains(p.grupo) || !p.exercicios.inclui(ano))
            continue;
        m_ciclo.setArquivoAtual(p.arquivo);
        if (m_ciclo.VerificaSeFazREM())
            ++total;
    }
    m_ciclo.setArquivoAtual(arqAnterior);
    return total;
}

void TdmGerar::Private::gerarGrupos()
{
    const int ano = m_visao.exercicio();
    const auto& tabela = m_amb.tabela;
    for (const DefinicaoGrupo& g : gruposExecucao()) {
        if (!m_pedido.grupos.contains(g.grupo))
            continue;
        m_ciclo.setGrupo(g.tipoREM);
        for (const PosicaoExecucao& p : tabela) {
            if (m_cancelado)
                return;   // cancelled: no further kind is visited
            if (p.grupo != g.grupo || !p.exercicios.inclui(ano))
                continue;
            const auto& gs = m_amb.geradores;
            const auto it = gs.constFind(p.kind());
            if (it != gs.constEnd()) {
                try {
                    it.value()(*this);
                } catch (const ErroCancelado&) {
                    if (!m_cancelado)
                        throw;
                    return;   // Cancel stopped the kind's query: the run ends here
                }
            } else {
                // A kind without a generator in this build: the front end says so, no file is written.
                setArquivoAtual(p.arquivo);
                if (m_ciclo.VerificaSeFazREM())
                    m_ouvinte.arquivoIndisponivel(p.arquivo.toLower());
                m_ouvinte.processarEventos();
            }
        }
    }
}

QString TdmGerar::Private::TravaDiario(const QString& Mes, const QString& cod)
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
    if (d.isValid() && d.month() < Mes.toInt() && m_ouvinte.travarDiario(data)) {
        m_amb.conexao->executar(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = ? WHERE EMPRESA = ?"), {d, cod});
        return QStringLiteral("Contabilidade travada até o dia ") + data + QStringLiteral("!!!");
    }
    return {};
}

void TdmGerar::Private::Cancelar()
{
    m_cancelado = true;
    // a query running now is stopped by the engine, before the message waits for the user
    for (Conexao* c : {m_amb.conexao, m_amb.conexaoPCASP})
        if (c)
            c->cancelarOperacao();
    m_ouvinte.execucaoInterrompida();
    m_ouvinte.processarEventos();
    m_ouvinte.execucaoEncerrada();
    // the file being written is not complete: it is removed, never left looking complete
    m_ciclo.interromper(QStringLiteral("Cancelado"), [this] { esquecerEntradasDoArquivo(); });
    if (!m_naPilha)
        m_emExecucao = false;
    m_ouvinte.mensagem(QStringLiteral("Progresso Cancelado"), TipoMensagem::Informacao);
}

void TdmGerar::Private::encerrarAposErro(const QString& erro)
{
    // the file being written when the error came was removed by the run itself, while it still
    // held the folder (and here, when the error came from outside a run); its row names the error
    m_ciclo.interromper(erro.isEmpty() ? QStringLiteral("Interrompido por erro") : erro,
                        [this] { esquecerEntradasDoArquivo(); });
    m_cancelado = false;
    m_ouvinte.execucaoInterrompida();
    m_ouvinte.execucaoEncerrada();
    m_emExecucao = false;
}

// ---------------------------------------------------------------- validation log

void TdmGerar::Private::Log(const QString& descricao, const QString& resolver, int registro)
{
    // Pending events run first: after a Cancel pressed now nothing more is logged, as the
    // rows are not written.
    m_ouvinte.processarEventos();
    if (m_cancelado)
        return;
    m_ciclo.entradaRegistrada(m_advertencia);
    bool primeira = false;
    if (!m_arquivosVistos.contains(m_ciclo.arquivoAtual()) && m_arquivosVistos.size() < 500) {
        m_arquivosVistos << m_ciclo.arquivoAtual();
        primeira = true;
    }
    if (!m_advertencia) {
        ++m_errosDaExecucao;
    }
    EntradaLog e;
    e.STATUS = m_advertencia ? QStringLiteral("ADVERTENCIA") : QStringLiteral("ERRO");
    e.TIPOARQUIVO = m_ciclo.grupo();
    e.ARQUIVO = m_ciclo.arquivoAtual();
    e.REGISTRO = registro;
    e.LINHA_ARQUIVO = m_linhaNoArquivo;
    e.DESCRICAO = descricao;
    e.RESOLVER = resolver;
    e.DATA = QDate::currentDate();
    e.HORA = QTime::currentTime();
    m_log.adicionar(e);
    m_ouvinte.entradaRegistrada(e, primeira, m_errosDaExecucao);
    m_ouvinte.logAlterado();
    m_advertencia = false;
}

void TdmGerar::Private::valorNaoCabe(const QString& valor, int tamanho)
{
    if (!m_ciclo.aberto())
        return;
    Log(QStringLiteral("VALOR %1 NÃO CABE NO CAMPO DE %2 POSIÇÕES; O ARQUIVO TERIA OUTRO VALOR.")
            .arg(SemControles(valor).trimmed())
            .arg(tamanho),
        QStringLiteral("VERIFIQUE O VALOR NO MÓDULO DE ORIGEM: ELE EXCEDE O TAMANHO QUE O LAYOUT DO TRIBUNAL ACEITA."),
        m_consulta.active() ? m_consulta.recNo() : m_ciclo.linhasGravadas() + 1);
}
