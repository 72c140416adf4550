#include "app/Protecao.h"

#include "app/Dialogos.h"
#include "generation/Excecoes.h"

#include <QApplication>

void tratarExcecaoGlobal(std::exception_ptr erro) {
    if (!erro)
        return;
    try {
        std::rethrow_exception(erro);
    } catch (const ErroZomir& e) {
        Dialogos::mostrar(QApplication::activeWindow(), e.mensagem(), TipoMensagem::Erro, QStringLiteral("Erro"));
    } catch (const std::exception& e) {
        Dialogos::mostrar(QApplication::activeWindow(),
                          QStringLiteral("O seguinte erro ocorreu...\rErro:") + QString::fromLocal8Bit(e.what()),
                          TipoMensagem::Erro, QStringLiteral("Erro"));
    } catch (...) {
        Dialogos::mostrar(QApplication::activeWindow(), QStringLiteral("O seguinte erro ocorreu...\rErro desconhecido."),
                          TipoMensagem::Erro, QStringLiteral("Erro"));
    }
}

bool protegido(const std::function<void()>& trabalho) {
    try {
        trabalho();
        return true;
    } catch (...) {
        tratarExcecaoGlobal(std::current_exception());
        return false;
    }
}

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplicacao::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        tratarExcecaoGlobal(std::current_exception());
        return false;
    }
}
