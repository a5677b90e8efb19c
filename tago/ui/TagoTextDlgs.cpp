/*
 * Implements four builders (block draw, bitmap text, vector text and copies) and registers each
 * under its class name. Each constructor makes its controls through the base factories, lays them
 * out in the form, and ends with ToControls so the controls show the fields' starting values.
 * FromControls copies the controls into the fields. Only bitmap text can refuse: it checks
 * positions on a copy before committing. Vector text reloads its translated choice lists on every
 * ToControls.
 */
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "tago/ui/TagoBuilders.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using marlinq::tago::BitmapTextFields;
using marlinq::tago::BlockDrawFields;
using marlinq::ui::LoadResourceList;
using marlinq::ui::UiText;

namespace {

// The shared data line for bitmap and vector text, with object name "data" and resource number
// 1140.
QLineEdit* DataEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("data"));
    CKVXDialog::SetResourceId(edit, 1140);
    edit->setMinimumWidth(300);
    return edit;
}

// The index of a one-letter item among "N" and the other letter.
int LetterIndex(char value, char other) {
    return value == other ? 1 : 0;
}

} // namespace

// ---- block draw ----

CBlockDrawCommand::CBlockDrawCommand(QWidget* parent)
    : CTagoBuilderBase("CBlockDrawCommand", "Block Draw Command", kAll, parent),
      m_startX(Position(1153, "startX")), m_startY(Position(1154, "startY")), m_endX(Position(1155, "endX")),
      m_endY(Position(1156, "endY")), m_type(Choice(1157, "type", Items(BlockDrawFields::kTypes))),
      m_optional(Number(1158, "optional", 0, 1000)) {
    AddRow("Start X", m_startX);
    AddRow("Start Y", m_startY);
    AddRow("End X", m_endX);
    AddRow("End Y", m_endY);
    AddRow("Type", m_type);
    AddRow("Optional", m_optional);
    // activated fires only on a user's choice, not on the setCurrentIndex call in ToControls, so
    // OnType does not call itself again.
    connect(m_type, &QComboBox::activated, this, &CBlockDrawCommand::OnType);
    ToControls();
}

void CBlockDrawCommand::ToControls() {
    m_startX->setValue(m_f.startX);
    m_startY->setValue(m_f.startY);
    m_endX->setValue(m_f.endX);
    m_endY->setValue(m_f.endY);
    m_type->setCurrentIndex(m_f.type);
    m_optional->setValue(m_f.optional);
    // Optional is editable only for types whose fields take it.
    m_optional->setEnabled(m_f.TakesOptional());
}

bool CBlockDrawCommand::FromControls() {
    m_f.startX = m_startX->value();
    m_f.startY = m_startY->value();
    m_f.endX = m_endX->value();
    m_f.endY = m_endY->value();
    // The type is stored as its index in the kTypes order the list was filled from.
    m_f.type = m_type->currentIndex();
    m_f.optional = m_optional->value();
    return true;
}

void CBlockDrawCommand::OnType(int index) {
    // Reads first so edits in the other controls survive. ChooseType then applies the new type,
    // and ToControls shows the result, including whether Optional is enabled.
    FromControls();
    m_f.ChooseType(index);
    ToControls();
}

// ---- bitmap text ----

