/*
 * Builds the entries of the language choice. Each language is shown by its translated name, or by
 * its English name when no font can draw the translation. Its own-language name is appended when
 * that name differs and can be drawn. Whether text can be drawn is judged per character script,
 * from the writing systems that installed font families declare.
 */
#include "app/ui/LanguageNames.h"

#include <QFontDatabase>
#include <array>
#include <initializer_list>

namespace marlinq::ui {

namespace {

// In the order of the language table.
constexpr std::array<const char*, 12> kOwnNames = {
    "简体中文", "繁體中文", "English", "Français", "Deutsch", "Magyar",
    "Italiano", "日本語",   "한국어",  "Polski",   "Русский", "Español",
};

// True as soon as any one of the writing systems has at least one installed family.
bool HasFontFor(std::initializer_list<QFontDatabase::WritingSystem> systems) {
    for (QFontDatabase::WritingSystem system : systems)
        if (!QFontDatabase::families(system).isEmpty())
            return true;
    return false;
}

bool CanDrawScript(QChar::Script script) {
    switch (script) {
    case QChar::Script_Han:
        // Han characters count as drawable when a font exists for any of the four CJK writing
        // systems.
        return HasFontFor({QFontDatabase::SimplifiedChinese, QFontDatabase::TraditionalChinese,
                           QFontDatabase::Japanese, QFontDatabase::Korean});
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return HasFontFor({QFontDatabase::Japanese});
    case QChar::Script_Hangul:
        return HasFontFor({QFontDatabase::Korean});
    case QChar::Script_Cyrillic:
        return HasFontFor({QFontDatabase::Cyrillic});
    case QChar::Script_Greek:
        return HasFontFor({QFontDatabase::Greek});
    // Any script not listed above, not only Latin, is taken as drawable.
    default:
        return true; // Latin, digits, punctuation
    }
}

} // namespace

QString OwnLanguageName(int index) {
    if (index < 0 || index >= static_cast<int>(kOwnNames.size()))
        return {};
    return QString::fromUtf8(kOwnNames[static_cast<std::size_t>(index)]);
}

bool FontsCanDraw(const QString& text) {
    // Empty text counts as drawable. The first character whose script has no font ends the check.
    for (QChar c : text)
        if (!CanDrawScript(c.script()))
            return false;
    return true;
}

QStringList LanguageChoiceEntries(const QStringList& translated, const QStringList& english,
                                  const std::function<bool(const QString&)>& canDraw) {
    QStringList entries;
    // The English list sets the number of entries. Where the translated list is shorter, the
    // English name is used, and an index past the table of own names gets no suffix.
    for (int i = 0; i < english.size(); ++i) {
        const QString own = i < translated.size() ? translated[i] : QString();
        QString entry = !own.isEmpty() && canDraw(own) ? own : english[i];
        const QString native = OwnLanguageName(i);
        // For example, with French active, index 4 translated as "Allemand" becomes "Allemand
        // (Deutsch)". With German active the entry is already "Deutsch", so nothing is appended.
        if (!native.isEmpty() && native != entry && canDraw(native))
            entry += QStringLiteral(" (") + native + QLatin1Char(')');
        entries << entry;
    }
    return entries;
}

} // namespace marlinq::ui
