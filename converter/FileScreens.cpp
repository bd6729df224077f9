// The two file screens, the name editor, the same-name check and the sample reading.
#include "converter/FileScreens.h"

#include <algorithm>

#include "console/files/DriveSet.h"
#include "console/screen/AsciiCase.h"
#include "converter/HelpScreens.h"
#include "converter/RecordColumns.h"
#include "converter/RecordSelection.h"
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
        con.openInput(kInputFile, session.state.fileChoice.inputName);
        con.closeAll();
    });
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return console::asciiUpper(x) == console::asciiUpper(y);
    });
}

// The file the layout is saved to (--save-layout) is written too: it must be neither the
// input, which it would replace before it is read, nor the output, which would replace it.
bool layoutFileInTheWay(const Session& session) {
    const std::string& layout = session.options.saveLayoutTo;
    if (layout.empty()) return false;
    const FileChoice& chosen = session.state.fileChoice;
    const console::DriveSet& drives = session.con.drives();
    return drives.reaches(chosen.inputName, layout) || drives.reaches(chosen.outputName, layout);
}

// Refuses an output path equal to the input path, and also one that reaches the same
// host file another way, so the input is never emptied by opening it for output; and so
// for the layout file, by whatever name.
void checkNames(Session& session) {
    console::Console& con = session.con;
    const FileChoice& chosen = session.state.fileChoice;
    bool same = equalIgnoringCase(chosen.outputName, chosen.inputName);
    if (!same) {
        try {
            same = con.drives().sameFile(chosen.inputName, chosen.outputName);
        } catch (const console::ConsoleError&) {
            // A name the drives cannot resolve reaches no file; opening it reports why.
        }
    }
    if (same || layoutFileInTheWay(session))
        atStatement(statement::SameName, [&] {
            con.raiseError(console::err::FileAlreadyOpen, console::Operation::Open);
        });
}

// The samples' columns are the characters of the input's encoding, and the screens show
// each as its PC glyph; a sample with bytes that are no character stops here.
void mapSamples(Session& session) {
    SampleRecords& samples = session.state.samples;
    const console::Encoding& encoding = session.options.encoding;
    samples.maxRecordWidth = 0;
    for (int j = 1; j <= samples.recordCount; ++j) {
        atStatement(statement::SampleCharacters, [&] {
            mapRecordColumns(encoding, samples.records[j], j, kInputFile,
                             session.state.fileChoice.inputName, samples.columns[j]);
        });
        samples.shown[j] = encoding.glyphs(samples.records[j]);
        samples.maxRecordWidth =
            std::max(samples.maxRecordWidth, static_cast<int>(samples.columns[j].width()));
    }
}

// The first records the conversion takes: past the lines --skip leaves out, and only those
// that --where selects.
void readSamples(Session& session) {
    console::Console& con = session.con;
    SampleRecords& samples = session.state.samples;
    const RecordSelection& selection = session.options.selection;
    atStatement(statement::SampleReading, [&] {
        con.openInput(kInputFile, session.state.fileChoice.inputName);
        con.files().setCharacters(kInputFile, session.options.encoding);
        samples.recordCount = 0;
        skipLines(con, kInputFile, selection.skip);
        while (!con.atEnd(kInputFile) && samples.recordCount < kSampleCount) {
            std::string& record = samples.records[samples.recordCount + 1];
            con.files().readLine(kInputFile, record);
            if (!isSelected(selection, record, session.options.encoding)) continue;
            samples.recordCount += 1;
        }
    });
    atStatement(statement::SampleClosing, [&] { con.closeAll(); });
    mapSamples(session);
    samples.templateIndex = 1;
    samples.justRead = true;
}

}  // namespace

// Names are typed with SLICEUP's own key loop, not the console's LineEditor: here Home asks
// for help, Esc goes back a step, Left erases the last character as Backspace does, and
// only "$" to "Z" are taken; in the line editor Home and Left move the cursor and Esc
// empties the entry.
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
    const ConverterState& st = session.state;
    FileChoice& chosen = session.state.fileChoice;
    chosen.inputName.clear();
    chosen.outputName.clear();
    chosen.headerLeft = statusBar();
    chosen.headerRight = statusBar();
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
    chosen.inputDrive = driveOf(key);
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
    listDrive(session, chosen.inputDrive, statement::InputListing);
    switch (editFileName(session, "Which TEXT file do you want to convert?  ", chosen.inputName)) {
        case EditOutcome::Help:
            showFileHelp(session);
            return ConverterStep::InputFileScreen;
        case EditOutcome::Escape:
            return ConverterStep::Reset;
        case EditOutcome::Accepted:
            break;
    }
    con.setColours(st.normalColour);
    if (chosen.inputName.empty()) chosen.inputName = "IRMA.TXT";
    chosen.inputName = chosen.inputDrive + chosen.inputName;
    testInputFile(session);
    chosen.headerLeft = "Input file: " + chosen.inputName;
    return ConverterStep::OutputFileScreen;
}

ConverterStep outputFileScreen(Session& session) {
    console::Console& con = session.con;
    ConverterState& st = session.state;
    FileChoice& chosen = st.fileChoice;
    chosen.outputName.clear();
    st.samples.templateIndex = 0;
    chosen.headerRight = statusBar();
    showHeader(session);
    showHints(session);
    con.moveCursor(3, 10);
    con.setColours(st.brightColour);
    con.writeItem("Which disk (A-D) gets your OUTPUT file? ");
    const console::KeyEvent key = readKey(session);
    blankHints(session);
    con.moveCursor(4, 1);
    con.setColours(st.normalColour);
    chosen.outputDrive = driveOf(key);
    if (key.code == console::key::Esc) return ConverterStep::InputFileScreen;
    if (isHome(key)) {
        showFileHelp(session);
        return ConverterStep::OutputFileScreen;
    }
    listDrive(session, chosen.outputDrive, statement::OutputListing);
    switch (
        editFileName(session, "What file name do you want for your output?  ", chosen.outputName)) {
        case EditOutcome::Help:
            showFileHelp(session);
            return ConverterStep::OutputFileScreen;
        case EditOutcome::Escape:
            return ConverterStep::OutputFileScreen;
        case EditOutcome::Accepted:
            break;
    }
    if (chosen.outputName.empty()) chosen.outputName = "SLICEUP.PRN";
    chosen.outputName = chosen.outputDrive + chosen.outputName;
    chosen.headerRight = "        Output file: " + chosen.outputName;
    checkNames(session);
    readSamples(session);
    return ConverterStep::TemplateScreen;
}

}  // namespace converter
