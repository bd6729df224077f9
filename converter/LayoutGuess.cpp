// The guess: the records counted, the first and the last judged against the others, the
// fields found, typed and named.
#include "converter/LayoutGuess.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "console/screen/AsciiCase.h"
#include "console/values/CommonNumber.h"
#include "converter/FieldGuess.h"

namespace converter {

namespace {

using Line = LayoutGuesser::Line;

// A line that holds no value: nothing but blanks, or a rule drawn under a header or above
// a total (----- ===== +---+).
bool holdsNoValue(std::string_view record) {
    std::size_t marks = 0;
    for (const char ch : record) {
        if (ch == ' ') continue;
        if (ch != '-' && ch != '=' && ch != '_' && ch != '+') return false;
        ++marks;
    }
    return marks == 0 || marks >= 3;
}

// A line is judged against the columns of at least this many others.
constexpr std::int64_t kFewestToJudgeBy = 3;

// Whether counting the line leaves fewer fields than the other records have: a value of it
// stands where every other record is blank between two fields. A line whose value is only
// wider than the others' moves a field's start, which leaves as many fields.
bool breaksFields(const ColumnStatistics& others, const Line& line) {
    if (others.records() < kFewestToJudgeBy) return false;
    ColumnStatistics with = others;
    with.add(line.text, line.columns);
    return guessFields(with).starts.size() < guessFields(others).starts.size();
}

int fieldEnd(const GuessedFields& fields, std::size_t j) {
    return j + 1 < fields.starts.size() ? fields.starts[j + 1] - 1 : fields.width - 1;
}

struct Word {
    int first;
    int last;
    std::string_view text;
};

std::vector<Word> wordsOf(const Line& line) {
    std::vector<Word> words;
    const int width = static_cast<int>(std::min<std::size_t>(line.columns.width(), kGuessColumns));
    const auto at = [&](int c) { return line.text[line.columns.offset(c)]; };
    for (int c = 0; c < width; ++c) {
        if (at(c) == ' ') continue;
        const int first = c;
        while (c + 1 < width && at(c + 1) != ' ')
            ++c;
        const std::size_t from = line.columns.offset(first);
        words.push_back(
            {first, c,
             std::string_view(line.text).substr(from, line.columns.offset(c + 1) - from)});
    }
    return words;
}

// A header's title over a field: a word of it, and the field whose values it stands over.
struct Title {
    std::size_t field;
    Word word;
};

// Where each field's values stand: from the first column any record fills to the last.
struct ValueSpan {
    int first;
    int last;
};

std::vector<ValueSpan> valueSpans(const ColumnStatistics& others, const GuessedFields& fields) {
    std::vector<ValueSpan> spans;
    for (std::size_t j = 0; j < fields.starts.size(); ++j) {
        ValueSpan span{fields.starts[j], fields.starts[j]};
        for (int c = fields.starts[j]; c <= fieldEnd(fields, j); ++c) {
            if (others.filled(c) == 0) continue;
            if (others.filled(span.first) == 0) span.first = c;
            span.last = c;
        }
        spans.push_back(span);
    }
    return spans;
}

// A word is the title of the field over most of whose values it stands: left-aligned over
// text and right-aligned over numbers alike, a title of several words ("Unit price",
// "Mounted on") over one field. A word over no value goes to the nearest, on a tie the
// later one.
std::size_t fieldOfWord(const std::vector<ValueSpan>& spans, const Word& word) {
    std::size_t best = 0;
    int bestScore = INT_MIN;
    for (std::size_t j = 0; j < spans.size(); ++j) {
        const int overlap =
            std::min(spans[j].last, word.last) - std::max(spans[j].first, word.first) + 1;
        // Without overlap, minus the distance between them, below every overlap.
        const int score = overlap > 0 ? overlap : overlap - 1;
        if (score >= bestScore) {
            best = j;
            bestScore = score;
        }
    }
    return best;
}

std::vector<Title> titlesOf(const std::vector<Word>& words, const ColumnStatistics& others,
                            const GuessedFields& fields) {
    const std::vector<ValueSpan> spans = valueSpans(others, fields);
    std::vector<Title> titles;
    for (const Word& word : words)
        titles.push_back({fieldOfWord(spans, word), word});
    return titles;
}

// Texts, and one of them over a field whose values are all numbers.
bool namesColumns(const std::vector<Word>& words, const std::vector<Title>& titles,
                  const ColumnStatistics& others, const GuessedFields& fields) {
    for (const Word& word : words)
        if (console::isCommonNumber(word.text)) return false;
    return std::any_of(titles.begin(), titles.end(), [&](const Title& title) {
        return holdsNumbers(others, fields.starts[title.field], fieldEnd(fields, title.field));
    });
}

// A name that a layout file holds as it is and a shell passes on unquoted: letters, digits,
// "_", "-" and "."; other characters become "_".
std::string nameOf(std::string_view text) {
    std::string name;
    for (const char ch : text) {
        const bool kept = (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') ||
                          (ch >= 'a' && ch <= 'z') || ch == '-' || ch == '.';
        const char shown = kept ? ch : '_';
        if (shown == '_' && (name.empty() || name.back() == '_')) continue;
        name += shown;
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// The header's titles over each field, joined by "_"; a field with none goes by its
// letter, and one whose name an earlier field has gets a number after it.
void nameFields(FieldLayout& layout, const std::vector<Title>& titles) {
    std::vector<std::string> texts(static_cast<std::size_t>(layout.fieldCount));
    for (const Title& title : titles) {
        std::string& text = texts[title.field];
        if (!text.empty()) text += '_';
        text += title.word.text;
    }
    for (int k = 1; k <= layout.fieldCount; ++k) {
        const std::string base = nameOf(texts[k - 1]);
        std::string name = base;
        const auto taken = [&](const std::string& candidate) {
            for (int j = 1; j <= layout.fieldCount; ++j)
                if (j != k && console::equalIgnoringAsciiCase(fieldName(layout, j), candidate))
                    return true;
            return false;
        };
        for (int n = 2; !name.empty() && taken(name); ++n)
            name = base + "_" + std::to_string(n);
        layout.name[k] = name;
    }
}

FieldLayout layoutOf(const ColumnStatistics& statistics, const GuessedFields& fields) {
    FieldLayout layout;
    layout.fieldCount = static_cast<int>(fields.starts.size());
    for (std::size_t j = 0; j < fields.starts.size(); ++j) {
        const int k = static_cast<int>(j) + 1;
        layout.fieldStart[k - 1] = fields.starts[j] + 1;
        layout.isNumeric[k] = holdsNumbers(statistics, fields.starts[j], fieldEnd(fields, j));
    }
    layout.fieldStart[layout.fieldCount] = fields.width + 1;
    return layout;
}

}  // namespace

void LayoutGuesser::add(std::string_view record, const console::ColumnMap& columns) {
    lines_ += 1;
    // A line is read as records of at most 255 characters: what follows a full one is the
    // rest of its line, which tells nothing of the columns.
    const bool rest = std::exchange(restOfLongLine_, columns.width() >= kGuessColumns);
    if (rest) {
        longLines_ += 1;
        return;
    }
    if (holdsNoValue(record)) {
        if (hasFirst_ && !headClosed_) headEnd_ = lines_;
        return;
    }
    if (!hasFirst_) {
        first_ = {std::string(record), columns, lines_};
        hasFirst_ = true;
        headEnd_ = lines_;
        return;
    }
    headClosed_ = true;
    if (hasLast_) statistics_.add(last_.text, last_.columns);
    last_.text.assign(record);
    last_.columns = columns;
    last_.number = lines_;
    hasLast_ = true;
}

LayoutGuess LayoutGuesser::finish() const {
    LayoutGuess guess;
    if (!hasFirst_) return guess;
    const auto lineName = [&](std::int64_t number) {
        return "line " + std::to_string(skipped_ + number);
    };
    ColumnStatistics others = statistics_;
    if (hasLast_) {
        if (breaksFields(others, last_)) {
            guess.notes.push_back("the last line (" + lineName(last_.number) +
                                  ") does not fit the columns of the lines before it: it is "
                                  "left out of the guess");
        } else {
            others.add(last_.text, last_.columns);
        }
    }
    const std::vector<Word> words = wordsOf(first_);
    std::vector<Title> titles;
    bool header = false;
    if (others.records() > 0) {
        const GuessedFields fields = guessFields(others);
        titles = titlesOf(words, others, fields);
        header = namesColumns(words, titles, others, fields);
    }
    if (header) {
        guess.notes.push_back(lineName(first_.number) +
                              " names the columns: leave it out of the conversion with --skip " +
                              std::to_string(skipped_ + headEnd_));
    } else if (breaksFields(others, first_)) {
        guess.notes.push_back(lineName(first_.number) +
                              " does not fit the columns of the lines after it: it is left out "
                              "of the guess (--skip " +
                              std::to_string(skipped_ + first_.number) +
                              " leaves it out of the conversion too)");
    } else {
        others.add(first_.text, first_.columns);
    }
    const GuessedFields fields = guessFields(others);
    guess.layout = layoutOf(others, fields);
    if (header) nameFields(guess.layout, titles);
    if (fields.joinedBoundaries > 0)
        guess.notes.push_back("the records hold more columns than 26 fields: " +
                              std::to_string(fields.joinedBoundaries) +
                              " boundaries after the narrowest blank columns are left out");
    if (longLines_ > 0)
        guess.notes.push_back(
            (longLines_ == 1 ? std::string("1 line is")
                             : std::to_string(longLines_) + " lines are") +
            " longer than 255 characters: the guess leaves out the rest of each, which the "
            "conversion reads as a record of its own");
    if (guess.layout.fieldCount == 1)
        guess.notes.push_back("no columns found: the layout is one field");
    return guess;
}

}  // namespace converter
