// Printer bytes shaped like a GRIDLOG documentation page with the default widths (cell width
// 15, page width 132): form feed, condensed print, an expanded title and 146-character lines.
#pragma once

#include <string>
#include <vector>

namespace printout::testing {

inline constexpr int pageWidth = 132;
inline constexpr int cellWidth = 15;
inline const std::string indent(14, ' ');
inline const std::string lineEnd = "\r\n";

// A line of `pageWidth` characters with each text put at its position (counted from 1).
inline std::string lineBuffer(const std::vector<std::pair<int, std::string>>& texts) {
    std::string buffer(pageWidth, ' ');
    for (const auto& [position, text] : texts)
        buffer.replace(position - 1, std::min(text.size(), buffer.size() - position + 1), text);
    return buffer;
}

// One page; `rows` holds each row's label and its cell texts, column A first.
inline std::string gridlogLikePage(int pageNumber,
                                   const std::vector<std::vector<std::string>>& rows) {
    std::string rule = indent + std::string(pageWidth, '-') + lineEnd;
    std::string page = "\f" + indent + "\x0f" + lineEnd;
    std::string date = indent + "Date: 03-14-1985";
    date += std::string(116 - date.size(), ' ');
    page += date + "Page: " + std::to_string(pageNumber) + " / 1 " + lineEnd;
    page += "\x0e" + indent + std::string(7, ' ') + "Documentation for b:demo.prn" + lineEnd;
    page += rule;
    std::vector<std::pair<int, std::string>> headings;
    const char* names[] = {"A[ 12]", "B[ 8]", "C[ 10]", "D[ 9]", "E[ 0]", "F[ 0]", "G[ 0]"};
    for (int j = 1; j <= 7; ++j)
        headings.push_back({cellWidth * j, names[j - 1]});
    headings.push_back({1, "Col[width]"});
    page += indent + lineBuffer(headings) + lineEnd + rule;
    for (const auto& row : rows) {
        std::vector<std::pair<int, std::string>> texts = {{4, " " + row[0]}};
        for (std::size_t j = 1; j < row.size(); ++j)
            if (!row[j].empty()) texts.push_back({cellWidth * static_cast<int>(j), row[j]});
        page += indent + lineBuffer(texts) + lineEnd;
    }
    return page + lineEnd;
}

inline const std::vector<std::vector<std::string>> sampleRows = {
    {"1", ": 'Item", ": 'Qty", ": 'Price", ": 'Total"},
    {"2", ": 'Disks", ": 10", ": 2.5", ": 25"},
    {"3", ": 'Ribbons", ": 4", ": 6.95", ": 27.8"},
    {"4", ": 'Paper", ": 2", ": 29.5", ": 59"},
};

}  // namespace printout::testing
