/*
 * Defines the 1D and 2D barcode command builders, both built on CTagoBuilderBase with kAll as
 * their button set. Each keeps its values in a field struct m_f. ToControls writes that struct
 * into the widgets, and FromControls reads it back and always returns true. The 2D builder
 * reshapes its mode, level and height controls for the chosen type in ApplyType. A user change of
 * type or mode passes through the struct's ChooseType or ChooseMode before the controls are
 * rebuilt. Both builders are registered with the tool registry under their class names.
 */
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiText.h"
#include "tago/ui/TagoBuilders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

using marlinq::tago::Barcode1DFields;
using marlinq::tago::Barcode2DFields;
using marlinq::ui::UiText;

namespace {

// Shared data field of both builders, at least 360 pixels wide.
QLineEdit* DataEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("data"));
    CKVXDialog::SetResourceId(edit, 1140);
    edit->setMinimumWidth(360);
    return edit;
}

// Converts the UTF-8 std::string fields to Qt text; Utf8 below converts back.
QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::string Utf8(const QLineEdit* edit) {
    return edit->text().toStdString();
}

} // namespace

// ---- 1D barcode ----

C1D_BarcodeCommand::C1D_BarcodeCommand(QWidget* parent)
    : CTagoBuilderBase("C1D_BarcodeCommand", "1D Barcode Command", kAll, parent), m_x(Position(1124, "xPos")),
      m_y(Position(1126, "yPos")), m_symbology(Choice(1163, "barcode", Items(Barcode1DFields::kSymbologies))),
      m_narrow(Number(1164, "narrowBar", 1, 100)), m_wide(Number(1165, "wideBar", 1, 100)),
      m_height(Number(1166, "height", 0, 1000)),
      m_rotation(Choice(1144, "rotation", Items(marlinq::tago::kRotations))),
      m_hri(Choice(1167, "hri", {UiText("Off"), UiText("On")})),
      m_quietZone(new QCheckBox(UiText("Quiet-Zone"), this)), m_quiet(Number(1168, "quietZone", 0, 20)),
      m_data(DataEdit(this)) {
    m_quietZone->setObjectName(QStringLiteral("quietZoneTick"));
    SetResourceId(m_quietZone, 1169);
    AddRow("X pos", m_x);
    AddRow("Y pos", m_y);
    AddRow("Barcode", m_symbology);
    AddRow("N-Bar W", m_narrow);
    AddRow("W-Bar W", m_wide);
    AddRow("Height", m_height);
    AddRow("Rotation", m_rotation);
    AddRow("HRI", m_hri);
    // The Quiet-Zone tick serves as its own row label, with the quiet-zone width beside it.
    Form()->addRow(m_quietZone, m_quiet);
    AddRow("Data", m_data);
    // The width box follows the tick while the user toggles it.
    connect(m_quietZone, &QCheckBox::toggled, m_quiet, &QWidget::setEnabled);
    ToControls();
}

void C1D_BarcodeCommand::ToControls() {
    m_x->setValue(m_f.x);
    m_y->setValue(m_f.y);
    m_symbology->setCurrentIndex(m_f.symbology);
    m_narrow->setValue(m_f.narrow);
    m_wide->setValue(m_f.wide);
    m_height->setValue(m_f.height);
    m_rotation->setCurrentIndex(m_f.rotation);
    m_hri->setCurrentIndex(m_f.hri);
    m_quietZone->setChecked(m_f.quietZone);
    m_quiet->setValue(m_f.quiet);
    // This is needed besides the toggled connection. setChecked with an unchanged state emits no
    // toggled signal, so the width box could otherwise keep a stale enabled state.
    m_quiet->setEnabled(m_f.quietZone);
    m_data->setText(Text(m_f.data));
}

// Always succeeds; the spin box ranges already bound the numeric values.
bool C1D_BarcodeCommand::FromControls() {
    m_f.x = m_x->value();
    m_f.y = m_y->value();
    m_f.symbology = m_symbology->currentIndex();
    m_f.narrow = m_narrow->value();
    m_f.wide = m_wide->value();
    m_f.height = m_height->value();
    m_f.rotation = m_rotation->currentIndex();
    m_f.hri = m_hri->currentIndex();
    m_f.quietZone = m_quietZone->isChecked();
    m_f.quiet = m_quiet->value();
    m_f.data = Utf8(m_data);
    return true;
}

