// The template screen and its marking editor.
#include "converter/TemplateScreen.h"

#include <optional>
#include <string>
#include <utility>

#include "console/screen/KeyEvent.h"
#include "console/values/NumericValue.h"
#include "converter/FieldLayout.h"
#include "converter/GivenLayout.h"
#include "converter/HelpScreens.h"
#include "converter/ScreenRoutines.h"
#include "converter/Statement.h"

namespace converter {

using console::After;
namespace key = console::key;

namespace {

// What a column of the marker line shows when no field holds it: the template's
// character, or "^" where the template is shorter.
char unmarkedChar(const ConverterState& st, int column) {
    const std::string& shown = st.samples.templateShown();
    return column <= static_cast<int>(shown.size()) ? shown[column - 1] : '^';
}

void drawSamples(Session& session) {
    console::Console& con = session.con;
    const ConverterState& st = session.state;
    const SampleRecords& samples = st.samples;
    con.moveCursor(1, 20);
    con.writeItem(st.helpPrompt, After::EndLine);
    con.writeItem("Record number");
    con.writeNumber(samples.templateIndex);
    con.writeItem("is serving as your template:", After::EndLine);
    con.moveCursor(7, 1);
    if (samples.recordCount == kSampleCount) {
        con.writeItem("Here are the first 5 records from ");
        con.writeItem(st.fileChoice.inputName, After::EndLine);
    } else {
        con.writeItem("Only");
        con.writeNumber(samples.recordCount);
        con.writeItem("records were found in ");
        con.writeItem(st.fileChoice.inputName);
        con.writeItem("?  IS THIS THE RIGHT FILE?", After::EndLine);
        con.beep();
    }
    con.endLine();
    for (int j = 1; j <= samples.recordCount; ++j) {
        con.setColours(j == samples.templateIndex ? st.brightColour : st.normalColour);
        con.writeItem(samples.shown[j], After::EndLine);
    }
    con.setColours(st.brightColour);
}

// The marker line is the template laid over a row of "^"; with no sample character at
// all there is nothing to lay it over, which fails as an illegal function call.
void buildMarkerLine(Session& session) {
    const SampleRecords& samples = session.state.samples;
    std::string& markerLine = session.state.marking.markerLine;
    atStatement(statement::MarkerLine, [&] {
        if (samples.maxRecordWidth == 0)
            session.con.raiseError(console::err::IllegalFunctionCall, console::Operation::Compute);
        markerLine.assign(static_cast<std::size_t>(samples.maxRecordWidth), '^');
        markerLine.replace(0, samples.templateShown().size(), samples.templateShown());
    });
}

void clearLayout(FieldLayout& layout) {
    layout = FieldLayout{};
    layout.fieldStart[0] = 1;
}

// Row 6 shows the field just accepted; the blanks first erase the one before it.
void showAcceptedField(Session& session) {
    console::Console& con = session.con;
    const ConverterState& st = session.state;
    con.moveCursor(6, 1);
    con.writeItem(std::string(static_cast<std::size_t>(st.samples.maxRecordWidth), ' '));
    con.moveCursor(6, 1);
    con.writeItem(fieldPart(st.samples.templateShown(), st.fieldLayout, st.fieldLayout.fieldCount),
                  After::EndLine);
}

// The fields a given layout has, with their columns unchanged, keep its types; the others
// are classified from the template.
ConverterStep finishMarking(Session& session) {
    ConverterState& st = session.state;
    const std::optional<LayoutFile>& given = session.options.givenLayout;
    FieldLayout& layout = st.fieldLayout;
    layout.fieldCount += 1;
    layout.fieldStart[layout.fieldCount] = st.samples.maxRecordWidth + 1;
    atStatement(statement::FieldClassing, [&] {
        for (int k = 1; k <= layout.fieldCount; ++k)
            if (!given || !takeGivenType(layout, k, *given))
                classifyField(layout, k, st.samples.templateRecord(), st.samples.templateColumns());
    });
    return ConverterStep::FieldTypeScreen;
}

void markRight(ConverterState& st) {
    Marking& marking = st.marking;
    marking.markerColumn += 1;
    marking.markerLine[marking.markerColumn - 1] = fieldLetter(st.fieldLayout.fieldCount + 1);
}

void markLeft(ConverterState& st) {
    Marking& marking = st.marking;
    marking.markerLine[marking.markerColumn - 1] = unmarkedChar(st, marking.markerColumn);
    marking.markerColumn -= 1;
}

void acceptField(Session& session) {
    ConverterState& st = session.state;
    FieldLayout& layout = st.fieldLayout;
    layout.fieldCount += 1;
    layout.fieldStart[layout.fieldCount] = st.marking.markerColumn + 1;
    markRight(st);
    showAcceptedField(session);
}

// The previous field becomes the field being marked again, with no column.
void backUpField(ConverterState& st) {
    FieldLayout& layout = st.fieldLayout;
    Marking& marking = st.marking;
    layout.fieldStart[layout.fieldCount] = 0;
    layout.fieldCount -= 1;
    marking.markerColumn = layout.fieldStart[layout.fieldCount] - 1;
    for (int column = layout.fieldStart[layout.fieldCount]; column <= st.samples.maxRecordWidth;
         ++column)
        marking.markerLine[column - 1] = unmarkedChar(st, column);
}

}  // namespace

void classifyField(FieldLayout& layout, int k, std::string_view templateRecord,
                   const console::ColumnMap& columns) {
    layout.isNumeric[k] = console::numericValue(fieldPart(templateRecord, columns, layout, k)) != 0;
}

void classifyFields(FieldLayout& layout, std::string_view templateRecord,
                    const console::ColumnMap& columns) {
    for (int k = 1; k <= layout.fieldCount; ++k)
        classifyField(layout, k, templateRecord, columns);
}

void classifyFields(FieldLayout& layout, std::string_view templateRecord) {
    console::ColumnMap bytes;
    bytes.setBytes(templateRecord.size());
    classifyFields(layout, templateRecord, bytes);
}

ConverterStep templateScreen(Session& session) {
    console::Console& con = session.con;
    ConverterState& st = session.state;
    FieldLayout& layout = st.fieldLayout;
    SampleRecords& samples = st.samples;
    Marking& marking = st.marking;
    showHeader(session);
    marking.markerColumn = 0;
    clearLayout(layout);
    drawSamples(session);
    buildMarkerLine(session);
    // A given layout is marked when a file's samples are first shown; a screen drawn anew
    // (End, another template, help) starts from nothing, as it always does.
    if (std::exchange(samples.justRead, false) && session.options.givenLayout)
        markGivenLayout(st, session.options.givenLayout->layout);
    for (;;) {
        con.moveCursor(3, 1);
        con.writeItem(marking.markerLine);
        // Keys are told by their code alone: with Caps Lock on, the letters G, I, K, M, O
        // and Q act as Home, PgUp, Left, Right, End and PgDn.
        const int code = readKey(session).code;
        if (code == key::Right && marking.markerColumn < samples.maxRecordWidth) {
            markRight(st);
        } else if (code == key::Left &&
                   marking.markerColumn > layout.fieldStart[layout.fieldCount]) {
            markLeft(st);
        } else if (code == key::GreyPlus && layout.fieldCount < kMaxFields - 1 &&
                   marking.markerColumn < samples.maxRecordWidth) {
            acceptField(session);
        } else if (code == key::Esc) {
            return ConverterStep::OutputFileScreen;
        } else if (code == key::GreyMinus && layout.fieldCount > 0) {
            backUpField(st);
        } else if (code == key::End) {
            return ConverterStep::TemplateScreen;
        } else if (code == key::Enter || code == key::Right) {
            // Right comes this far only at the last column, where the first branch refuses
            // it: there it ends the marking as Enter does.
            return finishMarking(session);
        } else if (code == key::PgDn && samples.templateIndex < samples.recordCount) {
            samples.templateIndex += 1;
            return ConverterStep::TemplateScreen;
        } else if (code == key::PgUp && samples.templateIndex > 1) {
            samples.templateIndex -= 1;
            return ConverterStep::TemplateScreen;
        } else if (code == key::Home) {
            showTemplateHelp(session);
            return ConverterStep::TemplateScreen;
        }
    }
}

}  // namespace converter
