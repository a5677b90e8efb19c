#pragma once

#include "app/ui/KVXDialog.h"
#include "tago/CharacterSetTest.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// Test pages of the printer's character sets. Opened from the command tester; inserts nothing and
// starts from its defaults at every opening.
class CCharacterSetCommand : public CKVXDialog {
    Q_OBJECT
public:
    explicit CCharacterSetCommand(QWidget* parent = nullptr);
    const marlinq::tago::CharsetFields& Fields() const { return m_f; }

private:
    void ToControls();
    void FromControls();
    void OnFontKind();
    void Run(marlinq::tago::CharsetTest test);

    marlinq::tago::CharsetFields m_f;
    QComboBox* m_international;
    QComboBox* m_codeTable;
    QRadioButton* m_bitmap;
    QRadioButton* m_vector;
    QDoubleSpinBox* m_x;
    QDoubleSpinBox* m_y;
    QComboBox* m_font;
    QLabel* m_hLabel;
    QSpinBox* m_h;
    QLabel* m_vLabel;
    QSpinBox* m_v;
};
