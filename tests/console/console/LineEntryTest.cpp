// Line entry: the editing keys, the number and text rules, asking again, and long entries.
#include <gtest/gtest.h>

#include "tests/support/TestConsole.h"

using testing_support::TestConsole;

namespace {

// The rows 5.. as they stand after the entry, up to the first empty one.
std::vector<std::string> rowsFrom(const TestConsole& t, int first) {
    std::vector<std::string> rows;
    for (int r = first; r <= 24 && !t.row(r).empty(); ++r)
        rows.push_back(t.row(r));
    return rows;
}

struct NumberCase {
    const char* keys;
    int value;
    std::vector<std::string> rows;  // from the prompt's row on
};

}  // namespace

TEST(LineEntry, NumberEntries) {
    const NumberCase cases[] = {
        // Enter alone is 0.
        {"<Enter>", 0, {"Width?"}},
        {"42<Enter>", 42, {"Width? 42"}},
        // Halves go away from zero.
        {"2.5<Enter>", 3, {"Width? 2.5"}},
        {"-2.5<Enter>", -3, {"Width? -2.5"}},
        {"2.4<Enter>", 2, {"Width? 2.4"}},
        // Blanks are ignored anywhere.
        {" 1 2 <Enter>", 12, {"Width?  1 2"}},
        {"-32768<Enter>", -32768, {"Width? -32768"}},
        {"-<Enter>", 0, {"Width? -"}},
        // Something after the number: asked again below, without the caller's text.
        {"12x<Enter>34<Enter>", 34, {"Width? 12x", "?Redo from start", "? 34"}},
        {"1,2<Enter>7<Enter>", 7, {"Width? 1,2", "?Redo from start", "? 7"}},
        {"abc<Enter><Enter>", 0, {"Width? abc", "?Redo from start", "?"}},
        // Beyond the integer range, and beyond the number range of the value itself.
        {"40000<Enter>5<Enter>", 5, {"Width? 40000", "Overflow", "?Redo from start", "? 5"}},
        {"32767.5<Enter>1<Enter>", 1, {"Width? 32767.5", "Overflow", "?Redo from start", "? 1"}},
        {"1E39<Enter>1<Enter>", 1, {"Width? 1E39", "Overflow", "?Redo from start", "? 1"}},
        {"1x<Enter>2y<Enter>3<Enter>",
         3,
         {"Width? 1x", "?Redo from start", "? 2y", "?Redo from start", "? 3"}},
    };
    for (const auto& c : cases) {
        TestConsole t(c.keys);
        t.con.moveCursor(5, 1);
        EXPECT_EQ(t.con.readNumberEntry("Width"), c.value) << c.keys;
        EXPECT_EQ(rowsFrom(t, 5), c.rows) << c.keys;
        EXPECT_EQ(t.con.screen().cursor(),
                  (console::ScreenPos{5 + static_cast<int>(c.rows.size()), 1}))
            << c.keys;
    }
}

TEST(LineEntry, EditingKeys) {
    struct Case {
        const char* keys;
        const char* entry;  // the text accepted, as the screen shows it too
        int beeps;
    };
    const Case cases[] = {
        {"123<Left><Left>9<Enter>", "193", 0},  // overtype
        {"123<Left><Left><Ins>9<Enter>", "1923", 0},
        {"123<Left><Ins>9<Ins>8<Enter>", "1298", 0},  // Ins toggles back to overtype
        {"123<Backspace>4<Enter>", "124", 0},
        {"123<Left><Backspace><Enter>", "13", 0},
        {"<Backspace>1<Enter>", "1", 0},
        {"123<Home><Del><Enter>", "23", 0},
        {"123<Del><Enter>", "123", 0},  // nothing at the cursor
        {"23<Home>1<Enter>", "13", 0},
        {"23<Home><Ins>1<Enter>", "123", 0},
        {"123<Home><End>4<Enter>", "1234", 0},
        {"12345<Left><Left><Left><Ctrl+End><Enter>", "12", 0},
        {"12345<Home><Ctrl+End>7<Enter>", "7", 0},
        {"999<Left><Esc>42<Enter>", "42", 0},
        {"1<Left><Left><Right><Right><Right>2<Enter>", "12", 0},
        // Keys with no meaning in the entry beep and change nothing.
        {"1<Up><Tab><F1><PgDn><Ctrl+A>2<Enter>", "12", 5},
    };
    for (const auto& c : cases) {
        TestConsole t(c.keys);
        t.con.moveCursor(3, 1);
        EXPECT_EQ(t.con.readTextEntry("Name"), c.entry) << c.keys;
        EXPECT_EQ(t.row(3), std::string("Name? ") + c.entry) << c.keys;
        EXPECT_EQ(t.backend.beeps(), c.beeps) << c.keys;
    }
}

TEST(LineEntry, TheScreenFollowsEveryKey) {
    TestConsole t("abcdef");
    t.con.moveCursor(2, 1);
    t.con.writeItem(std::string(20, 'z'));
    t.con.moveCursor(2, 1);
    EXPECT_THROW(t.con.readTextEntry(""), console::KeysExhausted);
    EXPECT_EQ(t.row(2), "? abcdef" + std::string(12, 'z'));
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{2, 9}));
}

TEST(LineEntry, DeletedCharactersLeaveTheScreen) {
    TestConsole t("abcdef<Home><Right><Del><Del><Ctrl+End>");
    t.con.moveCursor(2, 1);
    t.con.writeItem(std::string(20, 'z'));
    t.con.moveCursor(2, 1);
    EXPECT_THROW(t.con.readTextEntry(""), console::KeysExhausted);
    // What stood beyond the entry stays.
    EXPECT_EQ(t.row(2), "? a     " + std::string(12, 'z'));
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{2, 4}));
}

