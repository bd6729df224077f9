// What passes for printer output, and the one-line reasons for what does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printout/PrinterFileCheck.h"
#include "printout/PrinterInterpreter.h"

namespace printout {
namespace {

// One input and the verdict expected for it. The reason is compared as a prefix, so a case may
// give just the start of a longer message.
struct Case {
    const char* what;
    std::string bytes;
    const char* reason;  // nullptr: printer output
};

// The bytes come from a formula, not a random source, so each run checks the same data.
std::string binaryData() {
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.push_back(static_cast<char>((i * 37 + i / 7) % 256));
    return bytes;
}

// One NUL in 200 bytes is 0.5 percent and passes, while the table's one NUL in 5 bytes is 20
// percent and is refused.
std::string textWithOneNul() {
    std::string bytes(200, 'x');
    bytes[50] = '\0';
    return bytes;
}

// Strings with a NUL inside need their explicit length, or they would end at the first NUL. The
// literal is split after \x12 because the "e" of "end" would otherwise be read as a further hex
// digit.
const std::vector<Case> cases = {
    {"plain text", "Hello\r\n", nullptr},
    {"a page with the printer's own control bytes",
     "\f" + std::string(14, ' ') +
         "\x0f\r\n\x0e  Title\x14\r\n\x12"
         "end\x1a",
     nullptr},
    {"PC characters above 127", "\xc9\xcd\xcd\xbb\r\n", nullptr},
    {"a stray NUL from a printer command in a longer text", textWithOneNul(), nullptr},
    {"an empty file", "", "the file is empty"},
    {"binary data", binaryData(), "this is not printer output (binary data"},
    {"text in UTF-16", std::string("H\0e\0l\0l\0o\0", 10), "this is not printer output"},
    {"one stray NUL in a short text", std::string("ab\0cd", 5),
     "this is not printer output (binary data: 1 byte that is neither"},
    {"blanks and line ends only", "   \r\n\f\r\n", "the file holds no printable text"},
    {"control bytes only", "\x0f\x0e\x14\x12\r\n", "the file holds no printable text"},
};

TEST(PrinterFileCheck, TellsPrinterOutputFromOtherFiles) {
    for (const Case& c : cases) {
        auto reason = whyNotPrinterOutput(c.bytes);
        if (c.reason == nullptr) {
            EXPECT_FALSE(reason.has_value()) << c.what << ": " << reason.value_or("");
        } else {
            // Stops the test here when no reason came back, since the checks below dereference it.
            ASSERT_TRUE(reason.has_value()) << c.what;
            EXPECT_EQ(reason->rfind(c.reason, 0), 0u) << c.what << ": " << *reason;
            EXPECT_EQ(reason->find('\n'), std::string::npos) << c.what;
        }
    }
}

TEST(PrinterFileCheck, RefusesALineTooWideForAPage) {
    auto whyNot = [](const std::string& bytes) {
        return whyNotPrintable(interpretPrinterBytes(bytes), bytes);
    };
    // At ten characters an inch, 1990 characters are exactly the 199 inches still accepted.
    EXPECT_EQ(whyNot(std::string(1990, 'x')), std::nullopt);
    EXPECT_EQ(whyNot(std::string(2000, 'x')),
              "a line is 200 inches wide, wider than the 199 inches a page can be");
    // Without carriage returns the lines of a Unix text file step off to the right.
    std::string unixText;
    // Each line starts where the last one ended: 500 lines of 4 characters reach column 2000, or
    // 200 inches.
    for (int i = 0; i < 500; ++i)
        unixText += "line\n";
    EXPECT_EQ(whyNot(unixText),
              "a line is 200 inches wide, wider than the 199 inches a page "
              "can be (its lines end in a line feed alone; unix2dos gives "
              "them CR LF)");
    EXPECT_EQ(whyNot("\r\n\f"), "the file holds no printable text");
}

}  // namespace
}  // namespace printout
