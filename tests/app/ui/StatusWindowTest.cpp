/*
 * Tests the Check Printer Status window as the tool registry creates it: its four tabs, how each
 * status command's reply ticks the page's check boxes, and the refusal of the "^ee" page away from
 * the serial interface. Before each button click, the fixture's fake port is scripted with the
 * expected write and its reply. Ticked then reads back which of the given box ids ended up
 * checked.
 */
#include "app/AppFixture.h"
#include "app/ui/CheckPrinterStatusDlg.h"
#include "app/ui/RecordingPrompts.h"
#include "app/ui/ToolRegistry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace marlinq::test {
namespace {

class StatusWindowTest : public AppFixture {
protected:
    // Ids whose box is missing or unchecked are skipped, and the rest keep the order in which they
    // were given.
    std::vector<int> Ticked(CStatusCmdPage* page, std::initializer_list<int> ids) {
        std::vector<int> out;
        for (int id : ids)
            if (page->Box(id) && page->Box(id)->isChecked())
                out.push_back(id);
        return out;
    }
    RecordingPrompts uiPrompts;
};

TEST_F(StatusWindowTest, FourPagesThatShowTheDecodedReply) {
    auto dialog = ui::ToolRegistry::Instance().Create("CCheckPrinterStatusTabDlg", nullptr);
    ASSERT_NE(dialog, nullptr);
    auto* window = static_cast<CCheckPrinterStatusTabDlg*>(dialog.get());
    EXPECT_EQ(window->windowTitle(), "Check Printer Status");
    ASSERT_EQ(window->Tabs()->count(), 4);
    EXPECT_EQ(window->Tabs()->tabText(2), "^ee Command");

    CStatusCmdPage* cp = window->Page(0);
    fake.ExpectWrite("^cp\r").ReplyBytes({0x84, 0x40});
    cp->findChild<QPushButton*>("testButton")->click();
    EXPECT_EQ(Ticked(cp, {1385, 1386, 1390, 1392, 1394}), (std::vector<int>{1385, 1390, 1392}));

    // A later reply clears what the earlier one ticked.
    fake.ExpectWrite("^cp\r").ReplyBytes({0x00, 0x00});
    cp->findChild<QPushButton*>("testButton")->click();
    EXPECT_EQ(Ticked(cp, {1385, 1390, 1392, 1394}), std::vector<int>{1394});

    // "^ee" away from the serial line: the warning, and nothing on the wire.
    CStatusCmdPage* ee = window->Page(2);
    // The interface kind is set directly on the shared port. No write is scripted for this click,
    // so the page must warn without sending anything.
    CCommonPort::Instance().interfaceKind = kInterfaceEthernet;
    ee->findChild<QPushButton*>("testButton")->click();
    EXPECT_EQ(prompts.MessageNumbers(), std::vector<int>{113});

    CCommonPort::Instance().interfaceKind = kInterfaceSerial;
    fake.ExpectWrite("^ee\r").Reply("08\r\n");
    ee->findChild<QPushButton*>("testButton")->click();
    EXPECT_EQ(Ticked(ee, {1397, 1405, 1406}), std::vector<int>{1405});
    // ScriptDone confirms that every scripted exchange was used.
    EXPECT_TRUE(fake.ScriptDone());
}

} // namespace
} // namespace marlinq::test
