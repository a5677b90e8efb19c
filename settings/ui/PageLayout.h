#pragma once

class QBoxLayout;
class QGridLayout;
class QWidget;

namespace marlinq::ui {

// Every settings page lays out alike: its rows at the top with even spacing, then a stretch, then
// "Get"/"Set" at the bottom right. `rows` goes into `page`'s own layout, which this makes.
QBoxLayout* PageWithButtons(QWidget* page, QGridLayout* rows, QWidget* get, QWidget* set);
// The same for a page whose rows are already in a layout of their own (group boxes).
void AddButtonRow(QBoxLayout* pageLayout, QWidget* get, QWidget* set);

} // namespace marlinq::ui
