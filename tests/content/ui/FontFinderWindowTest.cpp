// The font finder window: defaults, both searches, "-" where nothing qualifies, and the comparison
// label with what the fields show.
#include "app/ui/RecordingPrompts.h"
#include "content/ui/FontFinderDlg.h"
#include "settings/SettingsFixture.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace marlinq::test {
namespace {

using FontFinderWindowTest = SettingsFixture;

// Reads the three line edits named prefix plus "Font", "X" and "Y", in that order, so "round"
// gives roundFont, roundX and roundY and the result compares directly against a three-item list.
QStringList Fields(QWidget* root, const char* prefix) {
    QStringList texts;
    for (const char* f : {"Font", "X", "Y"})
        texts << root->findChild<QLineEdit*>(QString::fromLatin1(prefix) + QString::fromLatin1(f))->text();
    return texts;
}

// Presses the push button whose object name is given, running its click handler at once.
void Click(QWidget* root, const char* name) {
    root->findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

TEST_F(FontFinderWindowTest, FindsShowsAndPrintsTheProposals) {
    RecordingPrompts uiPrompts;
    UsePrinter(1, u"KR-T520");
    CFontFinder dialog;
    // Before any search, both result rows show the same 3, 1, 1.
    EXPECT_EQ(Fields(&dialog, "most"), (QStringList{"3", "1", "1"}));
    EXPECT_EQ(Fields(&dialog, "round"), (QStringList{"3", "1", "1"}));
    // Printed as shown, before any search.
    fake.ExpectWrite("SL600,0,C\rT50,50,3,1,1,0,0,N,N,'TEST148'\rT50,350,3,1,1,0,0,N,N,'TEST148'\rP1\r");
    // The print holds one T line per row, "most" at y 50 and "round" at y 350, each with its row's
    // three values.
    Click(&dialog, "printButton");

    // A round search updates only the round row; the most row keeps its starting values even
    // though the search ran.
    Click(&dialog, "findRoundButton");
    EXPECT_EQ(Fields(&dialog, "round"), (QStringList{"5", "1", "1"}));
    EXPECT_EQ(Fields(&dialog, "most"), (QStringList{"3", "1", "1"})) << "the first search stays hidden";
    // With width 5 and height 8.75, a most search gives 6, 1, 1 while the round search finds
    // nothing and fills every round field with "-".
    dialog.findChild<QDoubleSpinBox*>(QStringLiteral("width"))->setValue(5);
    dialog.findChild<QDoubleSpinBox*>(QStringLiteral("height"))->setValue(8.75);
    Click(&dialog, "findMostButton");
    Click(&dialog, "findRoundButton");
    EXPECT_EQ(Fields(&dialog, "most"), (QStringList{"6", "1", "1"}));
    EXPECT_EQ(Fields(&dialog, "round"), (QStringList{"-", "-", "-"}));
    // With the round row showing "-", its T line is left out and only the most row's line is
    // printed.
    fake.ExpectWrite("SL600,0,C\rT50,50,6,1,1,0,0,N,N,'TEST148'\rP1\r");
    Click(&dialog, "printButton");
    // Every scripted write must have been consumed, and no prompt may have been shown.
    EXPECT_TRUE(fake.ScriptDone());
    EXPECT_TRUE(uiPrompts.texts.empty());
}

} // namespace
} // namespace marlinq::test
