// The language packs: every pack builds, translates the numbered messages, and keeps the shape of
// each text that the program takes apart (";" lists, line breaks).
#include "app/LanguageTable.h"
#include "app/StringTable.h"

#include <QDir>
#include <QStringList>
#include <QTranslator>
#include <gtest/gtest.h>
#include <set>

namespace {

const QString kBuiltPacks = QStringLiteral(MARLINQ_BINARY_DIR "/app/ui/MultiLang");

// Texts that read the same in every language: rates, counts, angles, a protocol, code-page names.
const std::set<int> kLanguageNeutral{264, 267, 282, 301, 306, 341, 345};

TEST(LanguagePacks, EveryPackTranslatesTheNumberedTextsAndKeepsTheirShape) {
    for (int i = 0; i < marlinq::shell::kLanguageCount; ++i) {
        const QString file = QString::fromLatin1(marlinq::shell::LanguageAt(i)->packFile);
        if (file.isEmpty())
            continue;
        SCOPED_TRACE(file.toStdString());
        QTranslator pack;
        ASSERT_TRUE(pack.load(QDir(kBuiltPacks).filePath(file)));
        for (const auto& entry : marlinq::AllEnglishTexts()) {
            const QString english = QString::fromUtf8(entry.text);
            const QString translated =
                pack.translate("StringTable", entry.text, QByteArray::number(entry.number).constData());
            if (kLanguageNeutral.count(entry.number)) {
                EXPECT_TRUE(translated.isEmpty() || translated == english) << entry.number;
                continue;
            }
            EXPECT_FALSE(translated.isEmpty()) << "no translation for " << entry.number;
            if (translated.isEmpty())
                continue;
            EXPECT_EQ(translated.count(QLatin1Char(';')), english.count(QLatin1Char(';'))) << entry.number;
            EXPECT_EQ(translated.count(QLatin1Char('\n')), english.count(QLatin1Char('\n'))) << entry.number;
        }
        // The language choice lists all twelve languages in the table's order.
        const QString names = pack.translate("StringTable", marlinq::EnglishText(291), "291");
        EXPECT_EQ(names.split(QLatin1Char(';'), Qt::SkipEmptyParts).size(), 12);
    }
}

} // namespace
