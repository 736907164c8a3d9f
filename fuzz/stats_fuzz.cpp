// Fuzz target of the statistics file reader: any bytes parse without a
// fault, every dated record read back formats to a line that reads as the
// same record, every record read survives an append (followed by the new
// one), and the chart's counts agree with its totals in every view.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "records/Statistics.h"

using namespace quellion;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool Same(const StatsRecord& a, const StatsRecord& b) {
    return a.date == b.date && a.mode == b.mode && a.outcome == b.outcome && a.cells == b.cells &&
           a.tick == b.tick;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto records = ParseStats(text);
    for (const StatsRecord& r : records) {
        // A line that starts with a comma has its first field read past that
        // comma, so only records with a date (all the game writes) come back.
        if (r.date.empty()) continue;
        const auto again = ParseStats(FormatStatsRecord(r));
        Check(again.size() == 1 && Same(again[0], r));
    }
    // An append keeps whatever the reader took from the file, however its
    // last line ends.
    const StatsRecord added{"2026-12-12", 'C', 'W', 400, -9};
    const auto appended = ParseStats(AppendedStats(text, added));
    Check(appended.size() == records.size() + 1);
    for (size_t i = 0; i < records.size(); i++)
        Check(Same(appended[i], records[i]));
    Check(Same(appended.back(), added));
    for (StatsView view : {StatsView::Last100, StatsView::TimeLimit, StatsView::Tiles})
        for (StatsFilter filter : {StatsFilter::All, StatsFilter::Words, StatsFilter::Blocks}) {
            const StatsChart c = CountStats(records, view, filter, "2026-12-12");
            const size_t buckets = static_cast<size_t>(ScaleOf(view).buckets);
            Check(c.green.size() == buckets + 1 && c.red.size() == buckets + 1);
            Check(c.played == c.completed + c.incomplete);
            Check(c.played <= static_cast<int>(records.size()));
            long long drawn = 0;
            for (size_t i = 1; i <= buckets; i++) {
                Check(c.green[i] >= 0 && c.red[i] >= 0);
                Check(c.green[i] <= c.grandTotal && c.red[i] <= c.grandTotal);
                drawn += c.green[i] + c.red[i];
            }
            Check(drawn <= c.played);
            Check((drawn == 0) == (c.grandTotal == 0));
            const std::string rate = SuccessRate(c.played, c.completed);
            Check(rate.back() == '%' && (c.played == 0 || rate.size() == 6));
        }
    return 0;
}
