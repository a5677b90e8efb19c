// The profile document: written and read back unchanged, and damaged files refused with a reason.
#include "settings/profiles/Profile.h"

#include <gtest/gtest.h>
#include <string>

namespace marlinq::profiles {
namespace {

// Fields that test the writer's escaping: quotes in the model, and a backslash, a tab and a
// two-byte UTF-8 sequence in one value. It also has a page with no values.
Profile Sample() {
    Profile p;
    p.model = "KR-D420 \"special\"";
    p.family = 101;
    p.dpi = 203;
    p.firmware = "V2.10 121520";
    p.port = "net:127.0.0.1:9100";
    p.taken = "2026-12-14T04:00:00Z";
    p.pages = {{"basic", {{"unit", "dots"}, {"width", "406"}, {"speed", "4.0"}, {"lock.speed", "1"}}},
               {"interface", {{"name", "Line 3 \\ back\tslash \xC3\xA9"}, {"baud", "9600"}}},
               {"power", {}}};
    return p;
}

TEST(ProfileDocument, WrittenDocumentReadsBackUnchanged) {
    const Profile p = Sample();
    std::string error;
    // Writing and then parsing must keep every field, the page order, and each page's values in
    // their order.
    const auto back = ParseProfile(ProfileToJson(p), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->model, p.model);
    EXPECT_EQ(back->family, 101);
    EXPECT_EQ(back->dpi, 203);
    EXPECT_EQ(back->firmware, p.firmware);
    EXPECT_EQ(back->port, p.port);
    EXPECT_EQ(back->taken, p.taken);
    ASSERT_EQ(back->pages.size(), 3u);
    for (std::size_t i = 0; i < p.pages.size(); ++i) {
        EXPECT_EQ(back->pages[i].name, p.pages[i].name);
        EXPECT_EQ(back->pages[i].values, p.pages[i].values) << p.pages[i].name;
    }
}

TEST(ProfileDocument, DamagedOrForeignFilesAreRefusedWithTheirReason) {
    const std::string good = ProfileToJson(Sample());
    // Copies the good text with the first occurrence of from replaced; the EXPECT reports a case
    // whose text is not in the document.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // Each damaged text must be refused with its reason in the error. The cases are syntax errors
    // located by line and column, a wrong top-level type, a foreign format, a newer version, wrong
    // field types, a repeated key, an unknown page, missing pages, bad UTF-8, and a text of 2 MiB.
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        // Cut after the printer record: the error points at the end of the text.
        {"cut in the middle", good.substr(0, good.find("\"pages\"") + 12), "line 13, column 2"},
        {"empty", "", "line 1, column 1"},
        {"stray byte on line 3", replaced("\"version\": 1,", "\"version\": 1,,"), "line 3, column 16"},
        {"no object", "[1, 2]", "no profile"},
        {"other format", replaced("marlinq-profile", "label-layout"), "no printer profile"},
        {"newer version", replaced("\"version\": 1", "\"version\": 2"), "version 2"},
        {"family as text", replaced("\"family\": 101", "\"family\": \"101\""), "\"family\""},
        {"dpi zero", replaced("\"dpi\": 203", "\"dpi\": 0"), "\"dpi\""},
        {"value a number", replaced("\"width\": \"406\"", "\"width\": 406"), "\"width\""},
        {"key twice", replaced("\"speed\": \"4.0\"", "\"width\": \"4.0\""), "twice"},
        {"unknown page", replaced("\"power\": {}", "\"clock\": {}"), "\"clock\""},
        {"no pages", replaced("\"pages\"", "\"sheets\""), "\"pages\""},
        {"not UTF-8", replaced("\xC3\xA9", "\xC3("), "line"},
        {"too large", std::string(2u << 20, ' '), "larger"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseProfile(c.text, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(ProfileDocument, DeepNestingIsRefusedWithoutRecursion) {
    std::string text = "{\"format\":\"marlinq-profile\",\"x\":" + std::string(200000, '[') + "]";
    std::string error;
    EXPECT_FALSE(ParseProfile(text, error));
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
}

TEST(ProfileDocument, LineAndColumnCountFromOne) {
    // Lines and columns start at 1. An offset past the end stops at the end, so "abc" at 99 is
    // column 4, and an offset right after a newline is column 1 of the next line.
    const struct {
        std::string text;
        std::size_t offset;
        int line, column;
    } cases[] = {{"", 0, 1, 1}, {"ab\ncd", 4, 2, 2}, {"a\n\n", 3, 3, 1}, {"abc", 99, 1, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(LineAndColumn(c.text, c.offset), std::make_pair(c.line, c.column)) << c.text;
}

} // namespace
} // namespace marlinq::profiles
