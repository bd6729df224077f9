// The option syntax of the command lines, as a table of command lines and what they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/cli/base/Arguments.h"

using console::ArgumentError;
using console::Arguments;
using console::OptionSpec;

namespace {

// Feeds lists of words to the command line parser under one small option table and checks what it
// makes of them. Each row of the table holds an option's name, whether it takes a value and, where
// given, whether it may be repeated. The parse helper joins words and table, so that both tests,
// of accepted and of refused lines, run under the same rules.
constexpr OptionSpec kSpecs[] = {
    {"help", false}, {"quiet", false}, {"csv", false}, {"layout", true}, {"where", true, true}};

Arguments parse(std::vector<const char*> words) {
    // The parser takes its words as main gets them, so the first one is the program's name and
    // does not come back as an operand.
    words.insert(words.begin(), "program");
    return Arguments(static_cast<int>(words.size()), words.data(), kSpecs);
}

TEST(Arguments, OptionsAndOperands) {
    const Arguments a = parse({"--layout", "l.csv", "in", "--csv", "-", "out"});
    EXPECT_EQ(a.value("layout"), "l.csv");
    EXPECT_TRUE(a.has("csv"));
    EXPECT_FALSE(a.has("help"));
    EXPECT_EQ(a.operands(), (std::vector<std::string>{"in", "-", "out"}));
    EXPECT_EQ(parse({"--layout=-x"}).value("layout"), "-x");
    EXPECT_EQ(parse({"--layout", "--csv"}).value("layout"), "--csv") << "a value is taken as it is";
    EXPECT_TRUE(parse({"-h"}).has("help"));
    EXPECT_TRUE(parse({"-q"}).has("quiet"));
    EXPECT_EQ(parse({"--", "--csv", "-h"}).operands(), (std::vector<std::string>{"--csv", "-h"}));
    EXPECT_TRUE(parse({}).empty());
    const Arguments repeated = parse({"--where", "a=1", "in", "--where=b=2"});
    EXPECT_EQ(repeated.values("where"), (std::vector<std::string>{"a=1", "b=2"}));
    EXPECT_EQ(repeated.value("where"), "a=1");
    EXPECT_TRUE(repeated.values("layout").empty());
}

TEST(Arguments, CommandLinesThatDoNotFit) {
    // A flag given twice or with a value is refused, and so is a shortened name: --lay does not
    // stand for --layout.
    const std::vector<std::vector<const char*>> refused = {
        {"--bogus"}, {"-x"}, {"--csv", "--csv"}, {"--layout"}, {"--csv=yes"}, {"--lay", "x"},
    };
    for (const auto& words : refused)
        EXPECT_THROW(parse(words), ArgumentError) << words.front();
    try {
        parse({"in", "--bogus=1"});
        FAIL() << "an unknown option was taken";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "unknown option '--bogus=1'");
    }
}

}  // namespace
