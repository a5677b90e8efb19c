#pragma once

#include <QString>

namespace marlinq::ui {

// A numbered text in the active language (empty when the number is unknown).
QString LoadResourceText(int number);
// A dialog text (caption, label, button) in the active language.
QString UiText(const char* english);
// A numbered ";"-list split into its items; a trailing ";" adds no empty item.
QStringList LoadResourceList(int number);

} // namespace marlinq::ui