// ---- 2D barcode ----

C2D_BarcodeCommand::C2D_BarcodeCommand(QWidget* parent)
    : CTagoBuilderBase("C2D_BarcodeCommand", "2D Barcode Command", kAll, parent),
      m_type(Choice(1173, "type", Items(Barcode2DFields::kTypes))), m_typeLetter(new QLabel(this)),
      m_x(Position(1124, "xPos")), m_y(Position(1126, "yPos")), m_modeLabel(new QLabel(this)),
      m_mode(Choice(1145, "mode", {})), m_rows(Number(1176, "maxRow", 3, 90)),
      m_columns(Number(1177, "maxCol", 1, 30)), m_levelLabel(new QLabel(this)),
      m_level(Choice(1180, "level", {})),
      m_compression(Choice(1146, "compress", marlinq::ui::LoadResourceList(257))),
      m_hri(Choice(1167, "hri", {UiText("Off"), UiText("On")})),
      m_origin(Choice(1181, "origin", marlinq::ui::LoadResourceList(258))),
      m_module(Number(1134, "moduleWidth", 2, 9)), m_heightLabel(new QLabel(this)),
      m_barHeight(Number(1166, "barHeight", 4, 99)),
      m_rotation(Choice(1144, "rotation", Items(marlinq::tago::kRotations))), m_data(DataEdit(this)) {
    m_typeLetter->setObjectName(QStringLiteral("typeLetter"));
    SetResourceId(m_typeLetter, 1175);
    SetResourceId(m_modeLabel, 1220);
    SetResourceId(m_levelLabel, 1218);
    SetResourceId(m_heightLabel, 1219);
    AddRow("2D Barcode Type :", m_type);
    AddRow("Type", m_typeLetter);
    AddRow("Start X", m_x);
    AddRow("Start Y", m_y);
    Form()->addRow(m_modeLabel, m_mode);
    AddRow("Max Row", m_rows);
    AddRow("Max Col", m_columns);
    Form()->addRow(m_levelLabel, m_level);
    AddRow("Compress", m_compression);
    AddRow("HRI", m_hri);
    AddRow("Origin", m_origin);
    AddRow("Module W", m_module);
    Form()->addRow(m_heightLabel, m_barHeight);
    AddRow("Rotation", m_rotation);
    AddRow("Data", m_data);
    connect(m_type, &QComboBox::activated, this, &C2D_BarcodeCommand::OnType);
    connect(m_mode, &QComboBox::activated, this, &C2D_BarcodeCommand::OnMode);
    ToControls();
}

// Sets the type letter, the mode and level lists, their labels and the bar-height range from
// m_f.type. It then enables only the controls that apply to that type. PDF417 uses rows through
// module width plus level, height and rotation. QR code uses mode, level, height and rotation. Any
// other type uses only mode among the controls toggled here.
void C2D_BarcodeCommand::ApplyType() {
    const int type = m_f.type;
    const bool pdf = type == Barcode2DFields::Pdf417;
    const bool qr = type == Barcode2DFields::QrCode;
    m_typeLetter->setText(QString::fromLatin1(pdf ? "P" : qr ? "Q" : "M"));
    m_modeLabel->setText(UiText(qr ? "Model" : "Mode"));
    m_mode->clear();
    m_mode->addItems(qr ? Items(Barcode2DFields::kQrModels) : Items(Barcode2DFields::kMaxiModes));
    m_levelLabel->setText(UiText(qr ? "ECC" : "ECL"));
    m_level->clear();
    if (qr) {
        m_level->addItems(Items(Barcode2DFields::kQrLevels));
    } else {
        // Types other than QR get the levels 0 to kPdfLevels - 1 as plain numbers.
        for (int i = 0; i < Barcode2DFields::kPdfLevels; ++i)
            m_level->addItem(QString::number(i));
    }
    m_heightLabel->setText(UiText(qr ? "Bar Size" : "Bar Height"));
    // QR takes a bar size of 1 to 4, and the others a bar height of 4 to 99. setRange clamps the
    // current value, and ToControls then sets the stored value, which is clamped again to the new
    // range.
    m_barHeight->setRange(qr ? 1 : 4, qr ? 4 : 99);
    m_mode->setEnabled(!pdf);
    for (QWidget* w : {static_cast<QWidget*>(m_rows), static_cast<QWidget*>(m_columns),
                       static_cast<QWidget*>(m_compression), static_cast<QWidget*>(m_hri),
                       static_cast<QWidget*>(m_origin), static_cast<QWidget*>(m_module)})
        w->setEnabled(pdf);
    for (QWidget* w : {static_cast<QWidget*>(m_level), static_cast<QWidget*>(m_barHeight),
                       static_cast<QWidget*>(m_rotation)})
        w->setEnabled(pdf || qr);
}