CTextCommand::CTextCommand(QWidget* parent)
    : CTagoBuilderBase("CTextCommand", "Bitmap Text Command", kAll, parent), m_x(Position(1124, "xPos")),
      m_y(Position(1126, "yPos")), m_font(Choice(1143, "font", Items(BitmapTextFields::kFonts))),
      m_hMulti(Number(1130, "hMulti", 1, 4)), m_vMulti(Number(1132, "vMulti", 1, 4)),
      m_space(Number(1134, "spaceR", 0, 100)),
      m_rotation(Choice(1144, "rotation", Items(marlinq::tago::kRotations))),
      m_reverse(Choice(1142, "reverse", {QStringLiteral("N"), QStringLiteral("R")})),
      m_bold(Choice(1141, "bold", {QStringLiteral("N"), QStringLiteral("B")})), m_data(DataEdit(this)) {
    // autoDefault is off, so Enter in the form does not press Find Font.
    auto* findFont = new QPushButton(UiText("Find Font"), this);
    findFont->setObjectName(QStringLiteral("findFontButton"));
    findFont->setAutoDefault(false);
    SetResourceId(findFont, 1148);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(m_font, 1);
    fontRow->addWidget(findFont);
    AddRow("X Pos", m_x);
    AddRow("Y Pos", m_y);
    // Added directly with Form() because the row is a layout, not a single widget as AddRow takes.
    Form()->addRow(UiText("Font"), fontRow);
    AddRow("H Multi", m_hMulti);
    AddRow("V Multi", m_vMulti);
    AddRow("Space_R", m_space);
    AddRow("Rotation", m_rotation);
    AddRow("Reverse", m_reverse);
    AddRow("Bold", m_bold);
    AddRow("Data", m_data);
    connect(findFont, &QPushButton::clicked, this, &CTextCommand::OnFindFont);
    ToControls();
}

void CTextCommand::ToControls() {
    m_x->setValue(m_f.x);
    m_y->setValue(m_f.y);
    // The list is not editable, so a font name missing from it leaves the previous item selected.
    m_font->setCurrentText(QString::fromStdString(m_f.font));
    m_hMulti->setValue(m_f.hMulti);
    m_vMulti->setValue(m_f.vMulti);
    m_space->setValue(m_f.spaceR);
    m_rotation->setCurrentIndex(m_f.rotation);
    m_reverse->setCurrentIndex(LetterIndex(m_f.reverse, 'R'));
    m_bold->setCurrentIndex(LetterIndex(m_f.bold, 'B'));
    m_data->setText(QString::fromStdString(m_f.data));
}

bool CTextCommand::FromControls() {
    // Works on a copy, so a refused position leaves m_f unchanged.
    BitmapTextFields f = m_f;
    f.x = m_x->value();
    f.y = m_y->value();
    if (!f.PositionsInRange()) {
        marlinq::ui::CurrentPrompts().ShowText(
            UiText("Please enter an integer between %1 and %2.").arg(0).arg(BitmapTextFields::kPositionMax),
            marlinq::ui::MessageIcon::Warning);
        (marlinq::tago::PositionDots(f.x) > BitmapTextFields::kPositionMax ? m_x : m_y)->setFocus();
        return false;
    }
    f.font = m_font->currentText().toStdString();
    f.hMulti = m_hMulti->value();
    f.vMulti = m_vMulti->value();
    f.spaceR = m_space->value();
    f.rotation = m_rotation->currentIndex();
    // Any index other than 1 gives 'N'; the same holds for bold.
    f.reverse = m_reverse->currentIndex() == 1 ? 'R' : 'N';
    f.bold = m_bold->currentIndex() == 1 ? 'B' : 'N';
    f.data = m_data->text().toStdString();
    m_f = f;
    return true;
}

void CTextCommand::OnFindFont() {
    if (auto dlg = marlinq::ui::ToolRegistry::Instance().Create(QStringLiteral("CFontFinder"), this))
        dlg->exec();
}

// ---- vector text ----

CVectorTextCommand::CVectorTextCommand(QWidget* parent)
    : CTagoBuilderBase("CVectorTextCommand", "Vector Text Command", kAll, parent),
      m_x(Position(1124, "xPos")), m_y(Position(1126, "yPos")), m_width(Number(1108, "width", 1, 100)),
      m_height(Number(1110, "height", 1, 100)), m_space(Number(1050, "fontSpace", -100, 100)),
      m_bold(Choice(1141, "bold", {})), m_reverse(Choice(1142, "reverse", {})),
      m_italic(Choice(1145, "italic", {})),
      m_rotation(Choice(1144, "rotation", Items(marlinq::tago::kRotations))),
      m_justification(Choice(1146, "justification", {})), m_direction(Choice(1147, "direction", {})),
      m_data(DataEdit(this)) {
    // A local one-item list that FromControls never reads, so it has no effect on the fields.
    auto* font = Choice(1143, "font", {QStringLiteral("U")});
    AddRow("X Pos", m_x);
    AddRow("Y Pos", m_y);
    AddRow("Font", font);
    AddRow("Width", m_width);
    AddRow("Height", m_height);
    AddRow("Font Space", m_space);
    AddRow("Bold", m_bold);
    AddRow("Reverse", m_reverse);
    AddRow("Italic", m_italic);
    AddRow("Rotation", m_rotation);
    AddRow("Justification", m_justification);
    AddRow("Text Direction", m_direction);
    AddRow("Data", m_data);
    // The five lists made empty above get their items here, before any index is set.
    ToControls();
}

