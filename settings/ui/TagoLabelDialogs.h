#pragma once

#include "settings/TagoLabelDialogs.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSlider;

// "Printing Setting" of the command tester: speed, density and direction, and a test label. Works on
// the tester's values object, so the next opening shows the last choice.
class CPrintingSetting : public QDialog {
    Q_OBJECT
public:
    CPrintingSetting(marlinq::TagoPrintingSetting& values, QWidget* parent = nullptr);

    void OnInsert();
    void OnClose();
    void OnTestPrint();
    QSlider* DensitySlider() const { return m_density; }
    QLabel* DensityShown() const { return m_densityShown; }

private:
    void Take();

    marlinq::TagoPrintingSetting& m_values;
    QButtonGroup* m_speed = nullptr;
    QButtonGroup* m_direction = nullptr;
    QSlider* m_density = nullptr;
    QLabel* m_densityShown = nullptr;
    std::array<QCheckBox*, 3> m_apply{};
};

// "Label Setting" of the command tester: label size, media type and margins.
class CLabelSetting : public QDialog {
    Q_OBJECT
public:
    CLabelSetting(marlinq::TagoLabelSetting& values, QWidget* parent = nullptr);

    void OnInsert();
    void OnClose();
    void OnUnit(int unit);
    QDoubleSpinBox* Number(int index) const { return m_numbers[static_cast<std::size_t>(index)]; }

private:
    void Take();
    void Show();

    marlinq::TagoLabelSetting& m_values;
    QButtonGroup* m_unit = nullptr;
    QButtonGroup* m_media = nullptr;
    std::array<QDoubleSpinBox*, 4> m_numbers{}; // width, length, X margin, Y margin
    std::array<QLabel*, 4> m_unitCaptions{};
    std::array<QCheckBox*, 3> m_apply{}; // width, length, margins
};
