#pragma once

#include "app/ui/KVXDialog.h"

class QLineEdit;

// "Edit test string": the text the test print prints in the font.
class CTestStringEditorDlg : public CKVXDialog {
    Q_OBJECT
public:
    CTestStringEditorDlg(const QString& text, QWidget* parent = nullptr);
    QString Text() const;

private:
    QLineEdit* m_edit;
};
