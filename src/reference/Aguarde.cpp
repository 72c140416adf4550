/*
 * Builds a frameless, always-on-top, slightly translucent wait window: an image and two lines of
 * text above a progress bar, on a black-to-teal gradient. Callers set the texts and a number of
 * steps, then advance one step at a time, and the bar never goes past its maximum. Showing the
 * window centres it on its screen and sets the wait cursor. Hiding or destroying the window
 * restores the cursor. m_cursorTrocado keeps each set paired with exactly one restore.
 */
#include "reference/Aguarde.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

TFrmAguarde::TFrmAguarde(const QImage& imagem, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Aguarde...."));
    setObjectName(QStringLiteral("FrmAguarde"));
    setFixedSize(682, 99);
    // 235 of 255 gives about 92% opacity.
    setWindowOpacity(235.0 / 255.0);
    setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEC, 0xE9, 0xD8));
    setPalette(pal);

    auto* figura = new QLabel(this);
    figura->setObjectName(QStringLiteral("Image1"));
    figura->setFixedSize(48, 48);
    figura->setPixmap(QPixmap::fromImage(imagem.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation)));

    QFont fAviso(QStringLiteral("Tahoma"));
    fAviso.setPointSize(12);
    fAviso.setBold(true);
    LblAviso = new QLabel(QStringLiteral("  Aguarde..."), this);
    LblAviso->setObjectName(QStringLiteral("LblAviso"));
    LblAviso->setFont(fAviso);
    LblAviso->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    auto* linha = new QFrame(this);
    linha->setFixedHeight(1);
    linha->setStyleSheet(QStringLiteral("background: white;"));

    QFont fTitulo = fAviso;
    fTitulo.setPointSize(10);
    lblTitulo = new QLabel(QStringLiteral("  Aguarde..."), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setFont(fTitulo);
    lblTitulo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    progresso = new QProgressBar(this);
    progresso->setObjectName(QStringLiteral("progresso"));
    progresso->setTextVisible(false);
    progresso->setRange(0, 0);
    progresso->setValue(0);
    progresso->setFixedHeight(12);
    progresso->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 0px; background: rgba(0,0,0,90); }"
        "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 black, stop:1 lime); }"));
    // A range of 0 to 0 would make the bar "busy"; until the caller sets a total it shows empty.
    progresso->setRange(0, 1);
    progresso->setValue(0);

    auto* textos = new QVBoxLayout;
    textos->setSpacing(4);
    textos->addWidget(LblAviso);
    textos->addWidget(linha);
    textos->addWidget(lblTitulo);

    auto* topo = new QHBoxLayout;
    topo->setContentsMargins(12, 8, 12, 4);
    topo->setSpacing(10);
    topo->addWidget(figura, 0, Qt::AlignVCenter);
    topo->addLayout(textos, 1);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addLayout(topo, 1);
    raiz->addWidget(progresso);
}

TFrmAguarde::~TFrmAguarde()
{
    // Restores the cursor when the window is destroyed while still shown, since no hide event
    // pairs with the earlier set in that case.
    if (m_cursorTrocado)
        QApplication::restoreOverrideCursor();
}

void TFrmAguarde::definirTextos(const QString& aviso, const QString& titulo)
{
    LblAviso->setText(aviso);
    lblTitulo->setText(titulo);
    // repaint paints at once rather than waiting for the event loop, so the new text shows even
    // while the caller keeps the loop busy with its work.
    repaint();
}

void TFrmAguarde::definirTotal(int partes)
{
    // A total of zero or less becomes 1, so the range never collapses to 0..0, which would make
    // the bar busy. For example, definirTotal(0) gives a range of 0..1 at value 0.
    progresso->setRange(0, qMax(1, partes));
    progresso->setValue(0);
}

void TFrmAguarde::incrementar()
{
    // Calls beyond the total are ignored: with a total of 3, a fourth call leaves the value at 3.
    if (progresso->value() < progresso->maximum())
        progresso->setValue(progresso->value() + 1);
}

void TFrmAguarde::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The gradient runs across the full width, black on the left to teal on the right, and fills
    // the whole rect, since automatic background filling is off.
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, Qt::black);
    g.setColorAt(1, QColor(0, 128, 128));
    p.fillRect(rect(), g);
}

void TFrmAguarde::centralizar()
{
    // Uses the window's own screen, or the primary screen when it has none. With neither, the
    // window stays where it is.
    QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    // The top-left corner is the centre of the available area minus half the fixed 682x99 size.
    // For example, a centre of (960,520) gives (619,471).
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void TFrmAguarde::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    centralizar();
    // The flag stops a second show from stacking a second override cursor, which would need its
    // own restore.
    if (!m_cursorTrocado) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorTrocado = true;
    }
}

void TFrmAguarde::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (m_cursorTrocado) {
        QApplication::restoreOverrideCursor();
        m_cursorTrocado = false;
    }
}
