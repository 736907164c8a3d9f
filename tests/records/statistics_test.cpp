// The statistics file: records written and read back, malformed lines, the
// chart's counts per view and the success rate.
#include "records/Statistics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "records/TextFile.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

// The result of ReadTextFile is ignored here, and only the text is returned.
std::string Read(const std::string& path) {
    std::string text;
    ReadTextFile(path, text);
    return text;
}

// A record is written as date, mode letter, outcome letter, cell count and tick, each followed by
// a comma, and the line ends in CRLF. A negative tick is written as it is.
TEST(StatisticsFile, FirstGameCreatesTheFolderAndTheFileWithOneLine) {
    TempDir dir;
    const std::string path = dir.dir() + "qn/stats.qn";  // no "qn" folder yet
    ASSERT_TRUE(AppendStatsRecord(path, {"2026-12-12", 'P', 'Q', 320, -5}));
    EXPECT_EQ(Read(path), "2026-12-12,P,Q,320,-5,\r\n");
    ASSERT_TRUE(AppendStatsRecord(path, {"2026-12-13", 'W', 'W', 416, 1234567}));
    EXPECT_EQ(Read(path), "2026-12-12,P,Q,320,-5,\r\n2026-12-13,W,W,416,1234567,\r\n");
    // Nothing but the file is left in the folder: no temporary files.
    int files = 0;
    // A single entry shows that the append's working file was renamed onto the target and not left
    // behind.
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path() / "qn"))
        files++;
    EXPECT_EQ(files, 1);
}

// The old last line has no line end, so the append must begin a new line. The cut piece
// "2026-01-02,M,F,3" then parses as a bad line and is dropped, and the new record stands apart.
TEST(StatisticsFile, LineCutShortByACrashKeepsTheNewRecordApart) {
    TempDir dir;
    dir.write("stats.qn", "2026-01-01,W,W,320,7,\r\n2026-01-02,M,F,3");
    ASSERT_TRUE(AppendStatsRecord(dir.dir() + "stats.qn", {"2026-01-03", 'C', 'W', 400, 7}));
    const auto records = ParseStats(Read(dir.dir() + "stats.qn"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].date, "2026-01-03");
}

// Whatever way the last record ends, every record the reader takes from the
// file is still there after an append, with the new one after them.
TEST(StatisticsFile, EveryRecordReadSurvivesAnAppend) {
    // The tails cover no terminator, a lone CR, a trailing comma, LF only, a doubled CR, and an
    // empty tail.
    const std::string first = "2026-01-01,W,W,320,7,\r\n";
    const char* const lastRecords[] = {
        "2026-01-02,M,F,30,8",        "2026-01-02,M,F,30,8\r",
        "2026-01-02,M,F,30,8,\r",     "2026-01-02,M,F,30,8\n",
        "2026-01-02,M,F,30,8,",       "2026-01-02,M,F,30,8\r\r",
        "2026-01-02,M,F,30,8,\r\r\n", "",
    };
    for (const char* last : lastRecords) {
        SCOPED_TRACE(last);
        TempDir dir;
        dir.write("stats.qn", first + last);
        // The expected records come from parsing the original text. The test therefore holds
        // whether or not the parser accepts a given tail, and it compares records through their
        // written form.
        std::vector<StatsRecord> expected = ParseStats(first + last);
        const StatsRecord added{"2026-01-03", 'C', 'W', 400, 9};
        ASSERT_TRUE(AppendStatsRecord(dir.dir() + "stats.qn", added));
        const std::vector<StatsRecord> records = ParseStats(Read(dir.dir() + "stats.qn"));
        ASSERT_EQ(records.size(), expected.size() + 1);
        for (std::size_t i = 0; i < expected.size(); i++)
            EXPECT_EQ(FormatStatsRecord(records[i]), FormatStatsRecord(expected[i])) << i;
        EXPECT_EQ(FormatStatsRecord(records.back()), FormatStatsRecord(added));
    }
}

// An interrupted append leaves its temporary file; the next one removes it.
// A file that is there but cannot be read is not replaced by one record.
TEST(StatisticsFile, AnAppendClearsWhatInterruptedOnesLeftAndKeepsAnUnreadableFile) {
    // A leftover file named after the target with a ".tmp" suffix is removed by the next append.
    TempDir dir;
    dir.write("qn/stats.qn", "2026-01-01,W,W,320,7,\r\n");
    dir.write("qn/stats.qn.tmp999999999-4", "2026-01-01,W,W,320,7,\r\n2026-01");
    ASSERT_TRUE(AppendStatsRecord(dir.dir() + "qn/stats.qn", {"2026-01-03", 'C', 'W', 400, 9}));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "qn/stats.qn.tmp999999999-4"));
    EXPECT_EQ(ParseStats(Read(dir.dir() + "qn/stats.qn")).size(), 2u);

    std::filesystem::remove(dir.path() / "qn/stats.qn");
    // The target becomes a FIFO, which exists but cannot be read as an ordinary file. The append
    // must fail and leave the FIFO in place. mkfifo ties this test to POSIX systems.
    ASSERT_EQ(mkfifo((dir.dir() + "qn/stats.qn").c_str(), 0600), 0);
    EXPECT_FALSE(AppendStatsRecord(dir.dir() + "qn/stats.qn", {"2026-01-03", 'C', 'W', 400, 9}));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / "qn/stats.qn"));
}

