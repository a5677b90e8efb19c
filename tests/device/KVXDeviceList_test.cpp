/*
 * Tests how the device catalogue loads entries from embedded JSON texts and how Find, FindByName
 * and the vendor, name and category filters choose an entry. A fixture builds a small catalogue
 * from three texts, one of which does not parse. Its entries differ in exactly the ways a lookup
 * has to tell apart. The tests check loading order, each key form Find accepts, alias records, how
 * the filters combine, defaults for absent or ill-typed fields, and type texts. A last test shows
 * an empty text yields no entries.
 */
#include "device/KVXDeviceList.h"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>

using kvx::CKVXDeviceInfo;
using kvx::CKVXDeviceList;
using kvx::EmbeddedText;
using kvx::Narrow;
using kvx::Widen;

namespace {

// A small catalogue with just the cases a lookup has to tell apart.
const char* const kLabel = R"({
  "KR-A100": {"vendor": "KORVANE", "vid": "3f1b", "pid": "0f3e", "detail_type": 13, "dpi": 203},
  "KR-B200|KR-B200S": {"vendor": "KORVANE", "vid": "3f1b", "pid": "0a01", "detail_type": 11, "dpi": 300},
  "  KR-C300  ": {"vendor": "KORVANE", "pid": "0000", "detail_type": 14,
                 "rfid": 0, "rfid_writing_power_def": 25, "rfid_num_of_retry_max": 99},
  "KR-DUP": {"vendor": "OTHERCO", "pid": "0b01", "detail_type": 12},
  "KR-DUP|KR-DUP2": {"vendor": "KORVANE", "pid": "0b02", "detail_type": 13},
  "KR-RF": {"vendor": "KORVANE", "pid": "0c01", "detail_type": 11, "rfid": 1,
            "rfid_writing_power_def": 22, "rfid_trans_pos_min": -100, "rfid_num_of_label_max": 4},
  "KR-NOTOBJ": 5,
  "KR-BAD": {"detail_type": 2.5, "dpi": "300", "width_max": 4294967296}
})";
// A second text whose single entry, KR-P1, has detail type 23; it is used for the category 2
// lookups.
const char* const kPos = R"({"KR-P1": {"vendor": "KORVANE", "pid": "0d01", "detail_type": 23}})";
// Cut off mid-object, so this whole text contributes nothing when loading.
const char* const kBroken = R"({"KR-X": {"pid": "0e01", )"; // does not parse

// The broken text sits between the other two, so loading must carry on past it; KR-P1 still ends
// up last.
const std::array<EmbeddedText, 3> kTexts{{{"1_label", kLabel}, {"4_hubra", kBroken}, {"8_pos", kPos}}};

class SmallCatalogue : public ::testing::Test {
protected:
    CKVXDeviceList list{kTexts};

    // Returns the display name of the entry Find yields, or "(none)" when it yields null, so each
    // expected result reads as a plain string.
    std::string FoundName(const char* key, int category = 0) {
        const CKVXDeviceInfo* e = list.Find(Widen(key), category);
        return e ? Narrow(CKVXDeviceList::DisplayName(*e)) : std::string("(none)");
    }
};

// "KR-NOTOBJ" is a number and drops out. "KR-BAD" is an object with ill-typed values and stays.
// The padded "  KR-C300  " is stored trimmed.
TEST_F(SmallCatalogue, LoadsEveryObjectMemberInOrderAndSkipsWhatDoesNotParse) {
    // The broken category and the member whose value is not an object add nothing.
    std::vector<std::string> names;
    for (const auto& e : list.Entries())
        names.push_back(Narrow(e->name));
    EXPECT_EQ(names, (std::vector<std::string>{"KR-A100", "KR-B200|KR-B200S", "KR-C300", "KR-DUP",
                                               "KR-DUP|KR-DUP2", "KR-RF", "KR-BAD", "KR-P1"}));
}

