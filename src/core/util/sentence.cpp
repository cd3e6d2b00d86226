/*
 * Makes a message clause readable on its own: each non-empty line gets its first lower-case ASCII
 * letter raised and a full stop unless it already ends in '.', '!' or '?'; line breaks and empty
 * lines are kept.
 */
#include <string>
#include <string_view>

#include "core/util/result.h"

namespace bail {
namespace {

bool ends_sentence(char c) { return c == '.' || c == '!' || c == '?'; }

void append_line_as_sentence(std::string& out, std::string_view line) {
    if (line.empty()) return;
    const std::size_t start = out.size();
    out += line;
    if (out[start] >= 'a' && out[start] <= 'z') out[start] = static_cast<char>(out[start] - 'a' + 'A');
    if (!ends_sentence(out.back())) out += '.';
}

}  // namespace

std::string sentence(std::string_view clause) {
    std::string out;
    out.reserve(clause.size() + 2);
    for (;;) {
        const std::size_t end = clause.find('\n');
        // On the last line find gives npos, so substr takes the rest.
        append_line_as_sentence(out, clause.substr(0, end));
        if (end == std::string_view::npos) break;
        out += '\n';
        clause.remove_prefix(end + 1);
    }
    return out;
}

}  // namespace bail
