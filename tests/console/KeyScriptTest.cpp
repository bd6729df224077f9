// Key scripts, and key events built from raw key texts.
#include <gtest/gtest.h>

#include "console/screen/KeyEvent.h"
#include "console/memory/KeyScript.h"
#include "tests/support/TestConsole.h"

using namespace console;

TEST(KeyScript, NamesAndCharacters) {
    // Nine keys: plain characters stand for themselves, names go in angle brackets, and "<<>" is
    // the "<" character itself.
    const auto keys = parseKeyScript("A<Enter><Home>+<F10><Alt+X><Ctrl+C><<><Ext+89>");
    ASSERT_EQ(keys.size(), 9u);
    EXPECT_EQ(keys[0], "A");
    EXPECT_EQ(keys[1], "\r");
    // A key without a character has an empty text and is told by its code alone; Ctrl+C below has
    // both, the character 3 and the code 3.
    EXPECT_EQ(keyEventFrom(keys[2]), (KeyEvent{"", 71}));
    EXPECT_EQ(keys[3], "+");
    EXPECT_EQ(keyEventFrom(keys[4]).code, 68);
    EXPECT_EQ(keyEventFrom(keys[5]), (KeyEvent{"", 45}));
    EXPECT_EQ(keyEventFrom(keys[6]), (KeyEvent{"\x03", 3}));
    EXPECT_EQ(keys[7], "<");
    EXPECT_EQ(keyEventFrom(keys[8]), (KeyEvent{"", 89}));
    EXPECT_THROW(parseKeyScript("<Nope>"), std::invalid_argument);
}

TEST(KeyScript, CapsLockSwapsTheCaseOfLetterKeys) {
    testing_support::TestConsole t("aB1<Home>");
    // Only letters swap case, so "1" and Home come through unchanged. Once the script is used up,
    // pollKey gives an empty string.
    t.con.setLockKeys(true);
    EXPECT_EQ(t.con.pollKey(), "A");
    EXPECT_EQ(t.con.pollKey(), "b");
    EXPECT_EQ(t.con.pollKey(), "1");
    EXPECT_EQ(t.con.pollKey(), extendedKey(71));
    EXPECT_EQ(t.con.pollKey(), "");
}