TEST(StatisticsFile, AnUnwritableFileIsReportedAndLeftAlone) {
    TempDir dir;
    // A folder where the file should be: the rename cannot replace it.
    std::filesystem::create_directories(dir.path() / "stats.qn" / "inside");
    EXPECT_FALSE(AppendStatsRecord(dir.dir() + "stats.qn", {"2026-01-01", 'W', 'W', 1, 1}));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "stats.qn" / "inside"));
    // One entry in the folder, the blocking directory, shows the failed append left no working
    // file behind.
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path()))
        files++;
    EXPECT_EQ(files, 1);
}

// A line is kept only if it has five fields, an integer cell count and a tick that fits a signed
// 32-bit integer; INT32_MIN is accepted, and an empty tick is not. A leading "+" is accepted, as
// is a last line with no final comma or line end.
TEST(StatisticsFile, ReadsBackSkippingMalformedLines) {
    const std::string text =
        "2026-01-01,W,W,320,1000,\r\n"
        "garbage\r\n"
        "2026-01-01,M,Q,abc,1000,\r\n"         // cell count no integer
        "2026-01-01,M,Q,320,99999999999,\r\n"  // tick beyond 32 bits
        "2026-01-01,M,Q,320,,\r\n"
        "\r\n"
        ",2026-01-02,C,F,-4,-2147483648,\n"   // a leading comma is skipped
        ",,2026-01-02,C,F,-4,-2147483648,\n"  // but only one: the fields shift
        "2026-01-03,B,W,+26,12";              // no final comma or line end
    const auto r = ParseStats(text);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].mode, 'W');
    EXPECT_EQ(r[0].cells, 320);
    EXPECT_EQ(r[1].date, "2026-01-02");
    EXPECT_EQ(r[1].cells, -4);
    EXPECT_EQ(r[1].tick, INT32_MIN);
    EXPECT_EQ(r[2].cells, 26);
    EXPECT_EQ(r[2].tick, 12);
    EXPECT_TRUE(ParseStats("").empty());
}

// A helped game carries an "H" after the tick; lines without it, as every
// file written before, read as unhelped, and a helped line reads back alike
// in the old reading of five fields.
TEST(StatisticsFile, AHelpedGameIsMarkedAndOldLinesStayReadable) {
    StatsRecord helped{"2026-02-03", 'M', 'W', 320, 77, true};
    EXPECT_EQ(FormatStatsRecord(helped), "2026-02-03,M,W,320,77,H,\r\n");
    StatsRecord plain = helped;
    plain.helped = false;
    EXPECT_EQ(FormatStatsRecord(plain), "2026-02-03,M,W,320,77,\r\n");
    // The fourth line has "X" where "H" would go. It still reads, as unhelped, and is not
    // rejected.
    const auto r = ParseStats(FormatStatsRecord(helped) + FormatStatsRecord(plain) +
                              "2026-02-04,C,Q,200,5\r\n" + "2026-02-04,C,Q,200,5,X,\r\n");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_TRUE(r[0].helped);
    EXPECT_EQ(r[0].tick, 77);
    EXPECT_FALSE(r[1].helped);
    EXPECT_FALSE(r[2].helped);
    EXPECT_FALSE(r[3].helped);
    // played counts all four records, and helped counts only the one marked "H".
    const StatsChart chart = CountStats(r, StatsView::Last100, StatsFilter::All, "2026-02-04");
    EXPECT_EQ(chart.played, 4);
    EXPECT_EQ(chart.helped, 1);
}

TEST(StatisticsFile, ModeLettersFollowTheModes) {
    EXPECT_EQ(ModeLetter(Mode::Word), 'W');
    EXPECT_EQ(ModeLetter(Mode::Math), 'M');
    EXPECT_EQ(ModeLetter(Mode::Card), 'C');
    EXPECT_EQ(ModeLetter(Mode::Block), 'B');
    EXPECT_EQ(ModeLetter(Mode::BlockRelease), 'P');
}

// The first argument is the whole and the second the part. Two of three is 66.6, which truncates
// to 66 and is padded to six characters. Only the case of both zero gives a bare "0%".
TEST(StatisticsRate, IsRightAlignedAndTruncated) {
    EXPECT_EQ(SuccessRate(3, 2), "   66%");
    EXPECT_EQ(SuccessRate(1, 1), "  100%");
    EXPECT_EQ(SuccessRate(0, 0), "0%");
    EXPECT_EQ(SuccessRate(7, 0), "    0%");
}

// Games makes one record per outcome letter, all with the same date, mode, 320 cells and tick 0.
std::vector<StatsRecord> Games(const std::string& outcomes, char mode = 'W') {
    std::vector<StatsRecord> out;
    for (char o : outcomes)
        out.push_back({"2026-12-12", mode, o, 320, 0});
    return out;
}

