/*
 * Checks how the default tag password is kept in a settings store as one integer. MemoryStore
 * stands in for the store with a map, returning the given default for any name it lacks.
 * ReadDefaultTagPassword gives eight upper-case hex digits, or "00000000" before anything is
 * stored. WriteDefaultTagPassword takes the dotted or plain form, including values above the
 * signed integer range, and on a refusal leaves the previous value in place.
 */
#include "tago/TagPassword.h"

#include <gtest/gtest.h>
#include <map>

namespace marlinq::rfid {
namespace {

class MemoryStore final : public shell::SettingsStore {
public:
    int ReadInt(const std::string& name, int defaultValue) const override {
        const auto it = values.find(name);
        return it == values.end() ? defaultValue : it->second;
    }
    void WriteInt(const std::string& name, int value) override { values[name] = value; }
    std::map<std::string, int> values;
};

TEST(TagPassword, StoredAsThirtyTwoBitsAndReadBackAsEightDigits) {
    MemoryStore store;
    EXPECT_EQ(ReadDefaultTagPassword(store), "00000000"); // the factory password until one is stored
    struct Case {
        const char* given;
        bool stored;
        const char* read;
    };
    const Case cases[] = {
        {"12.34.ab.CD", true, "1234ABCD"},
        {"FFFFFFFF", true, "FFFFFFFF"}, // above the signed range of the store's integers
        {"80000001", true, "80000001"},
        {"1234567", false, "80000001"}, // refused: the previous value stays
        {"1234567G", false, "80000001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteDefaultTagPassword(store, c.given), c.stored) << c.given;
        EXPECT_EQ(ReadDefaultTagPassword(store), c.read) << c.given;
    }
    // The value is kept under the kDefaultTagPasswordSetting name.
    EXPECT_EQ(store.values.count(kDefaultTagPasswordSetting), 1u);
}

} // namespace
} // namespace marlinq::rfid
