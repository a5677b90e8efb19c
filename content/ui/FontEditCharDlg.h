#pragma once

#include "app/ui/KVXDialog.h"
#include "content/GlyphOverrideEdit.h"

#include <vector>

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTimer;

// "Edit": height, fit to width and horizontal shift of the selected characters, with a preview of
// the first of them. OK writes the values into the engine's per-character tables when they changed.
class CFontEditCharDlg : public CKVXDialog {
    Q_OBJECT
public:
    CFontEditCharDlg(marlinq::GlyphRenderer& engine, std::vector<char32_t> characters,
                     QWidget* parent = nullptr);

    // The values as the controls show them now.
    marlinq::GlyphEditValues Values() const;
    const marlinq::GlyphEditValues& Opened() const { return m_opened; }
    // Whether OK changed the engine's tables.
    bool Changed() const { return m_changed; }
    void accept() override;

private:
    void ShowShift(int shift);
    void Redraw();

    marlinq::GlyphRenderer& m_engine;
    std::vector<char32_t> m_characters;
    marlinq::GlyphEditValues m_opened;
    bool m_fitFlag = true;
    bool m_changed = false;
    QLabel* m_preview;
    QSpinBox* m_height;
    QSpinBox* m_shift;
    QRadioButton* m_left;
    QRadioButton* m_right;
    QCheckBox* m_fit;
    QTimer* m_typing;
};
