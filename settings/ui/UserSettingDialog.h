#pragma once

#include "settings/SettingPageList.h"

#include <QDialog>
#include <functional>

class CExtendTabCtrl;

namespace marlinq::ui {

// A page of the User Setting Manager is created through a factory registered under its kind; a page
// kind without a factory is left out of the window.
using SettingPageFactory = std::function<QWidget*(QWidget* parent)>;
void RegisterSettingPage(marlinq::SettingPage page, SettingPageFactory factory);
bool HasSettingPage(marlinq::SettingPage page);

struct SettingPageRegistration {
    SettingPageRegistration(marlinq::SettingPage page, SettingPageFactory factory);
};

// The caption of a tab in the active language ("&&" shows one ampersand).
QString TabTitle(const char* title);

} // namespace marlinq::ui

// "User Setting Manager": the connected printer's stored settings as tab pages.
class CUserSettingDialog : public QDialog {
    Q_OBJECT
public:
    explicit CUserSettingDialog(QWidget* parent = nullptr);

    CExtendTabCtrl* Tabs() const { return m_tabs; }
    QStringList PageTitles() const;

protected:
    // Escape never closes the window; only "Close" does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // "Save Profile…" and "Apply Profile…": the printer's settings to a file and back.
    void SaveProfile();
    void ApplyProfile();
    void ReReadShownPages();

    CExtendTabCtrl* m_tabs;
};
