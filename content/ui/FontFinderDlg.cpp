/*
 * Builds a dialog that proposes a font for a character size. Two spin boxes give the size in
 * millimetres, and their values go to marlinq::MostSimilar or marlinq::SimilarAndRound. Each
 * optional result is kept in m_most or m_round and written by Show into that proposal's three
 * read-only fields. The constructor calls Show on both members, so the fields are filled before
 * any Find is pressed. Print passes both stored proposals to PrintComparison while a TrafficWatch
 * is alive, and a file-scope ToolRegistration lets the tool registry build the dialog by its class
 * name.
 */
#include "content/ui/FontFinderDlg.h"

#include "app/TrafficWatch.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiText.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using marlinq::ui::UiText;

namespace {

// Spin box for one side of the character size, from 0 to 1000 mm with two decimals; value is its
// starting value and id the resource id set on it.
QDoubleSpinBox* Size(QWidget* parent, const char* name, int id, double value) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0, 1000);
    box->setDecimals(2);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    CKVXDialog::SetResourceId(box, id);
    return box;
}

// Auto-default is off, so this button does not become the dialog's default button when it takes
// focus.
QPushButton* Button(QWidget* parent, const char* text, const char* name, int id) {
    auto* button = new QPushButton(UiText(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    CKVXDialog::SetResourceId(button, id);
    return button;
}

// One proposal: font, X and Y multiplier, each read-only, and its "Find" button.
QGroupBox* Proposal(QWidget* parent, const char* title, const char* prefix, int firstId,
                    std::array<QLineEdit*, 3>& fields, QPushButton* find) {
    // Each field gets the object name prefix plus Font, X or Y, and a resource id counted up from
    // firstId. For example, "most" with 1186 gives mostFont 1186, mostX 1187 and mostY 1188.
    // Labels go in row 0 and fields in row 1, and the Find button spans all three columns in row
    // 2. The fields are stored in the caller's array so Show can fill them later.
    auto* group = new QGroupBox(UiText(title), parent);
    auto* grid = new QGridLayout(group);
    const char* const labels[] = {"Font", "X Multi", "Y Multi"};
    const char* const names[] = {"Font", "X", "Y"};
    for (int i = 0; i < 3; ++i) {
        auto* edit = new QLineEdit(group);
        edit->setReadOnly(true);
        edit->setObjectName(QString::fromLatin1(prefix) + QString::fromLatin1(names[i]));
        edit->setMaximumWidth(60);
        CKVXDialog::SetResourceId(edit, firstId + i);
        grid->addWidget(new QLabel(UiText(labels[i]), group), 0, i);
        grid->addWidget(edit, 1, i);
        fields[static_cast<std::size_t>(i)] = edit;
    }
    grid->addWidget(find, 2, 0, 1, 3);
    return group;
}

} // namespace

CFontFinder::CFontFinder(QWidget* parent)
    : CKVXDialog(0, parent), m_width(Size(this, "width", 1108, 3.0)),
      m_height(Size(this, "height", 1110, 5.0)) {
    setObjectName(QStringLiteral("CFontFinder"));
    setWindowTitle(UiText("Font Finder"));
    auto* form = new QFormLayout;
    form->addRow(UiText("Width  :"), m_width);
    form->addRow(UiText("Height :"), m_height);
    auto* findMost = Button(this, "Find", "findMostButton", 1152);
    auto* findRound = Button(this, "Find", "findRoundButton", 1185);
    auto* proposals = new QHBoxLayout;
    proposals->addWidget(Proposal(this, "Most Similar", "most", 1186, m_mostFields, findMost));
    // "&&" puts a literal ampersand in the group-box title; a single "&" would mark a mnemonic.
    proposals->addWidget(Proposal(this, "Similar && Round", "round", 1189, m_roundFields, findRound));
    auto* print = Button(this, "Print for comparison", "printButton", 1192);
    auto* close = Button(this, "Close", "closeButton", 1004);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(proposals);
    layout->addLayout(buttons);
    connect(findMost, &QPushButton::clicked, this, &CFontFinder::OnFindMost);
    connect(findRound, &QPushButton::clicked, this, &CFontFinder::OnFindRound);
    connect(print, &QPushButton::clicked, this, &CFontFinder::OnPrint);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Fills both rows from the members' starting proposals, so the dialog opens with values rather
    // than blank fields.
    Show(m_mostFields, m_most);
    Show(m_roundFields, m_round);
}

void CFontFinder::Show(const std::array<QLineEdit*, 3>& fields,
                       const std::optional<marlinq::FontProposal>& p) {
    // The zeros used for an empty proposal are never shown, because every field then gets "-".
    const int values[] = {p ? p->font : 0, p ? p->x : 0, p ? p->y : 0};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(p ? QString::number(values[i]) : QStringLiteral("-"));
}

void CFontFinder::OnFindMost() {
    // The result replaces the stored proposal even when it is empty, so the print always uses what
    // the fields show.
    m_most = marlinq::MostSimilar(m_width->value(), m_height->value());
    Show(m_mostFields, m_most);
}

void CFontFinder::OnFindRound() {
    m_round = marlinq::SimilarAndRound(m_width->value(), m_height->value());
    Show(m_roundFields, m_round);
}

void CFontFinder::OnPrint() {
    marlinq::TrafficWatch watch;
    // Either a false return from PrintComparison or a watch that is not Ok leads to
    // ReportLinkFailure; because of short-circuiting, Ok() is asked only when printing returned
    // true.
    if (!marlinq::PrintComparison(m_most, m_round) || !watch.Ok())
        marlinq::ReportLinkFailure();
}

namespace {

// Registers a factory under "CFontFinder" at static initialisation, so the tool registry can
// create this dialog by name.
const marlinq::ui::ToolRegistration kFontFinder("CFontFinder", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CFontFinder(parent));
});

} // namespace
