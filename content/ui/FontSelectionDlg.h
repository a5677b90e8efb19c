#pragma once

#include "app/ui/KVXDialog.h"

// "Font Type Select": the tool menu's way into the two font tools, a bitmap font built from a
// TrueType face or the TrueType face itself downloaded as a vector font.
class CFontSelectionDlg : public CKVXDialog {
    Q_OBJECT
public:
    explicit CFontSelectionDlg(QWidget* parent = nullptr);

    void OnBitmapFont();
    void OnVectorFont();

private:
    void OpenTool(const char* toolClass);
};
