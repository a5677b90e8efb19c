/*
 * Routes what the operator is shown through a replaceable UiPrompts object. CurrentPrompts returns
 * the object given to InstallPrompts, or a function-local MessageBoxPrompts while none is
 * installed. ShowMessage turns a number into its text in the active language and passes it to the
 * object's ShowText. The message-box version captions each box with the product name, parents it
 * to the active window and drives Qt's override cursor.
 */
#include "app/ui/UiPrompts.h"

#include "app/VersionInfo.h"
#include "app/ui/UiText.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

namespace marlinq::ui {

namespace {
// Not owned. InstallPrompts(nullptr) clears it.
UiPrompts* g_installed = nullptr;

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    // None, and any value outside the listed ones, falls through to NoIcon.
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QString DefaultCaption() {
    const marlinq::shell::VersionInfo version = marlinq::shell::ProgramVersionInfo();
    // When the version information is absent, the fixed fallback title captions the box.
    return version.present ? QString::fromStdString(version.productName)
                           : QString::fromLatin1(marlinq::shell::kFallbackTitle);
}
} // namespace

void UiPrompts::ShowMessage(int number, MessageIcon icon) {
    ShowText(LoadResourceText(number), icon);
}

UiPrompts& CurrentPrompts() {
    static MessageBoxPrompts boxes;
    // The pointer is read on every call, so an install affects each prompt shown after it.
    return g_installed ? *g_installed : boxes;
}

void InstallPrompts(UiPrompts* prompts) {
    g_installed = prompts;
}

void MessageBoxPrompts::ShowText(const QString& text, MessageIcon icon) {
    QMessageBox box(BoxIcon(icon), DefaultCaption(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool MessageBoxPrompts::AskYesNo(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Question, caption.isEmpty() ? DefaultCaption() : caption, text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    // Every question guards something that cannot be undone (deleting, resetting, switching the
    // emulation, overwriting): Enter or a stray Space must not answer it.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    // Keeps the question above other windows so that it stays visible while it blocks.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxPrompts::SetWaitCursor(bool on) {
    // Override cursors stack, so each "on" needs exactly one matching "off". WaitCursor pairs
    // them.
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace marlinq::ui
