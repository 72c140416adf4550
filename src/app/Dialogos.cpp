/*
 * Routes every box through exibir. The three public entry points only fill in a Mensagem, and
 * exibir either hands it to the interceptor or builds a QMessageBox. The interceptor lives in a
 * function-local static, so one function serves the whole program until it is replaced; an empty
 * function brings the real boxes back. pendentes takes precedence over simNao, and each kind maps
 * the clicked button onto the Resultado values.
 */
#include "app/Dialogos.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace Dialogos {

namespace {
Interceptador& interceptador()
{
    static Interceptador f;
    return f;
}
}   // namespace

void setInterceptador(Interceptador f)
{
    interceptador() = std::move(f);
}
bool interceptado()
{
    return bool(interceptador());
}

QString tituloPadrao(TipoMensagem tipo)
{
    switch (tipo) {
    case TipoMensagem::Advertencia: return QStringLiteral("Aviso");
    case TipoMensagem::Erro: return QStringLiteral("Erro");
    case TipoMensagem::Informacao: return QStringLiteral("Informação");
    case TipoMensagem::Confirmacao: return QStringLiteral("Confirmação");
    }
    // An enum value outside the four cases falls through to an empty title.
    return {};
}

QString textoExibido(const QString& texto)
{
    QString t = texto;
    // "\r\n" is replaced before the lone "\r", so "a\r\nb" gives "a\nb"; the other order would
    // give two breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

static int exibir(QWidget* pai, const Mensagem& m)
{
    if (interceptador())
        return interceptador()(m);
    QMessageBox caixa(pai);
    caixa.setWindowTitle(m.titulo.isEmpty() ? tituloPadrao(m.tipo) : m.titulo);
    caixa.setText(textoExibido(m.texto));
    caixa.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A box is at least as wide as its title and the title bar's buttons, so the title is
    // never cut.
    if (auto* grade = qobject_cast<QGridLayout*>(caixa.layout())) {
        // The spacer is as wide as the title's advance in the MDI title-bar font plus 160. It sits
        // on a new row spanning all columns, so the box cannot become narrower than that.
        const int largura =
            QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caixa.windowTitle()) + 160;
        grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grade->rowCount(), 0, 1,
                       grade->columnCount());
    }
    switch (m.tipo) {
    case TipoMensagem::Advertencia: caixa.setIcon(QMessageBox::Warning); break;
    case TipoMensagem::Erro: caixa.setIcon(QMessageBox::Critical); break;
    case TipoMensagem::Informacao: caixa.setIcon(QMessageBox::Information); break;
    case TipoMensagem::Confirmacao: caixa.setIcon(QMessageBox::Question); break;
    }
    // The box is modal: a cursor left busy by a long operation would hide that it waits.
    const auto executar = [&caixa] {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        caixa.exec();
        QApplication::restoreOverrideCursor();
    };
    if (m.pendentes) {
        QPushButton* salvar = caixa.addButton(QStringLiteral("&Salvar"), QMessageBox::AcceptRole);
        QPushButton* descartar = caixa.addButton(QStringLiteral("&Descartar"), QMessageBox::DestructiveRole);
        QPushButton* voltar = caixa.addButton(QStringLiteral("&Voltar"), QMessageBox::RejectRole);
        caixa.setDefaultButton(voltar);
        caixa.setEscapeButton(voltar);
        executar();
        // Escape, the close box and Voltar leave neither of the other buttons clicked, so they end
        // as Cancelar.
        return caixa.clickedButton() == salvar ? Sim : caixa.clickedButton() == descartar ? Nao : Cancelar;
    }
    if (m.simNao) {
        QPushButton* sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
        QPushButton* nao = caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
        caixa.setDefaultButton(m.simPadrao ? sim : nao);
        caixa.setEscapeButton(nao);
        executar();
        // Any outcome other than Sim, Escape included, counts as Nao.
        return caixa.clickedButton() == sim ? Sim : Nao;
    }
    caixa.setStandardButtons(QMessageBox::Ok);
    executar();
    // A plain message always returns Ok, whatever closed the box.
    return Ok;
}

int mostrar(QWidget* pai, const QString& texto, TipoMensagem tipo, const QString& titulo)
{
    // The fourth initializer is simNao; mostrar passes false, so its box offers only OK.
    return exibir(pai, Mensagem{texto, tipo, titulo, false});
}

bool perguntar(QWidget* pai, const QString& texto, const QString& titulo, bool simPadrao)
{
    Mensagem m{texto, TipoMensagem::Confirmacao, titulo, true};
    m.simPadrao = simPadrao;
    return exibir(pai, m) == Sim;
}

int perguntarPendentes(QWidget* pai, const QString& texto, const QString& titulo)
{
    Mensagem m{texto, TipoMensagem::Confirmacao, titulo, false};
    m.pendentes = true;
    return exibir(pai, m);
}

}   // namespace Dialogos
