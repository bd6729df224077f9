// Checking typed drive-and-8.3 names, and the name rules shared with host file names.
#include <gtest/gtest.h>

#include "console/files/DosName.h"
#include "console/files/DriveSet.h"
#include "console/values/ConsoleError.h"

using namespace console;

namespace {

struct NameCase {
    const char* name;
    char drive;
    const char* base;
    const char* extension;
};

const NameCase kValidNames[] = {
    {"A:IRMA.TXT", 'A', "IRMA", "TXT"},
    {"a:irma.txt", 'A', "irma", "txt"},  // drive in lower case; the name keeps its case
    {"D:SLICEUP.PRN", 'D', "SLICEUP", "PRN"},
    {"B:README", 'B', "README", ""},
    {"B:README.", 'B', "README", ""},  // a point with nothing after it: no extension
    {"C:12345678.123", 'C', "12345678", "123"},
    {"A:$%&'()-@.^_`", 'A', "$%&'()-@", "^_`"},
    {"A:!#{}~.X", 'A', "!#{}~", "X"},
};

const char* const kBadNames[] = {
    // Too long.
    "A:123456789.TXT",
    "A:IRMA.TEXT",
    // No drive, or a drive that is not A to D.
    "IRMA.TXT",
    ":IRMA.TXT",
    "E:IRMA.TXT",
    "5:IRMA.TXT",
    "AB:IRMA.TXT",
    "A:",
    // Path characters and names that would leave the drive folder.
    "A:..",
    "A:.",
    "A:../X",
    "A:SUB/X.TXT",
    "A:SUB\\X.TXT",
    "A:/ETC",
    "A:C:X",
    // Characters no DOS name may hold.
    "A:IR MA.TXT",
    "A:A+B.TXT",
    "A:A,B",
    "A:A;B",
    "A:A=B",
    "A:<X>",
    "A:A\"B",
    "A:A|B",
    "A:A[B]",
    "A:.TXT",
    "A:A.B.C",
    "A:*.*",  // wildcards only in patterns
    "A:X\xE9.TXT",
};

TEST(DriveName, ValidNamesSplitIntoDriveBaseAndExtension) {
    for (const auto& c : kValidNames) {
        SCOPED_TRACE(c.name);
        const DriveName n = parseDriveName(c.name);
        EXPECT_EQ(n.drive, c.drive);
        EXPECT_EQ(n.base, c.base);
        EXPECT_EQ(n.extension, c.extension);
    }
}

TEST(DriveName, BadNamesAreRefusedBeforeTheHostIsTouched) {
    for (const char* name : kBadNames) {
        SCOPED_TRACE(name);
        try {
            parseDriveName(name);
            ADD_FAILURE() << "accepted";
        } catch (const ConsoleError& e) {
            EXPECT_EQ(e.code(), err::BadFileName);
        }
    }
}

TEST(DriveName, NulInsideANameIsRefused) {
    EXPECT_THROW(parseDriveName(std::string_view("A:X\0Y", 5)), ConsoleError);
}

TEST(DriveName, PatternsAdmitWildcards) {
    EXPECT_EQ(parseDriveName("b:*.prn", true).extension, "prn");
    EXPECT_EQ(parseDriveName("A:*.*", true).base, "*");
    EXPECT_EQ(parseDriveName("A:IR??.T*", true).base, "IR??");
    EXPECT_THROW(parseDriveName("A:*/*", true), ConsoleError);
    EXPECT_THROW(parseDriveName("A:*.****", true), ConsoleError);
}

TEST(DosName, HostNamesThatAre83Names) {
    EXPECT_TRUE(dosname::hostName("irma.txt"));
    EXPECT_TRUE(dosname::hostName("README"));
    EXPECT_FALSE(dosname::hostName(".hidden"));
    EXPECT_FALSE(dosname::hostName("."));
    EXPECT_FALSE(dosname::hostName(".."));
    EXPECT_FALSE(dosname::hostName("trailing."));
    EXPECT_FALSE(dosname::hostName("longername.txt"));
    EXPECT_FALSE(dosname::hostName("name.text"));
    EXPECT_FALSE(dosname::hostName("two words"));
    EXPECT_FALSE(dosname::hostName("a.b.c"));
}

struct MatchCase {
    const char* pattern;
    const char* name;
    bool matches;
};

const MatchCase kMatches[] = {
    {"A:*.*", "irma.txt", true},
    {"A:*.*", "README", true},
    {"B:*.prn", "SHEET.PRN", true},
    {"B:*.prn", "sheet.txt", false},
    {"B:*.prn", "SHEET", false},
    {"A:*", "README", true},  // "*" alone: any base, no extension
    {"A:*", "IRMA.TXT", false},
    {"A:IR??.TXT", "irma.txt", true},
    {"A:IR??.TXT", "IR.TXT", true},  // "?" also matches the padding at the end of a part
    {"A:IR??.TXT", "IRMAS.TXT", false},
    {"A:I*X.TXT", "IRMA.TXT", true},  // what follows "*" in a part is not looked at
    {"A:IRMA.T*", "IRMA.TXT", true},
    {"A:IRMA.T*", "IRMA", false},
    {"A:IRMA.TXT", "Irma.Txt", true},
};

TEST(DosName, WildcardsMatchPositionByPositionWithoutRegardToCase) {
    for (const auto& c : kMatches) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.name);
        const auto name = dosname::hostName(c.name);
        ASSERT_TRUE(name);
        EXPECT_EQ(dosname::matches(parseDriveName(c.pattern, true), *name), c.matches);
    }
}

TEST(DosName, ListingEntriesAreTwelveCharactersInUpperCase) {
    EXPECT_EQ(dosname::listingEntry(*dosname::hostName("irma.txt")), "IRMA    .TXT");
    EXPECT_EQ(dosname::listingEntry(*dosname::hostName("README")), "README      ");
    EXPECT_EQ(dosname::listingEntry(*dosname::hostName("12345678.A")), "12345678.A  ");
}

}  // namespace
