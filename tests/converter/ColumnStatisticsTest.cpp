// The column counters read a record's values from its kinds as bits; the rule itself reads
// them a character at a time. Both must count the same for any record.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "console/encodings/Encoding.h"
#include "converter/ColumnStatistics.h"

using converter::ColumnStatistics;

namespace {

// Records of every width a line may have, of the characters that steer the counters:
// blanks, digits, letters and exponent letters, a `letter` beyond ASCII, runs of one kind,
// so that values of every length occur, and marks: in some records now and then, which the
// bits read, in others often, between digits and letters too, which the characters read.
std::string randomRecord(std::mt19937& random, const std::string& letter) {
    const std::string pieces[] = {" ", "  ", "   ", "0",   "7",   "123",  "A",    "x",     "E",
                                  "e", "d",  "D",   "ABC", "1E5", letter, "2D-4", "1,234", "+",
                                  "-", ".",  "\"",  "(",   "/",   "#",    "\t"};
    const std::size_t plain = 15;                       // the pieces before the marks
    const unsigned marks = random() % 2 == 0 ? 2 : 40;  // in a hundred pieces
    const int width = static_cast<int>(random() % 300);
    std::string record;
    while (static_cast<int>(record.size()) < width) {
        const bool mark = random() % 100 < marks;
        record += pieces[mark ? plain + random() % (std::size(pieces) - plain) : random() % plain];
    }
    return record;
}

TEST(ColumnStatistics, KindsAsBitsCountAsTheCharactersInTurn) {
    std::mt19937 random(29);
    struct Set {
        const char* name;
        std::string letter;
    };
    for (const Set& set : {Set{"cp437", "\x82"}, Set{"utf-8", "\xC3\x89"}}) {
        SCOPED_TRACE(set.name);
        const console::Encoding encoding = console::Encoding::named(set.name);
        ColumnStatistics byKinds;
        ColumnStatistics plainly;
        for (int round = 0; round < 20000; ++round) {
            const std::string record = randomRecord(random, set.letter);
            console::ColumnMap columns;
            ASSERT_EQ(encoding.mapColumns(record, columns), 0u);
            byKinds.add(record, columns);
            plainly.addPlainly(record, columns);
            ASSERT_TRUE(byKinds == plainly) << "round " << round << ": [" << record << "]";
        }
    }
}

}  // namespace
