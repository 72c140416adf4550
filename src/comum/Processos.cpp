/*
 * Unblocks SIGTERM and SIGINT in the calling thread for an object's lifetime; the destructor
 * restores the saved mask exactly.
 */
#include "comum/Processos.h"

#ifdef Q_OS_UNIX
#include <pthread.h>

SinaisLiberados::SinaisLiberados()
{
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    pthread_sigmask(SIG_UNBLOCK, &sinais, &m_antes);
}

SinaisLiberados::~SinaisLiberados()
{
    pthread_sigmask(SIG_SETMASK, &m_antes, nullptr);
}
#else
SinaisLiberados::SinaisLiberados() = default;
SinaisLiberados::~SinaisLiberados() = default;
#endif
