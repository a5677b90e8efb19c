#pragma once

#include <QObject>

// Lets only the keys of a number reach an edit: digits of both key rows, Backspace, Delete, Home, End,
// Left, Right, the full stop and the numeric-pad decimal key, plus the sign keys a field allows.
class NumericKeyFilter : public QObject {
    Q_OBJECT
public:
    enum Signs { NoSigns, KeypadSigns, MainRowSigns };
    NumericKeyFilter(Signs signs, QObject* parent);

    static bool Passes(int key, bool keypad, Signs signs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Signs m_signs;
};
