#include "database/Conexao.h"

#include "comum/Excecoes.h"
#include "database/MotorEmbutido.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include <ibase.h>

#ifdef Q_OS_UNIX
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
QAtomicInt g_contador;

// The engine's handle of an open connection, as the driver keeps it (0 when there is none).
isc_db_handle handleDoBanco(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return 0;
    const QVariant v = db.driver()->handle();
    // the driver hands the handle over as its own type or as the unsigned integer it is
    if (!v.isValid() || v.metaType().sizeOf() != int(sizeof(isc_db_handle)) ||
        (qstrcmp(v.typeName(), "isc_db_handle") != 0 && v.metaType().id() != QMetaType::UInt))
        return 0;
    return *static_cast<const isc_db_handle*>(v.constData());
}
}   // namespace

std::vector<Conexao::ColunaDescrita> Conexao::descreverColunas(const QString& sql) const
{
    std::vector<ColunaDescrita> colunas;
    isc_db_handle db = handleDoBanco(banco());
    if (!db)
        return colunas;
    ISC_STATUS_ARRAY status;
    isc_tr_handle tr = 0;
    static char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
    if (isc_start_transaction(status, &tr, 1, &db, short(sizeof tpb), tpb))
        return colunas;
    isc_stmt_handle st = 0;
    std::vector<char> memoria(XSQLDA_LENGTH(32));
    auto* da = reinterpret_cast<XSQLDA*>(memoria.data());
    da->version = SQLDA_VERSION1;
    da->sqln = 32;
    const QByteArray texto = sql.toUtf8();
    bool descrito = !isc_dsql_allocate_statement(status, &db, &st) &&
                    !isc_dsql_prepare(status, &tr, &st, 0, texto.constData(), 3, da);
    if (descrito && da->sqld > da->sqln) {
        const short n = da->sqld;
        memoria.assign(XSQLDA_LENGTH(n), 0);
        da = reinterpret_cast<XSQLDA*>(memoria.data());
        da->version = SQLDA_VERSION1;
        da->sqln = n;
        descrito = !isc_dsql_describe(status, &st, 1, da);
    }
    if (descrito) {
        for (int i = 0; i < da->sqld; ++i) {
            const XSQLVAR& v = da->sqlvar[i];
            const int tipo = v.sqltype & ~1;
            ColunaDescrita c;
            c.nome = QString::fromUtf8(v.aliasname, v.aliasname_length);
            c.decimalExato = v.sqlscale < 0 && (tipo == SQL_INT64 || tipo == SQL_LONG || tipo == SQL_SHORT);
            colunas.push_back(c);
        }
    }
    if (st)
        isc_dsql_free_statement(status, &st, DSQL_drop);
    isc_commit_transaction(status, &tr);
    return colunas;
}

QString Conexao::plano(const QString& sql) const
{
    isc_db_handle db = handleDoBanco(banco());
    if (!db)
        return {};
    ISC_STATUS_ARRAY status;
    isc_tr_handle tr = 0;
    static char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
    if (isc_start_transaction(status, &tr, 1, &db, short(sizeof tpb), tpb))
        return {};
    QString r;
    isc_stmt_handle st = 0;
    const QByteArray texto = sql.toUtf8();
    if (!isc_dsql_allocate_statement(status, &db, &st) &&
        !isc_dsql_prepare(status, &tr, &st, 0, texto.constData(), 3, nullptr)) {
        static char pedido[] = {isc_info_sql_get_plan};
        std::vector<char> resposta(32000);
        if (!isc_dsql_sql_info(status, &st, short(sizeof pedido), pedido, short(resposta.size()), resposta.data()) &&
            resposta[0] == isc_info_sql_get_plan) {
            const int tamanho = int(isc_vax_integer(resposta.data() + 1, 2));
            r = QString::fromUtf8(resposta.data() + 3, std::min(tamanho, int(resposta.size()) - 3)).trimmed();
        }
    }
    if (st)
        isc_dsql_free_statement(status, &st, DSQL_drop);
    isc_commit_transaction(status, &tr);
    return r;
}

// One thread per connection for its watched statements: it waits for a task, runs it and says
// it is done. A task is always awaited by the thread that handed it in.
struct Conexao::Trabalhador {
    std::mutex mx;
    std::condition_variable cv;
    const std::function<void()>* tarefa = nullptr;
    bool pronta = false;
    bool rodando = false;
    bool cancelada = false;
    bool sair = false;
    isc_db_handle handle = 0;
    std::exception_ptr erro;
    std::thread fio;

