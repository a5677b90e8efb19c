/*
 * Declares the print-and-page settings widget, which keeps a TagoPrintPage and per-field widgets
 * indexed by Field. The accessors hand out those widgets by field.
 */
#pragma once

#include "settings/TagoPrintPage.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The TAGO "Print && Page" page: each setting with its own "Set" button.
class CPrinterPageSetting : public QWidget {
    Q_OBJECT
public:
    using Field = marlinq::TagoPrintPage::Field;

    explicit CPrinterPageSetting(QWidget* parent = nullptr);

    void OnGetFromPrinter();
    void OnSet(Field field);
    void OnInitialize();
    void OnUnitChanged(int index);

    // Returns null for a field that is not a length.
    QLineEdit* Edit(Field field) const { return m_edits[field]; }
    QPushButton* SetButton(Field field) const { return m_sets[field]; }
    QComboBox* UnitChoice() const { return m_unit; }
    QLabel* Caption(Field field) const { return m_captions[field]; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ToPage();
    void FromPage();
    void EnableFields();

    marlinq::TagoPrintPage m_page;
    QComboBox* m_unit = nullptr;
    // Indexed by Field value. m_captions and m_sets have an entry for every field, m_edits only
    // for length fields.
    std::array<QLabel*, Field::kFieldCount> m_captions{};
    std::array<QLineEdit*, Field::kFieldCount> m_edits{};
    std::array<QPushButton*, Field::kFieldCount> m_sets{};
    // Filled by the constructor for the Offset and TearOff rows.
    QCheckBox* m_offsetSign = nullptr;
    QCheckBox* m_tearOffSign = nullptr;
    QComboBox* m_density = nullptr;
    QComboBox* m_speed = nullptr;
    QComboBox* m_gapPosition = nullptr;
    QButtonGroup* m_strobe = nullptr;
    QButtonGroup* m_labelCheck = nullptr;
};