// The graphics screen has no cursor of its own: an entry shows it while it is open.
TEST(LineEntry, TheCursorIsSeenWhereTheEditingHappens) {
    for (const bool graphics : {false, true}) {
        TestConsole t("123<Left>");
        if (graphics) t.con.setGraphicsScreen();
        EXPECT_EQ(t.con.screen().cursorShown(), !graphics);
        t.con.moveCursor(6, 5);
        EXPECT_THROW(t.con.readNumberEntry("Width"), console::KeysExhausted);
        EXPECT_EQ(t.backend.cursorSeen(), (console::ScreenPos{6, 14})) << graphics;
        EXPECT_EQ(t.con.screen().cursorShown(), !graphics);
    }
}

TEST(LineEntry, TextEntries) {
    struct Case {
        const char* keys;
        std::string value;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"  sales  <Enter>", "sales", {"File?   sales"}},
        {"<Enter>", "", {"File?"}},
        {"a:sales.txt<Enter>", "a:sales.txt", {"File? a:sales.txt"}},
        // A comma outside quotes is refused.
        {"a,b<Enter>c<Enter>", "c", {"File? a,b", "?Redo from start", "? c"}},
        // Quoted: the text between the quotes as it stands.
        {" \" a, b \"<Enter>", " a, b ", {"File?  \" a, b \""}},
        {"\"abc<Enter>", "abc", {"File? \"abc"}},
        {"\"ab\"cd<Enter>", "ab", {"File? \"ab\"cd"}},
        {"\"ab\",c<Enter>x<Enter>", "x", {"File? \"ab\",c", "?Redo from start", "? x"}},
        // A quote inside an unquoted entry is an ordinary character.
        {"ab\"c<Enter>", "ab\"c", {"File? ab\"c"}},
    };
    for (const auto& c : cases) {
        TestConsole t(c.keys);
        t.con.moveCursor(15, 5);
        EXPECT_EQ(t.con.readTextEntry("File"), c.value) << c.keys;
        std::vector<std::string> rows = rowsFrom(t, 15);
        if (!rows.empty()) rows[0].erase(0, 4);
        EXPECT_EQ(rows, c.rows) << c.keys;
    }
}

TEST(LineEntry, CapsLockSwapsTheCaseOfTypedLetters) {
    TestConsole t("sales<Enter>");
    t.con.setLockKeys(true);
    EXPECT_EQ(t.con.readTextEntry(""), "SALES");
}

TEST(LineEntry, CtrlCEndsTheRunAsAnInterrupt) {
    TestConsole t("12<Ctrl+C>3<Enter>");
    bool returned = false;
    const int status = t.con.run([&] {
        t.con.printer().writeItem("page", console::After::EndLine);
        t.con.readNumberEntry("Q");
        returned = true;
    });
    EXPECT_EQ(status, 130);
    EXPECT_FALSE(returned);
    EXPECT_TRUE(t.backend.finished());
    // The run still ends in order: what was printed is in the printer file.
    EXPECT_EQ(t.printer.bytes(), "page\r\n");
}

TEST(LineEntry, ALongEntryWrapsOntoTheNextRow) {
    TestConsole t("abcdefghij<Home><Ins>X<End><Backspace><Enter>");
    t.con.moveCursor(10, 75);
    EXPECT_EQ(t.con.readTextEntry(""), "Xabcdefghi");
    EXPECT_EQ(t.row(10), std::string(74, ' ') + "? Xabc");
    EXPECT_EQ(t.row(11), "defghi");
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{12, 1}));
}

TEST(LineEntry, ALongEntryOnRow24ScrollsTheScreen) {
    TestConsole t(std::string(20, 'w') + "<Enter>");
    t.con.moveCursor(1, 1);
    t.con.writeItem("first");
    t.con.moveCursor(2, 1);
    t.con.writeItem("second");
    t.con.moveCursor(24, 71);
    EXPECT_EQ(t.con.readTextEntry("Q"), std::string(20, 'w'));
    // The entry scrolled the screen once to wrap, and Enter on row 24 once more.
    EXPECT_EQ(t.row(1), "");
    EXPECT_EQ(t.row(22), std::string(70, ' ') + "Q? " + std::string(7, 'w'));
    EXPECT_EQ(t.row(23), std::string(13, 'w'));
    EXPECT_EQ(t.row(24), "");
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{24, 1}));
}

TEST(LineEntry, AnEntryOnRow25StaysOnItsRow) {
    TestConsole t("abcdefghij<Enter>");
    t.con.moveCursor(25, 70);
    EXPECT_EQ(t.con.readTextEntry(""), "abcdefgh");
    EXPECT_EQ(t.row(25), std::string(69, ' ') + "? abcdefgh");
    EXPECT_EQ(t.backend.beeps(), 2);
}

namespace {
// A keyboard on which the keys arrive only after the program has waited for them.
struct LateKeyboard : console::MemoryBackend {
    int waits = 0;
    void waitForKey(const console::Screen& screen) override {
        if (++waits == 1) type("5<Enter>");
        MemoryBackend::waitForKey(screen);
    }
};
}  // namespace

TEST(LineEntry, WaitsForKeysInsteadOfPolling) {
    testing_support::TempDir dir;
    console::MemorySink printer;
    LateKeyboard keyboard;
    console::ConsoleSetup setup;
    setup.startDirectory = dir.path();
    setup.printerSink = &printer;
    console::Console con(keyboard, setup);
    EXPECT_EQ(con.readNumberEntry(""), 5);
    EXPECT_EQ(keyboard.waits, 1);
}
