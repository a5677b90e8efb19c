// Every text a window shows goes through the translation lookup, and every language pack carries each
// text looked up: the main window (both tool menus) and every page of the User Setting Manager are
// built under a translator that marks each answer and records each question.
#include "FakeShellBackend.h"
#include "RecordingPrompts.h"
#include "app/LanguageTable.h"
#include "app/PrinterModel.h"
#include "app/ui/KVXDialog.h"
#include "app/ui/LanguageNames.h"
#include "app/ui/MarlinqDlg.h"
#include "app/ui/PrefsStatic.h"
#include "app/ui/QtSettingsStore.h"
#include "app/ui/ToolRegistry.h"
#include "settings/ui/UserSettingDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

using Lookup = std::pair<QString, QString>; // context, source

// Answers every question of the program's two contexts with the source marked item by item (";"
// lists keep their shape), and records the questions.
class MarkingTranslator final : public QTranslator {
public:
    // Only the "Dialog" and "StringTable" contexts are answered; any other context gets an empty
    // string, which leaves its text untranslated. Each non-empty item between semicolons is
    // wrapped in ⟦ and ⟧, so "A;;B" becomes "⟦A⟧;;⟦B⟧" and keeps its empty item and both
    // semicolons. Every question in those two contexts is recorded in a set, so repeated questions
    // count once.
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString ctx = QString::fromLatin1(context);
        if (ctx != QLatin1String("Dialog") && ctx != QLatin1String("StringTable"))
            return {};
        looked.insert({ctx, QString::fromUtf8(source)});
        QStringList items = QString::fromUtf8(source).split(QLatin1Char(';'));
        for (QString& item : items)
            if (!item.isEmpty())
                item = QStringLiteral("\u27E6") + item + QStringLiteral("\u27E7");
        return items.join(QLatin1Char(';'));
    }
    bool isEmpty() const override { return false; }
    // It is mutable because translate is const but still has to record each question.
    mutable std::set<Lookup> looked;
};

// What a window shows in words: captions, titles, button texts, choice entries, tab titles.
std::vector<std::pair<QString, QString>> ShownTexts(QWidget* root) {
    std::vector<std::pair<QString, QString>> texts; // where, text
    auto add = [&](QWidget* w, const QString& text) {
        // A text is labelled with its class, object name and resource id, for example "QLabel
        // name#1066". The skips in the test match on that "#id" ending.
        const QString where = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                              w->objectName() + QLatin1Char('#') + QString::number(CKVXDialog::ResourceId(w));
        texts.push_back({where, text});
    };
    add(root, root->windowTitle());
    // findChildren searches recursively, so the controls of every tab page are included, hidden
    // pages too.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // The first matching cast decides how a widget is read. A combo box gives one entry per
        // item and a tab widget one per tab title.
        if (auto* label = qobject_cast<QLabel*>(w))
            add(w, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(w, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            add(w, group->title());
        else if (auto* banner = qobject_cast<CPrefsStatic*>(w))
            add(w, banner->Text());
        else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(w, combo->itemText(i));
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(w, tabs->tabText(i));
        }
    }
    return texts;
}

// Words that are no language's: port names, numbers, and what the printer itself calls things (its
// one-letter codes, drives, file kinds, code pages, barcode symbologies and their modes), and arrows.
bool NeedsNoTranslation(const QString& text) {
    // The whole text must match one alternative. The alternatives are port names such as COM3, any
    // run of digits, punctuation and spaces (the empty text too), one letter, a drive such as
    // "C:", FNT or GRF, code-page names with an optional "+PC" part, the listed symbologies,
    // "Mode" and a digit, or one of the two arrows.
    static const QRegularExpression kValue(QStringLiteral(
        "^(COM\\d+|LPT\\d+|[\\d.,:;\\s-]*|[A-Za-z]|[A-Z]:|FNT|GRF|(W?PC|CP)\\d+(\\+PC\\d+)?|Farsi|"
        "Codabar|Code(39|93|128)|EAN(8|13)|I2of5|UCC/EAN128|UPC-[AE]|Maxicode|PDF417|QR Code|Mode \\d|"
        "\u2191|\u2193)$"));
    return kValue.match(text).hasMatch();
}

