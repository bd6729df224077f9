// Keys for tests written as readable text: plain characters stand for themselves and names
// in angle brackets for the other keys, for example "A<Enter><Right><Right>+<Esc>".
// Names: Enter, Esc, Backspace, Tab, Space, Home, Up, PgUp, Left, Right, End, Down, PgDn,
// Ins, Del, F1..F10, Ctrl+Left, Ctrl+Right, Ctrl+End, Ctrl+Home, Ctrl+<letter> (codes 1..26),
// Alt+<letter> (that letter key's scan code), Ext+<n> (an extended key of scan code n),
// Chr+<n> (the character of code n), and <<> for a "<". A count after a star repeats a key
// (0 to 99999 times): <Right*12> is twelve presses of Right, <<*3> three "<". The keys are
// those the terminal sends: with Caps Lock in force the console swaps the case of letters
// (see Console).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace console {

// Raw key texts; throws std::invalid_argument for an unknown name.
std::vector<std::string> parseKeyScript(std::string_view script);

}  // namespace console
