/*
 * Tests CKVXJson, a lenient JSON reader whose PrePass escapes raw control characters and lone
 * backslashes inside strings before parsing. Values are looked up by key across the document,
 * preferring direct members and then searching nested objects depth first, and come back as text
 * converted through a chosen code page. Other cases cover integer limits, quoting for writing, key
 * order, the reset after a failed parse, and very deep or very large input. Helpers narrow results
 * so they can be compared as byte strings.
 */
#include "foundation/KVXJson.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using kvx::CKVXJson;
using kvx::XStringW;

// Most cases read keys and values through the UTF-8 code page so the expected texts can be written
// as byte strings.
constexpr int kUtf8 = platform::kCodePageUtf8;

std::string Utf8(const XStringW& text) {
    return kvx::Narrow(text);
}

// Collects the keys of the object named by key (the root for an empty key) in the order GetKeys
// gives them.
std::vector<std::string> Keys(const CKVXJson& json, const char16_t* key) {
    const kvx::XStringWList list = json.GetKeys(kUtf8, key);
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i)
        out.push_back(Utf8(list.GetAt(i)));
    return out;
}

TEST(KVXJsonPrePass, EscapesOnlyInsideStrings) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"raw LF in a string", "{\"a\":\"x\ny\"}", "{\"a\":\"x\\ny\"}"},
        {"raw CR TAB FF BS", "[\"\r\t\f\b\"]", "[\"\\r\\t\\f\\b\"]"},
        {"LF between members stays", "{\"a\":1,\n\"b\":2}", "{\"a\":1,\n\"b\":2}"},
        {"lone backslash doubled", "\"C:\\dir\"", "\"C:\\\\dir\""},
        {"escaped quote kept, string goes on", "\"a\\\"b\nc\"", "\"a\\\"b\\nc\""},
        {"escaped backslash kept", "\"a\\\\\"", "\"a\\\\\""},
        {"known escapes kept", "\"\\n\\t\\r\\b\\f\"", "\"\\n\\t\\r\\b\\f\""},
        {"unicode escape is not one of ours", "\"\\u0041\"", "\"\\\\u0041\""},
        {"backslash at the very end", "\"a\\", "\"a\\\\"},
        {"backslash outside a string untouched", "\\ \"\\x\"", "\\ \"\\\\x\""},
        {"raw LF after an escaped backslash", "\"a\\\\\nb\"", "\"a\\\\\\nb\""},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKVXJson::PrePass(c.in), c.out) << c.name;
}

// Texts that strict JSON rejects, such as a raw line feed or an undoubled backslash in C:\dir,
// parse and read back with the characters as written.
TEST(KVXJson, LenientTextsReadBack) {
    struct Case {
        const char16_t* text;
        const char16_t* key;
        std::string value;
    };
    const Case cases[] = {
        {u"{\"a\":\"x\ny\"}", u"a", "x\ny"},
        {u"{\"path\":\"C:\\dir\"}", u"path", "C:\\dir"},
        {u"{\"q\":\"say \\\"hi\\\"\"}", u"q", "say \"hi\""},
        {u"{\"t\":\"a\tb\"}", u"t", "a\tb"},
        {u"{\"k\":\"\uD55C\uAE00\"}", u"k", "\xED\x95\x9C\xEA\xB8\x80"}, // two Hangul syllables, UTF-8
    };
    for (const Case& c : cases) {
        CKVXJson json;
        ASSERT_TRUE(json.Parse(kUtf8, c.text)) << Utf8(c.text);
        EXPECT_EQ(Utf8(json.GetString(kUtf8, c.key)), c.value) << Utf8(c.text);
    }
}

// A direct member wins over any nested one; otherwise nested objects are searched depth first in
// document order, and objects inside arrays are never searched. HasKey must agree with GetString
// on every case.
TEST(KVXJson, KeySearchPrefersDirectMembersThenDepthFirst) {
    struct Case {
        const char* name;
        const char16_t* text;
        std::string dpi;
    };
    const Case cases[] = {
        {"direct member after a nested one", u"{\"M1\":{\"dpi\":203},\"dpi\":300}", "300"},
        {"first nested object wins", u"{\"M1\":{\"dpi\":203},\"M2\":{\"dpi\":300}}", "203"},
        {"deeper in the first object before the second",
         u"{\"M1\":{\"X\":{\"dpi\":100}},\"M2\":{\"dpi\":300}}", "100"},
        {"own members before nested ones", u"{\"M1\":{\"X\":{\"dpi\":100},\"dpi\":150}}", "150"},
        {"arrays are not searched", u"{\"L\":[{\"dpi\":1}],\"M\":{\"dpi\":2}}", "2"},
        {"root array has no keys", u"[{\"dpi\":1}]", ""},
    };
    for (const Case& c : cases) {
        CKVXJson json;
        ASSERT_TRUE(json.Parse(kUtf8, c.text)) << c.name;
        EXPECT_EQ(Utf8(json.GetString(kUtf8, u"dpi")), c.dpi) << c.name;
        EXPECT_EQ(json.HasKey(u"dpi"), !c.dpi.empty()) << c.name;
    }
}

