#pragma once

#include "foundation/XString.h"
#include "foundation/XStringList.h"

#include <QDialog>

class QComboBox;

// Dialog with convenience operations over its controls, which are found by their resource number
// (the "resourceId" property, set with SetResourceId).
class CKVXDialog : public QDialog {
    Q_OBJECT
public:
    explicit CKVXDialog(int dialogId, QWidget* parent = nullptr);

    int DialogId() const { return m_dialogId; }
    static void SetResourceId(QWidget* control, int id);
    static int ResourceId(const QWidget* control);
    // A widget whose controls are numbered by a template of their own (a view inside the dialog).
    static void MarkResourceScope(QWidget* widget);
    QWidget* Control(int id) const;
    template <typename T> T* ControlAs(int id) const { return qobject_cast<T*>(Control(id)); }

    kvx::XStringW GetControlText(int id) const;
    void SetControlNumber(int id, int value);
    kvx::XStringW GetComboSelectionText(int id) const;
    void SelectComboIndex(int id, int index);
    int SelectComboText(int combo, const kvx::XStringW& text);
    kvx::XStringWList GetComboTexts(int id) const;
    int FillCombo(int id, const kvx::XStringWList& list, bool reset, bool unique);
    static kvx::XStringW LoadResourceText(int number);
    static bool AskYesNo(const kvx::XStringW& text, const kvx::XStringW& caption);
    static bool AskDeleteAllBas(const kvx::XStringW& caption);

    // Conversions between the library's wide strings and Qt's.
    static QString ToQString(const kvx::XStringW& text);
    static kvx::XStringW FromQString(const QString& text);

private:
    QComboBox* Combo(int id) const;
    int m_dialogId;
};
