/*
 * A one-line modal editor. The constructor fills a line edit with the given text, wires Apply to
 * accept and Cancel to reject, and puts both buttons to the right. After exec() returns Accepted,
 * the caller reads the edited line through Text().
 */
#include "content/ui/TestStringEditorDlg.h"

#include "app/ui/UiText.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using marlinq::ui::UiText;

CTestStringEditorDlg::CTestStringEditorDlg(const QString& text, QWidget* parent) : CKVXDialog(305, parent) {
    setWindowTitle(UiText("Edit test string"));
    setObjectName(QStringLiteral("CTestStringEditorDlg"));
    m_edit = new QLineEdit(text, this);
    m_edit->setObjectName(QStringLiteral("testString"));
    SetResourceId(m_edit, 1000);
    m_edit->setMinimumWidth(360);
    auto* apply = new QPushButton(UiText("Apply"), this);
    SetResourceId(apply, 1);
    apply->setDefault(true);
    connect(apply, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(UiText("Cancel"), this);
    SetResourceId(cancel, 2);
    // Cancel is kept from becoming the default button, so Enter in the line edit triggers Apply,
    // which is the default.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);
}

QString CTestStringEditorDlg::Text() const {
    // Reads the widget live, so the answer is only meaningful after exec() has returned.
    return m_edit->text();
}
