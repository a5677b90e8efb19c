/*
 * Builds tool menu panels from MenuButton descriptions; each button stores its tool class name and
 * opens that tool through ToolRegistry as a modal window placed over the main window. Buttons
 * start disabled and are enabled only through ApplyStates, from the rule lists the backend's QMR
 * or QX rules compute, and only when the registry knows the tool. The two panels differ in
 * resource id, button list and rule function, and in button 1008: both run it under a wait cursor,
 * and the QX panel first queries the printer's emulation and then reapplies its rules afterwards.
 */
#include "app/ui/MenuViews.h"

#include "app/ui/KVXDialog.h"
#include "app/ui/ShellBackend.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

using marlinq::shell::ButtonState;
using marlinq::shell::MenuButton;

// Adjacent buttons with the same group name share one box; a change of name starts a new box, so
// the same name further on gets a second box. An empty name puts the button straight into the
// layout and ends the current box. Hidden buttons are still created and kept in m_buttons, so
// rules and Button can reach them, but they are never laid out.
CMenuViewBase::CMenuViewBase(int dialogId, std::span<const MenuButton> buttons,
                             marlinq::shell::ShellBackend& backend, QWidget* parent)
    : QWidget(parent), m_backend(backend) {
    CKVXDialog::SetResourceId(this, dialogId);
    CKVXDialog::MarkResourceScope(this);
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setAlignment(Qt::AlignCenter);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);

    QGroupBox* group = nullptr;
    QString groupName;
    for (const MenuButton& button : buttons) {
        auto* push = new QPushButton(marlinq::ui::UiText(button.caption), this);
        CKVXDialog::SetResourceId(push, button.id);
        push->setProperty("toolClass", QString::fromLatin1(button.tool));
        push->setEnabled(false);
        // A repeated id replaces the map entry, so Button can no longer reach the earlier button.
        m_buttons[button.id] = push;
        // The MenuButton is captured by value, so clicks do not depend on the span's storage;
        // OnButton is virtual, so each panel's own handling applies.
        connect(push, &QPushButton::clicked, this, [this, button] { OnButton(button); });
        if (button.hidden) {
            push->setVisible(false);
            continue;
        }
        const QString name = QString::fromLatin1(button.group);
        if (name.isEmpty()) {
            group = nullptr;
            groupName.clear();
            layout->addWidget(push);
            continue;
        }
        if (!group || name != groupName) {
            group = new QGroupBox(marlinq::ui::UiText(button.group), this);
            group->setLayout(new QVBoxLayout);
            groupName = name;
            layout->addWidget(group);
        }
        push->setParent(group);
        group->layout()->addWidget(push);
    }
    layout->addStretch(1);
}

void CMenuViewBase::SetTitle(const QString& title) {
    m_title->setText(title);
}

QPushButton* CMenuViewBase::Button(int id) const {
    const auto it = m_buttons.find(id);
    return it == m_buttons.end() ? nullptr : it->second;
}

// Ids with no button are skipped, and buttons absent from the list keep their current state.
void CMenuViewBase::ApplyStates(const std::vector<ButtonState>& states) {
    const auto& registry = marlinq::ui::ToolRegistry::Instance();
    for (const ButtonState& state : states) {
        if (QPushButton* push = Button(state.id))
            push->setEnabled(state.enabled && registry.Has(push->property("toolClass").toString()));
    }
}

void CMenuViewBase::DisableAll() {
    for (auto& [id, push] : m_buttons)
        push->setEnabled(false);
}

void CMenuViewBase::OnButton(const MenuButton& button) {
    RunTool(button.tool);
}

