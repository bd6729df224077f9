// The field type screen and its key loop.
#include "converter/FieldTypeScreen.h"

#include <string_view>

#include "console/values/NumericValue.h"
#include "converter/FieldLayout.h"
#include "converter/HelpScreens.h"
#include "converter/ScreenRoutines.h"

namespace converter {

using console::After;

namespace {

constexpr std::string_view kInstructions =
    "Here is the record layout so far.  Now specify for each field whether it should be "
    "considered NUMERIC (BRIGHT), TEXT (DULL), or OMITTED entirely.  Each option  can be "
    "toggled on and off.  ";
constexpr std::string_view kDonePrompt =
    "  Press ENTER when you're done or press ESC to redefine field layout.";
constexpr std::string_view kOmitted = "* Omit *";

// Letter, value from column 3 (its sign position), then a zone advance to column 15 for
// the text.
void drawField(Session& session, int k) {
    console::Console& con = session.con;
    const ConverterState& st = session.state;
    const FieldLayout& layout = st.fieldLayout;
    const SampleRecords& samples = st.samples;
    // The value is the field's characters', the text as the screen shows them.
    std::string_view text =
        fieldPart(samples.templateRecord(), samples.templateColumns(), layout, k);
    std::string_view shown = fieldPart(samples.templateShown(), layout, k);
    int colour = layout.isNumeric[k] ? st.brightColour : st.normalColour;
    if (layout.isOmitted[k]) {
        colour = st.normalColour;
        text = kOmitted;
        shown = kOmitted;
    }
    con.setColours(colour);
    con.writeItem(std::string{fieldLetter(k), ' '});
    con.writeNumber(console::Number::real8(console::numericValue(text)), After::Zone);
    con.writeItem(shown, After::EndLine);
    con.setColours(7, 0);
}

void drawScreen(Session& session) {
    console::Console& con = session.con;
    const ConverterState& st = session.state;
    showHeader(session);
    con.moveCursor(1, 1);
    con.writeItem(kInstructions);
    con.writeItem(st.helpPrompt, After::EndLine);
    con.endLine();
    for (int k = 1; k <= st.fieldLayout.fieldCount; ++k)
        drawField(session, k);
    con.setColours(st.brightColour);
    con.endLine();
    con.writeItem(kDonePrompt, After::EndLine);
    con.setColours(st.normalColour);
}

// A key that names no field: the screen stays, and one more (dull) prompt line is added.
void wrongKeyReply(Session& session) {
    console::Console& con = session.con;
    con.beep();
    con.writeItem(kDonePrompt, After::EndLine);
    con.setColours(session.state.normalColour);
}

}  // namespace

int fieldNumberOfCode(int code) {
    return code > 64 ? code - 64 : code;
}

ConverterStep fieldTypeScreen(Session& session) {
    FieldLayout& layout = session.state.fieldLayout;
    drawScreen(session);
    for (;;) {
        // Keys are told by their code alone; only help needs the Home key itself, since
        // the capital G (the same code) toggles field "g".
        const console::KeyEvent key = readKey(session);
        const int code = key.code;
        if (code >= 97 && code <= 122) {
            const int k = code - 96;
            if (k > layout.fieldCount) {
                wrongKeyReply(session);
                continue;
            }
            layout.isOmitted[k] = !layout.isOmitted[k];
        } else if (code == console::key::Enter) {
            return ConverterStep::NumberingQuestion;
        } else if (code == console::key::Esc) {
            return ConverterStep::TemplateScreen;
        } else if (code == console::key::Home && key.extended()) {
            showFieldTypeHelp(session);
        } else {
            const int k = fieldNumberOfCode(code);
            if (k > layout.fieldCount) {
                wrongKeyReply(session);
                continue;
            }
            // Code 0 names no field; like every field number it redraws the screen.
            if (k >= 1) layout.isNumeric[k] = !layout.isNumeric[k];
        }
        drawScreen(session);
    }
}

}  // namespace converter
