#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace marlinq::ui {

// Each language's name in its own language and script, by language index.
QString OwnLanguageName(int index);

// Whether an installed font can draw every character of the text (by the writing systems the fonts
// declare; Latin is always there).
bool FontsCanDraw(const QString& text);

// The entries of the main window's language choice. Each is the language's name in the active
// language (`translated`, string 291); where no font draws that name, the English one (`english`).
// The language's own name follows in parentheses when it differs and a font draws it, so that an
// operator who cannot read the active language still finds their own.
QStringList LanguageChoiceEntries(const QStringList& translated, const QStringList& english,
                                  const std::function<bool(const QString&)>& canDraw = FontsCanDraw);

} // namespace marlinq::ui
