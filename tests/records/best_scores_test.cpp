// The best-score tables: their order, ties and the cut at ten, the mode's
// table over its layouts, the one rename, the file read tolerantly, and the
// rank text the end of a game shows.
#include <gtest/gtest.h>

#include "records/BestScores.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

// Score fixes the level, seconds and date, so the tests vary only the points, layout, name and
// mode.
BestScore Score(int points, const std::string& layout = "Diamond", const std::string& name = "ann",
                const std::string& mode = "Math") {
    BestScore s;
    s.mode = mode;
    s.layout = layout;
    s.score = points;
    s.level = 3;
    s.seconds = 95;
    s.date = "2026-03-04";
    s.name = name;
    return s;
}

// Each row becomes its score followed by its name, and the rows are joined by blanks: 80 and "b"
// give "80b". A whole table can then be compared as one string.
std::string Column(const std::vector<BestScore>& rows) {
    std::string out;
    for (const BestScore& r : rows)
        out += (out.empty() ? "" : " ") + std::to_string(r.score) + r.name;
    return out;
}

// layoutRank counts from 1. Equal scores keep their entry order, so c's 50 goes in at 3 below a's,
// and d's 60 then takes place 2.
TEST(BestScoreTable, IsOrderedBestFirstWithATieBelowTheScoreEnteredBefore) {
    BestScores t;
    EXPECT_EQ(t.enter(Score(50, "Diamond", "a")).layoutRank, 1);
    EXPECT_EQ(t.enter(Score(80, "Diamond", "b")).layoutRank, 1);
    EXPECT_EQ(t.enter(Score(50, "Diamond", "c")).layoutRank, 3);  // after a's 50
    EXPECT_EQ(t.enter(Score(60, "Diamond", "d")).layoutRank, 2);
    EXPECT_EQ(Column(t.table("Math", "Diamond")), "80b 60d 50a 50c");
}

// Scores 10 to 100 fill the ten places. A second 10 only ties the tenth, so it gets both ranks 0
// and entry -1. Then 15 beats the 10 and goes in at 10, and the 10 drops out.
TEST(BestScoreTable, KeepsTenAndAScoreThatOnlyTiesTheTenthStaysOut) {
    BestScores t;
    for (int k = 1; k <= 10; k++)
        t.enter(Score(k * 10, "Diamond", std::to_string(k)));
    const Placing tie = t.enter(Score(10, "Diamond", "late"));
    EXPECT_EQ(tie.layoutRank, 0);
    EXPECT_EQ(tie.modeRank, 0);
    EXPECT_EQ(tie.entry, -1);
    const Placing in = t.enter(Score(15, "Diamond", "in"));
    EXPECT_EQ(in.layoutRank, 10);
    EXPECT_EQ(Column(t.table("Math", "Diamond")), "10010 909 808 707 606 505 404 303 202 15in");
    // The entry that fell out is gone from the file as well.
    EXPECT_EQ(t.text().find("\t1\n"), std::string::npos);
    // Parsing the saved text must give back the same ten rows.
    EXPECT_EQ(BestScores::parse(t.text()).table("Math", "Diamond").size(), 10u);
}

// The mode's table is a top ten over all its layouts. Diamond's 101 to 110 fill it, so Cross's 20
// misses it yet leads Cross's own table. The Word entry never counts toward Math.
TEST(BestScoreTable, TheModesTableRanksOverItsLayoutsAndKeepsModesApart) {
    BestScores t;
    for (int k = 1; k <= 10; k++)
        t.enter(Score(100 + k, "Diamond"));
    // Low for the mode but first on its own layout.
    const Placing p = t.enter(Score(20, "Cross"));
    EXPECT_EQ(p.modeRank, 0);
    EXPECT_EQ(p.layoutRank, 1);
    const Placing top = t.enter(Score(500, "Cross"));
    EXPECT_EQ(top.modeRank, 1);
    t.enter(Score(999, "Diamond", "w", "Word"));
    EXPECT_EQ(t.table("Math").size(), 10u);
    EXPECT_EQ(t.table("Math").front().score, 500);
    EXPECT_EQ(t.best("Math"), 500);
    EXPECT_EQ(t.best("Word"), 999);
    EXPECT_EQ(Column(t.table("Math", "Cross")), "500ann 20ann");
    // Layouts are listed in the order each first received an entry.
    EXPECT_EQ(t.layouts("Math"), (std::vector<std::string>{"Diamond", "Cross"}));
}

// A score of zero or below gives entry -1 and leaves every table empty.
TEST(BestScoreTable, ScoresOfZeroAndBelowEnterNothing) {
    BestScores t;
    EXPECT_EQ(t.enter(Score(0)).entry, -1);
    EXPECT_EQ(t.enter(Score(-7)).entry, -1);
    EXPECT_TRUE(t.table("Math").empty());
}