    Trabalhador() : fio([this] { laco(); }) {}
    ~Trabalhador()
    {
        {
            std::lock_guard<std::mutex> g(mx);
            sair = true;
        }
        cv.notify_all();
        fio.join();
    }

    void laco()
    {
        std::unique_lock<std::mutex> lk(mx);
        for (;;) {
            cv.wait(lk, [this] { return tarefa != nullptr || sair; });
            if (!tarefa)
                return;
            const std::function<void()>* f = tarefa;
            tarefa = nullptr;
            const bool executar = !cancelada;   // cancelled before it began: not run at all
            rodando = executar;
            lk.unlock();
            std::exception_ptr e;
            try {
                if (executar)
                    (*f)();
            } catch (...) {
                e = std::current_exception();
            }
            lk.lock();
            rodando = false;
            erro = e;
            pronta = true;
            cv.notify_all();
        }
    }

    // The engine stops the statement running on the connection; the task ends with an error.
    void cancelar()
    {
        std::lock_guard<std::mutex> g(mx);
        if (cancelada || (!rodando && !tarefa))
            return;
        cancelada = true;
        if (rodando && handle) {
            ISC_STATUS_ARRAY status;
            fb_cancel_operation(status, &handle, fb_cancel_raise);
        }
    }

    void esperar()
    {
        std::unique_lock<std::mutex> lk(mx);
        cv.wait(lk, [this] { return pronta; });
    }
};

Conexao::Conexao(const QString& nome)
{
    m_nome = (nome.isEmpty() ? QStringLiteral("conexao") : nome) + QStringLiteral("#") +
             QString::number(g_contador.fetchAndAddRelaxed(1));
    QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_nome);
}

Conexao::~Conexao()
{
    m_trabalhador.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(m_nome, false);
        if (db.isOpen()) {
            if (m_emTransacao)
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_nome);
}

void Conexao::configurar(const ParametrosConexao& p)
{
    fechar();
    m_param = p;
}

QSqlDatabase Conexao::banco() const
{
    return QSqlDatabase::database(m_nome, false);
}

bool Conexao::conectado() const
{
    return banco().isOpen();
}

std::optional<EnderecoServidor> enderecoServidor(const QString& banco)
{
    const qsizetype doisPontos = banco.indexOf(QLatin1Char(':'));
    if (doisPontos <= 1)   // no host, or a drive letter
        return std::nullopt;
    const QString servidor = banco.left(doisPontos);
    if (servidor.contains(QLatin1Char('\\')))
        return std::nullopt;
    EnderecoServidor e;
    const qsizetype barra = servidor.indexOf(QLatin1Char('/'));
    e.host = barra >= 0 ? servidor.left(barra) : servidor;
    if (barra >= 0 && barra + 1 < servidor.size())
        e.porta = servidor.mid(barra + 1);
    e.arquivo = banco.mid(doisPontos + 1);
    if (e.host.isEmpty())
        return std::nullopt;
    return e;
}

