// The statistics file: its records, the append, and the chart's counts.
#include "records/Statistics.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

namespace quellion {

char ModeLetter(Mode mode) {
    switch (mode) {
        case Mode::Word:
            return 'W';
        case Mode::Math:
            return 'M';
        case Mode::Card:
            return 'C';
        case Mode::Block:
            return 'B';
        case Mode::BlockRelease:
            return 'P';
    }
    return 'W';
}

// mode and outcome are single chars added to the string. Every field ends in a comma, the last one
// too. A helped record with 42 cells and tick 7 ends "W,W,42,7,H," followed by CR LF.
std::string FormatStatsRecord(const StatsRecord& r) {
    return r.date + "," + r.mode + "," + r.outcome + "," + std::to_string(r.cells) + "," +
           std::to_string(r.tick) + "," + (r.helped ? "H," : "") + "\r\n";
}

std::string AppendedStats(std::string text, const StatsRecord& record) {
    // A last line cut short is ended first. One that already ends in CR
    // gets only the LF: a second CR would stay in the line and spoil its
    // last field.
    if (!text.empty() && text.back() == '\r')
        text += '\n';
    else if (!text.empty() && text.back() != '\n')
        text += "\r\n";
    // Example: "x\r" becomes "x\r\n" before the record, and "x" becomes "x\r\n".
    return text + FormatStatsRecord(record);
}

bool AppendStatsRecord(const std::string& path, const StatsRecord& record) {
    const std::filesystem::path target(path);
    // A bare file name is written in the current folder. An error from create_directories is
    // ignored, so a failure shows up only as a null Folder or a failed write.
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::shared_ptr<Folder> held = Folder::Open(folder);
    return held && AppendStatsRecord(*held, target.filename().string(), record);
}

bool AppendStatsRecord(const Folder& folder, const std::string& name, const StatsRecord& record) {
    std::string text;
    // A file that is there but cannot be read is not replaced by one record.
    if (!folder.read(name, text) && folder.exists(name)) return false;
    return folder.writeWhole(name, AppendedStats(std::move(text), record));
}

namespace {

// One leading '+' is skipped because from_chars does not take it; a '-' is parsed by from_chars.
// The whole view must be used: "+12" gives 12, while "12x" and a lone "+" fail. An int32 overflow
// fails with result_out_of_range.
bool ParseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    const char* first = s.data();
    if (*first == '+') first++;
    int32_t v = 0;
    auto [end, ec] = std::from_chars(first, s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || first == end) return false;
    out = v;
    return true;
}

// The next field of a line: a leading comma is skipped, then the text up to
// the next comma (or the end of the line) is the field.
std::string_view NextField(std::string_view& rest) {
    // For "a,b," the calls give "a", then "b", then "". Trailing commas therefore produce empty
    // fields, not errors.
    if (!rest.empty() && rest.front() == ',') rest.remove_prefix(1);
    const size_t comma = rest.find(',');
    std::string_view field = rest.substr(0, comma);
    rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma);
    return field;
}

}  // namespace

