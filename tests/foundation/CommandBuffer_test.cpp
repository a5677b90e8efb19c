/*
 * Checks AppendCommand, which turns UTF-16 text into bytes in the current system code page and
 * appends them without a terminator to the process-wide commandBuffer. Each case saves the code
 * page, wipes the buffer, and restores both afterwards, so cases do not depend on their order. The
 * last case shows that replyQueue is a separate store that commandBuffer's Clear does not touch.
 */
#include "foundation/CommandBuffer.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>
#include <string>

namespace kvx {
namespace {

// The command buffer is process-wide; each case starts from an empty one and restores the code page.
class CommandBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before any case changes it, so TearDown can restore whatever code page the process
        // had.
        m_savedCodePage = platform::SystemCodePage();
        commandBuffer.Wipe();
    }
    void TearDown() override {
        commandBuffer.Wipe();
        platform::SetSystemCodePage(m_savedCodePage);
    }
    static std::string Held() {
        // Reads exactly Count() raw bytes, so a trailing terminator would make the comparison
        // fail.
        return std::string(reinterpret_cast<const char*>(commandBuffer.Data()), commandBuffer.Count());
    }

    int m_savedCodePage = 0;
};

TEST_F(CommandBufferTest, AppendsTextWithoutTerminator) {
    platform::SetSystemCodePage(1252);
    AppendCommand(XStringW(u"^PI0\r\n"));
    AppendCommand(u"^XA^JUS^XZ");
    EXPECT_EQ(Held(), "^PI0\r\n^XA^JUS^XZ");
}

TEST_F(CommandBufferTest, ConvertsToTheSystemCodePage) {
    struct Case {
        int codePage;
        const char16_t* text;
        std::string bytes;
    };
    const Case cases[] = {
        {949, u"T\uD55C", "T\xC7\xD1"},
        {1252, u"\u00e9\u20ac", "\xE9\x80"},
        {1251, u"\u0416", "\xC6"},
        {platform::kCodePageUtf8, u"\u00e9", "\xC3\xA9"},
    };
    for (const auto& c : cases) {
        // Wiped inside the loop because each conversion is compared on its own.
        commandBuffer.Wipe();
        platform::SetSystemCodePage(c.codePage);
        AppendCommand(c.text);
        EXPECT_EQ(Held(), c.bytes) << c.codePage;
    }
}

TEST_F(CommandBufferTest, EmptyAndNullAddNothing) {
    AppendCommand(XStringW());
    AppendCommand(static_cast<const char16_t*>(nullptr));
    EXPECT_EQ(commandBuffer.Count(), 0u);
}

TEST_F(CommandBufferTest, CommandsAndRepliesNeverMix) {
    const std::uint8_t reply[] = {'O', 'K', '\r', '\n'};
    replyQueue.Append(reply, sizeof reply);
    AppendCommand(u"abc");
    // Clearing commands must leave the reply bytes appended earlier in place.
    commandBuffer.Clear();
    AppendCommand(u"de");
    ASSERT_EQ(replyQueue.Count(), sizeof reply);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(replyQueue.Data()), replyQueue.Count()), "OK\r\n");
    ASSERT_EQ(commandBuffer.Count(), 2u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(commandBuffer.Data()), 2), "de");
    // The fixture wipes only commandBuffer, so the reply queue is emptied here.
    replyQueue.Clear();
}

} // namespace
} // namespace kvx
