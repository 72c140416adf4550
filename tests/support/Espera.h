#pragma once
// Waiting on a condition instead of sleeping a fixed time: what a test waits for (a program that
// has its database open, that is connecting to a server, that sits idle) is checked every few
// milliseconds until it holds or the time runs out.

#include <QString>
#include <functional>

// Checks `condicao` every `intervaloMs` until it holds (true) or `limiteMs` pass (false).
bool esperarAte(const std::function<bool()>& condicao, int limiteMs, int intervaloMs = 20);

// Whether process `pid` has the file `arquivo` open.
bool processoTemAberto(qint64 pid, const QString& arquivo);

// Whether process `pid` has a TCP socket whose remote end is port `porta` (a connection made or
// being made, as a client waiting for a server that does not answer).
bool processoConectandoA(qint64 pid, int porta);

// Whether process `pid` is asleep (waiting in its event loop or on input), as /proc tells it.
bool processoDormindo(qint64 pid);
