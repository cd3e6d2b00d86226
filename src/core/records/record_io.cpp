/*
 * Holds the read counter behind counted_reads and the text shortening used when a record would
 * overflow its length.
 */
#include "core/records/record_io.h"

namespace bail::records::detail {

namespace {
// Never reset here, so a caller measures reads by taking the difference.
std::uint64_t reads_made = 0;
}  // namespace

std::uint64_t counted_reads() { return reads_made; }
void count_a_read() { ++reads_made; }

bool shorten_longest(const std::vector<std::string*>& texts, std::size_t excess) {
    std::size_t total = 0, longest = 0;
    for (const std::string* t : texts) {
        total += t->size();
        longest = std::max(longest, t->size());
    }
    if (total < excess) return false;
    const auto saved_at = [&](std::size_t level) {
        std::size_t saved = 0;
        for (const std::string* t : texts)
            if (t->size() > level) saved += t->size() - level;
        return saved;
    };
    // The greatest common length that saves enough: cutting at 0 always does.
    std::size_t low = 0, high = longest;
    while (low < high) {
        // Rounding mid up means low = mid always moves, so the loop ends.
        const std::size_t mid = low + (high - low + 1) / 2;
        if (saved_at(mid) >= excess) low = mid;
        else high = mid - 1;
    }
    for (std::string* t : texts)
        if (t->size() > low) t->resize(low);
    return true;
}

}  // namespace bail::records::detail
