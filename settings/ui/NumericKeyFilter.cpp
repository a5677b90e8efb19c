#include "settings/ui/NumericKeyFilter.h"

#include <QKeyEvent>
#include <QKeySequence>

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
        // Selecting, copying, cutting and undoing put no other character into the field: select all
        // and type must replace the value, not append to it.
        for (const auto editing : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                   QKeySequence::Undo, QKeySequence::Redo})
            if (key->matches(editing))
                return QObject::eventFilter(watched, event);
        if (!Passes(key->key(), key->modifiers().testFlag(Qt::KeypadModifier), m_signs))
            return true; // swallowed
    }
    return QObject::eventFilter(watched, event);
}
