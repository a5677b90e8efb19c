/*
 * Makes the small controls shared by the RFID windows: a numbered combo, a named translated radio
 * button, and a box that holds two widgets in one row.
 */
#include "tago/ui/RfidChoices.h"

#include "app/ui/UiText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace marlinq::ui {

QComboBox* RangeChoice(QWidget* parent, const char* name, int first, int last, int chosen) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    for (int i = first; i <= last; ++i)
        combo->addItem(QString::number(i));
    // chosen is a value, not an index: with 4..10 and chosen 4 the index is 0.
    combo->setCurrentIndex(chosen - first);
    return combo;
}

QRadioButton* Radio(QWidget* parent, const char* text, const char* name) {
    auto* radio = new QRadioButton(UiText(text), parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

QWidget* Pair(QWidget* parent, QWidget* first, QWidget* second) {
    // Each pair in a box of its own, so its two buttons exclude each other and nothing else.
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    first->setParent(box);
    second->setParent(box);
    row->addWidget(first);
    row->addWidget(second);
    // The stretch keeps the pair at the left of its row.
    row->addStretch();
    return box;
}

} // namespace marlinq::ui
