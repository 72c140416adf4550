/*
 * Serves fixture texts from files in the ZOMIR_TESTES_DADOS folder. Each file is read once into a
 * process-wide map behind a mutex, so a returned pointer stays valid for the rest of the program.
 */
#include "DadosTeste.h"

#include <QFile>
#include <QString>
#include <QtGlobal>
#include <map>
#include <mutex>
#include <string>

const char* dadosTeste(const char* nome)
{
    // node-based: what was handed out stays where it is
    static std::map<std::string, QByteArray> lidos;
    static std::mutex trava;
    const std::lock_guard<std::mutex> g(trava);
    auto it = lidos.find(nome);
    if (it == lidos.end()) {
        QFile f(QStringLiteral(ZOMIR_TESTES_DADOS "/") + QString::fromUtf8(nome));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("Dados de teste ausentes: %s", qPrintable(f.fileName()));
        it = lidos.emplace(nome, f.readAll()).first;
    }
    return it->second.constData();
}
