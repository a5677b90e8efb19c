/*
 * Builds the unit calculator: six direction radios, an input box, a read-only result field, and
 * the resolution, which is read once at construction. Choosing a direction stores it and relabels
 * the units. Convert passes the direction, input and dpi to ConvertValue, keeps the number in
 * m_result and shows it with four decimals.
 */
#include "tago/ui/ConvertUnitDlg.h"

#include "app/ui/ToolRegistry.h"
#include "app/ui/UiText.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tago = marlinq::tago;
using marlinq::ui::UiText;

CConvertUnit::CConvertUnit(QWidget* parent)
    : CKVXDialog(0, parent), m_dpi(tago::CurrentDpi()), m_input(new QDoubleSpinBox(this)),
      m_output(new QLineEdit(this)), m_inputUnit(new QLabel(this)), m_outputUnit(new QLabel(this)) {
    setObjectName(QStringLiteral("CConvertUnit"));
    setWindowTitle(UiText("Convert Unit"));
    auto* radios = new QGridLayout;
    // One radio for each kUnitDirections entry, two per row; i is cast to UnitDirection, so the
    // captions must follow the enum order.
    for (std::size_t i = 0; i < m_radios.size(); ++i) {
        m_radios[i] = new QRadioButton(UiText(tago::kUnitDirections[i]), this);
        m_radios[i]->setObjectName(QStringLiteral("direction%1").arg(i));
        radios->addWidget(m_radios[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
        connect(m_radios[i], &QRadioButton::clicked, this,
                [this, i] { SetDirection(static_cast<tago::UnitDirection>(i)); });
    }
    m_input->setObjectName(QStringLiteral("input"));
    // The spin box clamps an input beyond ±1000000 and rounds it to four decimals.
    m_input->setRange(-1000000, 1000000);
    m_input->setDecimals(4);
    SetResourceId(m_input, 1196);
    m_output->setObjectName(QStringLiteral("result"));
    m_output->setReadOnly(true);
    SetResourceId(m_output, 1197);
    auto* values = new QGridLayout;
    values->addWidget(m_input, 0, 0);
    values->addWidget(m_inputUnit, 0, 1);
    values->addWidget(m_output, 1, 0);
    values->addWidget(m_outputUnit, 1, 1);
    // A printer identified after the window opens shows only in a new window.
    auto* resolution = new QLabel(UiText("Resolution: %1 dpi").arg(m_dpi), this);
    resolution->setObjectName(QStringLiteral("resolution"));

    auto* convert = new QPushButton(UiText("Convert Unit"), this);
    convert->setObjectName(QStringLiteral("convertButton"));
    SetResourceId(convert, 1152);
    auto* close = new QPushButton(UiText("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    SetResourceId(close, 1004);
    for (QPushButton* b : {convert, close})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(convert);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(radios);
    layout->addLayout(values);
    layout->addWidget(resolution);
    layout->addLayout(buttons);
    connect(convert, &QPushButton::clicked, this, &CConvertUnit::Convert);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Shows 0 until the first Convert, as m_result starts at 0.
    m_output->setText(QStringLiteral("0"));
    // Checks inch to mm and fills the unit labels, which are empty until this call.
    SetDirection(tago::UnitDirection::InchToMm);
}

void CConvertUnit::SetDirection(tago::UnitDirection direction) {
    m_direction = direction;
    // Checking the radio keeps the buttons in step when code, not a click, sets the direction.
    m_radios[static_cast<std::size_t>(direction)]->setChecked(true);
    ShowUnits();
}

double CConvertUnit::Input() const {
    return m_input->value();
}

void CConvertUnit::SetInput(double value) {
    m_input->setValue(value);
}

void CConvertUnit::Convert() {
    // Only Convert updates the result; a new direction or input leaves the old result shown.
    m_result = tago::ConvertValue(m_direction, m_input->value(), m_dpi);
    m_output->setText(QString::number(m_result, 'f', 4));
}

void CConvertUnit::ShowUnits() {
    m_inputUnit->setText(UiText(tago::InputUnit(m_direction)));
    m_outputUnit->setText(UiText(tago::ResultUnit(m_direction)));
}

namespace {

const marlinq::ui::ToolRegistration kConvert("CConvertUnit", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CConvertUnit(parent));
});

} // namespace
