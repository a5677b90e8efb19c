/*
 * Builds the printer status window: one tab page per status command, each with a grid of check
 * boxes that only show results, and a test button. A page's test runs the status check for its own
 * command, then ticks the boxes whose ids appear in the reply's ticked list and clears the rest.
 * The window registers itself with the tool registry under its class name.
 */
#include "app/ui/CheckPrinterStatusDlg.h"

#include "app/StatusCheck.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using marlinq::StatusCommand;
using marlinq::ui::UiText;

namespace {

// Cps breaks out of the switch to share the final return, which also covers any value outside the
// enum.
const char* ButtonText(StatusCommand command) {
    switch (command) {
    case StatusCommand::Cp:
        return "^CP Command Test";
    case StatusCommand::Cu:
        return "^CU Command Test";
    case StatusCommand::Ee:
        return "^ee Command Test";
    case StatusCommand::Cps:
        break;
    }
    return "CPS Command Test";
}

} // namespace

CStatusCmdPage::CStatusCmdPage(StatusCommand command, QWidget* parent) : QWidget(parent), m_command(command) {
    setObjectName(
        QStringLiteral("statusPage_%1").arg(QString::fromUtf8(marlinq::StatusCommandText(command))));
    // Only the Ee page gets the serial-only group caption.
    auto* group = new QGroupBox(
        UiText(command == StatusCommand::Ee ? "Printer Status(Only Serial)" : "Printer Status"), this);
    auto* grid = new QGridLayout(group);
    const auto boxes = marlinq::StatusBoxesOf(command);
    // Boxes fill column by column in two columns: rows is half the count rounded up, so 5 boxes
    // give 3 rows, box i going to row i % 3, column i / 3 (boxes 0-2 left, 3-4 right).
    const int rows = static_cast<int>((boxes.size() + 1) / 2);
    int i = 0;
    for (const marlinq::StatusBox& b : boxes) {
        auto* box = new QCheckBox(UiText(b.text), group);
        box->setObjectName(QStringLiteral("box%1").arg(b.id));
        // Results only: the operator cannot tick them.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(box, i % rows, i / rows);
        // Ids are kept beside the widgets so OnTest and Box can match reply entries by id; Box
        // returns the first match.
        m_boxes.emplace_back(b.id, box);
        ++i;
    }
    m_test = new QPushButton(UiText(ButtonText(command)), this);
    m_test->setObjectName(QStringLiteral("testButton"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);
    layout->addWidget(m_test, 0, Qt::AlignRight);
    connect(m_test, &QPushButton::clicked, this, &CStatusCmdPage::OnTest);
}

QCheckBox* CStatusCmdPage::Box(int id) const {
    for (const auto& [boxId, box] : m_boxes)
        if (boxId == id)
            return box;
    return nullptr;
}

void CStatusCmdPage::OnTest() {
    const marlinq::StatusCheckResult r = marlinq::RunStatusCheck(m_command);
    // On a NotSerial outcome every box keeps its earlier tick; any other outcome rewrites all
    // boxes from the ticked list.
    if (r.outcome == marlinq::StatusCheckResult::NotSerial)
        return;
    for (const auto& [id, box] : m_boxes) {
        bool ticked = false;
        for (const marlinq::StatusBox& b : r.ticked)
            ticked = ticked || b.id == id;
        box->setChecked(ticked);
    }
}

CCheckPrinterStatusTabDlg::CCheckPrinterStatusTabDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CCheckPrinterStatusTabDlg"));
    setWindowTitle(UiText("Check Printer Status"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("statusTabs"));
    // Every tab stays in sight: the window widens with translated captions instead of scrolling them.
    m_tabs->setUsesScrollButtons(false);
    const StatusCommand commands[] = {StatusCommand::Cp, StatusCommand::Cu, StatusCommand::Ee,
                                      StatusCommand::Cps};
    // Tab captions are consecutive resource texts, one per command in the array's order, starting
    // at this number.
    int caption = 233;
    for (StatusCommand c : commands) {
        auto* page = new CStatusCmdPage(c, m_tabs);
        m_pages.push_back(page);
        m_tabs->addTab(page, marlinq::ui::LoadResourceText(caption++));
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(UiText("Close"), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

// Any index outside the page list, negative included, gives nullptr.
CStatusCmdPage* CCheckPrinterStatusTabDlg::Page(int index) const {
    return index >= 0 && index < static_cast<int>(m_pages.size()) ? m_pages[static_cast<std::size_t>(index)]
                                                                  : nullptr;
}

// Registered during static initialisation so the registry can build this dialog by name with a
// caller's parent.
static const marlinq::ui::ToolRegistration
    kRegistration("CCheckPrinterStatusTabDlg", [](QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<CCheckPrinterStatusTabDlg>(parent);
    });