TEST_F(SmallCatalogue, KeyFormsReachTheEntryTheyName) {
    struct Case {
        const char* key;
        int category;
        const char* expected;
    };
    // Category 0 accepts any entry. A category equal to a detail type matches it, and a single
    // digit matches the type code. For example, KR-A100 (13) passes 13 and 1 but not 11, and KR-P1
    // (23) passes 2 but not 1.
    const Case cases[] = {
        {"pid_0f3e", 0, "KR-A100"},
        {"Pid_0f3e", 0, "KR-A100"}, // prefix letter case is ignored
        {"0f3e", 0, "KR-A100"},     // four hex digits alone
        {"PID_0F3E", 0, "(none)"},  // but the id itself compares exactly
        {"0F3E", 0, "(none)"},
        {"\\\\?\\usb#vid_3f1b&pid_0f3e#A1B2#{28d78fad}", 0, "KR-A100"},
        {"\\\\?\\USB#VID_3F1B&PID_0F3E#A1B2", 0, "(none)"}, // no "pid_" inside: no product id
        {"\\\\?\\usb#vid_3f1b&pid_0f", 0, "(none)"},        // cut short
        {"kr-b200s", 0, "KR-B200"},                         // any alias, any letter case
        {"KR-B200", 0, "KR-B200"},
        {"KR-B20", 0, "(none)"},
        {"KR-C300", 0, "KR-C300"}, // member name trimmed
        {"0000", 0, "(none)"},     // "0000" is stored as no id
        {"pid_0000", 0, "(none)"},
        {"pid_", 0, "(none)"},
        {"", 0, "(none)"},
        {"KR-A100", 13, "KR-A100"},
        {"KR-A100", 1, "KR-A100"},
        {"KR-A100", 11, "(none)"},
        {"KR-B200", 13, "(none)"},
        {"KR-B200", 1, "KR-B200"},
        {"KR-P1", 2, "KR-P1"},
        {"KR-P1", 1, "(none)"},
        {"pid_0d01", 1, "KR-P1"}, // product-id forms ignore the category
        {"KR-DUP", 0, "KR-DUP"},  // first in loading order
        {"KR-DUP2", 0, "KR-DUP"},
    };
    // Each failure names its key and category, so the failing row can be found directly.
    for (const Case& c : cases)
        EXPECT_EQ(FoundName(c.key, c.category), c.expected) << "key " << c.key << " category " << c.category;
}

// "KR-B200|KR-B200S" is one record. Either alias finds it and the first alias is its display name.
// MatchesName accepts a single alias, but not the joined name or an empty one.
TEST_F(SmallCatalogue, AliasEntryIsOneRecordWithTheFirstNameForDisplay) {
    const CKVXDeviceInfo* a = list.FindByName(u"KR-B200S", 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, list.FindByName(u"kr-B200", 0));
    EXPECT_EQ(Narrow(CKVXDeviceList::DisplayName(*a)), "KR-B200");
    EXPECT_TRUE(CKVXDeviceList::MatchesName(u"KR-B200S", *a));
    EXPECT_FALSE(CKVXDeviceList::MatchesName(u"KR-B200|KR-B200S", *a));
    EXPECT_FALSE(CKVXDeviceList::MatchesName(u"", *a));
    // GetProductId returns an empty string both for an entry whose stored id was "0000" and for an
    // unknown name.
    EXPECT_EQ(Narrow(list.GetProductId(u"kr-b200s")), "0a01");
    EXPECT_EQ(Narrow(list.GetProductId(u"KR-C300")), "");
    EXPECT_EQ(Narrow(list.GetProductId(u"KR-NONE")), "");
}

