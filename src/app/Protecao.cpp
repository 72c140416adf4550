#include "app/Protecao.h"

#include "app/Dialogos.h"
#include "comum/Arquivos.h"
#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "database/AppException.h"
#include "database/Avisos.h"

#include <QApplication>

void tratarExcecaoGlobal(std::exception_ptr erro)
{
    if (!erro)
        return;
    // The global handler, once the configuration was first read; before that (or for an error
    // of a kind it does not know) the message is shown here.
    if (tratarExcecaoNaoTratada(erro))
        return;
    try {
        std::rethrow_exception(erro);
    } catch (const ErroAbortado&) {
        // the user was already told why
    } catch (const ErroZomir& e) {
        Dialogos::mostrar(QApplication::activeWindow(), erroSistemaPt(e.mensagem()), TipoMensagem::Erro,
                          QStringLiteral("Erro"));
    } catch (const std::exception& e) {
        Dialogos::mostrar(QApplication::activeWindow(),
                          QStringLiteral("O seguinte erro ocorreu...\rErro:") + QString::fromLocal8Bit(e.what()),
                          TipoMensagem::Erro, QStringLiteral("Erro"));
    } catch (...) {
        Dialogos::mostrar(QApplication::activeWindow(),
                          QStringLiteral("O seguinte erro ocorreu...\rErro desconhecido."), TipoMensagem::Erro,
                          QStringLiteral("Erro"));
    }
}

bool protegido(const std::function<void()>& trabalho)
{
    try {
        trabalho();
        return true;
    } catch (...) {
        tratarExcecaoGlobal(std::current_exception());
        return false;
    }
}

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplicacao::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        tratarExcecaoGlobal(std::current_exception());
        return false;
    }
}

void AvisosJanela::mensagem(const QString& texto, TipoMensagem tipo, const QString& titulo)
{
    Dialogos::mostrar(QApplication::activeWindow(), texto, tipo, titulo);
}

DestinoPendentes AvisosJanela::perguntarPendentes(const QString& texto, const QString& titulo)
{
    switch (Dialogos::perguntarPendentes(QApplication::activeWindow(), texto, titulo)) {
    case Dialogos::Sim: return DestinoPendentes::Salvar;
    case Dialogos::Nao: return DestinoPendentes::Descartar;
    default: return DestinoPendentes::Voltar;
    }
}

void AvisosJanela::encerrarPrograma()
{
    m_encerrar = true;
    // Takes effect when control returns to the event loop (or at once, when it is not running).
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}
