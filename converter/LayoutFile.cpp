// Reading and writing layout files: the header, the rows, and the checks that keep a
// layout one the conversion can serve (fields in order of their columns, at most 26 of
// them, within the 255 columns of a record).
#include "converter/LayoutFile.h"

#include <array>
#include <charconv>
#include <optional>

#include "console/cli/base/Messages.h"
#include "console/screen/AsciiCase.h"
#include "converter/CsvText.h"
#include "converter/CsvValues.h"
#include "converter/TemplateScreen.h"

namespace converter {

namespace {

// Turns layout rows into a FieldLayout and back again. Reading pulls one line at a time: the first
// line that is not blank becomes the header, which says where each value stands, and every later
// one becomes a row handed to a builder that holds the layout so far. Any rule broken on the way
// throws a Refusal, which the reading loop turns into a line number and a reason, so callers get a
// result rather than that exception. Rows count columns from 0, while the layout's fieldStart
// counts from 1, and both directions convert between the two.
constexpr std::string_view kRecordNumberType = "record-number";
constexpr std::size_t kLongestLine = 254;  // a longer one would have been cut by the reader
// A saved layout writes the name first, quoted where it must be, and the rest after it: a
// name of at most 64 characters keeps every line it saves within kLongestLine, so a layout
// read once always reads back from the file saved for it.
constexpr std::size_t kLongestName = 64;

// Thrown by the helpers below and caught in readLayoutFile, which adds the line number; the
// helpers therefore need not know which line they judge.
struct Refusal {
    std::string why;
};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& ch : lower)
        ch = console::asciiLower(ch);
    return lower;
}

// The values of the header or a row; a line that is not CSV is refused for the reader's
// reason.
std::vector<std::string> valuesOf(std::string_view line) {
    try {
        return csvValues(line);
    } catch (const CsvError& error) {
        throw Refusal{error.why};
    }
}

// Where each known column stands in the rows; the type is optional.
struct Header {
    // Each index is a position among the row's values, and -1 means the header has not named that
    // column.
    int column = -1;
    int start = -1;
    int length = -1;
    int type = -1;
    std::size_t count = 0;
};

Header readHeader(std::string_view line) {
    Header header;
    const auto names = valuesOf(line);
    header.count = names.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = lowerCase(names[i]);
        // Points at the member to fill, so that one piece of code handles the unknown and the
        // repeated name for all four columns.
        int* slot = name == "column"   ? &header.column
                    : name == "start"  ? &header.start
                    : name == "length" ? &header.length
                    : name == "type"   ? &header.type
                                       : nullptr;
        if (slot == nullptr)
            throw Refusal{"the header names an unknown column \"" + names[i] +
                          "\" (it has column, start, length and, optionally, type)"};
        if (*slot >= 0) throw Refusal{"the header names the column \"" + name + "\" twice"};
        *slot = static_cast<int>(i);
    }
    // Only the type may be absent, so it is not in this list; readRow indexes with the other three
    // unchecked.
    for (const auto& [slot, name] :
         {std::pair{header.column, "column"}, {header.start, "start"}, {header.length, "length"}})
        if (slot < 0)
            throw Refusal{std::string("the header has no column \"") + name +
                          "\" (it needs column, start and length)"};
    return header;
}

// The whole text must be digits: "12x" stops short of the end, "+5" does not parse and a number
// too big for int reports an error, so all three are refused. The cap of 255 also keeps start +
// length at 510 or less, so the sum in addRow cannot overflow.
int columnCount(const std::string& text, const char* what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        throw Refusal{std::string(what) + " \"" + text + "\" is not a whole number of 0 or more"};
    if (value > kMaxRecordColumns)
        throw Refusal{std::string(what) + " " + text + " is past the " +
                      std::to_string(kMaxRecordColumns) + " columns of a record"};
    return value;
}

enum class FieldType { Number, Text, Omit, FromFirstRecord, RecordNumber };

