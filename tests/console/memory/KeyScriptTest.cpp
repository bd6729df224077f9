// Key scripts, and key events built from raw key texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/memory/KeyScript.h"
#include "console/screen/KeyEvent.h"
#include "tests/support/TestConsole.h"

using namespace console;

namespace {

struct ScriptCase {
    const char* script;
    // One raw key text for each key press, in order, with repeats written out.
    std::vector<std::string> keys;
};

// These two stand above the table because its entries copy them, and globals in one file are
// initialized in the order they are defined.
const std::string kLeft = extendedKey(key::Left);
const std::string kRight = extendedKey(key::Right);

// In "<<*2><Chr+42*2>*" the first bracket gives "<" twice, the second gives character 42, a star,
// twice, and the last star is outside any bracket, so it stands for itself: five keys.
const ScriptCase kScriptCases[] = {
    // Characters stand for themselves, names for their keys.
    {"A<Enter><Home>+<F10>", {"A", "\r", extendedKey(71), "+", extendedKey(68)}},
    {"<Alt+X><Ctrl+C><Ext+89><Chr+42>", {extendedKey(45), "\x03", extendedKey(89), "*"}},
    // "<<>" is a "<"; a ">" alone is a character.
    {"<<>>", {"<", ">"}},
    {"", {}},
    // A count after a star repeats the key; "*" elsewhere is a character.
    {"<Right*3>", {kRight, kRight, kRight}},
    {"x<Left*2>+<Right*1>", {"x", kLeft, kLeft, "+", kRight}},
    {"<Right*0>y", {"y"}},
    {"<<*2><Chr+42*2>*", {"<", "<", "*", "*", "*"}},
    {"<Enter*02>", {"\r", "\r"}},
};

}  // namespace

TEST(KeyScript, NamesCharactersAndRepeats) {
    for (const auto& c : kScriptCases)
        EXPECT_EQ(parseKeyScript(c.script), c.keys) << c.script;
    EXPECT_EQ(parseKeyScript("<Right*12>"), std::vector<std::string>(12, kRight));
    // The largest count accepted: 99999 passes here, while 100000 is among the mistakes below.
    EXPECT_EQ(parseKeyScript("<Esc*99999>").size(), 99999u);
}

TEST(KeyScript, MistakesAreRefused) {
    for (const char* script :
         {"<Nope>", "<Enter", "<Right*>", "<Right*x>", "<Right*-1>", "<Right*+2>", "<Right*2x>",
          "<Right*100000>", "<*3>", "<Nope*2>", "<Right**2>"})
        EXPECT_THROW(parseKeyScript(script), std::invalid_argument) << script;
}

// An extended key gives an event with empty text and its code; a control character keeps its text
// and has its own value as code, so Ctrl+C gives "\x03" and 3.
TEST(KeyScript, KeyEventsOfExtendedKeysAndControlCharacters) {
    EXPECT_EQ(keyEventFrom(parseKeyScript("<Home>")[0]), (KeyEvent{"", 71}));
    EXPECT_EQ(keyEventFrom(parseKeyScript("<Alt+X>")[0]), (KeyEvent{"", 45}));
    EXPECT_EQ(keyEventFrom(parseKeyScript("<Ctrl+C>")[0]), (KeyEvent{"\x03", 3}));
    EXPECT_EQ(keyEventFrom(parseKeyScript("<F10>")[0]).code, 68);
}

TEST(KeyScript, CapsLockSwapsTheCaseOfLetterKeys) {
    testing_support::TestConsole t("aB1<Home>");
    t.con.setLockKeys(true);
    EXPECT_EQ(t.con.pollKey(), "A");
    EXPECT_EQ(t.con.pollKey(), "b");
    EXPECT_EQ(t.con.pollKey(), "1");
    EXPECT_EQ(t.con.pollKey(), extendedKey(71));
    // Once the four scripted keys are used up, polling gives an empty text instead of waiting.
    EXPECT_EQ(t.con.pollKey(), "");
}
