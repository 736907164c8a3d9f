// The statistics file "qn/stats.qn": one line per finished game, five
// comma-terminated fields (a sixth for a helped game) ended by CR LF, and
// the counts the statistics chart draws from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Folder.h"
#include "base/GameTypes.h"

namespace quellion {

struct StatsRecord {
    std::string date;    // "yyyy-mm-dd", the day the record was written
    char mode = 'W';     // W, M, C, B or P (Block Release)
    char outcome = 'W';  // W level completed, Q quit, F time ran out
    int cells = 0;       // MaxX x MaxY when the level was laid out
    int32_t tick = 0;    // the millisecond tick count when the program started
    // The player took help (an undo, a hint). Written as a sixth field "H"
    // only then, so a line of an unhelped game stays as it always was and
    // older readers, which stop after the fifth field, read every line.
    bool helped = false;
};

char ModeLetter(Mode mode);

// One line of the file, CR LF included.
std::string FormatStatsRecord(const StatsRecord& record);

// Adds one record at the end of the file at path, rewriting it whole. A last
// line cut short by an earlier crash is ended first, so the new record keeps
// a line of its own. False when the file cannot be written; it then stays
// as it was.
bool AppendStatsRecord(const std::string& path, const StatsRecord& record);
// The same for the file name inside folder, which it cannot leave.
bool AppendStatsRecord(const Folder& folder, const std::string& name, const StatsRecord& record);
// The text an append writes: every record text gives survives in it, and
// the new record follows them.
std::string AppendedStats(std::string text, const StatsRecord& record);

// The records of the file's text in file order; a line whose cell count or
// tick is no integer is skipped.
std::vector<StatsRecord> ParseStats(const std::string& text);

// The three ways the chart groups records, and the game filters.
enum class StatsView : uint8_t { Last100, TimeLimit, Tiles };
enum class StatsFilter : uint8_t { All, Words, Math, Cards, Blocks };

struct StatsScale {
    int step = 10;
    int buckets = 100;
    int barWidth() const { return 600 / buckets; }
};
StatsScale ScaleOf(StatsView view);

// What the chart draws. green[i] and red[i] are the counts of bucket i
// (1-based; index 0 is unused); grandTotal is the count a bar of full height
// stands for, the highest count of any bucket, and 0 only when nothing is
// drawn. The totals count every record that passes the filter.
//
// A bucket is, by view:
//  - Last100: one of the last 100 games that pass the filter, oldest first;
//  - TimeLimit: one of the last 30 days, bucket 30 being today;
//  - Tiles: the size of the grid, bucket n holding grids of 5n-4 to 5n cells.
// Green counts completed levels ("W"), red counts games quit or out of time.
struct StatsChart {
    int played = 0, completed = 0, incomplete = 0, grandTotal = 0;
    // Of the games played, those the player took help in.
    int helped = 0;
    std::vector<int> green, red;
};

// today is the date the TimeLimit view counts back from, as "yyyy-mm-dd".
StatsChart CountStats(const std::vector<StatsRecord>& records, StatsView view, StatsFilter filter,
                      const std::string& today);

// "   66%" for 2 of 3: the rate right-aligned in five characters; "0%" when
// nothing was played.
std::string SuccessRate(int played, int completed);

// Days since 1970-01-01 of a "yyyy-mm-dd" date; false when it is no date.
bool DayNumber(const std::string& date, int& day);

}  // namespace quellion
