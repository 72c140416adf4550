#include "ServidorMudo.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

ServidorMudo::ServidorMudo()
{
    m_escuta = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_escuta, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(m_escuta, 0);
    socklen_t tam = sizeof a;
    getsockname(m_escuta, reinterpret_cast<sockaddr*>(&a), &tam);
    m_porta = ntohs(a.sin_port);
    // never accepted: these fill the queue, and later connections are left waiting
    for (int i = 0; i < 4; ++i) {
        const int c = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
        m_ocupantes.push_back(c);
    }
    usleep(100000);
}

ServidorMudo::~ServidorMudo()
{
    for (int c : m_ocupantes)
        close(c);
    close(m_escuta);
}