// Only cells and tick must be integers. Date, mode and outcome are taken as they stand, and a
// blank line fails on its empty cells field and is skipped.
std::vector<StatsRecord> ParseStats(const std::string& text) {
    std::vector<StatsRecord> out;
    std::string_view all(text);
    while (!all.empty()) {
        size_t eol = all.find('\n');
        std::string_view line = all.substr(0, eol);
        all.remove_prefix(eol == std::string_view::npos ? all.size() : eol + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view rest = line;
        const std::string_view date = NextField(rest);
        const std::string_view mode = NextField(rest);
        const std::string_view outcome = NextField(rest);
        StatsRecord r;
        int tick = 0;
        if (!ParseInt(NextField(rest), r.cells) || !ParseInt(NextField(rest), tick)) continue;
        r.date.assign(date);
        // Only the first character of the mode field is kept; an empty field gives '\0'.
        r.mode = mode.empty() ? '\0' : mode.front();
        r.outcome = outcome.empty() ? '\0' : outcome.front();
        r.tick = tick;
        // A record counts as helped only when its sixth field is exactly "H".
        r.helped = NextField(rest) == "H";
        out.push_back(std::move(r));
    }
    return out;
}

// barWidth gives 600/100 = 6 pixels for Last100, 20 for TimeLimit and 4 for Tiles.
StatsScale ScaleOf(StatsView view) {
    switch (view) {
        case StatsView::Last100:
            return {10, 100};
        case StatsView::TimeLimit:
            return {3, 30};
        case StatsView::Tiles:
            return {15, 150};
    }
    return {};
}

bool DayNumber(const std::string& date, int& day) {
    int y = 0, m = 0, d = 0;
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    if (!ParseInt(std::string_view(date).substr(0, 4), y) ||
        !ParseInt(std::string_view(date).substr(5, 2), m) ||
        !ParseInt(std::string_view(date).substr(8, 2), d))
        return false;
    // Only month 1 to 12 and day 1 to 31 are checked, so a day past the end of its month counts
    // into the next month. y of at least 1 keeps y non-negative after the March shift, so the
    // integer divisions below act as floor.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    // Days from civil date (proleptic Gregorian), after H. Hinnant.
    y -= m <= 2;
    const int era = y / 400;
    const int yoe = y - era * 400;
    // Months are counted from March, so March gives 0 and February gives 11. The formula gives the
    // days before each month: m = 4 gives (153 + 2) / 5 = 31.
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The final offset makes the count days since 1970-01-01, as the header states.
    day = era * 146097 + doe - 719468;
    return true;
}

namespace {

// No filter tests for 'P', so Block Release records pass only All.
bool Passes(const StatsRecord& r, StatsFilter filter) {
    switch (filter) {
        case StatsFilter::All:
            return true;
        case StatsFilter::Words:
            return r.mode == 'W';
        case StatsFilter::Math:
            return r.mode == 'M';
        case StatsFilter::Cards:
            return r.mode == 'C';
        case StatsFilter::Blocks:
            return r.mode == 'B';
    }
    return false;
}

}  // namespace

StatsChart CountStats(const std::vector<StatsRecord>& records, StatsView view, StatsFilter filter,
                      const std::string& today) {
    const StatsScale scale = ScaleOf(view);
    StatsChart chart;
    // The vectors are sized buckets+1 because index 0 is unused.
    chart.green.assign(static_cast<size_t>(scale.buckets) + 1, 0);
    chart.red.assign(static_cast<size_t>(scale.buckets) + 1, 0);

    int todayNumber = 0;
    const bool haveToday = DayNumber(today, todayNumber);
    // The place of the first of the last 100 passing games.
    int passing = 0;
    for (const StatsRecord& r : records)
        passing += Passes(r, filter);
    // Example: 130 passing records and 100 buckets give firstShown 30. The record at place 30 gets
    // bucket 1 and the last gets 100, while earlier ones get bucket 0 or below and are skipped.
    const int firstShown = std::max(0, passing - scale.buckets);

    int place = 0;
    for (const StatsRecord& r : records) {
        if (!Passes(r, filter)) continue;
        const bool won = r.outcome == 'W';
        // The totals count every passing record, even one whose bucket falls outside the chart.
        chart.played++;
        chart.helped += r.helped;
        (won ? chart.completed : chart.incomplete)++;
        int bucket = 0;
        switch (view) {
            case StatsView::Last100:
                bucket = place - firstShown + 1;
                break;
            case StatsView::TimeLimit: {
                int day = 0;
                if (haveToday && DayNumber(r.date, day))
                    bucket = scale.buckets - (todayNumber - day);
                break;
            }
            case StatsView::Tiles:
                // A cell count of 0 or less counts as 1. Five cells give bucket 1 and six give
                // bucket 2, and grids past 750 cells all go to bucket 150.
                bucket = std::clamp((std::max(r.cells, 1) + 4) / 5, 1, scale.buckets);
                break;
        }
        // place advances only for passing records, so it is the index among them.
        place++;
        if (bucket < 1 || bucket > scale.buckets) continue;
        int& count =
            won ? chart.green[static_cast<size_t>(bucket)] : chart.red[static_cast<size_t>(bucket)];
        count++;
        chart.grandTotal = std::max(chart.grandTotal, count);
    }
    return chart;
}

std::string SuccessRate(int played, int completed) {
    if (played <= 0) return "0%";
    char buf[32];
    // The long long product keeps completed*100 from overflowing int. The division truncates, so 2
    // of 3 gives 66.
    std::snprintf(buf, sizeof buf, "%5lld%%", static_cast<long long>(completed) * 100 / played);
    return buf;
}

}  // namespace quellion
