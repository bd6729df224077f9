// SLICEUP on the in-memory console: drive files written into a temporary start directory,
// scripted keys, and the run stopped where the keys run out so its screen can be read.
// With Caps Lock on the console swaps the case of scripted letters: "a" arrives as "A".
#pragma once

#include <string>
#include <string_view>

#include "console/memory/MemoryBackend.h"
#include "converter/Sliceup.h"
#include "tests/support/TestConsole.h"

namespace testing_support {

struct SliceupHarness : TestConsole {
    // Runs the program from its start with these keys; true when it ended (through the
    // exit question), false when it was waiting for one more key. Once per harness.
    bool run(std::string_view keys) {
        backend.type(keys);
        try {
            status = con.run([this] { converter::runSliceup(con, options); });
            return true;
        } catch (const console::KeysExhausted&) {
            return false;
        }
    }
    // The characters of a row from a column on, trailing blanks stripped.
    std::string rowFrom(int r, int column) const {
        const std::string text = row(r);
        return column - 1 < static_cast<int>(text.size()) ? text.substr(column - 1) : "";
    }
    int colourAt(int r, int c) const { return cell(r, c).foreground; }

    int status = -1;
    converter::SliceupOptions options;  // as the command line gives them
};

// The status line with the bars of 35 medium-shade characters on both sides.
inline std::string barStatusLine() {
    const std::string bar(35, '\xB1');
    return bar + "<SLICEUP>" + bar;
}

}  // namespace testing_support
