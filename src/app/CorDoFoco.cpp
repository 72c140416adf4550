/*
 * Keeps a focus highlight on one input control at a time. The constructor subscribes to the
 * application's focus changes and colours whatever already has the focus. On each change the
 * previous widget gets back its saved palette, and a new widget that ehEntrada accepts has its
 * Base colour, plus Button for a combo box, set to cor().
 */
#include "app/CorDoFoco.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

CorDoFoco::CorDoFoco(QObject* parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, &CorDoFoco::focoMudou);
    if (QWidget* w = QApplication::focusWidget())
        focoMudou(nullptr, w);
}

bool CorDoFoco::ehEntrada(const QWidget* w)
{
    if (!w)
        return false;
    // A line edit inside a combo or spin box is coloured through its owner.
    if (qobject_cast<const QLineEdit*>(w) &&
        (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
        return false;
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

void CorDoFoco::focoMudou(QWidget*, QWidget* novo)
{
    // The owner of an embedded editor takes the focus colour.
    if (novo && qobject_cast<QLineEdit*>(novo) &&
        (qobject_cast<QComboBox*>(novo->parentWidget()) || qobject_cast<QAbstractSpinBox*>(novo->parentWidget())))
        novo = novo->parentWidget();
    // Mapping the embedded editor to its owner first turns a move between a combo box and its own
    // line edit into a no-op.
    if (novo == m_atual)
        return;
    // m_atual is a QPointer, so a widget destroyed while coloured reads as null here and is
    // skipped.
    if (m_atual) {
        if (m_tinhaPaleta) {
            m_atual->setPalette(m_paletaOriginal);
        } else {
            // A widget that had no palette of its own gets the default back and loses
            // WA_SetPalette, so it follows its parent's palette again instead of keeping a copy.
            m_atual->setPalette(QPalette());
            m_atual->setAttribute(Qt::WA_SetPalette, false);
        }
    }
    m_atual = nullptr;
    if (!ehEntrada(novo))
        return;
    m_atual = novo;
    m_tinhaPaleta = novo->testAttribute(Qt::WA_SetPalette);
    m_paletaOriginal = novo->palette();
    QPalette p = novo->palette();
    p.setColor(QPalette::Base, cor());
    if (qobject_cast<QComboBox*>(novo))
        p.setColor(QPalette::Button, cor());
    novo->setPalette(p);
}
