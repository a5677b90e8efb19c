#pragma once

#include "app/ui/KVXDialog.h"
#include "tago/ConvertUnit.h"

#include <array>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The unit calculator: one value between inch, mm and the identified printer's dots (203 dpi when
// no printer is identified). The operator copies the result into a field by hand; a caller can also
// read it after the window closed.
class CConvertUnit : public CKVXDialog {
    Q_OBJECT
public:
    explicit CConvertUnit(QWidget* parent = nullptr);

    marlinq::tago::UnitDirection Direction() const { return m_direction; }
    void SetDirection(marlinq::tago::UnitDirection direction);
    double Input() const;
    void SetInput(double value);
    // The result of the last "Convert Unit" (0 until then).
    double Result() const { return m_result; }
    int Dpi() const { return m_dpi; }
    // What "Convert Unit" does.
    void Convert();

private:
    void ShowUnits();

    marlinq::tago::UnitDirection m_direction = marlinq::tago::UnitDirection::InchToMm;
    int m_dpi;
    double m_result = 0;
    std::array<QRadioButton*, 6> m_radios{};
    QDoubleSpinBox* m_input;
    QLineEdit* m_output;
    QLabel* m_inputUnit;
    QLabel* m_outputUnit;
};
