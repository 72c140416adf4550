/*
 * Opens a loopback TCP socket and, by mode, leaves it not listening, lets the system queue
 * connections, or runs a background thread that accepts connections and either closes them or
 * answers their first packet once. Sockets that must stay open are kept in m_ocupantes, which m_mx
 * guards because the thread adds to it. The destructor raises m_parar, joins the thread, then
 * closes those sockets and the listening one.
 */
#include "ServidorMudo.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

ServidorMudo::ServidorMudo(Modo modo)
{
    m_escuta = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The address is zeroed, so port 0 lets the system pick a free port; getsockname reads back
    // which one, and tests reach it through porta().
    bind(m_escuta, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t tam = sizeof a;
    getsockname(m_escuta, reinterpret_cast<sockaddr*>(&a), &tam);
    m_porta = ntohs(a.sin_port);
    switch (modo) {
    case Modo::Recusa:
        // bound and not listening: the port stays ours, and a connection to it is refused
        break;
    case Modo::AceitaECala:
        // the system completes the connections of the queue; nobody ever reads or writes them
        listen(m_escuta, 16);
        break;
    case Modo::FechaAoAceitar:
        listen(m_escuta, 16);
        // A 50 ms poll timeout lets the loop notice m_parar soon after the destructor sets it;
        // each accepted socket is closed at once.
        m_aceitador = std::thread([this] {
            while (!m_parar.load()) {
                pollfd pf{m_escuta, POLLIN, 0};
                if (poll(&pf, 1, 50) > 0) {
                    const int c = accept4(m_escuta, nullptr, nullptr, SOCK_CLOEXEC);
                    if (c >= 0)
                        close(c);
                }
            }
        });
        break;
    case Modo::MeioPacote:
    case Modo::AceitaEPara:
        listen(m_escuta, 16);
        m_aceitador = std::thread([this, modo] {
            // op_accept (3), protocol version 13, generic architecture, batch send
            static const unsigned char aceite[] = {0, 0, 0, 3, 0, 0, 0, 13, 0, 0, 0, 1, 0, 0, 0, 3};
            std::vector<int> conversando;
            while (!m_parar.load()) {
                std::vector<pollfd> pf{{m_escuta, POLLIN, 0}};
                for (int c : conversando)
                    pf.push_back({c, POLLIN, 0});
                // The listening socket is always entry 0, so the entries from 1 on follow
                // conversando in order.
                if (poll(pf.data(), pf.size(), 50) <= 0)
                    continue;
                if (pf[0].revents & POLLIN) {
                    const int c = accept4(m_escuta, nullptr, nullptr, SOCK_CLOEXEC);
                    if (c >= 0)
                        conversando.push_back(c);
                }
                for (size_t i = 1; i < pf.size(); ++i) {
                    if (!(pf[i].revents & (POLLIN | POLLHUP)))
                        continue;
                    const int c = pf[i].fd;
                    unsigned char pedido[1024];
                    // A peer that hung up (POLLHUP) makes recv return 0, so it gets no reply but
                    // is still moved to m_ocupantes. MSG_NOSIGNAL keeps a send to a closed peer
                    // from raising SIGPIPE.
                    if (recv(c, pedido, sizeof pedido, 0) > 0) {
                        if (modo == Modo::MeioPacote)
                            send(c, aceite, 2, MSG_NOSIGNAL);
                        else
                            send(c, aceite, sizeof aceite, MSG_NOSIGNAL);
                    }
                    // answered once: from now on the connection is only held
                    std::erase(conversando, c);
                    std::lock_guard<std::mutex> g(m_mx);
                    m_ocupantes.push_back(c);
                }
            }
            // Connections that never sent a packet before the stop are closed here; answered ones
            // are closed by the destructor.
            for (int c : conversando)
                close(c);
        });
        break;
    case Modo::FilaCheia:
        listen(m_escuta, 0);
        // never accepted: these fill the queue, and later connections are left waiting
        for (int i = 0; i < 4; ++i) {
            // Non-blocking, so connect returns at once instead of waiting on the zero backlog; `a`
            // still holds this server's own address and port.
            const int c = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
            m_ocupantes.push_back(c);
        }
        // Gives the pending handshakes time to settle before the constructor returns and a test
        // connects.
        usleep(100000);
        break;
    }
}

ServidorMudo::~ServidorMudo()
{
    // Stopping and joining first means the thread no longer polls these sockets or adds to
    // m_ocupantes while they are being closed.
    m_parar.store(true);
    if (m_aceitador.joinable())
        m_aceitador.join();
    std::lock_guard<std::mutex> g(m_mx);
    for (int c : m_ocupantes)
        close(c);
    close(m_escuta);
}
