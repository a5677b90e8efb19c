/*
 * Builds the modeless Find and Replace window: a find field, a replace field and buttons that only
 * emit FindNext, Replace and ReplaceAll, leaving it to the owner to read FindText and ReplaceText
 * when it gets them. The window deletes itself when closed.
 */
#include "app/ui/FindReplaceDlg.h"

#include "app/ui/UiText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using marlinq::ui::UiText;

CFindReplaceDlg::CFindReplaceDlg(QWidget* parent)
    : QDialog(parent), m_find(new QLineEdit(this)), m_replace(new QLineEdit(this)),
      m_findNext(new QPushButton(UiText("Find Next"), this)),
      m_replaceOne(new QPushButton(UiText("Replace"), this)),
      m_replaceAll(new QPushButton(UiText("Replace All"), this)) {
    setObjectName(QStringLiteral("CFindReplaceDlg"));
    setWindowTitle(UiText("Replace"));
    setModal(false);
    // Cancel and the title-bar close both delete the window, which is what makes the communication
    // window's QPointer go null.
    setAttribute(Qt::WA_DeleteOnClose);
    m_find->setObjectName(QStringLiteral("findText"));
    m_replace->setObjectName(QStringLiteral("replaceText"));
    m_findNext->setObjectName(QStringLiteral("findNext"));
    m_replaceOne->setObjectName(QStringLiteral("replace"));
    m_replaceAll->setObjectName(QStringLiteral("replaceAll"));
    auto* cancel = new QPushButton(UiText("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    m_findNext->setDefault(true);

    auto* fields = new QGridLayout;
    auto* findLabel = new QLabel(UiText("Find what:"), this);
    findLabel->setBuddy(m_find);
    auto* replaceLabel = new QLabel(UiText("Replace with:"), this);
    replaceLabel->setBuddy(m_replace);
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(m_find, 0, 1);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(m_replace, 1, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_findNext, m_replaceOne, m_replaceAll, cancel}) {
        // Auto-default is cleared on every button and then given back to Find Next alone, so Enter
        // in either field triggers Find Next and not whichever button last had focus.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    m_findNext->setAutoDefault(true);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    // The buttons are re-checked on every edit of the find field; the replace field has no effect
    // on them.
    connect(m_find, &QLineEdit::textChanged, this, &CFindReplaceDlg::UpdateButtons);
    connect(m_findNext, &QPushButton::clicked, this, &CFindReplaceDlg::FindNext);
    connect(m_replaceOne, &QPushButton::clicked, this, &CFindReplaceDlg::Replace);
    connect(m_replaceAll, &QPushButton::clicked, this, &CFindReplaceDlg::ReplaceAll);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    // Called once here so the buttons start disabled while the find field is empty.
    UpdateButtons();
}

QString CFindReplaceDlg::FindText() const {
    return m_find->text();
}

QString CFindReplaceDlg::ReplaceText() const {
    return m_replace->text();
}

void CFindReplaceDlg::UpdateButtons() {
    // As the system's window does: nothing to look for, nothing to press.
    const bool any = !m_find->text().isEmpty();
    m_findNext->setEnabled(any);
    m_replaceOne->setEnabled(any);
    m_replaceAll->setEnabled(any);
}