void CVectorTextCommand::ToControls() {
    // The translated items are loaded again at every opening.
    const std::pair<QComboBox*, int> lists[] = {
        {m_bold, 259}, {m_reverse, 260}, {m_italic, 261}, {m_justification, 262}, {m_direction, 263}};
    for (const auto& [box, number] : lists) {
        // Cleared before refilling so items do not pile up across openings; clearing also drops
        // the selection, which the lines below set again.
        box->clear();
        box->addItems(LoadResourceList(number));
    }
    m_x->setValue(m_f.x);
    m_y->setValue(m_f.y);
    m_width->setValue(m_f.width);
    m_height->setValue(m_f.height);
    m_space->setValue(m_f.fontSpace);
    // Index 1 is true and 0 is false, the same mapping FromControls reads back.
    m_bold->setCurrentIndex(m_f.bold ? 1 : 0);
    m_reverse->setCurrentIndex(m_f.reverse ? 1 : 0);
    m_italic->setCurrentIndex(m_f.italic ? 1 : 0);
    m_rotation->setCurrentIndex(m_f.rotation);
    m_justification->setCurrentIndex(m_f.justification);
    m_direction->setCurrentIndex(m_f.direction);
    m_data->setText(QString::fromStdString(m_f.data));
}

bool CVectorTextCommand::FromControls() {
    m_f.x = m_x->value();
    m_f.y = m_y->value();
    m_f.width = m_width->value();
    m_f.height = m_height->value();
    m_f.fontSpace = m_space->value();
    m_f.bold = m_bold->currentIndex() == 1;
    m_f.reverse = m_reverse->currentIndex() == 1;
    m_f.italic = m_italic->currentIndex() == 1;
    m_f.rotation = m_rotation->currentIndex();
    m_f.justification = m_justification->currentIndex();
    m_f.direction = m_direction->currentIndex();
    m_f.data = m_data->text().toStdString();
    return true;
}

// ---- copies ----

CPrinterCopies::CPrinterCopies(QWidget* parent)
    : CTagoBuilderBase("CPrinterCopies", "Printing Copies", kInsert, parent),
      m_first(Number(1075, "first", 0, 100)), m_second(Number(1102, "second", 0, 100)) {
    // The command reads as it is written: P{first},{second}.
    auto* row = new QHBoxLayout;
    row->addWidget(m_first);
    row->addWidget(new QLabel(QStringLiteral(","), this));
    row->addWidget(m_second);
    row->addStretch();
    // The "P" label does not go through UiText, so it is never translated.
    Form()->addRow(QStringLiteral("P"), row);
    ToControls();
}

void CPrinterCopies::ToControls() {
    m_first->setValue(m_f.first);
    m_second->setValue(m_f.second);
}

bool CPrinterCopies::FromControls() {
    m_f.first = m_first->value();
    m_f.second = m_second->value();
    return true;
}

namespace {

// Each factory makes a new T with the given parent and hands it over as a unique_ptr to QDialog.
template <typename T> marlinq::ui::ToolFactory Factory() {
    return [](QWidget* parent) { return std::unique_ptr<QDialog>(new T(parent)); };
}

// Registrations run during static initialisation, which is what makes the tester's Registered
// check enable these buttons.
const marlinq::ui::ToolRegistration kBlock("CBlockDrawCommand", Factory<CBlockDrawCommand>());
const marlinq::ui::ToolRegistration kText("CTextCommand", Factory<CTextCommand>());
const marlinq::ui::ToolRegistration kVector("CVectorTextCommand", Factory<CVectorTextCommand>());
const marlinq::ui::ToolRegistration kCopies("CPrinterCopies", Factory<CPrinterCopies>());

} // namespace