FieldType fieldType(const std::string& text) {
    const std::string type = lowerCase(text);
    if (type == "number") return FieldType::Number;
    if (type == "text") return FieldType::Text;
    if (type == "omit") return FieldType::Omit;
    // A row may leave its type blank even when the header has a type column; the field is then
    // classified like one in a file without types.
    if (type.empty()) return FieldType::FromFirstRecord;
    if (type == kRecordNumberType) return FieldType::RecordNumber;
    throw Refusal{"the type \"" + text + "\" is none of number, text, omit and " +
                  std::string(kRecordNumberType)};
}

// Builds the layout row by row: every field starts where the one before it ends, or later
// (the columns between are an omitted field of their own).
class LayoutBuilder {
  public:
    // Field k covers columns fieldStart[k - 1] to fieldStart[k] - 1, counted from 1, so the start
    // of field 1 must be in place before any row is added.
    LayoutBuilder() { layout_.fieldStart[0] = 1; }

    void addRow(int start, int length, FieldType type, const std::string& name) {
        if (numbered_) throw Refusal{"the record-number row must be the last row"};
        const int end = start + length;  // counted from 0, one past the field
        if (end > kMaxRecordColumns)
            throw Refusal{"the field ends past the " + std::to_string(kMaxRecordColumns) +
                          " columns of a record"};
        // This row adds no field: it only sets the flag, and its name is dropped.
        if (type == FieldType::RecordNumber) {
            if (length != 0) throw Refusal{"the record-number row must have length 0"};
            if (start != covered())
                throw Refusal{"the record-number row must start where the last field ends, at " +
                              std::to_string(covered())};
            numbered_ = true;
            return;
        }
        if (start < covered())
            throw Refusal{"the field starts at " + std::to_string(start) +
                          ", inside the field before it, which ends at " +
                          std::to_string(covered()) + " (fields stand in order of their columns)"};
        // The gap takes a field number of its own. With one field over 0 to 4, a row with start 8
        // and length 4 first adds omitted field 2 for columns 5 to 7, then becomes field 3, and
        // fieldStart reads 1, 6, 9, 13.
        if (start > covered()) addField(start, FieldType::Omit);
        addField(end, type);
        // Must follow addField, which moves fieldCount on to the new field; a gap field gets no
        // name here.
        layout_.name[layout_.fieldCount] = name;
    }

    LayoutFile finish() const {
        if (layout_.fieldCount == 0) throw Refusal{"the layout has no field"};
        const int k = layout_.fieldCount;
        // Only the last field is held to this; a row of length 0 before it is accepted.
        if (layout_.fieldStart[k] == layout_.fieldStart[k - 1])
            throw Refusal{"the last field must cover at least one column"};
        return {layout_, typesFromFirstRecord_, numbered_};
    }

  private:
    // The number of columns taken so far, which is also the 0-based start of the next field that
    // leaves no gap.
    int covered() const { return layout_.fieldStart[layout_.fieldCount] - 1; }

    void addField(int end, FieldType type) {
        // Checked before the count grows, so a refused field leaves the layout as it was. Gap
        // fields count towards the limit too.
        if (layout_.fieldCount == kMaxFields)
            throw Refusal{"the layout needs more than " + std::to_string(kMaxFields) +
                          " fields (the columns between two fields are an omitted field)"};
        const int k = ++layout_.fieldCount;
        layout_.fieldStart[k] = end + 1;
        layout_.isNumeric[k] = type == FieldType::Number;
        layout_.isOmitted[k] = type == FieldType::Omit;
        // Bit k stands for field k, so bit 0 stays unused and 26 fields fit in 32 bits.
        if (type == FieldType::FromFirstRecord) typesFromFirstRecord_ |= 1u << k;
    }

    FieldLayout layout_;
    std::uint32_t typesFromFirstRecord_ = 0;
    bool numbered_ = false;
};

void readRow(LayoutBuilder& builder, const Header& header, std::string_view line) {
    const auto values = valuesOf(line);
    // Must come before the values are indexed: the header's positions are valid only for a row
    // with as many values.
    if (values.size() != header.count)
        throw Refusal{"the row has " + console::counted(values.size(), "value", "values") +
                      ", the header " + std::to_string(header.count)};
    const int start = columnCount(values[header.start], "start");
    const int length = columnCount(values[header.length], "length");
    const FieldType type =
        header.type >= 0 ? fieldType(values[header.type]) : FieldType::FromFirstRecord;
    if (values[header.column].size() > kLongestName)
        throw Refusal{"the column name is longer than " + std::to_string(kLongestName) +
                      " characters"};
    builder.addRow(start, length, type, values[header.column]);
}

