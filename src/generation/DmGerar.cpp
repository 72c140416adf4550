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

// Marks a run as being on the call stack for as long as gerar runs, also when an
// error leaves it.
struct NaPilha {
    bool& flag;
    explicit NaPilha(bool& f) : flag(f) { flag = true; }
    ~NaPilha() { flag = false; }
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

TdmGerar::TdmGerar(OuvinteExecucao& ouvinte, const Ambiente& ambiente)
    : m_ouvinte(ouvinte), m_amb(ambiente), m_consulta(ambiente.conexao), m_arquivo(std::make_unique<ArquivoRemessa>())
{
    m_log.definir();
}

TdmGerar::~TdmGerar() = default;

QString TdmGerar::codigoEntidade(const QString& entrada)
{
    // "005 - NOME" gives "5": the code is read up to the separator. Only a code the court's
    // three-digit field carries is a code: a sign, a letter or a value over 999 would be
    // another entity's number in the files, so it gives none.
    const int sep = entrada.indexOf(QStringLiteral(" - "));
    const QString codigo = (sep >= 0 ? entrada.left(sep) : entrada.left(3)).trimmed();
    if (codigo.isEmpty() || OnlyDigit(codigo) != codigo)
        return {};
    bool ok = false;
    const qlonglong n = codigo.toLongLong(&ok);
    return ok && n <= 999 ? QString::number(n) : QString();
}

QString TdmGerar::entidadeSemCodigo(const QString& entrada)
{
    const int sep = entrada.indexOf(QStringLiteral(" - "));
    return QStringLiteral("A entidade \"%1\" tem o código %2, que não cabe no código de entidade de três dígitos "
                          "do tribunal (000 a 999): ela não é gerada. Corrija o código da entidade (tabela "
                          "TABEMPRESA).")
        .arg(TextoVisivel(entrada.trimmed()), TextoVisivel((sep >= 0 ? entrada.left(sep) : entrada).trimmed()));
}

// ---------------------------------------------------------------- remittance files

QString TdmGerar::getCaminho() const
{
    QString pasta = m_pedido.pasta;
    if (!pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QLatin1Char('\\')))
        pasta += QDir::separator();
    return pasta;
}

bool TdmGerar::arquivoAberto() const
{
    return m_arquivo->aberto();
}

QString TdmGerar::parcialRestante() const
{
    return m_arquivo->sobra();
}

bool TdmGerar::Cria_Arquivo()
{
    if (m_cancelado || !VerificaSeFazREM())
        return false;
    m_advertencia = false;
    m_errosDoArquivo = 0;
    m_temRegistro = false;
    m_arquivoComAdvertencia = false;
    m_linhasGravadas = 0;
    const QString arquivo = m_arquivoAtual.toLower();

    const QString caminho = getCaminho() + arquivo;
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho))
        throw ErroES(
            QStringLiteral("Não foi possível substituir o arquivo %1: ele está em uso ou protegido.").arg(caminho),
            caminho);
    m_arquivo->criar(caminho);
    m_arquivoPendente = true;

    // the row is whole before messages run: a Cancel pressed now completes it
    m_ouvinte.arquivoIniciado(arquivo, m_grupoAtual);
    m_ouvinte.processarEventos();
    return !m_cancelado;
}

void TdmGerar::GravaLinha(const QString& Linha)
{
    if (m_cancelado)
        return;
    m_arquivo->escreverLinha(Linha);
    ++m_linhasGravadas;
    m_ouvinte.linhaGravada(Linha);
}

void TdmGerar::Incrementa()
{
    Incrementa(m_consulta);
}

void TdmGerar::Incrementa(ClientDataSet& ds)
{
    ds.next();
    m_ouvinte.arquivoAvancou();
    m_ouvinte.processarEventos();
    // after Cancel the running kind stops at once: its walk finds no further row (a sequential
    // reading stops reading)
    if (m_cancelado && ds.active())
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
    m_ouvinte.arquivoAvancou();
    m_ouvinte.processarEventos();

    ArquivoConcluido a;
    a.arquivo = QFileInfo(caminho).fileName();
    a.linhas = Quantaslin(caminho);
    a.data = QDate::currentDate();
    a.tamanho = tamanho;
    if (m_errosDoArquivo > 0) {
        a.estado = EstadoArquivo::ComErros;
        a.situacao = QString::number(m_errosDoArquivo) + QStringLiteral(" REGISTROS COM ERROS!");
    } else if (m_arquivoComAdvertencia) {
        a.estado = EstadoArquivo::ComAdvertencia;
        a.situacao = QStringLiteral("COM ADVERTÊNCIA!");
    } else {
        a.estado = m_temRegistro ? EstadoArquivo::Gerado : EstadoArquivo::SemRegistros;
    }
    m_arquivoPendente = false;
    m_ouvinte.arquivoConcluido(a);
    m_errosDoArquivo = 0;
    m_linhasGravadas = 0;
    if (m_consulta.sequencial()) {
        // a kind's sequential reading ends with its file: the statement is released and the
        // next kind reads whole again
        m_consulta.close();
        m_consulta.setSequencial(false);
    }
    m_consulta.removeFiltro();
}

