#include "settings/ui/CalibrationTabDialog.h"

#include "app/ui/ToolRegistry.h"
#include "app/ui/UiText.h"
#include "settings/ui/CalibrationSensingPage.h"
#include "settings/ui/ExtendTabCtrl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

using marlinq::ui::UiText;

// The window once built a second page for a preset-driven calibration ("Execute Manual Calibration");
// its tab was never inserted and it is not offered here: the scan above covers what it did, and a page
// no operator can reach is not worth its commands.
CCalibrationTabDialog::CCalibrationTabDialog(QWidget* parent)
    : QDialog(parent), m_tabs(new CExtendTabCtrl(this)), m_sensing(new CCalibration_2(m_tabs)) {
    setWindowTitle(UiText("Manual Calibration"));
    setObjectName(QStringLiteral("CCalibrationTabDialog"));
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->InsertPage(m_sensing, UiText("Manual Calibration"));
    m_tabs->tabBar()->hide();
    m_tabs->setDocumentMode(true);

    auto* close = new QPushButton(UiText("CLOSE"), this);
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

static const marlinq::ui::ToolRegistration kRegistration("CCalibrationTabDialog", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CCalibrationTabDialog(parent));
});
