/*
 * Gives the dialog numbered access to its controls. Each control carries a resource number as a
 * dynamic property, and Control walks all descendants to find the one with a given number. The
 * text, number and combo helpers all go through Control and do nothing, or return empty, when no
 * control matches. A widget marked as a resource scope hides its own numbered descendants from
 * this search, so an embedded view can reuse numbers. Library wide strings and QString are
 * converted both ways through UTF-16, and the prompt helpers pass their text to the current
 * prompts.
 */
#include "app/ui/KVXDialog.h"

#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// Texts read from a control or from the selected combo item are cut to this many characters.
constexpr int kMaxControlText = 127;
constexpr const char* kResourceIdProperty = "resourceId";
constexpr const char* kResourceScopeProperty = "resourceScope";
} // namespace

CKVXDialog::CKVXDialog(int dialogId, QWidget* parent) : QDialog(parent), m_dialogId(dialogId) {
    setProperty(kResourceIdProperty, dialogId);
    MarkResourceScope(this);
}

void CKVXDialog::SetResourceId(QWidget* control, int id) {
    control->setProperty(kResourceIdProperty, id);
}

int CKVXDialog::ResourceId(const QWidget* control) {
    const QVariant id = control->property(kResourceIdProperty);
    // A control that was never numbered reports 0, so Control(0) can match any unnumbered
    // descendant that is not nested.
    return id.isValid() ? id.toInt() : 0;
}

void CKVXDialog::MarkResourceScope(QWidget* widget) {
    widget->setProperty(kResourceScopeProperty, true);
}

QWidget* CKVXDialog::Control(int id) const {
    // findChildren searches all descendants, not only direct children. When numbers repeat, the
    // first unnested match found is returned.
    const auto children = findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (ResourceId(child) != id)
            continue;
        // Controls of an embedded view or dialog carry numbers of their own template.
        bool nested = false;
        // The walk stops short of this dialog, which the constructor itself marks as a scope. Any
        // marked ancestor in between makes the match nested, and the search goes on.
        for (QWidget* up = child->parentWidget(); up && up != this; up = up->parentWidget())
            nested = nested || up->property(kResourceScopeProperty).toBool();
        if (!nested)
            return child;
    }
    return nullptr;
}

QString CKVXDialog::ToQString(const kvx::XStringW& text) {
    return QString::fromUtf16(text.c_str(), text.GetLength());
}

kvx::XStringW CKVXDialog::FromQString(const QString& text) {
    return kvx::XStringW(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int>(text.size()));
}

kvx::XStringW CKVXDialog::GetControlText(int id) const {
    QWidget* control = Control(id);
    QString text;
    // Types are tried in this order. A widget of any other type gives its window title, and a
    // missing control gives empty text.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        text = edit->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        text = button->text();
    else if (auto* label = qobject_cast<QLabel*>(control))
        text = label->text();
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        text = combo->currentText();
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        text = group->title();
    else if (control)
        text = control->windowTitle();
    return FromQString(text.left(kMaxControlText));
}

void CKVXDialog::SetControlNumber(int id, int value) {
    QWidget* control = Control(id);
    const QString text = QString::number(value);
    // Only an editable combo box takes the number, as its edit text. Other widget types and a
    // missing control are left unchanged.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        combo->setEditText(text);
}

QComboBox* CKVXDialog::Combo(int id) const {
    return qobject_cast<QComboBox*>(Control(id));
}

kvx::XStringW CKVXDialog::GetComboSelectionText(int id) const {
    QComboBox* combo = Combo(id);
    if (!combo)
        return {};
    const int index = combo->currentIndex();
    // currentIndex is -1 when nothing is selected, so that case gives empty text, as any
    // out-of-range index does.
    if (index < 0 || index >= combo->count())
        return {};
    return FromQString(combo->itemText(index).left(kMaxControlText));
}

void CKVXDialog::SelectComboIndex(int id, int index) {
    QComboBox* combo = Combo(id);
    // An out-of-range index is ignored and the current selection stays.
    if (combo && index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

int CKVXDialog::SelectComboText(int id, const kvx::XStringW& text) {
    QComboBox* combo = Combo(id);
    if (!combo)
        return -1;
    // The match is exact and case-sensitive. When nothing matches, index is -1,
    // setCurrentIndex(-1) clears the selection, and -1 is returned.
    const int index = combo->findText(ToQString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index);
    return index;
}

kvx::XStringWList CKVXDialog::GetComboTexts(int id) const {
    kvx::XStringWList list;
    if (QComboBox* combo = Combo(id)) {
        // Item texts are copied whole, without the length cut used for the selection text.
        for (int i = 0; i < combo->count(); ++i)
            list.Add(FromQString(combo->itemText(i)));
    }
    return list;
}

int CKVXDialog::FillCombo(int id, const kvx::XStringWList& list, bool reset, bool unique) {
    QComboBox* combo = Combo(id);
    if (!combo)
        return 0;
    // Without reset, new items are appended after the ones already there.
    if (reset)
        combo->clear();
    for (int i = 0; i < list.GetCount(); ++i) {
        const QString text = ToQString(list.GetAt(i));
        // The uniqueness test ignores letter case, as a list box's exact-string search does.
        if (unique && combo->findText(text, Qt::MatchFixedString) >= 0)
            continue;
        combo->addItem(text);
    }
    // Returns the total number of items now in the box, not only those added. It is 0 when there
    // is no combo box.
    return combo->count();
}

kvx::XStringW CKVXDialog::LoadResourceText(int number) {
    return FromQString(marlinq::ui::LoadResourceText(number));
}

bool CKVXDialog::AskYesNo(const kvx::XStringW& text, const kvx::XStringW& caption) {
    return marlinq::ui::CurrentPrompts().AskYesNo(ToQString(text), ToQString(caption));
}

bool CKVXDialog::AskDeleteAllBas(const kvx::XStringW& caption) {
    // Asks the question held in resource string 346.
    return AskYesNo(LoadResourceText(346), caption);
}