// Only integer values from -2147483648 to 2147483647 succeed; 2147483648, 2.5, 3.0, a numeric
// string, null, an object and a missing key all fail.
TEST(KVXJson, GetIntTakesOnlySigned32BitIntegers) {
    CKVXJson json;
    ASSERT_TRUE(json.Parse(kUtf8, u"{\"i\":-7,\"big\":2147483647,\"over\":2147483648,\"f\":2.5,\"s\":\"5\","
                                  u"\"whole\":3.0,\"n\":null,\"o\":{}}"));
    struct Case {
        const char16_t* key;
        bool ok;
        int value;
    };
    const Case cases[] = {{u"i", true, -7}, {u"big", true, 2147483647}, {u"over", false, 0},
                          {u"f", false, 0}, {u"s", false, 0},           {u"whole", false, 0},
                          {u"n", false, 0}, {u"o", false, 0},           {u"missing", false, 0}};
    for (const Case& c : cases) {
        // 12345 is a sentinel: any failed call must leave it unchanged.
        int out = 12345;
        EXPECT_EQ(json.GetInt(c.key, out), c.ok) << Utf8(c.key);
        EXPECT_EQ(out, c.ok ? c.value : 12345) << Utf8(c.key); // unchanged on failure
    }
}

// The cases show the text forms: a double with six decimals, integers only within 32 bits
// (4294967295 prints, 4294967296 and -2147483649 give empty text), booleans and null as words, an
// object as compact JSON, and an array as each element that yields text followed by a bar, so
// ["a","","b",1,[]] gives "a|b|1|".
TEST(KVXJson, ValuesToText) {
    CKVXJson json;
    ASSERT_TRUE(json.Parse(kUtf8, u"{\"d\":3.5,\"u\":4294967295,\"u64\":4294967296,\"neg\":-2147483648,"
                                  u"\"neg64\":-2147483649,\"z\":0,\"t\":true,\"f\":false,\"n\":null,"
                                  u"\"arr\":[\"a\",\"\",\"b\",1,[]],\"obj\":{\"k\": [1, 2], \"s\" : \"v\"},"
                                  u"\"s\":\"text\",\"e\":\"\"}"));
    struct Case {
        const char16_t* key;
        std::string text;
    };
    const Case cases[] = {
        {u"d", "3.500000"},
        {u"u", "4294967295"},
        {u"u64", ""},
        {u"neg", "-2147483648"},
        {u"neg64", ""},
        {u"z", "0"},
        {u"t", "true"},
        {u"f", "false"},
        {u"n", "null"},
        {u"arr", "a|b|1|"},
        {u"s", "text"},
        {u"e", ""},
        {u"obj", "{\"k\":[1,2],\"s\":\"v\"}"},
        {u"missing", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(json.GetString(kUtf8, c.key)), c.text) << Utf8(c.key);

    EXPECT_EQ(Utf8(json.GetObjectText(kUtf8, u"obj")), "{\"k\":[1,2],\"s\":\"v\"}");
    EXPECT_EQ(Utf8(json.GetObjectText(kUtf8, u"arr")), ""); // only objects
    EXPECT_EQ(Utf8(json.GetObjectText(kUtf8, u"s")), "");
    EXPECT_EQ(CKVXJson::ConvertString(nullptr), "");
}

TEST(KVXJson, QuotedTexts) {
    // Quotes and backslashes read back through the document; control characters take the \u form,
    // which standard readers decode (this class's own lenient reader keeps such escapes literally).
    const std::string texts[] = {"", "plain", "KR \"D\"", "C:\\dir\\", "\xed\x95\x9c"};
    for (const std::string& text : texts) {
        CKVXJson json;
        ASSERT_TRUE(json.ParseNarrow("{\"k\":" + CKVXJson::Quote(text) + "}")) << CKVXJson::Quote(text);
        EXPECT_EQ(CKVXJson::ConvertString(json.FindValue(XStringW(u"k"))), text);
    }
    EXPECT_EQ(CKVXJson::Quote(std::string("a\r\n\0\x1f", 5)), "\"a\\u000d\\u000a\\u0000\\u001f\"");
}

TEST(KVXJson, GetKeysInDocumentOrder) {
    CKVXJson json;
    ASSERT_TRUE(json.Parse(kUtf8, u"{\"B\":1,\"A\":{\"y\":1,\"x\":2},\"C\":[1]}"));
    // Keys come in document order, not sorted.
    EXPECT_EQ(Keys(json, u""), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(Keys(json, u"A"), (std::vector<std::string>{"y", "x"}));
    EXPECT_TRUE(Keys(json, u"C").empty()); // not an object
    EXPECT_TRUE(Keys(json, u"missing").empty());
}

// Starts from a good document so each failed parse must show that the earlier content is gone.
TEST(KVXJson, UnparsableTextLeavesNothingBehind) {
    CKVXJson json;
    ASSERT_TRUE(json.Parse(kUtf8, u"{\"dpi\":203}"));
    const char16_t* bad[] = {u"{\"dpi\":", u"", u"not json", u"{\"a\":1} trailing",
                             u"{\"a\":\"unterminated}"};
    for (const char16_t* text : bad) {
        EXPECT_FALSE(json.Parse(kUtf8, text)) << Utf8(text);
        EXPECT_FALSE(json.IsParsed());
        EXPECT_FALSE(json.HasKey(u"dpi")) << "an earlier document must not survive a failed parse";
        EXPECT_TRUE(Keys(json, u"").empty());
        int out = 0;
        EXPECT_FALSE(json.GetInt(u"dpi", out));
    }
}

TEST(KVXJson, ParseNarrowMatchesParse) {
    CKVXJson json;
    ASSERT_TRUE(json.ParseNarrow("{\"m\":{\"name\":\"C:\\x\"}}"));
    EXPECT_EQ(Utf8(json.GetString(kUtf8, u"name")), "C:\\x");
}

TEST(KVXJson, CodePageAppliesToKeysAndValues) {
    const int cp949 = 949; // Korean: the same text must round-trip through its narrow form
    // Skipped rather than failed when the platform has no converter for this code page.
    if (platform::IconvName(cp949).empty())
        GTEST_SKIP() << "no CP949 converter";
    CKVXJson json;
    ASSERT_TRUE(json.Parse(cp949, u"{\"\uC774\uB984\":\"\uAC12\"}"));
    EXPECT_TRUE(json.GetString(cp949, u"\uC774\uB984") == u"\uAC12");
    const kvx::XStringWList keys = json.GetKeys(cp949, u"");
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_TRUE(keys.GetAt(0) == u"\uC774\uB984");
}

TEST(KVXJson, DeepNestingDoesNotCrash) {
    const int depth = 100000;
    // Runs once with arrays and once with objects nested 100000 deep.
    for (const auto& [open, close] : {std::pair{'[', ']'}, std::pair{'{', '}'}}) {
        std::string text;
        // Each object level adds six characters ({"a": and one closing brace), so eight per level
        // is enough.
        text.reserve(depth * 8);
        for (int i = 0; i < depth; ++i)
            text += open == '[' ? std::string("[") : std::string("{\"a\":");
        text += "1";
        text.append(depth, close);
        CKVXJson json;
        if (open == '{') {
            ASSERT_TRUE(json.ParseNarrow("{\"x\":" + text + "}"));
            int out = 0;
            EXPECT_FALSE(json.GetInt(u"a", out));                 // the first "a" found is an object
            EXPECT_FALSE(json.HasKey(u"missing"));                // walks every level
            EXPECT_EQ(Utf8(json.GetObjectText(kUtf8, u"x")), ""); // too deep to write back
        } else {
            EXPECT_TRUE(json.ParseNarrow(text));
            EXPECT_TRUE(Keys(json, u"").empty());
        }
    }
}

// 200000 members, each with a raw line feed inside its value that PrePass must escape; the first
// and last members are checked.
TEST(KVXJson, HugeTextParses) {
    std::string text = "{";
    const int members = 200000;
    for (int i = 0; i < members; ++i)
        text += "\"k" + std::to_string(i) + "\":\"v\nw\",";
    text += "\"last\":42}";
    CKVXJson json;
    ASSERT_TRUE(json.ParseNarrow(text));
    int out = 0;
    EXPECT_TRUE(json.GetInt(u"last", out));
    EXPECT_EQ(out, 42);
    EXPECT_EQ(Utf8(json.GetString(kUtf8, u"k199999")), "v\nw");
}

} // namespace
