// Comparing a printer with a profile, choosing pages, and fitting a profile to another printer.
#include "settings/profiles/ProfileCompare.h"

#include <gtest/gtest.h>

namespace marlinq::profiles {
namespace {

// A printer read back as a profile: family 101 at 203 dpi, with four pages, one of them the
// hardware page that holds a printer id.
Profile Printer() {
    Profile p;
    p.family = 101;
    p.dpi = 203;
    p.pages = {{"basic", {{"unit", "dots"}, {"width", "406"}, {"darkness", "10"}, {"lock.speed", "0"}}},
               {"language", {{"codepage", "0"}, {"codepage.name", "USA"}}},
               {"interface", {{"name", "A"}, {"mac", "00:11"}}},
               {"hardware", {{"printer-id", "7"}}}};
    return p;
}

TEST(ProfileCompare, OnlySettableValuesThatDifferAreListedInTheProfilesOrder) {
    // Every page differs somewhere, yet unit, codepage.name, mac, pin and role are left out of the
    // listed differences; only darkness, lock.speed, name and printer-id can appear.
    Profile wanted = Printer();
    wanted.pages[0].values = {{"unit", "inch"}, {"width", "406"}, {"darkness", "15"}, {"lock.speed", "1"}};
    wanted.pages[1].values = {{"codepage", "0"}, {"codepage.name", "Latin"}};
    wanted.pages[2].values = {{"name", "B"}, {"mac", "99:99"}, {"pin", "1234"}, {"role", ""}};
    wanted.pages[3].values = {{"printer-id", "8"}};
    std::vector<std::string> pages;
    std::string error;
    // With no names given, every page of the wanted profile except hardware is chosen, in the
    // profile's order.
    ASSERT_TRUE(SelectPages(wanted, {}, pages, error));
    // The hardware page belongs to one printer: left out unless named.
    EXPECT_EQ(pages, (std::vector<std::string>{"basic", "language", "interface"}));
    const std::vector<Difference> expected = {{"basic", "darkness", "10", "15"},
                                              {"basic", "lock.speed", "0", "1"},
                                              {"interface", "name", "A", "B"}};
    EXPECT_EQ(Compare(Printer(), wanted, pages), expected);

    // Naming hardware chooses that page alone, and comparing a profile with itself over all four
    // pages finds nothing.
    ASSERT_TRUE(SelectPages(wanted, {"hardware"}, pages, error));
    EXPECT_EQ(Compare(Printer(), wanted, pages),
              (std::vector<Difference>{{"hardware", "printer-id", "7", "8"}}));
    EXPECT_TRUE(Compare(Printer(), Printer(), {"basic", "language", "interface", "hardware"}).empty());
}

TEST(ProfileCompare, APageOrKeyThePrinterLacksIsADifference) {
    Profile wanted = Printer();
    wanted.pages.push_back({"power", {{"powersave", "enable"}}});
    wanted.pages[0].values.push_back({"media", "mark"});
    // Values the printer lacks appear with an empty current value, whether the key or the whole
    // page is missing.
    EXPECT_EQ(
        Compare(Printer(), wanted, {"basic", "power"}),
        (std::vector<Difference>{{"basic", "media", "", "mark"}, {"power", "powersave", "", "enable"}}));
    std::vector<std::string> pages;
    std::string error;
    // Asking for a page the profile does not have fails, and the error quotes the page's name.
    EXPECT_FALSE(SelectPages(Printer(), {"basic", "power"}, pages, error));
    EXPECT_NE(error.find("\"power\""), std::string::npos) << error;
}

TEST(ProfileCompare, FittingChecksFamilyAndDpiAndConvertsLengthsOnRequest) {
    // Each case fits the same 203 dpi profile. Another family is refused outright, another dpi
    // only with conversion, and converted lengths round to the nearest dot: -12 × 100 / 203 =
    // -5.9, so -6.
    const struct {
        const char* name;
        int family, dpi;
        bool convert;
        bool fits;
        const char* reason;
        const char* width;
        const char* offset;
    } cases[] = {
        {"same printer", 101, 203, false, true, "", "406", "-12"},
        {"same dpi, conversion asked", 101, 203, true, true, "", "406", "-12"},
        {"other family", 201, 203, true, false, "family-101", "", ""},
        {"other dpi", 101, 300, false, false, "--convert-units", "", ""},
        // 406 * 300 / 203 = 600; -12 * 300 / 203 = -17.7, the nearest dot is -18.
        {"other dpi converted", 101, 300, true, true, "", "600", "-18"},
        {"down to 100 dpi", 101, 100, true, true, "", "200", "-6"},
    };
    for (const auto& c : cases) {
        Profile wanted;
        wanted.family = 101;
        wanted.dpi = 203;
        wanted.model = "KR-D420";
        wanted.pages = {{"page", {{"width", "406"}, {"offset", "-12"}, {"density", "7"}, {"gap", ""}}}};
        std::string error;
        EXPECT_EQ(FitProfile(wanted, c.family, c.dpi, c.convert, error), c.fits) << c.name;
        if (!c.fits) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
            continue;
        }
        // A fitted profile takes the new dpi, while density and the empty gap pass through
        // unchanged.
        EXPECT_EQ(wanted.dpi, c.dpi) << c.name;
        EXPECT_EQ(*wanted.pages[0].Find("width"), c.width) << c.name;
        EXPECT_EQ(*wanted.pages[0].Find("offset"), c.offset) << c.name;
        EXPECT_EQ(*wanted.pages[0].Find("density"), "7") << c.name;
        EXPECT_EQ(*wanted.pages[0].Find("gap"), "") << c.name;
    }
}

TEST(ProfileCompare, ALengthThatIsNoNumberOfDotsIsNotConverted) {
    Profile wanted;
    wanted.family = 101;
    wanted.dpi = 203;
    wanted.pages = {{"basic", {{"width", "2in"}}}};
    std::string error;
    // "2in" is not a count of dots, so fitting to 300 dpi is refused and the error names
    // basic.width.
    EXPECT_FALSE(FitProfile(wanted, 101, 300, true, error));
    EXPECT_NE(error.find("basic.width"), std::string::npos) << error;
}

TEST(ProfileCompare, PageListsSplitAtCommas) {
    // Empty items between or after commas are dropped, and an empty list gives no names.
    EXPECT_EQ(SplitNames("basic,,power,"), (std::vector<std::string>{"basic", "power"}));
    EXPECT_TRUE(SplitNames("").empty());
}

} // namespace
} // namespace marlinq::profiles
