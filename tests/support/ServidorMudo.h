#pragma once
// A database server that does not answer, on a port of 127.0.0.1, in one of its ways:
// - FilaCheia: the queue of pending connections is full, so that a new connection waits as it
//   would for a host that is down;
// - AceitaECala: connections are taken (by the system) and never get a byte back, as from a
//   server that hangs;
// - MeioPacote: connections are taken, and the first packet gets two bytes back, then nothing;
// - AceitaEPara: connections are taken, the first packet gets the protocol's acceptance
//   (op_accept), then nothing;
// and, to set them apart from a server that says no at once:
// - Recusa: nothing listens on the port, a connection is refused;
// - FechaAoAceitar: every connection is taken and closed at once.

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class ServidorMudo {
public:
    enum class Modo { FilaCheia, AceitaECala, Recusa, FechaAoAceitar, MeioPacote, AceitaEPara };
    explicit ServidorMudo(Modo modo = Modo::FilaCheia);
    ~ServidorMudo();
    ServidorMudo(const ServidorMudo&) = delete;
    ServidorMudo& operator=(const ServidorMudo&) = delete;
    int porta() const { return m_porta; }

private:
    int m_escuta = -1;
    int m_porta = 0;
    std::vector<int> m_ocupantes;
    std::mutex m_mx;   // m_ocupantes, filled by the accepting thread
    std::atomic<bool> m_parar{false};
    std::thread m_aceitador;
};
