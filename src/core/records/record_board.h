// What a record screen shows, worked out by the core: the window caption,
// the column headings and a fixed number of rows. A row that holds no entry,
// or whose entry the list leaves out, is not visible; it keeps its line so
// that the rows below do not move up. Texts are Windows-1252 as stored.
#pragma once

#include <string>
#include <vector>

namespace bail::records {

struct board_row {
    bool visible = false;
    std::vector<std::string> cells;  // one a column, left to right
};

struct record_board {
    std::string caption;
    std::vector<std::string> headers;  // one a column, left to right
    std::vector<board_row> rows;       // the fixed rows, top to bottom
};

}  // namespace bail::records
