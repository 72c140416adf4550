#pragma once
// The wait window: a borderless, slightly transparent strip that stays on top, centred on
// the screen, with a headline, a detail line, a picture and a progress bar along its bottom
// edge. It reads nothing by itself: the caller sets the texts and drives the progress.
// While it is shown the mouse cursor is the wait cursor.

#include <QImage>
#include <QWidget>

class QLabel;
class QProgressBar;

class TFrmAguarde : public QWidget {
    Q_OBJECT
public:
    // `figura` is the picture shown at the left (48 by 48).
    explicit TFrmAguarde(const QImage& figura, QWidget* parent = nullptr);
    ~TFrmAguarde() override;

    QLabel* LblAviso = nullptr;    // headline
    QLabel* lblTitulo = nullptr;   // detail line
    QProgressBar* progresso = nullptr;

    // Conveniences for the callers: texts, total of parts, one more part done.
    void definirTextos(const QString& aviso, const QString& titulo);
    void definirTotal(int partes);
    void incrementar();

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void centralizar();
    bool m_cursorTrocado = false;
};