void TdmGerar::interromperArquivo(const QString& situacao, bool esquecerEntradas)
{
    // a file still open, or one whose closing failed (its row is not complete)
    if (!m_arquivoPendente)
        return;
    m_arquivoPendente = false;
    const QString arquivo = QFileInfo(m_arquivo->caminho()).fileName();
    if (m_arquivo->aberto())
        m_arquivo->descartar();
    if (esquecerEntradas)
        esquecerEntradasDoArquivo();
    ArquivoConcluido a;
    a.arquivo = arquivo;
    a.estado = EstadoArquivo::ComErros;
    a.linhas = 0;
    a.data = QDate::currentDate();
    a.tamanho = QStringLiteral("0 Kb");
    a.situacao = situacao;
    if (!m_arquivo->sobra().isEmpty())
        a.situacao += QStringLiteral(" (o arquivo parcial %1 não pôde ser apagado)")
                          .arg(QFileInfo(m_arquivo->sobra()).fileName());
    m_ouvinte.arquivoConcluido(a);
    m_errosDoArquivo = 0;
    m_linhasGravadas = 0;
}

// A discarded file was not sent: its entries leave the log and the counters, so that neither
// the screen nor the saved log reports them as problems of a file in the folder.
void TdmGerar::esquecerEntradasDoArquivo()
{
    const int erros = m_log.removerDoArquivo(m_arquivoAtual);
    m_errosDaExecucao = qMax(0, m_errosDaExecucao - erros);
    m_ouvinte.entradasRemovidas(m_errosDaExecucao);
    m_ouvinte.logAlterado();
}

int TdmGerar::Quantaslin(const QString& NomeDoArquivo)
{
    return ArquivoRemessa::contarLinhas(NomeDoArquivo);
}

// ---------------------------------------------------------------- selection of kinds

bool TdmGerar::VerificaSeFazREM()
{
    if (m_cancelado)
        return false;
    const QString nome = m_arquivoAtual.left(m_arquivoAtual.size() - 4);
    const bool faz = m_pedido.arquivos.contains(nome, Qt::CaseInsensitive);
    if (!faz)
        m_ouvinte.processarEventos();
    return faz;
}

// ---------------------------------------------------------------- queries

void TdmGerar::SQL(const QString& t, bool filter)
{
    SQL(t, QVariantList(), filter);
}

