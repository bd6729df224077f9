// The conversion streams: one record and one output line in memory at a time, both texts
// reused from record to record, so a file of any length converts in constant memory.
#include "converter/Conversion.h"

#include "console/files/DriveSet.h"
#include "converter/CsvLine.h"
#include "converter/LayoutFile.h"
#include "converter/OutputLine.h"
#include "converter/ProgressRows.h"
#include "converter/RecordColumns.h"
#include "converter/RecordLines.h"
#include "converter/RecordSelection.h"
#include "converter/ScreenRoutines.h"
#include "converter/Statement.h"
#include "converter/WrittenReport.h"

namespace converter {

using console::After;

namespace {

constexpr int kInputFile = kConversionInput;
constexpr int kOutputFile = kConversionOutput;
// A number of its own, apart from input 1 and output 2, held only while saveLayout runs.
constexpr int kLayoutFile = 3;

void tellWritten(const Session& session, const std::string& report) {
    if (session.options.onWritten) session.options.onWritten(report);
}

void openInput(Session& session) {
    console::Console& con = session.con;
    atStatement(statement::RecordReading, [&] {
        con.openInput(kInputFile, session.state.fileChoice.inputName);
        con.files().setCharacters(kInputFile, session.options.encoding);
    });
}

void openOutput(Session& session) {
    atStatement(statement::RecordReading, [&] {
        session.con.openOutput(kOutputFile, session.state.fileChoice.outputName,
                               outputEnding(session.options.outputForm));
    });
}

// The layout file is written whole, or not at all, before the first record, with the input
// open: a layout file that is the input, by any name, is refused as a file being read.
void saveLayout(Session& session) {
    if (session.options.saveLayoutTo.empty()) return;
    console::TextFiles& files = session.con.files();
    const ConverterState& st = session.state;
    atStatement(statement::RecordReading, [&] {
        files.openHostOutput(kLayoutFile, session.options.saveLayoutTo,
                             console::TextFile::Ending::Plain);
        for (const auto& line : layoutFileLines(st.fieldLayout, st.numberLines))
            files.writeItem(kLayoutFile, line + "\n", After::Stay);
        files.close(kLayoutFile);
    });
    tellWritten(session,
                layoutWrittenReport(session.options.saveLayoutTo, st.fieldLayout.fieldCount));
}

// The record in hand: its bytes as read, and where its columns stand among them. The bytes
// are those of the input's buffer, unless the line had to be put together in `room`.
struct Record {
    std::string_view bytes;
    std::string room;
    console::ColumnMap columns;
    bool plain = false;  // it is known to hold no byte below 32
};

// The next record of the input that the run converts, its columns mapped and its quotes
// counted, counted in the totals with the records left out before it; false at the end of
// the input.
bool readRecord(Session& session, Record& record) {
    console::Console& con = session.con;
    Totals& totals = session.state.totals;
    for (;;) {
        if (atStatement(statement::RecordReading, [&] { return con.atEnd(kInputFile); }))
            return false;
        totals.recordCount += 1;
        atStatement(statement::RecordReading,
                    [&] { record.bytes = con.files().takeLine(kInputFile, record.room); });
        record.plain = con.files().takenLinePlain(kInputFile);
        atStatement(statement::RecordCharacters, [&] {
            mapRecordColumns(session.options.encoding, record.bytes, totals.recordCount, kInputFile,
                             session.state.fileChoice.inputName, record.columns);
        });
        if (isSelected(session.options.selection, record.bytes, record.columns)) break;
        totals.leftOutCount += 1;
    }
    // Only the import form turns quotes into apostrophes, as it copies the fields (OutputLine):
    // CSV and workbooks keep them.
    if (session.options.outputForm == OutputForm::ImportNumbers)
        totals.quoteCount += countQuotes(record.bytes);
    return true;
}

// A CSV file starts with the names of its columns, unless asked not to (a workbook's names
// head every sheet).
void writeHeader(Session& session) {
    const SliceupOptions& options = session.options;
    if (options.outputForm != OutputForm::Csv || !options.header) return;
    const ConverterState& st = session.state;
    atStatement(statement::LineWriting, [&] {
        session.con.files().writeItem(kOutputFile, csvHeaderLine(st.fieldLayout, st.numberLines),
                                      After::EndLine);
    });
}

// The output line of the record just read, put together in the output file's own room and
// written there (a workbook takes the row instead), then shown, each character as its PC
// glyph.
void writeRecord(Session& session, RecordLines& lines, const Record& record, ProgressRows& progress,
                 std::int64_t& recordsWritten) {
    console::Console& con = session.con;
    console::TextFiles& files = con.files();
    Totals& totals = session.state.totals;
    std::string_view line;
    int wideBytes = 0;
    if (lines.writesLines()) {
        char* const room = files.lineRoom(kOutputFile, lines.longest(record.bytes, record.columns));
        const BuiltLine built = atStatement(statement::NumericField, [&] {
            return lines.put(record.bytes, record.columns, totals.recordCount, room);
        });
        totals.zeroFillCount += built.zeroFills;
        wideBytes = built.wideBytes;
        // The progress rows are written from here (ProgressRows::show).
        con.moveCursor(kProgressPlace.row, kProgressPlace.column);
        line = atStatement(statement::LineWriting,
                           [&] { return files.endLineAt(kOutputFile, built.end); });
    } else {
        totals.zeroFillCount += atStatement(statement::NumericField, [&] {
            return lines.writeRow(record.bytes, record.columns, totals.recordCount);
        });
        con.moveCursor(kProgressPlace.row, kProgressPlace.column);
    }
    ++recordsWritten;
    // A line holds no byte below 32 that its record did not hold.
    const RecordLines::Shown shown = lines.shown(line, wideBytes);
    progress.show(totals.recordCount, shown.text, shown.width, record.plain);
}

// A signal stopped the conversion (the run ends with it): the output keeps the lines
// written, but not the Ctrl-Z of a complete file, and the run says where it stopped.
void leaveUnfinished(Session& session, std::int64_t recordsWritten) {
    console::Console& con = session.con;
    con.files().leaveUnfinished(kOutputFile);
    if (!session.options.onStopped) return;
    session.options.onStopped(stoppedReport(
        con.drives().shownPath(session.state.fileChoice.outputName), recordsWritten,
        outputEnding(session.options.outputForm) == console::TextFile::Ending::CtrlZ));
}

// What the report says the output is for. The import text is read by the spreadsheet's
// import command; a CSV file opens as it is, and counts records, since its header line is
// one line more.
struct ReportWords {
    const char* afterCount;
    const char* nextRow;
};

ReportWords reportWords(OutputForm form) {
    if (form == OutputForm::Csv)
        return {"records.  It opens as it is in a",
                "spreadsheet or in any tool that reads CSV files in UTF-8."};
    return {"lines.  Now use the LOTUS File Import",
            "Numbers function to read the file as a spreadsheet."};
}

// The items supply the blanks around the numbers; one that does not fit on the rest of
// its row starts on the next.
void showReport(Session& session) {
    console::Console& con = session.con;
    const FileChoice& chosen = session.state.fileChoice;
    const Totals& totals = session.state.totals;
    con.setColours(7);
    con.clearScreen();
    con.moveCursor(10, 1);
    con.beep();
    con.writeItem("All done. ");
    con.writeItem(chosen.outputName);
    con.writeItem(" contains");
    con.writeNumber(totals.linesWritten());
    const ReportWords words = reportWords(session.options.outputForm);
    con.writeItem(words.afterCount, After::EndLine);
    con.writeItem(words.nextRow, After::EndLine);
    con.endLine();
    if (totals.quoteCount > 0) {
        con.writeNumber(totals.quoteCount);
        con.writeItem("quotation marks from ");
        con.writeItem(chosen.inputName);
        con.writeItem(" were replaced by apostrophe characters.", After::EndLine);
    }
    if (totals.zeroFillCount > 0) {
        con.writeNumber(totals.zeroFillCount);
        con.writeItem("fields were filled with zeros to preserve column spacing.", After::EndLine);
    }
    if (totals.leftOutCount > 0) {
        con.writeNumber(totals.leftOutCount);
        con.writeItem("records were left out by --where.", After::EndLine);
    }
}

}  // namespace

ConverterStep numberingQuestion(Session& session) {
    console::Console& con = session.con;
    ConverterState& st = session.state;
    con.endLine();
    con.setColours(st.brightColour);
    con.writeItem("Do you want OUTPUT LINES NUMBERED? (Y/N)");
    const int code = readKey(session).code;
    st.numberLines = code == 'Y' || code == 'y';
    return code == console::key::Esc ? ConverterStep::TemplateScreen : ConverterStep::Conversion;
}

console::TextFile::Ending outputEnding(OutputForm form) {
    return form == OutputForm::ImportNumbers ? console::TextFile::Ending::CtrlZ
                                             : console::TextFile::Ending::Plain;
}

// One record and one line, reused from record to record. A layout file may leave the type
// of a field to the first record, so how each field is written is worked out once that
// record is read.
void convertRecords(Session& session, const FirstRecordStep& firstRecord, console::CellRows* rows) {
    console::Console& con = session.con;
    ConverterState& st = session.state;
    st.totals = {};
    con.setColours(st.brightColour);
    // The rows are written when they can be seen, also when a record fails. They show the
    // import form's lines in the input's characters; a CSV line comes as PC characters
    // already (RecordLines::shown).
    ProgressRows progress(con, session.options.outputForm == OutputForm::Csv
                                   ? console::Encoding()
                                   : session.options.encoding);
    Record record;
    std::int64_t recordsWritten = 0;
    try {
        atStatement(statement::RecordReading,
                    [&] { skipLines(con, kInputFile, session.options.selection.skip); });
        writeHeader(session);
        if (!readRecord(session, record)) return;
        if (firstRecord) {
            // The first record as the lines have it.
            std::string first(record.bytes);
            if (session.options.outputForm == OutputForm::ImportNumbers) replaceQuotes(first);
            atStatement(statement::NumericField,
                        [&] { firstRecord(st.fieldLayout, first, record.columns); });
        }
        RecordLines lines(st.fieldLayout, st.numberLines, session.options, rows);
        do {
            writeRecord(session, lines, record, progress, recordsWritten);
        } while (readRecord(session, record));
    } catch (const console::EndRequested&) {
        leaveUnfinished(session, recordsWritten);
        throw;
    }
}

ConverterStep conversion(Session& session) {
    console::Console& con = session.con;
    ConverterState& st = session.state;
    showHeader(session);
    con.moveCursor(1, 15);
    con.writeItem("Here goes... SAVING RECORDS TO: ");
    con.writeItem(st.fileChoice.outputName, After::EndLine);
    openInput(session);
    saveLayout(session);
    openOutput(session);
    convertRecords(session);
    atStatement(statement::LineWriting, [&] { con.closeAll(); });
    const Totals& totals = st.totals;
    ConversionCounts counts;
    counts.lines = totals.linesWritten();
    counts.quotes = totals.quoteCount;
    counts.zeroFills = totals.zeroFillCount;
    counts.leftOut = totals.leftOutCount;
    tellWritten(session, writtenReport(con.drives().shownPath(st.fileChoice.outputName), counts,
                                       session.options.outputForm));
    showReport(session);
    return ConverterStep::ExitQuestion;
}

}  // namespace converter
