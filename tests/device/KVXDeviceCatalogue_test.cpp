// Checks the shipped product data as a whole: every entry, every category.
#include "device/KVXDeviceList.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

using kvx::CKVXDeviceInfo;
using kvx::CKVXDeviceList;
using kvx::Narrow;

namespace {

// True only for exactly four characters, each a digit or a lower-case a to f. Upper-case hex such
// as "0F3E" fails.
bool IsLowerHex4(const std::string& s) {
    if (s.size() != 4)
        return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// Upper-cases ASCII letters only. Aliases are stored this way so a repeat is caught regardless of
// letter case.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The shipped list must be grouped by type code in a fixed sequence of blocks with fixed sizes: 64
// of code 1, then 10 of code 7, and so on, 187 entries in all.
TEST(ShippedCatalogue, CategoriesHoldTheirEntriesInLoadingOrder) {
    const CKVXDeviceList& list = CKVXDeviceList::Instance();
    // Type code -> {count, allowed detail types}; the order of first appearance is the loading order.
    struct Category {
        int code;
        int count;
        std::set<int> detailTypes;
    };
    const Category categories[] = {{1, 64, {11, 12, 13, 14}},
                                   {7, 10, {70, 71}},
                                   {5, 3, {51, 52}},
                                   {4, 7, {40, 41}},
                                   {6, 2, {61}},
                                   {8, 8, {80}},
                                   {3, 19, {31, 32}},
                                   {2, 74, {21, 22, 23, 24, 25, 26}}};
    // One index walks across all the blocks. Ending exactly at the list's size proves that no
    // entry lies outside the listed blocks.
    std::size_t at = 0;
    const auto& entries = list.Entries();
    for (const Category& c : categories) {
        for (int i = 0; i < c.count; ++i, ++at) {
            ASSERT_LT(at, entries.size());
            const CKVXDeviceInfo& e = *entries[at];
            EXPECT_EQ(e.TypeCode(), c.code) << Narrow(e.name);
            EXPECT_TRUE(c.detailTypes.count(e.detailType)) << Narrow(e.name) << " " << e.detailType;
        }
    }
    EXPECT_EQ(at, entries.size());
}

// Names and product ids are collected across all entries, so any repeat of an alias (in any letter
// case) or of an id fails.
TEST(ShippedCatalogue, EveryEntryIsConsistent) {
    const CKVXDeviceList& list = CKVXDeviceList::Instance();
    std::set<std::string> names;
    std::set<std::string> productIds;
    for (const auto& ptr : list.Entries()) {
        const CKVXDeviceInfo& e = *ptr;
        const std::string name = Narrow(e.name);
        SCOPED_TRACE(name);
        EXPECT_EQ(Narrow(e.vendor), "KORVANE");
        EXPECT_EQ(Narrow(e.vendorId), "3f1b");
        // The name is split at each '|' into aliases. Every alias must start with KR- and must
        // lead FindByName back to this very entry.
        for (const auto& one : std::vector<std::string>{name}) {
            std::size_t start = 0;
            while (true) {
                const std::size_t bar = one.find('|', start);
                const std::string alias =
                    one.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
                EXPECT_EQ(alias.rfind("KR-", 0), 0u);
                EXPECT_TRUE(names.insert(Upper(alias)).second) << "name used twice: " << alias;
                // Every name of the entry leads back to it.
                EXPECT_EQ(list.FindByName(kvx::Widen(alias), 0), &e);
                if (bar == std::string::npos)
                    break;
                start = bar + 1;
            }
        }
        const std::string pid = Narrow(e.productId);
        // Detail type 80 entries carry no product id. All others need a unique four-digit
        // lower-case hex id that Find, given the pid_ form, resolves to the entry.
        if (e.detailType == 80) {
            EXPECT_TRUE(pid.empty()); // mechanisms have no USB interface
        } else {
            EXPECT_TRUE(IsLowerHex4(pid)) << pid;
            EXPECT_TRUE(productIds.insert(pid).second) << "product id used twice: " << pid;
            EXPECT_EQ(list.Find(kvx::Widen("pid_" + pid), 0), &e);
        }
        // Print limits are checked for type codes 1 and 7. The width limit allows one inch beyond
        // the rated width; for example, 203 dpi at 4 inches allows at most 203 × 5 = 1015.
        if (e.TypeCode() == 1 || e.TypeCode() == 7) {
            EXPECT_TRUE(e.dpi == 203 || e.dpi == 300 || e.dpi == 600) << e.dpi;
            EXPECT_GE(e.inch, 2);
            EXPECT_LE(e.inch, 6);
            EXPECT_GT(e.widthMax, 0);
            EXPECT_LE(e.widthMax, e.dpi * (e.inch + 1));
            EXPECT_GT(e.lengthMax, 0);
            EXPECT_GE(e.speedMin, 0);
            EXPECT_LE(e.speedMin, e.speedMax);
        }
        // An RFID entry needs an R somewhere after the KR- prefix (the search starts at index 3).
        // Each RFID setting's default must lie between its minimum and maximum.
        if (e.rfid) {
            EXPECT_NE(name.find('R', 3), std::string::npos) << "RFID models carry an R in the model part";
            EXPECT_LE(e.rfidWritingPowerMin, e.rfidWritingPowerDef);
            EXPECT_LE(e.rfidWritingPowerDef, e.rfidWritingPowerMax);
            EXPECT_LE(e.rfidTransPosMin, e.rfidTransPosDef);
            EXPECT_LE(e.rfidTransPosDef, e.rfidTransPosMax);
            EXPECT_LE(e.rfidRetryMin, e.rfidRetryDef);
            EXPECT_LE(e.rfidRetryDef, e.rfidRetryMax);
            EXPECT_LE(e.rfidLabelsMin, e.rfidLabelsDef);
            EXPECT_LE(e.rfidLabelsDef, e.rfidLabelsMax);
        }
    }
}

// Each of these names must exist in the catalogue with a detail type from the set listed beside
// it.
TEST(ShippedCatalogue, ModelsOtherToolsNameAreThereWithTheirCategories) {
    const CKVXDeviceList& list = CKVXDeviceList::Instance();
    const std::map<std::string, std::set<int>> required = {
        {"KR-T520", {13}},         {"KR-M710_LABEL", {11, 12, 14}}, {"KR-R772", {11, 12, 14}},
        {"KR-E773", {11, 12, 14}}, {"KR-R773", {11, 12, 14}},       {"KR-W430", {11, 12, 14}},
        {"KR-X520", {11, 12, 14}}, {"KR-G420", {11, 12, 14}},       {"KR-H420", {11, 12, 14}},
        {"KR-J220", {11, 12, 14}}, {"KR-M420", {70, 71}},           {"KR-M220", {70, 71}}};
    for (const auto& [name, types] : required) {
        const CKVXDeviceInfo* e = list.FindByName(kvx::Widen(name), 0);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_TRUE(types.count(e->detailType)) << name;
    }
    // The alias the printer reports is not a catalogue name of its own.
    EXPECT_EQ(list.FindByName(u"KR-R770", 0), nullptr);
    const CKVXDeviceInfo* w = list.FindByName(u"KR-W430", 0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->dpi, 300);
    EXPECT_EQ(w->speedMin, 0);
    EXPECT_EQ(w->speedMax, 4);
    // The catalogue must hold at least one entry of detail type 70 and at least one of detail type
    // 71.
    bool mobile70 = false, mobile71 = false;
    for (const auto& e : list.Entries()) {
        mobile70 = mobile70 || e->detailType == 70;
        mobile71 = mobile71 || e->detailType == 71;
    }
    EXPECT_TRUE(mobile70 && mobile71);
}

} // namespace
