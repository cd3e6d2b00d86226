/*
 * Every item the writer takes passes through `raw`, which appends the bytes and advances the
 * column by the width a reader sees. This keeps `tab` aligned even after escaped text.
 */
#include "core/reports/report_lines.h"

#include "core/util/code_page.h"

namespace bail::reports {

std::string html_escaped(std::string_view t) {
    std::string out;
    // The input size is a lower bound, since each escape only lengthens the text.
    out.reserve(t.size());
    for (char c : t) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

void report_writer::raw(std::string_view t, int visible) {
    out_.append(t);
    // `column_` counts visible characters, which can be fewer than the bytes appended.
    column_ += visible;
}

report_writer& report_writer::text(std::string_view t) {
    const std::string shown = without_controls(t);
    // The width is taken from the unescaped text, so "&" counts as one column even though it
    // writes five bytes.
    if (html_)
        raw(html_escaped(shown), static_cast<int>(shown.size()));
    else
        raw(shown, static_cast<int>(shown.size()));
    return *this;
}

report_writer& report_writer::markup(std::string_view t) {
    raw(t, static_cast<int>(t.size()));
    return *this;
}

report_writer& report_writer::number(long long n) {
    // The sign place is a blank for zero and for positive numbers, so 45 becomes " 45 " and -3
    // becomes "-3 ".
    std::string s = n < 0 ? "-" : " ";
    s += std::to_string(n < 0 ? -n : n);
    s += ' ';
    raw(s, static_cast<int>(s.size()));
    return *this;
}

report_writer& report_writer::tab(int column) {
    if (column < 1) column = 1;
    // Ending the line resets the column to 1, so the next step pads column - 1 blanks on the new
    // line.
    if (column_ > column) end_line();
    // For example, at column 10, `tab(25)` writes 15 blanks.
    if (column_ < column) raw(std::string(static_cast<std::size_t>(column - column_), ' '), column - column_);
    return *this;
}

report_writer& report_writer::end_line() {
    // Every line ends in CR LF, whichever kind of report is being written.
    out_ += "\r\n";
    column_ = 1;
    return *this;
}

}  // namespace bail::reports
