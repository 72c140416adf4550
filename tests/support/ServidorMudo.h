#pragma once
// A database server that does not answer: a port on 127.0.0.1 whose queue of pending
// connections is full, so that a new connection waits as it would for a host that is down.

#include <vector>

class ServidorMudo {
public:
    ServidorMudo();
    ~ServidorMudo();
    ServidorMudo(const ServidorMudo&) = delete;
    ServidorMudo& operator=(const ServidorMudo&) = delete;
    int porta() const { return m_porta; }

private:
    int m_escuta = -1;
    int m_porta = 0;
    std::vector<int> m_ocupantes;
};
