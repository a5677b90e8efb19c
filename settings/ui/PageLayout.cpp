/*
 * Lays out settings pages alike: PageWithButtons makes the page's vertical layout with the grid on
 * top, and hands the bottom button row to AddButtonRow.
 */
#include "settings/ui/PageLayout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QWidget>

namespace marlinq::ui {

void AddButtonRow(QBoxLayout* pageLayout, QWidget* get, QWidget* set) {
    // The stretch above pushes the row to the bottom; the one inside pushes the buttons right. A
    // null set gives a Get-only row.
    pageLayout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(get);
    if (set)
        buttons->addWidget(set);
    pageLayout->addLayout(buttons);
}

QBoxLayout* PageWithButtons(QWidget* page, QGridLayout* rows, QWidget* get, QWidget* set) {
    auto* layout = new QVBoxLayout(page);
    rows->setVerticalSpacing(8);
    layout->addLayout(rows);
    AddButtonRow(layout, get, set);
    return layout;
}

} // namespace marlinq::ui
