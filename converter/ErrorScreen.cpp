// The error screen: the message and the reference line just above the pause, in rows 20
// to 23, with the status line as it was when the error happened.
#include "converter/ErrorScreen.h"

#include <string>

#include "console/screen/AsciiCase.h"
#include "converter/ScreenRoutines.h"

namespace converter {

using console::After;

std::string_view errorScreenMessage(console::ErrorCode code) {
    switch (code) {
        case console::err::FileNotFound:
        case console::err::PathNotFound:
            return "Doesn't exist.";
        case console::err::DiskFull:
            return "Your output disk is full.  Try another one.";
        case console::err::BadFileName:
            return "That filename is invalid.";
        case console::err::DiskWriteProtect:
            return "Your diskette is write protected?";
        case console::err::DiskNotReady:
            return "That disk drive isn't ready.  Is the door closed?";
        case console::err::FileAlreadyOpen:
            return "Input and Output files can't have the same name.";
        default:
            return {};
    }
}

namespace {

void showErrorScreen(Session& session, console::ErrorCode code, int statementNumber,
                     std::string_view message) {
    console::Console& con = session.con;
    const ConverterState& st = session.state;
    showHeader(session);
    con.beep();
    con.setColours(st.brightColour);
    // Every line ends at the bottom of the working area, so the screen builds upward.
    if (!message.empty()) con.writeItem(message, After::EndLine);
    con.writeItem("  (For reference, error");
    con.writeNumber(console::codeNumber(code));
    con.writeItem("occurred in line");
    con.writeNumber(statementNumber);
    con.writeItem("of the source program.)", After::EndLine);
    pressAKeyToContinue(session);
    con.setColours(st.normalColour);
}

// "Record 3, column 8: not a utf-8 character.  Try --encoding latin1."
std::string badCharacterMessage(const Session& session, const std::string& where) {
    std::string message = where;
    if (!message.empty()) message[0] = console::asciiUpper(message[0]);
    return message + ": not a " + session.options.encoding.name() +
           " character.  Try --encoding latin1.";
}

}  // namespace

void reportError(Session& session, console::ErrorCode code, int statementNumber) {
    showErrorScreen(session, code, statementNumber, errorScreenMessage(code));
}

void reportError(Session& session, const console::ConsoleError& error) {
    if (error.code() != console::err::BadCharacter) {
        reportError(session, error.code(), error.statement());
        return;
    }
    showErrorScreen(session, error.code(), error.statement(),
                    badCharacterMessage(session, error.where()));
}

}  // namespace converter
