// The two file screens, the name editor, the same-name check and the sample reading.
#include "converter/FileScreens.h"

#include <algorithm>

#include "console/screen/AsciiUpper.h"
#include "converter/HelpScreens.h"
#include "converter/ScreenRoutines.h"
#include "converter/Statement.h"

namespace converter {

using console::After;

namespace {

constexpr int kInputFile = 1;

std::string statusBar() {
    return std::string(35, '\xB1');
}

bool isHome(const console::KeyEvent& key) {
    return key.code == console::key::Home && key.text.empty();
}

// The first character of the drive key and a colon; an extended key gives ":" alone.
std::string driveOf(const console::KeyEvent& key) {
    return key.text.substr(0, 1) + ":";
}

// Rows 5 and 6 lose the help prompt and the Esc hint once a drive key is pressed.
void blankHints(Session& session) {
    console::Console& con = session.con;
    con.moveCursor(5, 1);
    con.writeItem(session.state.blankLine);
    con.moveCursor(6, 1);
    con.writeItem(session.state.blankLine);
}

void showHints(Session& session) {
    console::Console& con = session.con;
    con.moveCursor(5, 20);
    con.writeItem(session.state.helpPrompt, After::EndLine);
    con.moveCursor(6, 25);
    con.writeItem("Or press ESC to exit...", After::EndLine);
}

void listDrive(Session& session, const std::string& drive, int statementNumber) {
    atStatement(statementNumber, [&] { session.con.listFiles(drive + "*.*"); });
}

// The existence test: the file must open for reading; nothing is left open.
void testInputFile(Session& session) {
    console::Console& con = session.con;
    atStatement(statement::InputExistence, [&] {
        con.closeAll();
        con.openInput(kInputFile, session.state.inputName);
        con.closeAll();
    });
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return console::asciiUpper(x) == console::asciiUpper(y);
    });
}

// Refuses an output path equal to the input path, and also one that reaches the same
// host file another way, so the input is never emptied by opening it for output.
void checkNames(Session& session) {
    console::Console& con = session.con;
    const ConverterState& st = session.state;
    bool same = equalIgnoringCase(st.outputName, st.inputName);
    if (!same) {
        try {
            same = con.drives().sameFile(st.inputName, st.outputName);
        } catch (const console::ConsoleError&) {
            // A name the drives cannot resolve reaches no file; opening it reports why.
        }
    }
    if (same)
        atStatement(statement::SameName, [&] { con.raiseError(console::err::FileAlreadyOpen); });
}

void readSamples(Session& session) {
    console::Console& con = session.con;
    ConverterState& st = session.state;
    atStatement(statement::SampleReading, [&] {
        con.openInput(kInputFile, st.inputName);
        st.maxRecordWidth = 0;
        st.recordCount = 0;
        while (!con.atEnd(kInputFile) && st.recordCount < kSampleCount) {
            st.recordCount += 1;
            std::string& record = st.SampleRecords[st.recordCount];
            con.files().readLine(kInputFile, record);
            st.maxRecordWidth = std::max(st.maxRecordWidth, static_cast<int>(record.size()));
        }
    });
    atStatement(statement::SampleClosing, [&] { con.closeAll(); });
    st.templateIndex = 1;
}

}  // namespace

EditOutcome editFileName(Session& session, std::string_view prompt, std::string& name) {
    console::Console& con = session.con;
    // A name that reached column 80 would wrap the cursor onto the next row, and the
    // redrawing at column 10 of "the current row" would then no longer line up.
    const std::size_t longest = 70 - prompt.size();
    for (;;) {
        con.moveCursor(std::nullopt, 10);
        con.setColours(session.state.brightColour);
        con.writeItem(prompt);
        con.writeItem(name);
        const console::KeyEvent key = readKey(session);
        const bool erase = (key.code == console::key::Left && key.text.empty()) ||
                           key.code == console::key::Backspace;
        if (erase && !name.empty()) {
            con.moveCursor(std::nullopt, std::max(1, con.cursorColumn() - 1));
            con.writeItem(" ");
            name.pop_back();
            continue;
        }
        if (isHome(key)) return EditOutcome::Help;
        if (key.code == console::key::Esc) return EditOutcome::Escape;
        if (key.code == console::key::Enter) return EditOutcome::Accepted;
        // Only "$" to "Z" are taken: no blank, no backslash, no lower-case letter.
        if (key.code < 36 || key.code > 90) continue;
        if (name.size() < longest) name += key.text;
    }
}

ConverterStep inputFileScreen(Session& session) {
    console::Console& con = session.con;
    ConverterState& st = session.state;
    st.inputName.clear();
    st.outputName.clear();
    st.headerLeft = statusBar();
    st.headerRight = statusBar();
    showHeader(session);
    con.tabTo(28);
    con.writeItem("Release 2.2 -- May 27, 1984");
    showHints(session);
    con.moveCursor(3, 10);
    con.setColours(st.brightColour);
    con.writeItem("Which disk (A-D) has your INPUT file? ");
    const console::KeyEvent key = readKey(session);
    con.setColours(st.normalColour);
    con.endLine();
    st.inputDrive = driveOf(key);
    // Home or the letter G: the text is not looked at here.
    if (key.code == console::key::Home) {
        showFileHelp(session);
        return ConverterStep::InputFileScreen;
    }
    if (key.code == console::key::Esc) {
        con.clearScreen();
        return ConverterStep::ExitQuestion;
    }
    blankHints(session);
    con.moveCursor(4, 1);
    listDrive(session, st.inputDrive, statement::InputListing);
    switch (editFileName(session, "Which TEXT file do you want to convert?  ", st.inputName)) {
        case EditOutcome::Help:
            showFileHelp(session);
            return ConverterStep::InputFileScreen;
        case EditOutcome::Escape:
            return ConverterStep::Reset;
        case EditOutcome::Accepted:
            break;
    }
    con.setColours(st.normalColour);
    if (st.inputName.empty()) st.inputName = "IRMA.TXT";
    st.inputName = st.inputDrive + st.inputName;
    testInputFile(session);
    st.headerLeft = "Input file: " + st.inputName;
    return ConverterStep::OutputFileScreen;
}

ConverterStep outputFileScreen(Session& session) {
    console::Console& con = session.con;
    ConverterState& st = session.state;
    st.outputName.clear();
    st.templateIndex = 0;
    st.headerRight = statusBar();
    showHeader(session);
    showHints(session);
    con.moveCursor(3, 10);
    con.setColours(st.brightColour);
    con.writeItem("Which disk (A-D) gets your OUTPUT file? ");
    const console::KeyEvent key = readKey(session);
    blankHints(session);
    con.moveCursor(4, 1);
    con.setColours(st.normalColour);
    st.outputDrive = driveOf(key);
    if (key.code == console::key::Esc) return ConverterStep::InputFileScreen;
    if (isHome(key)) {
        showFileHelp(session);
        return ConverterStep::OutputFileScreen;
    }
    listDrive(session, st.outputDrive, statement::OutputListing);
    switch (editFileName(session, "What file name do you want for your output?  ", st.outputName)) {
        case EditOutcome::Help:
            showFileHelp(session);
            return ConverterStep::OutputFileScreen;
        case EditOutcome::Escape:
            return ConverterStep::OutputFileScreen;
        case EditOutcome::Accepted:
            break;
    }
    if (st.outputName.empty()) st.outputName = "SLICEUP.PRN";
    st.outputName = st.outputDrive + st.outputName;
    st.headerRight = "        Output file: " + st.outputName;
    checkNames(session);
    readSamples(session);
    return ConverterStep::TemplateScreen;
}

}  // namespace converter