// Reads a Qt Linguist .ts file as XML, remembering the last context <name> and <source> seen. At
// each <translation> the current pair goes into entries, and into finished too when finished is
// given and the translation is not marked "unfinished". A file that fails to open, or XML that
// fails to parse, is reported as a test failure, and whatever was read is still returned.
std::set<Lookup> PackEntries(const QString& tsFile, std::set<Lookup>* finished = nullptr) {
    std::set<Lookup> entries;
    QFile file(tsFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tsFile.toStdString();
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            entries.insert({context, source});
            if (finished && !unfinished)
                finished->insert({context, source});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

class WindowTexts : public ::testing::Test {
protected:
    // The marking translator is installed before any window is built, so every text those windows
    // look up passes through it. The destructor removes it and clears the printer model for later
    // tests.
    WindowTexts() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        store = std::make_unique<marlinq::ui::QtSettingsStore>(QStringLiteral("marlinq-texts-test"));
        QCoreApplication::installTranslator(&marking);
    }
    ~WindowTexts() override {
        QCoreApplication::removeTranslator(&marking);
        marlinq::currentPrinter.reset();
    }

    // Builds a printer model with the given family and name. qxSettings is 0 only for family 1,
    // and every optional feature flag is set so that every page is built.
    void UsePrinter(int family, const char16_t* model) {
        marlinq::currentPrinter = std::make_unique<marlinq::PrinterModel>();
        auto& p = *marlinq::currentPrinter;
        p.family = family;
        p.qxSettings = family == 1 ? 0 : 1;
        p.modelName = p.catalogueName = model;
        p.hasClock = p.hasMp3 = p.hasPeelOff = p.hasPowerSave = p.hasSerialTab = 1;
        p.speedList = u"2.0,3.0,4.0";
    }

    // Every window the test builds: the main window with each tool menu, the User Setting Manager of
    // each printer family with all its pages.
    void ForEachWindow(const std::function<void(QWidget*)>& look) {
        MainWindowSetup setup;
        setup.allPacksPresent = true;
        setup.applyLanguage = [](int) {};
        // Each pass sets the facts the fake backend reports on connect. The window is examined
        // before and after connecting, so the menus of both passes are seen.
        for (int qx : {1, 0}) {
            backend.factsAfterConnect = {true, qx, false, true, true};
            CMarlinqDlg window(backend, *store, setup);
            look(&window);
            window.ControlAs<QAbstractButton>(1435)->click();
            window.OnConnect();
            // Connecting may finish on a worker, so the test waits up to 5 seconds before checking
            // that the window is connected.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window.IsConnecting(); }, 5000));
            EXPECT_TRUE(window.IsConnected());
            look(&window);
        }
        const struct {
            int family;
            const char16_t* model;
        } printers[] = {{101, u"KR-M710_LABEL"}, {201, u"KR-M320"}, {1, u"KR-T420"}};
        // The printer model is set before each User Setting Manager is built, so its pages follow
        // that family.
        for (const auto& p : printers) {
            UsePrinter(p.family, p.model);
            CUserSettingDialog dialog;
            look(&dialog);
        }
        // Last come every tool window the registry knows, each created without a parent.
        for (const QString& tool : marlinq::ui::ToolRegistry::Instance().Names()) {
            auto window = marlinq::ui::ToolRegistry::Instance().Create(tool, nullptr);
            ASSERT_NE(window, nullptr) << tool.toStdString();
            look(window.get());
        }
    }

    QTemporaryDir dir;
    std::unique_ptr<marlinq::ui::QtSettingsStore> store;
    FakeShellBackend backend;
    RecordingPrompts prompts;
    MarkingTranslator marking;
};

// Any text containing ⟦ passed through the marking translator. The others are collected in a set,
// so each control's untranslated text fails once, whichever window showed it.
TEST_F(WindowTexts, EveryShownTextGoesThroughTheTranslation) {
    std::set<QString> untranslated;
    ForEachWindow([&](QWidget* window) {
        for (const auto& [where, text] : ShownTexts(window)) {
            if (text.isEmpty() || NeedsNoTranslation(text) || text.contains(QChar(0x27E6)))
                continue;
            // The legal notice is product data, as a version resource is.
            if (where.endsWith(QLatin1String("#1066")))
                continue;
            // So are the printer's bitmap font names of the code charts ("a" to "f", "m", "n", "j").
            if (where.endsWith(QLatin1String("#1423")))
                continue;
            untranslated.insert(where + QStringLiteral(": ") + text);
        }
    });
    for (const QString& text : untranslated)
        ADD_FAILURE() << "shown without translation: " << text.toStdString();
}

TEST_F(WindowTexts, EveryPackCarriesEveryTextTheWindowsLookUp) {
    ForEachWindow([](QWidget*) {});
    ASSERT_GT(marking.looked.size(), 100u);
    for (int i = 0; i < marlinq::shell::kLanguageCount; ++i) {
        QString file = QString::fromLatin1(marlinq::shell::LanguageAt(i)->packFile);
        if (file.isEmpty())
            continue;
        file.replace(QStringLiteral(".qm"), QStringLiteral(".ts"));
        SCOPED_TRACE(file.toStdString());
        std::set<Lookup> finished;
        const std::set<Lookup> entries =
            PackEntries(QStringLiteral(MARLINQ_SOURCE_DIR "/resources/translations/") + file, &finished);
        for (const Lookup& lookup : marking.looked) {
            EXPECT_TRUE(entries.count(lookup))
                << "not in the pack: [" << lookup.first.toStdString() << "] " << lookup.second.toStdString();
            // The German pack translates every dialog text of these windows (the numbered texts of
            // every pack are checked apart, with those that read the same in every language).
            if (file == QLatin1String("MQU_German.ts") && lookup.first == QLatin1String("Dialog")) {
                EXPECT_TRUE(finished.count(lookup))
                    << "German leaves in English: " << lookup.second.toStdString();
            }
        }
    }
}

// The cases require this: a language's entry is its translated name, followed in parentheses by
// the name in its own language when the two differ. When canDraw rejects the translated name, the
// English name is used, and the native part is dropped when canDraw rejects that. So Japanese
// under Latin-only fonts reads "Japanese" while German reads "German (Deutsch)".
TEST(LanguageChoice, NamesStayReadableWithoutAFontForTheirScript) {
    const QStringList english{"Chinese - Simplified",
                              "Chinese - Traditional",
                              "English",
                              "French",
                              "German",
                              "Hungarian",
                              "Italian",
                              "Japanese",
                              "Korean",
                              "Polish",
                              "Russian",
                              "Spanish"};
    const QStringList japanese{"中国語（簡体字）", "中国語（繁体字）", "英語",       "フランス語",
                               "ドイツ語",         "ハンガリー語",     "イタリア語", "日本語",
                               "韓国語",           "ポーランド語",     "ロシア語",   "スペイン語"};
    auto latinOnly = [](const QString& text) {
        for (QChar c : text)
            if (c.script() != QChar::Script_Latin && c.script() != QChar::Script_Common)
                return false;
        return true;
    };
    auto everything = [](const QString&) { return true; };
    struct Case {
        const char* what;
        const QStringList& translated;
        std::function<bool(const QString&)> canDraw;
        int index;
        QString entry;
    };
    const Case cases[] = {
        {"English, all fonts", english, everything, 7, QStringLiteral("Japanese (日本語)")},
        {"English, all fonts", english, everything, 2, QStringLiteral("English")},
        {"English, all fonts", english, everything, 4, QStringLiteral("German (Deutsch)")},
        {"Japanese, all fonts", japanese, everything, 7, QStringLiteral("日本語")},
        {"Japanese, all fonts", japanese, everything, 4, QStringLiteral("ドイツ語 (Deutsch)")},
        {"Japanese, Latin only", japanese, latinOnly, 7, QStringLiteral("Japanese")},
        {"Japanese, Latin only", japanese, latinOnly, 4, QStringLiteral("German (Deutsch)")},
        {"Japanese, Latin only", japanese, latinOnly, 10, QStringLiteral("Russian")},
        {"English, Latin only", english, latinOnly, 8, QStringLiteral("Korean")},
    };
    for (const Case& c : cases) {
        const QStringList entries = marlinq::ui::LanguageChoiceEntries(c.translated, english, c.canDraw);
        ASSERT_EQ(entries.size(), 12) << c.what;
        EXPECT_EQ(entries[c.index], c.entry) << c.what;
        // Whatever the case, no entry may hold a character that canDraw refuses.
        for (const QString& entry : entries)
            EXPECT_TRUE(c.canDraw(entry)) << c.what << ": " << entry.toStdString();
    }
    // A short pack list (a damaged pack) still gives every language a name.
    EXPECT_EQ(marlinq::ui::LanguageChoiceEntries({}, english, latinOnly)[11], "Spanish (Español)");
    EXPECT_TRUE(marlinq::ui::FontsCanDraw(QStringLiteral("Deutsch")));
}

} // namespace
