// The one table of error codes: every code and name once, every named code with its row and
// its words, and the message of a code the table does not know.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "console/values/ConsoleError.h"
#include "console/values/ErrorCode.h"

using namespace console;

namespace {

struct Named {
    ErrorCode code;
    std::string_view name;
};

#define NAMED(constant) \
    { err::constant, #constant }

// Every constant of console::err, by its own name.
const Named kNamed[] = {
    NAMED(IllegalFunctionCall), NAMED(Overflow),         NAMED(OutOfStringSpace),
    NAMED(DeviceTimeout),       NAMED(DeviceFault),      NAMED(OutOfPaper),
    NAMED(BadFileNumber),       NAMED(FileNotFound),     NAMED(BadFileMode),
    NAMED(FileAlreadyOpen),     NAMED(DeviceIOError),    NAMED(DiskFull),
    NAMED(InputPastEnd),        NAMED(BadFileName),      NAMED(TooManyFiles),
    NAMED(DeviceUnavailable),   NAMED(DiskWriteProtect), NAMED(DiskNotReady),
    NAMED(DiskMediaError),      NAMED(PathNotFound),     NAMED(BadCharacter),
};

#undef NAMED

const ErrorInfo* rowOf(ErrorCode code) {
    for (const ErrorInfo& row : kErrors)
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace

// A second row with a code or a name would never be found: the first one hides it.
TEST(ErrorTable, CodesAndNamesAreUnique) {
    for (auto a = std::begin(kErrors); a != std::end(kErrors); ++a) {
        for (auto b = std::next(a); b != std::end(kErrors); ++b) {
            EXPECT_NE(a->code, b->code) << a->name << " and " << b->name;
            EXPECT_NE(a->name, b->name) << codeNumber(a->code) << " and " << codeNumber(b->code);
        }
    }
}

// Each constant is the row of its own name, and each row has its constant; every named code
// has words for a report, the console's message or the plain words of a command line.
TEST(ErrorTable, EveryNamedCodeHasItsRowAndItsWords) {
    for (const Named& named : kNamed) {
        SCOPED_TRACE(std::string(named.name));
        const ErrorInfo* row = rowOf(named.code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->name, named.name);
        EXPECT_FALSE(row->message.empty() && row->plain.empty());
        EXPECT_EQ(errorMessage(named.code),
                  row->message.empty() ? "Unprintable error" : row->message);
        EXPECT_NE(plainMessage(named.code), "Unprintable error");
        EXPECT_STREQ(ConsoleError(named.code, Operation::Compute).what(),
                     std::string(errorMessage(named.code)).c_str());
    }
    EXPECT_EQ(std::size(kNamed), std::size(kErrors)) << "a row without its constant";
}

// The messages by the numbers a user sees, and those of codes without a message.
TEST(ErrorTable, MessagesOfTheCodes) {
    EXPECT_EQ(errorMessage(ErrorCode{53}), "File not found");
    EXPECT_EQ(errorMessage(ErrorCode{6}), "Overflow");
    EXPECT_EQ(errorMessage(ErrorCode{27}), "Out of Paper");
    EXPECT_EQ(errorMessage(ErrorCode{76}), "Unprintable error");
    EXPECT_EQ(errorMessage(ErrorCode{99}), "Unprintable error");
    EXPECT_EQ(plainMessage(ErrorCode{76}), "no such folder");
    EXPECT_EQ(plainMessage(ErrorCode{5}), "Illegal function call");  // the message, no words
    EXPECT_EQ(plainMessage(ErrorCode{99}), "Unprintable error");
    EXPECT_STREQ(ConsoleError(ErrorCode{99}, Operation::Compute).what(), "Unprintable error");
}
