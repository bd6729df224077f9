// A field layout guessed from the records of a whole file, in one pass and in the same
// memory whatever its length: the column counters of every record, and the first and the
// last record set aside, since a header line names the columns rather than holding values
// and a header or a footer would blur the columns of the records between them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/encodings/ColumnMap.h"
#include "converter/ColumnStatistics.h"
#include "converter/FieldLayout.h"

namespace converter {

struct LayoutGuess {
    // Every field number or text, named by the header line when there is one; no field
    // when the file holds no character but blanks.
    FieldLayout layout;
    // What the guess found worth saying (a header line, a footer, no columns), one
    // sentence each.
    std::vector<std::string> notes;
};

class LayoutGuesser {
  public:
    // `skipped`: the lines before the first one added, which --skip leaves out; the notes
    // count lines from the start of the file.
    explicit LayoutGuesser(std::int64_t skipped = 0) : skipped_(skipped) {}

    // Every line of the input in turn, its columns mapped.
    void add(std::string_view record, const console::ColumnMap& columns);
    LayoutGuess finish() const;

    struct Line {
        std::string text;
        console::ColumnMap columns;
        std::int64_t number = 0;  // counted from 1 after the skipped lines
    };

  private:
    std::int64_t skipped_;
    std::int64_t lines_ = 0;
    ColumnStatistics statistics_;  // every line with a value but the first and the last
    bool hasFirst_ = false;
    Line first_;
    // The lines --skip would leave out with the first one when it is a header: it, and the
    // empty lines and rules right after it.
    std::int64_t headEnd_ = 0;
    bool headClosed_ = false;
    bool hasLast_ = false;
    Line last_;
    bool restOfLongLine_ = false;  // the last line added was a full 255 characters
    std::int64_t longLines_ = 0;
};

}  // namespace converter
