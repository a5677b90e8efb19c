#include "settings/ui/UserSettingDialog.h"

#include "app/PrinterModel.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiText.h"
#include "settings/ui/ExtendTabCtrl.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>

namespace marlinq::ui {

namespace {
std::map<marlinq::SettingPage, SettingPageFactory>& Factories() {
    static std::map<marlinq::SettingPage, SettingPageFactory> factories;
    return factories;
}
} // namespace

void RegisterSettingPage(marlinq::SettingPage page, SettingPageFactory factory) {
    Factories()[page] = std::move(factory);
}

bool HasSettingPage(marlinq::SettingPage page) {
    return Factories().count(page) != 0;
}

SettingPageRegistration::SettingPageRegistration(marlinq::SettingPage page, SettingPageFactory factory) {
    RegisterSettingPage(page, std::move(factory));
}

QString TabTitle(const char* title) {
    // Tab captions take "&&" for one ampersand, as the string table writes it.
    return UiText(title);
}

} // namespace marlinq::ui

CUserSettingDialog::CUserSettingDialog(QWidget* parent) : QDialog(parent), m_tabs(new CExtendTabCtrl(this)) {
    setWindowTitle(marlinq::ui::UiText("User Setting Manager"));
    setObjectName(QStringLiteral("CUserSettingDialog"));
    m_tabs->setObjectName(QStringLiteral("tabs"));
    for (marlinq::SettingPage page : marlinq::SettingPagesFor(marlinq::currentPrinter.get())) {
        const auto& factories = marlinq::ui::Factories();
        const auto it = factories.find(page);
        if (it == factories.end())
            continue; // a page still to come
        QWidget* widget = it->second(m_tabs);
        if (widget)
            m_tabs->InsertPage(widget, marlinq::ui::TabTitle(marlinq::SettingPageTitle(page)));
    }
    m_tabs->setCurrentIndex(0);

    auto* close = new QPushButton(marlinq::ui::UiText("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
}

QStringList CUserSettingDialog::PageTitles() const {
    QStringList titles;
    for (int i = 0; i < m_tabs->count(); ++i)
        titles << m_tabs->tabText(i);
    return titles;
}

void CUserSettingDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

static const marlinq::ui::ToolRegistration kRegistration("CUserSettingDialog", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CUserSettingDialog(parent));
});
