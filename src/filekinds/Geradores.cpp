#include "filekinds/Geradores.h"

const QHash<QString, Gerador>& geradores()
{
    static const QHash<QString, Gerador> tabela = [] {
        QHash<QString, Gerador> g;
        registrarOrcamento(g);
        registrarContabil(g);
        return g;
    }();
    return tabela;
}
