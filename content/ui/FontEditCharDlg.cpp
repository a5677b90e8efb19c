/*
 * Edits the height, horizontal shift and fit-to-width of one or more glyphs of a GlyphRenderer,
 * previewing only the first character. The constructor reads the values the characters share
 * through SharedEditValues into m_opened and fills the controls. It wires every change to Redraw,
 * which renders the first character with the normalised control values into the preview label. Fit
 * only counts at zero shift: ShowShift disables and unticks the box otherwise, while m_fitFlag
 * remembers the user's choice across shifts. accept hands the opened and current values to
 * ApplyGlyphEdit and keeps its result in m_changed.
 */
#include "content/ui/FontEditCharDlg.h"

#include "app/ui/UiText.h"
#include "content/ui/FontScrollView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

using marlinq::ui::UiText;

CFontEditCharDlg::CFontEditCharDlg(marlinq::GlyphRenderer& engine, std::vector<char32_t> characters,
                                   QWidget* parent)
    : CKVXDialog(306, parent), m_engine(engine), m_characters(std::move(characters)) {
    setWindowTitle(UiText("Edit"));
    setObjectName(QStringLiteral("CFontEditCharDlg"));
    m_opened = marlinq::SharedEditValues(engine, m_characters);
    m_fitFlag = m_opened.fit;

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("glyphPreview"));
    m_preview->setFixedSize(160, 160);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::Box);

    m_height = new QSpinBox(this);
    m_height->setObjectName(QStringLiteral("height"));
    SetResourceId(m_height, 1193);
    // With several characters, a shared height of 0 means no common height. The box then allows 0
    // and shows a blank for it, e.g. range 0..max instead of kEditHeightMin..max.
    const bool emptyHeight = m_characters.size() > 1 && m_opened.height == 0;
    // Typed heights stop at 72; a font built taller keeps its height until the user changes it.
    m_height->setRange(emptyHeight ? 0 : marlinq::kEditHeightMin,
                       std::max(marlinq::kEditHeightMax, m_opened.height));
    // The blank special text stands for 0, so an untouched box shows nothing rather than "0".
    if (emptyHeight)
        m_height->setSpecialValueText(QStringLiteral(" "));
    m_height->setValue(m_opened.height);
    m_shift = new QSpinBox(this);
    m_shift->setObjectName(QStringLiteral("shift"));
    SetResourceId(m_shift, 1201);
    m_shift->setRange(-marlinq::kEditShiftLimit, marlinq::kEditShiftLimit);
    m_shift->setValue(m_opened.shift);
    m_left = new QRadioButton(UiText("Left"), this);
    SetResourceId(m_left, 1197);
    m_right = new QRadioButton(UiText("Right"), this);
    SetResourceId(m_right, 1198);
    m_fit = new QCheckBox(UiText("Fit to width"), this);
    m_fit->setObjectName(QStringLiteral("fit"));
    SetResourceId(m_fit, 1196);
    auto* stepLeft = new QPushButton(QStringLiteral("\u2190"), this);
    SetResourceId(stepLeft, 1165);
    auto* stepRight = new QPushButton(QStringLiteral("\u2192"), this);
    SetResourceId(stepRight, 1166);
    for (QPushButton* b : {stepLeft, stepRight}) {
        b->setAutoDefault(false);
        b->setFixedWidth(32);
    }
    m_typing = new QTimer(this);
    m_typing->setSingleShot(true);
    m_typing->setInterval(1000);
    connect(m_typing, &QTimer::timeout, this, &CFontEditCharDlg::Redraw);

    auto* size = new QGroupBox(UiText("Size"), this);
    auto* sizeRow = new QHBoxLayout(size);
    sizeRow->addWidget(m_height);
    sizeRow->addWidget(new QLabel(UiText("point"), this));
    sizeRow->addStretch();
    auto* adjust = new QGroupBox(UiText("Horizontal Adjustment"), this);
    auto* adjustGrid = new QGridLayout(adjust);
    adjustGrid->addWidget(stepLeft, 0, 0);
    adjustGrid->addWidget(m_shift, 0, 1);
    adjustGrid->addWidget(stepRight, 0, 2);
    adjustGrid->addWidget(new QLabel(UiText("pixel"), this), 0, 3);
    adjustGrid->addWidget(m_left, 1, 0, 1, 2);
    adjustGrid->addWidget(m_right, 1, 2, 1, 2);
    auto* ok = new QPushButton(UiText("OK"), this);
    SetResourceId(ok, 1);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CFontEditCharDlg::accept);
    auto* cancel = new QPushButton(UiText("Cancel"), this);
    SetResourceId(cancel, 2);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* controls = new QVBoxLayout;
    controls->addWidget(size);
    controls->addWidget(adjust);
    controls->addWidget(m_fit);
    controls->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_preview);
    top->addLayout(controls);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // Arrows and buttons redraw at once; typing waits for a pause.
    auto changed = [this](QSpinBox* box) {
        // A focused spin box is being typed into, so its redraw waits for one second of quiet;
        // each keystroke restarts the single-shot timer.
        if (box->hasFocus())
            m_typing->start();
        else
            Redraw();
    };
    connect(m_height, &QSpinBox::valueChanged, this, [this, changed] { changed(m_height); });
    connect(m_shift, &QSpinBox::valueChanged, this, [this, changed](int value) {
        ShowShift(value);
        changed(m_shift);
    });
    connect(stepLeft, &QPushButton::clicked, this, [this] { m_shift->setValue(m_shift->value() - 1); });
    connect(stepRight, &QPushButton::clicked, this, [this] { m_shift->setValue(m_shift->value() + 1); });
    // Left and Right flip the sign but keep the size: shift 3 becomes -3 on Left. At 0 the value
    // stays 0, and ShowShift then marks Right.
    connect(m_left, &QRadioButton::clicked, this, [this] { m_shift->setValue(-std::abs(m_shift->value())); });
    connect(m_right, &QRadioButton::clicked, this, [this] { m_shift->setValue(std::abs(m_shift->value())); });
    connect(m_fit, &QCheckBox::toggled, this, [this](bool on) {
        // ShowShift's own changes are blocked, so only a user's toggle on an enabled box updates
        // the remembered flag.
        if (m_fit->isEnabled())
            m_fitFlag = on;
        Redraw();
    });
    ShowShift(m_opened.shift);
    Redraw();
}

