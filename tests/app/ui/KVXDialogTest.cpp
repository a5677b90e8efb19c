// The dialog helpers over combo boxes and other controls.
#include "app/ui/KVXDialog.h"

#include "RecordingPrompts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Builds a CKVXDialog holding a combo box, a line edit and a label tagged with resource ids 10, 11
// and 12. The tests then check the dialog's id-based helpers on these controls: selecting and
// filling combo texts, range checks on indexes, the 127-character cut on read texts, and numbers
// written into controls. They also check the questions and resource texts that go through
// RecordingPrompts. W and N convert between narrow strings and kvx::XStringW.
class DialogHelpers : public ::testing::Test {
protected:
    DialogHelpers() : dialog(300) {
        auto* layout = new QVBoxLayout(&dialog);
        combo = new QComboBox(&dialog);
        CKVXDialog::SetResourceId(combo, 10);
        combo->addItems({"ABC", "abc", "Def"});
        edit = new QLineEdit(&dialog);
        CKVXDialog::SetResourceId(edit, 11);
        label = new QLabel(&dialog);
        CKVXDialog::SetResourceId(label, 12);
        layout->addWidget(combo);
        layout->addWidget(edit);
        layout->addWidget(label);
    }
    static kvx::XStringW W(const char* s) { return kvx::Widen(s); }
    static std::string N(const kvx::XStringW& s) { return kvx::Narrow(s); }

    CKVXDialog dialog;
    QComboBox* combo;
    QLineEdit* edit;
    QLabel* label;
};

TEST_F(DialogHelpers, SelectComboTextIsCaseSensitiveAndClearsOnMiss) {
    EXPECT_EQ(dialog.SelectComboText(10, W("abc")), 1);
    EXPECT_EQ(combo->currentIndex(), 1);
    // "DEF" differs from "Def" only in case, so it misses, and the miss also clears the selection
    // to -1.
    EXPECT_EQ(dialog.SelectComboText(10, W("DEF")), -1);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(N(dialog.GetComboSelectionText(10)), "");
    // An id with no control also gives -1.
    EXPECT_EQ(dialog.SelectComboText(99, W("abc")), -1);
}

TEST_F(DialogHelpers, FillComboUniqueIgnoresLetterCase) {
    kvx::XStringWList more;
    more.Add(W("aBc"));
    more.Add(W("ghi"));
    more.Add(W("GHI"));
    // The combo already holds ABC, abc and Def, and with these flags only ghi is added: aBc
    // matches ABC and GHI matches ghi ignoring case, so 3 + 1 = 4.
    EXPECT_EQ(dialog.FillCombo(10, more, false, true), 4);
    EXPECT_EQ(combo->itemText(3), "ghi");
    // With the flags turned round, the list becomes the three new texts, duplicates included, with
    // GHI at index 2.
    EXPECT_EQ(dialog.FillCombo(10, more, true, false), 3);
    EXPECT_EQ(N(dialog.GetComboTexts(10).GetAt(2)), "GHI");
}

TEST_F(DialogHelpers, SelectComboIndexIgnoresIndexesOutOfRange) {
    dialog.SelectComboIndex(10, 2);
    EXPECT_EQ(N(dialog.GetComboSelectionText(10)), "Def");
    dialog.SelectComboIndex(10, 3);
    // Index 3 is one past the end and -1 is below the start; both leave index 2 selected.
    dialog.SelectComboIndex(10, -1);
    EXPECT_EQ(combo->currentIndex(), 2);
}

TEST_F(DialogHelpers, TextsAreCutAt127Characters) {
    const QString longText(200, QLatin1Char('x'));
    edit->setText(longText);
    // 200 characters in the edit read back as 127.
    EXPECT_EQ(dialog.GetControlText(11).GetLength(), 127);
    combo->addItem(longText);
    dialog.SelectComboIndex(10, 3);
    EXPECT_EQ(dialog.GetComboSelectionText(10).GetLength(), 127);
    dialog.SetControlNumber(12, -42);
    EXPECT_EQ(label->text(), "-42");
    EXPECT_EQ(N(dialog.GetControlText(12)), "-42");
    // An unknown id reads as empty text.
    EXPECT_TRUE(dialog.GetControlText(98).IsEmpty());
}

TEST_F(DialogHelpers, QuestionsGoThroughThePrompts) {
    RecordingPrompts prompts;
    prompts.answer = true;
    EXPECT_TRUE(CKVXDialog::AskDeleteAllBas(W("BAS")));
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_TRUE(prompts.questions[0].startsWith("The Delete All BAS Files function"));
    EXPECT_EQ(N(CKVXDialog::LoadResourceText(217)), "Success open port.");
    EXPECT_TRUE(CKVXDialog::LoadResourceText(1).IsEmpty());
}

} // namespace