bool CMenuViewBase::RunTool(const char* toolClass) {
    std::unique_ptr<QDialog> tool =
        marlinq::ui::ToolRegistry::Instance().Create(QString::fromLatin1(toolClass), this);
    if (!tool)
        return false;
    // Over the main window, whichever window manager runs (or none): a dialog placed by the system
    // alone may open at the screen's corner.
    // The size it will show with: its own, or the one its layout asks for.
    if (!tool->testAttribute(Qt::WA_Resized))
        tool->adjustSize();
    // Example: a 400x300 frame over a main window centred at (500, 400) gets left 300 and top 250,
    // and is then clamped into the screen's free area. The std::max keeps the upper bound at or
    // above the lower one, so a tool wider or taller than the screen sticks to the left or top
    // edge instead of breaking std::clamp's order rule.
    QRect frame = tool->frameGeometry();
    frame.moveCenter(window()->frameGeometry().center());
    if (const QScreen* screen = window()->screen()) {
        const QRect area = screen->availableGeometry();
        frame.moveLeft(
            std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width())));
        frame.moveTop(
            std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height())));
    }
    tool->move(frame.topLeft());
    // exec blocks until the tool closes; the unique_ptr then destroys the window when RunTool
    // returns.
    tool->exec();
    return true;
}

CMain_QMRMenuView::CMain_QMRMenuView(marlinq::shell::ShellBackend& backend, QWidget* parent)
    : CMenuViewBase(201, marlinq::shell::QmrMenuButtons(), backend, parent) {}

void CMain_QMRMenuView::ApplyQmrMenuRules(bool connected) {
    ApplyStates(marlinq::shell::QmrMenuRules(connected, Backend().PrinterFacts()));
}

// For button 1008, the wait cursor object lives across the whole RunTool, including the tool's
// modal run.
void CMain_QMRMenuView::OnButton(const MenuButton& button) {
    if (button.id == 1008) {
        marlinq::ui::WaitCursor wait;
        RunTool(button.tool);
        return;
    }
    RunTool(button.tool);
}

namespace {

constexpr const char* kReceiptEmulationReason =
    "Not available while the printer runs its receipt emulation: switch it to label emulation "
    "(User Setting, Emulation) to use this tool.";

} // namespace

CMain_QXMenuView::CMain_QXMenuView(marlinq::shell::ShellBackend& backend, QWidget* parent)
    : CMenuViewBase(101, marlinq::shell::QxMenuButtons(), backend, parent) {}

// The rules are computed twice, the second time as if the receipt emulation were off. The two
// lists are paired by index up to the shorter length. A button that is off only in the first list
// gets the reason; every other button gets an empty tooltip, clearing any earlier reason.
void CMain_QXMenuView::ApplyQxMenuRules(bool connected) {
    const marlinq::shell::MenuPrinterFacts facts = Backend().PrinterFacts();
    const auto states = marlinq::shell::QxMenuRules(connected, facts);
    ApplyStates(states);
    // A tool that only the receipt emulation turns off says so, instead of being grey for no reason.
    marlinq::shell::MenuPrinterFacts inLabelMode = facts;
    inLabelMode.posEmulation = false;
    const auto labelStates = marlinq::shell::QxMenuRules(connected, inLabelMode);
    for (std::size_t i = 0; i < states.size() && i < labelStates.size(); ++i)
        if (QPushButton* push = Button(states[i].id))
            push->setToolTip(!states[i].enabled && labelStates[i].enabled
                                 ? marlinq::ui::UiText(kReceiptEmulationReason)
                                 : QString());
}

// Button 1008 runs its tool unless the family is 201, the query reports no receipt emulation, and
// the button is disabled. Once the tool closes, the rules are reapplied as connected so the
// enabled states and tooltips follow the printer's present state.
void CMain_QXMenuView::OnButton(const MenuButton& button) {
    if (button.id != 1008) {
        RunTool(button.tool);
        return;
    }
    marlinq::ui::WaitCursor wait;
    // The emulation may have been switched on the printer's panel since Connect.
    if (Backend().PrinterFamily() == 201 && !Backend().QueryPosEmulation() && !Button(1008)->isEnabled())
        return;
    RunTool(button.tool);
    ApplyQxMenuRules(true);
}
