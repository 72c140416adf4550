#pragma once
// Programs started by this one. The desktop program keeps SIGTERM and SIGINT blocked in its
// threads (one thread of its own takes them); a started program must not inherit that, or it
// could not be ended. While a `SinaisLiberados` lives, the calling thread has them unblocked,
// so that what it starts gets them as usual; elsewhere it changes nothing.

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

class SinaisLiberados {
public:
    SinaisLiberados();
    ~SinaisLiberados();
    SinaisLiberados(const SinaisLiberados&) = delete;
    SinaisLiberados& operator=(const SinaisLiberados&) = delete;

private:
#ifdef Q_OS_UNIX
    sigset_t m_antes;
#endif
};