// An entry passes when any one of the set filters accepts it. First only KORVANE entries pass,
// then KR-BAD also passes by name, then the OTHERCO entry with detail type 12 passes by category
// 1.
TEST_F(SmallCatalogue, FiltersAcceptByVendorNameOrTypeCode) {
    list.vendorFilter.Add(u"KORVANE");
    EXPECT_EQ(FoundName("KR-DUP"), "KR-DUP"); // the other maker's entry is passed over for the next match
    EXPECT_EQ(FoundName("pid_0b01"), "(none)");
    EXPECT_EQ(FoundName("KR-BAD"), "(none)"); // no vendor at all

    list.nameFilter.Add(u"KR-BAD");
    EXPECT_EQ(FoundName("KR-BAD"), "KR-BAD");

    list.categoryFilter.Add(u"1");
    EXPECT_EQ(FoundName("pid_0b01"), "KR-DUP");

    // A fresh list with only a category filter of 2 rejects the type-1 KR-A100 but accepts KR-P1.
    CKVXDeviceList other{kTexts};
    other.categoryFilter.Add(u"2");
    EXPECT_EQ(other.Find(u"KR-A100", 0), nullptr);
    EXPECT_NE(other.Find(u"KR-P1", 0), nullptr);
    other.nameFilter.Add(u"KR-B200S"); // filter names compare with the display name only
    EXPECT_EQ(other.Find(u"KR-B200", 0), nullptr);
}

// Absent fields keep their defaults: 0 for dpi, -1 for the length and speed limits, and 15 and 10
// for the RFID values shown, even though the text sets them for this non-RFID entry.
TEST_F(SmallCatalogue, FieldsDefaultsAndRfidRanges) {
    const CKVXDeviceInfo* c = list.FindByName(u"KR-C300", 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->dpi, 0);
    EXPECT_EQ(c->lengthMax, -1);
    EXPECT_EQ(c->speedMin, -1);
    EXPECT_EQ(c->speedMax, -1);
    EXPECT_FALSE(c->rfid);
    // RFID keys of an entry without an encoder are not read.
    EXPECT_EQ(c->rfidWritingPowerDef, 15);
    EXPECT_EQ(c->rfidRetryMax, 10);
    EXPECT_TRUE(c->vendorId.IsEmpty());

    // For an RFID entry, each key present replaces its default, negative values included, as the
    // -100 transfer position minimum shows.
    const CKVXDeviceInfo* r = list.FindByName(u"KR-RF", 0);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->rfid);
    EXPECT_EQ(r->rfidWritingPowerDef, 22);
    EXPECT_EQ(r->rfidWritingPowerMax, 30); // absent: default kept
    EXPECT_EQ(r->rfidTransPosMin, -100);
    EXPECT_EQ(r->rfidLabelsMax, 4);

    // Values that are not 32-bit integers leave the defaults.
    const CKVXDeviceInfo* b = list.FindByName(u"KR-BAD", 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->detailType, 0);
    EXPECT_EQ(b->dpi, 0);
    EXPECT_EQ(b->widthMax, 0);
    // With the detail type left at 0, the type code is 0 as well.
    EXPECT_EQ(b->TypeCode(), 0);
}

// Codes 0, 8 and -1 all fall back to "Unknown Device".
TEST_F(SmallCatalogue, TypeTexts) {
    EXPECT_EQ(Narrow(list.TypeText(0)), "Unknown Device");
    EXPECT_EQ(Narrow(list.TypeText(2)), "POSPrinter");
    EXPECT_EQ(Narrow(list.TypeText(4)), "Hubra-gate");
    EXPECT_EQ(Narrow(list.TypeText(7)), "Mobile Label Printer");
    EXPECT_EQ(Narrow(list.TypeText(8)), "Unknown Device");
    EXPECT_EQ(Narrow(list.TypeText(-1)), "Unknown Device");
}

// An empty text adds no entries, just like one that does not parse, and Find returns null.
TEST(CatalogueLoading, EmptyOrMissingTextsGiveAnEmptyCatalogue) {
    const std::array<EmbeddedText, 1> texts{{{"1_label", ""}}};
    CKVXDeviceList list{texts};
    EXPECT_TRUE(list.Entries().empty());
    EXPECT_EQ(list.Find(u"KR-A100", 0), nullptr);
}

} // namespace
