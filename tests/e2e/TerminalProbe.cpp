// A small program for the end-to-end tests of the terminal: it shows colours, PC
// characters and its process id, then names every key it gets ("key 3: <E72>" for the third
// key, extended code 72; "<C65>" for the character 65). q ends the run, e fails it with an
// error, x stops it with an internal fault, s crashes it, g switches to the graphics screen and
// draws points.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>

#include "console/screen/KeyEvent.h"
#include "console/terminal/TerminalRun.h"

namespace {

void showStartScreen(console::Console& con) {
    con.clearScreen();
    con.setColours(10, 1);
    con.writeItem("PROBE bright green on blue", console::After::EndLine);
    con.setColours(7, 0);
    // Shade, box lines, an accented letter and two of the symbols of codes 1..31.
    con.writeItem("chars \xB1\xC4\xB3\xDA\x82\x01\x03 end", console::After::EndLine);
    con.writeItem("pid " + std::to_string(getpid()) + " ready", console::After::EndLine);
}

void showGraphics(console::Console& con) {
    con.setGraphicsScreen();
    con.writeItem("GRAPHICS", console::After::EndLine);
    // A whole cell of points at text row 5, column 5, and one point at row 7, column 1.
    for (int y = 32; y < 40; ++y)
        for (int x = 32; x < 40; ++x)
            con.plotPoint(x, y);
    con.plotPoint(0, 48);
}

void showKey(console::Console& con, int count, const console::KeyEvent& key) {
    con.moveCursor(5 + count % 15, 1);
    con.writeItem("key " + std::to_string(count) + ": " + (key.extended() ? "<E" : "<C") +
                      std::to_string(key.code) + ">      ",
                  console::After::Stay);
}

void probe(console::Console& con) {
    showStartScreen(con);
    for (int count = 1;; ++count) {
        std::string raw;
        while (raw.empty()) {
            con.waitForKey();
            raw = con.pollKey();
        }
        const console::KeyEvent key = console::keyEventFrom(raw);
        if (key.text == "q") con.endRun();
        if (key.text == "e")
            con.raiseError(console::err::FileNotFound, console::Operation::Open, "probe");
        if (key.text == "x") throw std::runtime_error("probe fault");
        if (key.text == "s") std::raise(SIGSEGV);
        if (key.text == "g") showGraphics(con);
        showKey(con, count, key);
    }
}

}  // namespace

int main() {
    return console::runOnTerminal(probe);
}