#ifdef Q_OS_UNIX
namespace {

// Words of the database server's network protocol (each sent as a big-endian 32-bit word).
enum : quint32 {
    opConnect = 1,      // the client's first packet
    opAccept = 3,       // the server takes the connection
    opDisconnect = 6,   // the client goes away
    opAttach = 19,      // what the connection is for
    versaoConexao = 2,
    arquiteturaGenerica = 1,
    protocolo10 = 10,
    tipoRpc = 2,
    tipoLote = 3,
    usuarioVerificado = 6,   // item of the user identification: no value
};

void palavra(QByteArray& b, quint32 v)
{
    b += char((v >> 24) & 0xff);
    b += char((v >> 16) & 0xff);
    b += char((v >> 8) & 0xff);
    b += char(v & 0xff);
}

// A length, the bytes and zeros up to a multiple of four.
void bloco(QByteArray& b, const QByteArray& dados)
{
    palavra(b, quint32(dados.size()));
    b += dados;
    b += QByteArray((4 - dados.size() % 4) % 4, '\0');
}

// The first packet a client sends: a connection for an attachment to the database, offering
// one protocol version that every server of this family knows.
QByteArray pedidoDeConexao(const QByteArray& arquivo)
{
    QByteArray b;
    palavra(b, opConnect);
    palavra(b, opAttach);
    palavra(b, versaoConexao);
    palavra(b, arquiteturaGenerica);
    bloco(b, arquivo);
    palavra(b, 1);   // one protocol offered
    bloco(b, QByteArray(1, char(usuarioVerificado)) + QByteArray(1, '\0'));
    palavra(b, protocolo10);
    palavra(b, arquiteturaGenerica);
    palavra(b, tipoRpc);
    palavra(b, tipoLote);
    palavra(b, 2);   // its weight
    return b;
}

struct Descritor {
    int fd;
    ~Descritor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Milliseconds left of the time limit (-1: no limit).
int restante(const QElapsedTimer& relogio, int segundos)
{
    if (segundos <= 0)
        return -1;
    return int(std::max<qint64>(0, qint64(segundos) * 1000 - relogio.elapsed()));
}

// Waits for the socket to be ready for `eventos` in short slices (a signal such as Ctrl+C is
// handled at once). False when the time limit passed first.
bool esperarSocket(int s, short eventos, const QElapsedTimer& relogio, int segundos)
{
    for (;;) {
        const int resta = restante(relogio, segundos);
        if (resta == 0)
            return false;
        pollfd pf{s, eventos, 0};
        const int n = poll(&pf, 1, resta < 0 ? 100 : std::min(resta, 100));
        if (n > 0)
            return true;
    }
}

bool enviarTudo(int s, const QByteArray& dados, const QElapsedTimer& relogio, int segundos)
{
    qsizetype enviado = 0;
    while (enviado < dados.size()) {
        const ssize_t n = ::send(s, dados.constData() + enviado, size_t(dados.size() - enviado), MSG_NOSIGNAL);
        if (n > 0) {
            enviado += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return true;   // the server closed the connection: it answered in its way
        if (!esperarSocket(s, POLLOUT, relogio, segundos))
            return false;
    }
    return true;
}

// Speaks the protocol's first packet on a connected socket and waits, within the time left, for
// the server's first answer. Any answer counts, an acceptance, a rejection, an error or the
// connection closed: the engine's own attach then says what it is. False only for silence.
bool servidorResponde(int s, const QByteArray& arquivo, const QElapsedTimer& relogio, int segundos)
{
    if (!enviarTudo(s, pedidoDeConexao(arquivo), relogio, segundos))
        return false;
    if (!esperarSocket(s, POLLIN, relogio, segundos))
        return false;
    unsigned char resposta[64];
    const ssize_t n = ::recv(s, resposta, sizeof resposta, 0);
    if (n >= 4 && resposta[0] == 0 && resposta[1] == 0 && resposta[2] == 0 && resposta[3] == opAccept) {
        // the server took the connection: it is told that the client goes away
        QByteArray adeus;
        palavra(adeus, opDisconnect);
        ::send(s, adeus.constData(), size_t(adeus.size()), MSG_NOSIGNAL);
    }
    // A closed end, read to its end before closing, leaves the server nothing to complain of.
    shutdown(s, SHUT_WR);
    QElapsedTimer fim;
    fim.start();
    while (esperarSocket(s, POLLIN, fim, 1)) {
        unsigned char resto[256];
        if (::recv(s, resto, sizeof resto, 0) <= 0)
            break;
    }
    return true;
}

}   // namespace
#endif

namespace {

ErroBanco servidorSemResposta(const EnderecoServidor& e, int segundos)
{
    const QString quem = e.host + QStringLiteral(" (porta ") + e.porta + QLatin1Char(')');
    return ErroBanco(QStringLiteral("O servidor de banco de dados %1 não respondeu em %2 segundos. Verifique se ele "
                                    "está ligado e acessível pela rede.")
                         .arg(quem, QString::number(segundos)));
}

#if defined(Q_OS_UNIX) && defined(__GLIBC__)
// The program ends without waiting for an attach it gave up: the database client's own shutdown
// would wait for it, with no limit. Runs before the client's finalizers (registered later than
// they are), with the program's exit status.
void terminarSemEsperarAnexacao(int status, void*)
{
    std::fflush(nullptr);
    ::_exit(status);
}
#endif

// The engine's attach of a server database, run aside so that it can be given up: true when it
// ended in time (`aberto` says how), false when the time ran out. The attach cannot be stopped:
// one given up goes on by itself and closes what it opens, whenever that is.
bool abrirNoPrazo(QSqlDatabase db, int milissegundos, bool& aberto)
{
    struct Tentativa {
        std::mutex mx;
        std::condition_variable cv;
        bool fim = false;
        bool ok = false;
        bool abandonada = false;
    };
    const auto t = std::make_shared<Tentativa>();
    std::thread([t, db]() mutable {
        const bool ok = db.open();
        std::lock_guard<std::mutex> g(t->mx);
        t->fim = true;
        t->ok = ok;
        if (t->abandonada && ok)
            db.close();
        t->cv.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lk(t->mx);
    if (!t->cv.wait_for(lk, std::chrono::milliseconds(qMax(0, milissegundos)), [&] { return t->fim; })) {
        t->abandonada = true;
#if defined(Q_OS_UNIX) && defined(__GLIBC__)
        static std::once_flag registrado;
        std::call_once(registrado, [] { ::on_exit(terminarSemEsperarAnexacao, nullptr); });
#endif
        return false;
    }
    aberto = t->ok;
    return true;
}

}   // namespace

void aguardarServidor(const EnderecoServidor& e, int segundos)
{
#ifdef Q_OS_UNIX
    const auto semResposta = [&] { return servidorSemResposta(e, segundos); };
    addrinfo dica{};
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_STREAM;
    addrinfo* enderecos = nullptr;
    if (getaddrinfo(e.host.toUtf8().constData(), e.porta.toUtf8().constData(), &dica, &enderecos) != 0 || !enderecos)
        return;   // an unknown host: the engine says so
    std::unique_ptr<addrinfo, void (*)(addrinfo*)> liberar(enderecos, freeaddrinfo);
    int ultimoErro = ETIMEDOUT;
    QElapsedTimer relogio;
    relogio.start();
    for (addrinfo* a = enderecos; a; a = a->ai_next) {
        const Descritor d{socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol)};
        const int s = d.fd;
        if (s < 0)
            continue;
        int erro = ::connect(s, a->ai_addr, a->ai_addrlen) == 0 ? 0 : errno;
        if (erro == EINPROGRESS) {
            erro = ETIMEDOUT;
            if (esperarSocket(s, POLLOUT, relogio, segundos)) {
                socklen_t tam = sizeof erro;
                if (getsockopt(s, SOL_SOCKET, SO_ERROR, &erro, &tam) != 0)
                    erro = errno;
            }
        }
        ultimoErro = erro;
        if (erro != 0)
            continue;
        // The connection is taken; the time limit also covers the server's first answer, so that
        // a server that takes connections and never speaks is not waited for either.
        if (!servidorResponde(s, e.arquivo.toUtf8(), relogio, segundos))
            throw semResposta();
        return;
    }
    if (ultimoErro == ETIMEDOUT)
        throw semResposta();
        // a server that refuses or cannot be reached answers at once: the engine reports it
#else
    Q_UNUSED(e);
    Q_UNUSED(segundos);
#endif
}

void Conexao::abrir()
{
    // the engine serves one call of a connection at a time: a statement wanted while a
    // watched one runs (from the window's messages) is refused rather than left waiting
    if (m_ocupada)
        throw ErroBanco(QStringLiteral("A conexão com o banco de dados está ocupada com outra consulta. Aguarde o "
                                       "término da operação em andamento."));
    if (conectado())
        return;
    if (m_antesDeConectar)
        m_antesDeConectar(*this);
    // A server that does not answer is given up after a bounded time, not waited for: the whole
    // attach, from the first packet to the engine's last answer (a server may answer the first
    // packet and stall after it).
    QElapsedTimer relogio;
    relogio.start();
    std::optional<EnderecoServidor> servidor;
    if (m_param.tempoLimiteConexao > 0)
        servidor = enderecoServidor(m_param.banco);
    if (servidor)
        aguardarServidor(*servidor, m_param.tempoLimiteConexao);
    QSqlDatabase db = banco();
    if (!db.isValid())
        throw ErroBanco(QStringLiteral("Driver do banco de dados Firebird (QIBASE) não encontrado."));
    db.setDatabaseName(m_param.banco);
    db.setUserName(m_param.usuario);
    db.setPassword(m_param.senha);
    QString opcoes = QStringLiteral("ISC_DPB_LC_CTYPE=%1;ISC_DPB_SQL_DIALECT=3").arg(m_param.charset);
    if (!m_param.role.isEmpty())
        opcoes += QStringLiteral(";ISC_DPB_SQL_ROLE_NAME=") + m_param.role;
    db.setConnectOptions(opcoes);
    prepararMotorEmbutido();
    bool aberto = false;
    if (servidor) {
        if (!abrirNoPrazo(db, int(m_param.tempoLimiteConexao * 1000 - relogio.elapsed()), aberto)) {
            // the attach given up keeps its connection; this object takes a fresh one
            db = QSqlDatabase();
            m_nome += QStringLiteral("~") + QString::number(g_contador.fetchAndAddRelaxed(1));
            QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_nome);
            throw servidorSemResposta(*servidor, m_param.tempoLimiteConexao);
        }
    } else {
        aberto = db.open();
    }
    if (!aberto) {
        // the embedded engine's refusals of a local file, in words the user can act on
        const QSqlError erro = db.lastError();
        const QString texto = mensagemFalhaAbertura(m_param.banco, erro.databaseText() + erro.driverText());
        if (!texto.isEmpty())
            throw ErroBanco(texto, erro.nativeErrorCode());
        lancar(erro);
    }
}

void Conexao::fechar()
{
    QSqlDatabase db = banco();
    if (db.isOpen()) {
        if (m_emTransacao)
            db.rollback();
        db.close();
    }
    m_emTransacao = false;
}

void Conexao::cancelarOperacao()
{
    if (m_trabalhador && m_ocupada)
        m_trabalhador->cancelar();
}

void Conexao::vigiar(const std::function<void()>& trabalho)
{
    if (!m_vigia) {
        trabalho();
        return;
    }
    abrir();
    if (!m_trabalhador)
        m_trabalhador = std::make_unique<Trabalhador>();
    Trabalhador& t = *m_trabalhador;
    {
        std::lock_guard<std::mutex> g(t.mx);
        t.handle = handleDoBanco(banco());
        t.pronta = false;
        t.cancelada = false;
        t.erro = nullptr;
        t.tarefa = &trabalho;
    }
    m_ocupada = true;
    struct Livre {
        bool& ocupada;
        ~Livre() { ocupada = false; }
    } livre{m_ocupada};
    t.cv.notify_all();
    try {
        for (;;) {
            {
                std::unique_lock<std::mutex> lk(t.mx);
                if (t.cv.wait_for(lk, std::chrono::milliseconds(50), [&t] { return t.pronta; }))
                    break;
            }
            if (m_vigia())
                t.cancelar();
        }
    } catch (...) {
        // the watch failed: the statement must not outlive the call that owns its data
        t.cancelar();
        t.esperar();
        throw;
    }
    std::exception_ptr erro;
    bool cancelada = false;
    {
        std::lock_guard<std::mutex> g(t.mx);
        erro = t.erro;
        cancelada = t.cancelada;
        t.erro = nullptr;
    }
    if (cancelada)
        throw ErroCancelado(QStringLiteral("Operação cancelada pelo usuário."));
    if (erro)
        std::rethrow_exception(erro);
}

int Conexao::executar(const QString& sql, const QVariantList& parametros)
{
    abrir();
    QSqlQuery q(banco());
    if (!q.prepare(sql))
        lancar(q.lastError(), sql);
    for (int i = 0; i < parametros.size(); ++i)
        q.bindValue(i, parametros.at(i));
    bool executou = false;
    vigiar([&] { executou = q.exec(); });
    if (!executou)
        lancar(q.lastError(), sql);
    // DDL has no row count (the driver complains when asked)
    static const QStringList dml = {QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
                                    QStringLiteral("MERGE")};
    const QString inicio = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    return dml.contains(inicio) ? q.numRowsAffected() : 0;
}

void Conexao::iniciarTransacao()
{
    abrir();
    QSqlDatabase db = banco();
    if (!db.transaction())
        lancar(db.lastError());
    m_emTransacao = true;
}

void Conexao::confirmar()
{
    QSqlDatabase db = banco();
    m_emTransacao = false;
    if (!db.commit())
        lancar(db.lastError());
}

void Conexao::desfazer()
{
    QSqlDatabase db = banco();
    m_emTransacao = false;
    if (!db.rollback())
        lancar(db.lastError());
}

void Conexao::lancar(const QSqlError& erro, const QString& sql)
{
    QString texto = erro.databaseText();
    if (texto.isEmpty())
        texto = erro.text();
    if (texto.isEmpty())
        texto = erro.driverText();
    throw ErroBanco(texto, erro.nativeErrorCode(), sql);
}