// Of 120 records, the last hundred are shown. records[20] fills slot 1 and the last record fills
// slot 100. 'W' is completed and counts green, while 'Q' counts red. played and incomplete still
// count all 120 records.
TEST(StatisticsChart, LastHundredShowsEachGameInOrder) {
    auto records = Games(std::string(120, 'Q'));
    records.back().outcome = 'W';
    records[20].outcome = 'W';  // the first of the last 100
    const StatsChart c = CountStats(records, StatsView::Last100, StatsFilter::All, "2026-12-12");
    EXPECT_EQ(c.played, 120);
    EXPECT_EQ(c.completed, 2);
    EXPECT_EQ(c.incomplete, 118);
    EXPECT_EQ(c.grandTotal, 1);
    EXPECT_EQ(c.green[1], 1);
    EXPECT_EQ(c.red[1], 0);
    EXPECT_EQ(c.green[100], 1);
    EXPECT_EQ(c.red[2], 1);
}

// Words keeps mode 'W' and Blocks keeps 'B'. Records of 'P' count only under All. Only 'W'
// outcomes are completed, so the 'Q' and 'F' games are incomplete.
TEST(StatisticsChart, FiltersByModeAndBlockReleasePassesOnlyAll) {
    auto records = Games("WWQ", 'W');
    for (auto& r : Games("FW", 'P'))
        records.push_back(r);
    for (auto& r : Games("W", 'B'))
        records.push_back(r);
    struct Case {
        StatsFilter filter;
        int played, completed;
    } cases[] = {{StatsFilter::All, 6, 4},
                 {StatsFilter::Words, 3, 2},
                 {StatsFilter::Blocks, 1, 1},
                 {StatsFilter::Math, 0, 0},
                 {StatsFilter::Cards, 0, 0}};
    for (const auto& k : cases) {
        const StatsChart c = CountStats(records, StatsView::Last100, k.filter, "2026-12-12");
        EXPECT_EQ(c.played, k.played);
        EXPECT_EQ(c.completed, k.completed);
        EXPECT_EQ(c.incomplete, k.played - k.completed);
    }
    const StatsChart none = CountStats(records, StatsView::Last100, StatsFilter::Math, "");
    EXPECT_EQ(none.grandTotal, 0);
}

// Today's date fills slot 30 and yesterday slot 29, so 2026-11-13, 29 days back, lands in slot 1.
// A bad date and a future date are counted in played but charted nowhere.
TEST(StatisticsChart, TimeViewCountsTheLastThirtyDays) {
    std::vector<StatsRecord> r = {
        {"2026-12-12", 'W', 'W', 320, 0}, {"2026-12-12", 'W', 'W', 320, 0},
        {"2026-12-11", 'W', 'F', 320, 0}, {"2026-11-13", 'W', 'W', 320, 0},
        {"2026-11-12", 'W', 'W', 320, 0},  // 30 days back: not shown
        {"bad date", 'W', 'W', 320, 0},   {"2027-01-01", 'W', 'W', 320, 0}};
    const StatsChart c = CountStats(r, StatsView::TimeLimit, StatsFilter::All, "2026-12-12");
    EXPECT_EQ(c.green[30], 2);
    EXPECT_EQ(c.red[29], 1);
    EXPECT_EQ(c.green[1], 1);
    EXPECT_EQ(c.grandTotal, 2);
    EXPECT_EQ(c.played, 7);
}

// Cell counts are grouped in fives, rounded up, so 316 and 320 both fill slot 64. A count of 0 is
// held at slot 1, and 100000 is held at slot 150.
TEST(StatisticsChart, TileViewGroupsGridSizesByFive) {
    std::vector<StatsRecord> r = {{"", 'W', 'W', 320, 0},
                                  {"", 'W', 'Q', 316, 0},
                                  {"", 'W', 'W', 0, 0},
                                  {"", 'W', 'W', 100000, 0}};
    const StatsChart c = CountStats(r, StatsView::Tiles, StatsFilter::All, "");
    EXPECT_EQ(c.green[64], 1);
    EXPECT_EQ(c.red[64], 1);
    EXPECT_EQ(c.green[1], 1);
    EXPECT_EQ(c.green[150], 1);
}

// DayNumber counts days from 1970-01-01. It rejects a month of 13, other separators, letters and a
// field of the wrong width.
TEST(StatisticsChart, DatesCountInDays) {
    int a = 0, b = 0;
    ASSERT_TRUE(DayNumber("1970-01-01", a));
    EXPECT_EQ(a, 0);
    ASSERT_TRUE(DayNumber("2024-03-01", a));
    ASSERT_TRUE(DayNumber("2024-02-28", b));
    // 2024 has a 29 February, so 28 February to 1 March spans two days.
    EXPECT_EQ(a - b, 2);  // a leap year
    for (const char* bad : {"", "2024-13-01", "2024/01/01", "abcd-ef-gh", "2024-01-001"})
        EXPECT_FALSE(DayNumber(bad, a)) << bad;
}

}  // namespace
}  // namespace quellion::test
