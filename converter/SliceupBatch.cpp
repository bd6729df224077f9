// Reading the layout file, opening the host files, the record loop, the guess, and the
// messages that name the file a failure belongs to.
#include "converter/SliceupBatch.h"

#include <cerrno>
#include <stdexcept>

#include "console/cli/base/HostReason.h"
#include "console/cli/base/Messages.h"
#include "console/files/Folder.h"
#include "converter/Conversion.h"
#include "converter/LayoutFile.h"
#include "converter/LayoutGuess.h"
#include "converter/RecordColumns.h"
#include "converter/RecordSelection.h"
#include "converter/Session.h"
#include "converter/WorkbookRows.h"

namespace converter {

namespace {

// The file number the layout is read under; readLayout closes it before the input and output are
// opened.
constexpr int kLayoutFile = 3;

// The name a message gives a path: "-" becomes the stream's name, while "data.txt" stays as it is.
std::string shownName(const std::string& path, const char* standardStream) {
    return path == "-" ? standardStream : path;
}

// Files are dropped before the failure leaves: nothing of the output is kept.
[[noreturn]] void fail(console::Console& con, const std::string& message) {
    con.files().discardAll();
    throw std::runtime_error(message);
}

// Puts the file's name before the console's plain message for the error code, then drops the files
// through the overload above.
[[noreturn]] void fail(console::Console& con, const std::string& file,
                       const console::ConsoleError& error) {
    fail(con, file + ": " + std::string(console::plainMessage(error.code())));
}

// A folder named as a file is said to be one, whichever way opening it was refused.
[[noreturn]] void failOpening(console::Console& con, const std::string& path,
                              const char* standardStream, const console::ConsoleError& error) {
    const std::string name = shownName(path, standardStream);
    if (path != "-" && console::isFolder(path))
        fail(con, console::aboutFile(name, console::hostReason(EISDIR)));
    fail(con, name, error);
}

// Line by line: a file that is no layout is refused at its first wrong line, unread beyond.
// The layout stays open to the end of the run, so that an output that is the layout file,
// by any name, is refused as a file being read.
LayoutFile readLayout(console::Console& con, const std::string& path) {
    try {
        con.files().openHostInput(kLayoutFile, path);
    } catch (const console::ConsoleError& error) {
        failOpening(con, path, "standard input", error);
    }
    const std::string name = shownName(path, "standard input");
    LayoutReading reading;
    try {
        reading = readLayoutFile([&](std::string& line) {
            if (con.atEnd(kLayoutFile)) return false;
            con.files().readLine(kLayoutFile, line);
            return true;
        });
    } catch (const console::ConsoleError& error) {
        fail(con, name, error);
    }
    if (reading.errorLine != 0)
        fail(con, name + ":" + std::to_string(reading.errorLine) + ": " + reading.error);
    return reading.file;
}

void openFiles(console::Console& con, const BatchConversion& batch) {
    try {
        con.files().openHostInput(kConversionInput, batch.input);
        con.files().setCharacters(kConversionInput, batch.encoding.value_or(console::Encoding()));
    } catch (const console::ConsoleError& error) {
        failOpening(con, batch.input, "standard input", error);
    }
    try {
        con.files().openHostOutput(kConversionOutput, batch.output, outputEnding(batch.outputForm));
    } catch (const console::ConsoleError& error) {
        failOpening(con, batch.output, "standard output", error);
    }
}

// A failure reading the input; bytes that are no character of the encoding are named by the
// record and column where they stand, with the set that likely fits.
[[noreturn]] void failReading(console::Console& con, const std::string& where,
                              const console::ConsoleError& error,
                              const console::Encoding& encoding) {
    if (error.code() == console::err::BadCharacter)
        fail(con, where + ": " + error.where() + ": " +
                      std::string(console::plainMessage(error.code())) + " " + encoding.name() +
                      " (try --encoding latin1)");
    fail(con, where, error);
}

[[noreturn]] void failConverting(console::Console& con, const BatchConversion& batch,
                                 const ConverterState& st, const console::ConsoleError& error) {
    if (failedFile(error) == FailedFile::Output)
        fail(con, shownName(batch.output, "standard output"), error);
    std::string where = shownName(batch.input, "standard input");
    if (error.code() == console::err::Overflow)
        where += ": record " + std::to_string(st.totals.recordCount);
    failReading(con, where, error, batch.encoding.value_or(console::Encoding()));
}

RecordSelection selectionOf(console::Console& con, const LayoutFile& layout,
                            const BatchConversion& batch) {
    RecordSelection selection{batch.skip, {}};
    try {
        for (const std::string& where : batch.where)
            selection.where.push_back(fieldTest(layout.layout, where));
    } catch (const SelectionRefused& refused) {
        fail(con, shownName(batch.layoutFile, "standard input") + ": " + refused.what());
    }
    return selection;
}

// The record loop into the output file: its lines, or the rows of a workbook that is
// finished into it at the end.
int convertInto(Session& session, const FirstRecordStep& firstRecord) {
    console::Console& con = session.con;
    const ConverterState& st = session.state;
    if (session.options.outputForm != OutputForm::Xlsx) {
        convertRecords(session, firstRecord);
        return 0;
    }
    console::Workbook book(con.files(), kConversionOutput,
                           workbookColumns(st.fieldLayout, st.numberLines), session.options.header);
    convertRecords(session, firstRecord, &book);
    book.finish();
    return book.sheets();
}

}  // namespace

LayoutFile readLayoutFrom(console::Console& con, const std::string& path) {
    return readLayout(con, path);
}

FailedFile failedFile(const console::ConsoleError& error) {
    return error.file().number == kConversionOutput ? FailedFile::Output : FailedFile::Input;
}

ConversionCounts convertWithLayout(console::Console& con, const BatchConversion& batch) {
    const LayoutFile layout = readLayout(con, batch.layoutFile);
    SliceupOptions options;
    options.outputForm = batch.outputForm;
    options.keepBlanks = batch.keepBlanks;
    options.header = batch.header;
    options.encoding = batch.encoding.value_or(console::Encoding());
    options.selection = selectionOf(con, layout, batch);
    Session session{con, {}, options};
    ConverterState& st = session.state;
    st.fieldLayout = layout.layout;
    st.numberLines = layout.numberLines || batch.numbered;
    openFiles(con, batch);
    bool looksLikeUtf8 = false;
    int worksheets = 0;
    try {
        worksheets = convertInto(session, [&](FieldLayout& fields, std::string_view firstRecord,
                                              const console::ColumnMap& columns) {
            classifyFromFirstRecord(fields, layout.typesFromFirstRecord, firstRecord, columns);
        });
        looksLikeUtf8 = !batch.encoding && con.files().holdsUtf8Letters(kConversionInput);
        con.files().close(kConversionOutput);
        con.closeAll();
    } catch (const console::ConsoleError& error) {
        failConverting(con, batch, st, error);
    }
    return {st.totals.linesWritten(),
            st.totals.quoteCount,
            st.totals.zeroFillCount,
            looksLikeUtf8,
            worksheets,
            st.totals.leftOutCount};
}

namespace {

// Every record after the skipped lines, counted as the conversion counts them; an input
// read as code page 437 with no encoding named that looks like UTF-8 is told so, since its
// letters of two bytes would shift the columns after them. The input stays open, so that an
// output that is the input, by any name, is refused as a file being read.
LayoutGuess guessFromInput(console::Console& con, const LayoutGuessRun& run) {
    const console::Encoding encoding = run.encoding.value_or(console::Encoding());
    const std::string name = shownName(run.input, "standard input");
    try {
        con.files().openHostInput(kConversionInput, run.input);
        con.files().setCharacters(kConversionInput, encoding);
    } catch (const console::ConsoleError& error) {
        failOpening(con, run.input, "standard input", error);
    }
    LayoutGuesser guesser(run.skip);
    std::string room;  // a record that the file's pieces do not hold whole
    console::ColumnMap columns;
    bool looksLikeUtf8 = false;
    try {
        skipLines(con, kConversionInput, run.skip);
        for (std::int64_t number = 1; !con.atEnd(kConversionInput); ++number) {
            const std::string_view record = con.files().takeLine(kConversionInput, room);
            mapRecordColumns(encoding, record, number, kConversionInput, run.input, columns);
            guesser.add(record, columns);
        }
        looksLikeUtf8 = !run.encoding && con.files().holdsUtf8Letters(kConversionInput);
    } catch (const console::ConsoleError& error) {
        failReading(con, name, error, encoding);
    }
    LayoutGuess guess = guesser.finish();
    if (looksLikeUtf8)
        guess.notes.insert(guess.notes.begin(),
                           console::aboutFile(name,
                                              "looks like UTF-8, read as cp437 bytes; try "
                                              "--encoding utf-8"));
    return guess;
}

}  // namespace

LayoutGuessed guessLayoutOf(console::Console& con, const LayoutGuessRun& run) {
    const LayoutGuess guess = guessFromInput(con, run);
    if (guess.layout.fieldCount == 0)
        fail(con, shownName(run.input, "standard input") +
                      ": no record holds a character but blanks: there is no layout to guess");
    try {
        con.files().openHostOutput(kConversionOutput, run.output, console::TextFile::Ending::Plain);
    } catch (const console::ConsoleError& error) {
        failOpening(con, run.output, "standard output", error);
    }
    try {
        for (const auto& line : layoutFileLines(guess.layout, false))
            con.files().writeItem(kConversionOutput, line + "\n", console::After::Stay);
        con.files().close(kConversionOutput);
        con.closeAll();
    } catch (const console::ConsoleError& error) {
        fail(con, shownName(run.output, "standard output"), error);
    }
    return {guess.notes, guess.layout.fieldCount};
}

}  // namespace converter