void C2D_BarcodeCommand::ToControls() {
    // Keeps the mode and level boxes from signalling while ApplyType clears and refills them and
    // their indexes are set.
    const QSignalBlocker blockMode(m_mode);
    const QSignalBlocker blockLevel(m_level);
    // ApplyType must run before the indexes are set, because it clears the mode and level lists;
    // indexes set earlier would be lost.
    ApplyType();
    m_type->setCurrentIndex(m_f.type);
    m_x->setValue(m_f.x);
    m_y->setValue(m_f.y);
    m_mode->setCurrentIndex(m_f.mode);
    m_rows->setValue(m_f.rows);
    m_columns->setValue(m_f.columns);
    m_level->setCurrentIndex(m_f.level);
    m_compression->setCurrentIndex(m_f.compression);
    m_hri->setCurrentIndex(m_f.hri);
    m_origin->setCurrentIndex(m_f.origin);
    m_module->setValue(m_f.moduleWidth);
    m_barHeight->setValue(m_f.barHeight);
    m_rotation->setCurrentIndex(m_f.rotation);
    m_data->setText(Text(m_f.data));
}

bool C2D_BarcodeCommand::FromControls() {
    m_f.x = m_x->value();
    m_f.y = m_y->value();
    // An empty mode or level box reports -1, and the stored value is then kept rather than
    // overwritten.
    if (m_mode->currentIndex() >= 0)
        m_f.mode = m_mode->currentIndex();
    m_f.rows = m_rows->value();
    m_f.columns = m_columns->value();
    if (m_level->currentIndex() >= 0)
        m_f.level = m_level->currentIndex();
    m_f.compression = m_compression->currentIndex();
    m_f.hri = m_hri->currentIndex();
    m_f.origin = m_origin->currentIndex();
    m_f.moduleWidth = m_module->value();
    m_f.barHeight = m_barHeight->value();
    m_f.rotation = m_rotation->currentIndex();
    m_f.data = Utf8(m_data);
    return true;
}

// Reads the other fields first so their edits survive the rebuild, lets ChooseType adjust the
// fields for the new type, then redraws. The handler is connected to activated, which fires only
// on a user choice, so setCurrentIndex in ToControls does not call back here.
void C2D_BarcodeCommand::OnType(int index) {
    FromControls();
    m_f.ChooseType(index);
    ToControls();
}

// Follows the same sequence for a user change of mode, through ChooseMode.
void C2D_BarcodeCommand::OnMode(int index) {
    FromControls();
    m_f.ChooseMode(index);
    ToControls();
}

namespace {

// Makes a registry factory that builds a T with the given parent.
template <typename T> marlinq::ui::ToolFactory Factory() {
    return [](QWidget* parent) { return std::unique_ptr<QDialog>(new T(parent)); };
}

// Registers each builder under its class name.
const marlinq::ui::ToolRegistration k1D("C1D_BarcodeCommand", Factory<C1D_BarcodeCommand>());
const marlinq::ui::ToolRegistration k2D("C2D_BarcodeCommand", Factory<C2D_BarcodeCommand>());

} // namespace
