#pragma once

#include "app/ui/KVXDialog.h"
#include "content/TwoByteCodePrint.h"

class LabelPreviewPane;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// "2 Byte Codepage": prints one chart label per lead byte of a two-byte code table. The native window
// (CTwobytesCodeDlg) writes text or vector-text lines; the QX window (CQX_TwobytesCodeDlg) formats.
class CTwobytesCodeBase : public CKVXDialog {
    Q_OBJECT
public:
    marlinq::TwoByteChartFields Fields() const;
    void OnPrintCharacters();
    // Draws the chart labels the fields would print.
    void OnPreview();
    LabelPreviewPane* Preview() const { return m_preview; }

protected:
    struct Ids {
        int dialog, table, start, end, area, printAll, width, height, print, close;
    };
    CTwobytesCodeBase(const Ids& ids, bool qx, QWidget* parent);
    // The native window's font choice sits between the blocks and the sizes.
    void AddFontChoice(QWidget* choice);
    virtual void OnTableChosen(int index);
    void SetSizesEnabled(bool on);

private:
    void OnPrintAll(bool on);

    Ids m_ids;
    bool m_qx;
    QComboBox* m_table;
    QLineEdit* m_start;
    QLineEdit* m_end;
    QLabel* m_area;
    QCheckBox* m_printAll;
    QLineEdit* m_width;
    QLineEdit* m_height;
    class QVBoxLayout* m_layout;
    int m_fontRow = 0;
    LabelPreviewPane* m_preview = nullptr;
};

class CTwobytesCodeDlg : public CTwobytesCodeBase {
    Q_OBJECT
public:
    explicit CTwobytesCodeDlg(QWidget* parent = nullptr);

protected:
    void OnTableChosen(int index) override;

private:
    void OnFontType();

    QRadioButton* m_bitmap;
    QRadioButton* m_vector;
    QComboBox* m_fontName;
};

class CQX_TwobytesCodeDlg : public CTwobytesCodeBase {
    Q_OBJECT
public:
    explicit CQX_TwobytesCodeDlg(QWidget* parent = nullptr);
};