void CFontEditCharDlg::ShowShift(int shift) {
    (shift < 0 ? m_left : m_right)->setChecked(true);
    // The blocker stops these updates from firing the toggled handler and an extra Redraw; the
    // caller redraws afterwards anyway.
    const QSignalBlocker block(m_fit);
    m_fit->setEnabled(shift == 0);
    m_fit->setChecked(shift == 0 && m_fitFlag);
}

marlinq::GlyphEditValues CFontEditCharDlg::Values() const {
    const int shift = m_shift->value();
    // Fit is reported only at zero shift, whatever the box's state.
    return {m_height->value(), shift == 0 && m_fit->isChecked(), shift};
}

void CFontEditCharDlg::Redraw() {
    if (m_characters.empty())
        return;
    const char32_t character = m_characters.front();
    marlinq::GlyphEditValues values = marlinq::NormalisedEdit(Values());
    // A 0 height (the blank box with several characters) previews with the override height stored
    // for the first character.
    if (values.height == 0)
        values.height = m_engine.GetOverride(character).height;
    const auto glyph = m_engine.RenderWith(character, {values.height, values.fit, values.shift});
    // When no glyph can be rendered, the preview is left blank instead of showing a stale image.
    if (!glyph) {
        m_preview->clear();
        return;
    }
    const QImage image = GlyphImage(*glyph);
    m_preview->setPixmap(QPixmap::fromImage(
        image.scaled(m_preview->size() - QSize(8, 8), Qt::KeepAspectRatio, Qt::FastTransformation)));
}

void CFontEditCharDlg::accept() {
    // m_changed is set before the dialog closes, so callers can read it after exec returns.
    m_changed = marlinq::ApplyGlyphEdit(m_engine, m_characters, m_opened, Values());
    CKVXDialog::accept();
}
