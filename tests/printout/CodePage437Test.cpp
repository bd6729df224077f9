// The PC character set as Unicode and UTF-8.
#include <gtest/gtest.h>

#include "printout/CodePage437.h"

namespace printout {
namespace {

TEST(CodePage437, MapsThePcCharacterSet) {
    struct Case {
        unsigned char byte;
        char32_t character;
    };
    const Case cases[] = {
        {'A', U'A'},      {'~', U'~'},      {128, U'\u00C7'},  // Ç
        {154, U'\u00DC'}, {158, U'\u20A7'},                    // Ü, peseta
        {179, U'\u2502'}, {196, U'\u2500'}, {201, U'\u2554'},  // box drawing │ ─ ╔
        {219, U'\u2588'}, {225, U'\u00DF'}, {227, U'\u03C0'},  // █ ß π
        {248, U'\u00B0'}, {254, U'\u25A0'}, {255, U'\u00A0'},  // ° ■ no-break space
    };
    for (const Case& c : cases)
        EXPECT_EQ(codePage437(c.byte), c.character) << static_cast<int>(c.byte);
}

TEST(CodePage437, EncodesRunsAsUtf8) {
    EXPECT_EQ(codePage437ToUtf8("A\x80\xc4\xfd"), "A\u00C7\u2500\u00B2");
}

}  // namespace
}  // namespace printout