std::string_view withoutByteOrderMark(std::string_view line) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return line.substr(0, kMark.size()) == kMark ? line.substr(kMark.size()) : line;
}

}  // namespace

LayoutReading readLayoutFile(const LayoutLineSource& nextLine) {
    LayoutReading reading;
    std::optional<Header> header;
    LayoutBuilder builder;
    std::size_t number = 0;
    std::size_t bytes = 0;
    std::string text;
    try {
        // Blank lines are skipped but still counted, both in the line number, which then matches
        // the file, and in the bytes, which ends an endless run of them.
        while (nextLine(text)) {
            ++number;
            bytes += text.size() + 1;
            if (bytes > kLongestLayoutFile)
                throw Refusal{"the file goes on past " + std::to_string(kLongestLayoutFile / 1024) +
                              " KiB, more than a layout holds"};
            // The mark is taken off before the length check and the header, whose first name would
            // otherwise not be recognized.
            const std::string_view line = number == 1 ? withoutByteOrderMark(text) : text;
            if (line.size() > kLongestLine) throw Refusal{"the line is too long"};
            if (line.find_first_not_of(" \t") == line.npos) continue;
            if (!header) {
                header = readHeader(line);
            } else {
                readRow(builder, *header, line);
            }
        }
        if (!header) throw Refusal{"the layout file is empty"};
        // Reached only when every row was accepted; after a refusal the file in the result keeps
        // its default values.
        reading.file = builder.finish();
    } catch (const Refusal& refusal) {
        reading.errorLine = static_cast<int>(std::max<std::size_t>(number, 1));
        reading.error = refusal.why;
    }
    return reading;
}

LayoutReading readLayoutFile(const std::vector<std::string>& lines) {
    std::size_t next = 0;
    return readLayoutFile([&](std::string& line) {
        if (next == lines.size()) return false;
        line = lines[next++];
        return true;
    });
}

std::vector<std::string> layoutFileLines(const FieldLayout& layout, bool numberLines) {
    std::vector<std::string> lines{"column,start,length,type"};
    for (int k = 1; k <= layout.fieldCount; ++k) {
        // Back to 0-based: starts of 1 and 6 give a row with start 0 and length 5.
        const int start = layout.fieldStart[k - 1] - 1;
        const int length = layout.fieldStart[k] - layout.fieldStart[k - 1];
        // Omission wins over the numeric flag, so an omitted numeric field is saved as "omit" and
        // reads back as not numeric.
        const char* type = layout.isOmitted[k] ? "omit" : layout.isNumeric[k] ? "number" : "text";
        std::string line;
        appendCsvField(line, fieldName(layout, k));
        lines.push_back(line + "," + std::to_string(start) + "," + std::to_string(length) + "," +
                        type);
    }
    // Starts where the last field ends and has length 0, as addRow demands of this row.
    if (numberLines)
        lines.push_back("record," + std::to_string(layout.fieldStart[layout.fieldCount] - 1) +
                        ",0," + std::string(kRecordNumberType));
    return lines;
}

void classifyFromFirstRecord(FieldLayout& layout, std::uint32_t typesFromFirstRecord,
                             std::string_view firstRecord) {
    console::ColumnMap bytes;
    bytes.setBytes(firstRecord.size());
    classifyFromFirstRecord(layout, typesFromFirstRecord, firstRecord, bytes);
}

void classifyFromFirstRecord(FieldLayout& layout, std::uint32_t typesFromFirstRecord,
                             std::string_view firstRecord, const console::ColumnMap& columns) {
    // Classifying works on a copy because it covers all fields; only the numeric flags of the
    // marked ones are taken over, so types given in the file survive.
    FieldLayout classified = layout;
    classifyFields(classified, firstRecord, columns);
    for (int k = 1; k <= layout.fieldCount; ++k)
        if (typesFromFirstRecord & (1u << k)) layout.isNumeric[k] = classified.isNumeric[k];
}

}  // namespace converter
