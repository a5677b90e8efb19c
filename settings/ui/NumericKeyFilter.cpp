#include "settings/ui/NumericKeyFilter.h"

#include <QKeyEvent>

NumericKeyFilter::NumericKeyFilter(Signs signs, QObject* parent) : QObject(parent), m_signs(signs) {}

bool NumericKeyFilter::Passes(int key, bool keypad, Signs signs) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return true;
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Period:
    case Qt::Key_Tab: // focus moves on, as in any dialog
    case Qt::Key_Backtab:
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        return (signs == KeypadSigns && keypad) || (signs == MainRowSigns && !keypad);
    default:
        return false;
    }
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!Passes(key->key(), key->modifiers().testFlag(Qt::KeypadModifier), m_signs))
            return true; // swallowed
    }
    return QObject::eventFilter(watched, event);
}
