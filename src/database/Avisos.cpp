/*
 * Holds the message sink that avisos() returns: the one installed with definirAvisos, or else a
 * default that writes each message to standard error.
 */
#include "database/Avisos.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

namespace {
AvisosStderr g_padrao;
IAvisos* g_atual = nullptr;
}   // namespace

IAvisos& avisos()
{
    return g_atual ? *g_atual : static_cast<IAvisos&>(g_padrao);
}

IAvisos* definirAvisos(IAvisos* a)
{
    // The previous sink is returned so a caller can restore it; installing null goes back to the
    // stderr default.
    IAvisos* anterior = g_atual;
    g_atual = a;
    return anterior;
}

void processarEventosPendentes()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void AvisosStderr::mensagem(const QString& texto, TipoMensagem tipo, const QString& titulo)
{
    QString rotulo;
    switch (tipo) {
    case TipoMensagem::Erro: rotulo = QStringLiteral("ERRO"); break;
    case TipoMensagem::Advertencia: rotulo = QStringLiteral("ATENÇÃO"); break;
    case TipoMensagem::Confirmacao: rotulo = QStringLiteral("CONFIRMAÇÃO"); break;
    default: rotulo = QStringLiteral("INFORMAÇÃO"); break;
    }
    QString corpo = texto;
    // "\r\n" is replaced first so that it becomes one line feed, not two.
    corpo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextStream err(stderr);
    err << "[" << rotulo << "] " << titulo << "\n" << corpo << "\n";
    err.flush();
}

void AvisosStderr::encerrarPrograma()
{
    // exit(1) asks the running event loop to return 1; without an application object nothing
    // happens.
    if (QCoreApplication::instance())
        QCoreApplication::exit(1);
}
