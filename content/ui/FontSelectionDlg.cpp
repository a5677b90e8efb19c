/*
 * Gives the two font-making tools a single entry dialog. Each button asks the ToolRegistry to
 * create the tool registered under a class name and runs it modally over this dialog. A button is
 * enabled only if its tool's name is registered when this dialog is built. Cancel rejects the
 * dialog. The dialog registers itself in the same registry under its own class name.
 */
#include "content/ui/FontSelectionDlg.h"

#include "app/ui/ToolRegistry.h"
#include "app/ui/UiText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using marlinq::ui::UiText;

namespace {
// Registry keys of the two tools; the same strings decide whether each button is enabled and which
// tool it creates.
constexpr const char* kBitmapTool = "CTTFBmpConverterDlg";
constexpr const char* kVectorTool = "CTtfConvertDlg";
} // namespace

CFontSelectionDlg::CFontSelectionDlg(QWidget* parent) : CKVXDialog(301, parent) {
    setWindowTitle(UiText("Font Type Select"));
    setObjectName(QStringLiteral("CFontSelectionDlg"));
    // Makes one tall, non-auto-default button with a resource id and object name, connected to a
    // member slot.
    auto button = [this](int id, const char* text, const char* name, void (CFontSelectionDlg::*action)()) {
        auto* b = new QPushButton(UiText(text), this);
        SetResourceId(b, id);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setMinimumHeight(48);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    auto* bitmap = button(1001, "Bitmap Font", "bitmapFont", &CFontSelectionDlg::OnBitmapFont);
    auto* vector = button(1002, "Vector Font", "vectorFont", &CFontSelectionDlg::OnVectorFont);
    // Has is checked only here, so a tool registered after construction leaves its button
    // disabled.
    bitmap->setEnabled(marlinq::ui::ToolRegistry::Instance().Has(QString::fromLatin1(kBitmapTool)));
    vector->setEnabled(marlinq::ui::ToolRegistry::Instance().Has(QString::fromLatin1(kVectorTool)));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bitmap);
    buttons->addWidget(vector);
    auto* close = new QPushButton(UiText("Cancel"), this);
    SetResourceId(close, 2);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(UiText("Choose the kind of font to make from a TrueType font:"), this));
    layout->addLayout(buttons);
    layout->addLayout(bottom);
}

void CFontSelectionDlg::OpenTool(const char* toolClass) {
    // If Create returns nothing for the name, no tool is shown.
    auto tool = marlinq::ui::ToolRegistry::Instance().Create(QString::fromLatin1(toolClass), this);
    if (tool)
        tool->exec();
}

void CFontSelectionDlg::OnBitmapFont() {
    OpenTool(kBitmapTool);
}

void CFontSelectionDlg::OnVectorFont() {
    OpenTool(kVectorTool);
}

// Static registration under the class name, in place before the registry is asked for this dialog.
static const marlinq::ui::ToolRegistration kRegistration("CFontSelectionDlg", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CFontSelectionDlg(parent));
});
