// The start-up, Reset, the exit question and the loop that runs the steps, with the error
// handler that turns every failure into the error screen and a fresh input screen.
#include "converter/Sliceup.h"

#include "converter/Conversion.h"
#include "converter/ConverterState.h"
#include "converter/ErrorScreen.h"
#include "converter/FieldTypeScreen.h"
#include "converter/FileScreens.h"
#include "converter/ScreenRoutines.h"
#include "converter/Session.h"
#include "converter/TemplateScreen.h"

namespace converter {

namespace {

ConverterStep reset(Session& session) {
    console::Console& con = session.con;
    ConverterState& st = session.state;
    st.samples.recordCount = 0;
    st.blankLine = std::string(79, ' ');
    st.helpPrompt = "Press the HOME key for help...";
    st.normalColour = 7;
    st.brightColour = 10;
    // The console has no function-key legend on row 25: the row belongs to the program.
    con.setColours(st.normalColour, 0, 0);
    con.setErrorHandler(
        [&session](const console::ConsoleError& error) { reportError(session, error); });
    return ConverterStep::InputFileScreen;
}

// Ends the run on Y or y; any other key goes to Reset.
ConverterStep exitQuestion(Session& session) {
    console::Console& con = session.con;
    con.setColours(session.state.normalColour, 0);
    con.endLine();
    con.writeItem("Do you want to EXIT the program? (Y/N)");
    const int code = readKey(session).code;
    if (code == 'Y' || code == 'y') con.endRun();
    return ConverterStep::Reset;
}

// Runs one step and returns the next.
ConverterStep runStep(Session& session, ConverterStep step) {
    switch (step) {
        case ConverterStep::Reset:
            return reset(session);
        case ConverterStep::InputFileScreen:
            return inputFileScreen(session);
        case ConverterStep::OutputFileScreen:
            return outputFileScreen(session);
        case ConverterStep::TemplateScreen:
            return templateScreen(session);
        case ConverterStep::FieldTypeScreen:
            return fieldTypeScreen(session);
        case ConverterStep::NumberingQuestion:
            return numberingQuestion(session);
        case ConverterStep::Conversion:
            return conversion(session);
        case ConverterStep::ExitQuestion:
            return exitQuestion(session);
    }
    return ConverterStep::Reset;
}

// The handler refers to this run's state: it goes when the run does.
struct HandlerRemoval {
    console::Console& con;
    ~HandlerRemoval() { con.setErrorHandler({}); }
};
}  // namespace

void runSliceup(console::Console& con, const SliceupOptions& options) {
    Session session{con, {}, options};
    const HandlerRemoval removal{con};
    // Caps Lock on, the other locks off; nothing turns it back off at the end.
    con.setLockKeys(true);
    ConverterStep step = ConverterStep::Reset;
    for (;;) {
        try {
            step = runStep(session, step);
        } catch (const console::ConsoleError& error) {
            // The step is abandoned; with no handler installed the console ends the run.
            if (!con.errorHandler()) throw;
            con.errorHandler()(error);
            step = ConverterStep::InputFileScreen;
        }
    }
}

}  // namespace converter