// Only an entry made since the table was built can be renamed, and only once. An unknown entry
// fails. Tabs and line ends in the new name become a single-line name, which keeps the one-line,
// tab-separated file format intact.
TEST(BestScoreTable, AnEntryIsRenamedOnceOnly) {
    BestScores t;
    const Placing p = t.enter(Score(40, "Diamond", "login"));
    EXPECT_TRUE(t.renamable(p.entry));
    EXPECT_TRUE(t.rename(p.entry, "Ann\tSmith\n"));
    EXPECT_FALSE(t.renamable(p.entry));
    EXPECT_EQ(t.table("Math").front().name, "Ann Smith");
    EXPECT_FALSE(t.rename(p.entry, "Bob"));
    EXPECT_FALSE(t.rename(12345, "Bob"));
    EXPECT_EQ(t.table("Math").front().name, "Ann Smith");
    // Entries read from the file keep their names.
    BestScores again = BestScores::parse(t.text());
    EXPECT_FALSE(again.rename(0, "Bob"));
}

// Each entry is one line of tab-separated fields: mode, layout, score, level, seconds, date,
// helped as 0 or 1, and name. A missing file loads as empty tables.
TEST(BestScoreFile, WritesOneLineAnEntryAndReadsItBack) {
    TempDir dir;
    BestScores t;
    BestScore s = Score(212);
    s.helped = true;
    t.enter(s);
    t.enter(Score(90, "Cross", "bo"));
    ASSERT_TRUE(t.save(dir.dir() + kBestScoresFile));
    const BestScores back = BestScores::load(dir.dir() + kBestScoresFile);
    EXPECT_EQ(back.text(), t.text());
    EXPECT_NE(t.text().find("Math\tDiamond\t212\t3\t95\t2026-03-04\t1\tann\n"), std::string::npos);
    const BestScore first = back.table("Math").front();
    EXPECT_TRUE(first.helped);
    EXPECT_EQ(first.level, 3);
    EXPECT_EQ(first.seconds, 95);
    EXPECT_TRUE(BestScores::load(dir.dir() + "none.txt").table("Math").empty());
}

// Lines are skipped for a non-integer score, an unknown mode, a date not in fixed digit widths, a
// helped flag other than 0 or 1, a negative level, or too few fields. CRLF endings, an empty name
// and a missing final line end are accepted, and a tab inside the last field is read as a blank.
TEST(BestScoreFile, ADamagedLineIsSkippedAndEveryGoodLineKept) {
    const std::string text =
        "# header\r\n"
        "Math\tDiamond\t120\t2\t60\t2026-01-01\t0\tann\r\n"
        "Math\tDiamond\t1x0\t2\t60\t2026-01-01\t0\tbad score\n"
        "Chess\tDiamond\t500\t2\t60\t2026-01-01\t0\tbad mode\n"
        "Math\tDiamond\t130\t2\t60\t2026-1-01\t0\tbad date\n"
        "Math\tDiamond\t140\t2\t60\t2026-01-01\t2\tbad helped\n"
        "Math\tDiamond\t150\t-1\t60\t2026-01-01\t0\tbad level\n"
        "Math\tDiamond\t160\t2\t60\n"  // cut short
        "\n"
        "garbage \x01\x02\xff\n"
        "Word\tSpiral\t77\t1\t30\t2026-02-02\t1\t\n"
        "Math\tDiamond\t110\t4\t61\t2026-01-02\t1\tbo\tb";  // a tab in the name, no line end
    const BestScores t = BestScores::parse(text);
    EXPECT_EQ(Column(t.table("Math")), "120ann 110bo b");
    ASSERT_EQ(t.table("Word").size(), 1u);
    EXPECT_EQ(t.table("Word").front().name, "");
    // A long name is cut to forty characters, and a cut on a blank drops it,
    // so the name reads back as written.
    const BestScores cut =
        BestScores::parse("Math\tX\t5\t1\t1\t2026-01-01\t0\t" + std::string(39, 'a') + " bcd\n");
    // Thirty-nine a's and a blank make forty characters. Dropping the trailing blank leaves the 39
    // a's, so the text parses back as it was saved.
    EXPECT_EQ(cut.table("Math").front().name, std::string(39, 'a'));
    EXPECT_EQ(BestScores::parse(cut.text()).text(), cut.text());
}

// A nonzero first rank gives the mode-wide text. Otherwise the second rank gives the text with
// "on" and the layout. With neither, the player's best is shown, or nothing when the best is 0.
TEST(RankText, SaysWhereTheScoreStandsOrThePlayersBest) {
    struct Case {
        Placing placing;
        int best;
        const char* text;
    } cases[] = {
        {{3, 1, 0}, 500, "3rd best in Math"},
        {{1, 1, 0}, 500, "Best in Math"},
        {{0, 4, 0}, 500, "4th best in Math on Diamond"},
        {{0, 1, 0}, 500, "Best in Math on Diamond"},
        {{0, 0, -1}, 212, "your best is 212"},
        {{0, 0, -1}, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RankText(c.placing, "Math", "Diamond", c.best), c.text) << c.text;
    // 11, 12 and 13 take "th" whatever their last digit, while 22 and 103 follow their last digit.
    EXPECT_EQ(Ordinal(1), "1st");
    EXPECT_EQ(Ordinal(2), "2nd");
    EXPECT_EQ(Ordinal(11), "11th");
    EXPECT_EQ(Ordinal(12), "12th");
    EXPECT_EQ(Ordinal(13), "13th");
    EXPECT_EQ(Ordinal(22), "22nd");
    EXPECT_EQ(Ordinal(103), "103rd");
}

}  // namespace
}  // namespace quellion::test
