// GRIDLOG's answers to its three numeric questions, and the rules that turn an answer into
// a setting the cell table and the page layout can serve.
#pragma once

namespace lister {

struct ListerSettings {
    int cellWidth = 15;    // printed width of one worksheet column, 5..100
    int pageWidth = 132;   // printed width of a line, at least 4
    int rowsPerPage = 40;  // worksheet rows in one batch, 1..59
};

// Each rule maps 0 (an empty entry) to the default first.
int cellWidthFromAnswer(int answer);    // then limited to 5..100
int pageWidthFromAnswer(int answer);    // then at least 4
int rowsPerPageFromAnswer(int answer);  // then limited to 1..59

}  // namespace lister