void TdmGerar::registrarSQL(const QString& t)
{
    const QString titulo = QStringLiteral("--********** ") + UpperAscii(m_arquivoAtual) + QStringLiteral(" **********");
    const QStringList linhas = {
        titulo, QStringLiteral(" "), t, QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
    m_logSQL << linhas;
    m_ouvinte.consultaRegistrada(linhas);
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
    m_consulta.removeFiltro();
    m_consulta.close();
    m_consulta.setConexao(m_amb.conexao);
    m_consulta.setCommandText(t);
    m_consulta.setParametros(parametros);
    // while the engine works on the query the file's bar runs without a total
    m_ouvinte.arquivoTotal(0);
    m_consulta.open();
    if (filter && !m_entidade.isEmpty())
        m_consulta.setFiltro(QStringLiteral("EMPRESA"), m_entidade);
    else
        m_consulta.removeFiltro();
    m_consulta.first();
    if (!m_consulta.eof())
        m_temRegistro = true;
    // A sequential reading has no count before its walk: its bar moves without a total (0).
    m_ouvinte.arquivoTotal(m_consulta.sequencial() ? 0 : m_consulta.isEmpty() ? 1 : m_consulta.recordCount() + 1);
}

// ---------------------------------------------------------------- the run

QString TdmGerar::lerExercicio(Conexao& conexao)
{
    ClientDataSet cad(&conexao);
    cad.open(QStringLiteral("SELECT MEXER FROM CADCLI"));
    cad.first();
    return cad.eof() ? QString() : cad.texto(QStringLiteral("MEXER")).trimmed();
}

QStringList TdmGerar::lerEntidades(Conexao& conexao)
{
    QStringList r;
    ClientDataSet emp(&conexao);
    emp.open(QStringLiteral("SELECT * FROM TABEMPRESA"));
    for (emp.first(); !emp.eof(); emp.next()) {
        QString codigo = emp.texto(QStringLiteral("EMPRESA")).trimmed();
        // only a number is padded: "-1" stays "-1", never "0-1"
        if (codigo.size() < 3 && !codigo.isEmpty() && OnlyDigit(codigo) == codigo)
            codigo = ZeroEsquerda(codigo, 3);
        r << (codigo + QStringLiteral(" - ") + emp.texto(QStringLiteral("NOME"))).toUpper();
    }
    return r;
}

void TdmGerar::prepararPedido(const PedidoExecucao& pedido)
{
    m_pedido = pedido;
    m_entidade = pedido.entidade;
    m_mesLiteral = pedido.mesLiteral();
    m_anoExercicio = pedido.exercicio;
}

QString TdmGerar::getCaminhoLogXML() const
{
    // no folder of its own: the log goes next to the run's files
    QString p = m_amb.pastaLog.isEmpty() ? m_pedido.pasta : m_amb.pastaLog;
    if (!p.endsWith(QLatin1Char('/')) && !p.endsWith(QLatin1Char('\\')))
        p += QDir::separator();
    return p;
}

bool TdmGerar::resetarLog()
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

void TdmGerar::interromperExecucao(const QString& erro)
{
    const QString motivo = erro.simplified();
    const QString arquivo = m_arquivoAtual;
    interromperArquivo(erro.trimmed().isEmpty() ? QStringLiteral("Interrompido por erro") : erro.trimmed(), false);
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
        m_ouvinte.mensagem(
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
        m_ouvinte.mensagem(
            QStringLiteral("O arquivo de controle %1 da pasta %2 não é um arquivo comum (é uma pasta com "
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
    m_ouvinte.mensagem(
        QStringLiteral("Outra geração está gravando na pasta %1%2. Aguarde o fim dela ou escolha outra pasta.")
            .arg(QDir::toNativeSeparators(getCaminho()), outra),
        TipoMensagem::Advertencia);
    return false;
}

void TdmGerar::registrarGeracaoNoLog()
{
    const QString mes = mesesReferencia().value(m_pedido.mes - 1);
    const QString entidade = m_pedido.entidadeNome.trimmed();
    m_log.definirGeracao(entidade.isEmpty() ? m_pedido.entidade : entidade, mes.left(2) + QStringLiteral(" - ") +
                                                                                mes.mid(4).simplified() +
                                                                                QLatin1Char('/') + m_anoExercicio);
}

bool TdmGerar::pastaDeSaidaPronta()
{
    const QString pasta = m_pedido.pasta;
    if (!pasta.trimmed().isEmpty() && QFileInfo(getCaminho()).isDir())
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

bool TdmGerar::gerar(const PedidoExecucao& pedido)
{
    // One run at a time: a second press while a run is going (or still waiting for Cancel
    // after an error) is ignored.
    if (m_emExecucao || m_naPilha)
        return false;
    NaPilha pilha(m_naPilha);

    m_pedido = pedido;
    m_anoExercicio = pedido.exercicio;
    m_ouvinte.execucaoPreparada();
    m_consulta.setOrdem(QString());
    m_errosDaExecucao = 0;
    m_errosDoArquivo = 0;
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
    if (m_anoExercicio.size() != 4 || OnlyDigit(m_anoExercicio) != m_anoExercicio) {
        m_ouvinte.mensagem(
            QStringLiteral("O exercício da instalação (MEXER em CADCLI) deve ter quatro dígitos; "
                           "encontrado: '%1'.\rCorrija o cadastro da instalação antes de gerar os arquivos.")
                .arg(m_anoExercicio),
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
    m_entidade = pedido.entidade;
    m_mesLiteral = pedido.mesLiteral();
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
        const QString trava = TravaDiario(m_mesLiteral.mid(1, 2), m_entidade);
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

int TdmGerar::kindsDaExecucao()
{
    const int ano = exercicio();
    int total = 0;
    const QString arqAnterior = m_arquivoAtual;
    for (const PosicaoExecucao& p : m_amb.tabela) {
        if (!m_pedido.grupos.contains(p.grupo) || !p.exercicios.inclui(ano))
            continue;
        m_arquivoAtual = p.arquivo;
        if (VerificaSeFazREM())
            ++total;
    }
    m_arquivoAtual = arqAnterior;
    return total;
}

void TdmGerar::gerarGrupos()
{
    const int ano = exercicio();
    const auto& tabela = m_amb.tabela;
    for (const DefinicaoGrupo& g : gruposExecucao()) {
        if (!m_pedido.grupos.contains(g.grupo))
            continue;
        m_grupoAtual = g.tipoREM;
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
                m_arquivoAtual = p.arquivo;
                if (VerificaSeFazREM())
                    m_ouvinte.arquivoIndisponivel(m_arquivoAtual.toLower());
                m_ouvinte.processarEventos();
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
    if (d.isValid() && d.month() < Mes.toInt() && m_ouvinte.travarDiario(data)) {
        m_amb.conexao->executar(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = ? WHERE EMPRESA = ?"), {d, cod});
        return QStringLiteral("Contabilidade travada até o dia ") + data + QStringLiteral("!!!");
    }
    return {};
}

void TdmGerar::Cancelar()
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
    interromperArquivo(QStringLiteral("Cancelado"));
    if (!m_naPilha)
        m_emExecucao = false;
    m_ouvinte.mensagem(QStringLiteral("Progresso Cancelado"), TipoMensagem::Informacao);
}

void TdmGerar::encerrarAposErro(const QString& erro)
{
    // the file being written when the error came was removed by the run itself, while it still
    // held the folder (and here, when the error came from outside a run); its row names the error
    interromperArquivo(erro.isEmpty() ? QStringLiteral("Interrompido por erro") : erro);
    m_cancelado = false;
    m_ouvinte.execucaoInterrompida();
    m_ouvinte.execucaoEncerrada();
    m_emExecucao = false;
}

// ---------------------------------------------------------------- validation log

void TdmGerar::Log(const QString& descricao, const QString& resolver, int registro)
{
    // Pending events run first: after a Cancel pressed now nothing more is logged, as the
    // rows are not written.
    m_ouvinte.processarEventos();
    if (m_cancelado)
        return;
    m_arquivoComAdvertencia = m_advertencia;
    bool primeira = false;
    if (!m_arquivosVistos.contains(m_arquivoAtual) && m_arquivosVistos.size() < 500) {
        m_arquivosVistos << m_arquivoAtual;
        primeira = true;
    }
    if (!m_advertencia) {
        ++m_errosDaExecucao;
        ++m_errosDoArquivo;
    }
    EntradaLog e;
    e.STATUS = m_advertencia ? QStringLiteral("ADVERTENCIA") : QStringLiteral("ERRO");
    e.TIPOARQUIVO = m_grupoAtual;
    e.ARQUIVO = m_arquivoAtual;
    e.REGISTRO = registro;
    e.DESCRICAO = descricao;
    e.RESOLVER = resolver;
    e.DATA = QDate::currentDate();
    e.HORA = QTime::currentTime();
    m_log.adicionar(e);
    m_ouvinte.entradaRegistrada(e, primeira, m_errosDaExecucao);
    m_ouvinte.logAlterado();
    m_advertencia = false;
}

void TdmGerar::valorNaoCabe(const QString& valor, int tamanho)
{
    if (!m_arquivo->aberto())
        return;
    Log(QStringLiteral("VALOR %1 NÃO CABE NO CAMPO DE %2 POSIÇÕES; O ARQUIVO TERIA OUTRO VALOR.")
            .arg(SemControles(valor).trimmed())
            .arg(tamanho),
        QStringLiteral("VERIFIQUE O VALOR NO MÓDULO DE ORIGEM: ELE EXCEDE O TAMANHO QUE O LAYOUT DO TRIBUNAL ACEITA."),
        m_consulta.active() ? m_consulta.recNo() : m_linhasGravadas + 1);
}

bool TdmGerar::documentoValido(const QString& doc, const QString& tipo)
{
    return ::documentoValido(doc, tipo, &m_erroDocumento);
}
