#pragma once

#include <QWidget>

class QComboBox;
class QRadioButton;

namespace marlinq::ui {

// Small builders of the RFID windows' controls.
QComboBox* RangeChoice(QWidget* parent, const char* name, int first, int last, int chosen);
// A radio button with a translated caption; radio buttons are exclusive within their Pair.
QRadioButton* Radio(QWidget* parent, const char* text, const char* name);
QWidget* Pair(QWidget* parent, QWidget* first, QWidget* second);

} // namespace marlinq::ui
