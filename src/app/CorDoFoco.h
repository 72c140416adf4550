#pragma once
// While any window of the program is open, the input control that has the focus is drawn
// with a light green background.

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>

class CorDoFoco : public QObject {
    Q_OBJECT
public:
    static QColor cor() { return QColor(192, 220, 192); }
    explicit CorDoFoco(QObject* parent = nullptr);
    // Whether a widget is an input control that takes the colour.
    static bool ehEntrada(const QWidget* w);

private:
    void focoMudou(QWidget* antigo, QWidget* novo);
    QPointer<QWidget> m_atual;
    QPalette m_paletaOriginal;
    bool m_tinhaPaleta = false;
};
