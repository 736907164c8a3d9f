// Line evaluation and the word search: lengths, automatic removal, wild
// tiles, earlier groups, direction locks and marking.
#include "engine/engine_fixture.h"

namespace quellion::test {
namespace {

using EvaluateTest = EngineTest;

std::string matched(const Game& g, int x, int y, int dx, int n) {
    std::string s;
    for (int i = 0; i < n; i++)
        s += g.Cells[x + i * dx][y].Matched ? 'm' : '.';
    return s;
}

TEST_F(EvaluateTest, WordsFromTheStartCell) {
    struct Case {
        const char* line;
        bool autoMatch;
        int minAccept;
        const char* marks;
        int score;
    } cases[] = {
        {"CATS", true, 4, "mmmm", 6},   // the longest word wins
        {"CATX", true, 4, "....", 0},   // CAT is shorter than the minimum
        {"CATX", false, 4, "mmm.", 0},  // marked for a click, not scored
        {"CA", false, 3, "..", 0},      // two letters never match
        {"CATERS", true, 4, "mmmmm.", 11}, {"DOGS", true, 3, "mmmm", 2 + 1 + 4 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        game.ResetGrid();
        game.BuildRings();
        game.Score = 0;
        options.setChecked(Opt::AutoMatch, c.autoMatch);
        options.setValue(Opt::minAccept, c.minAccept);
        const std::string line = c.line;
        word(5, 8, 1, 0, line);
        game.EvaluateAt(5, 8);
        EXPECT_EQ(matched(game, 5, 8, 1, static_cast<int>(line.size())), c.marks);
        EXPECT_EQ(game.Score, c.score);
    }
}

TEST_F(EvaluateTest, MatchesAreMarkedForRemovalSoon) {
    options.setChecked(Opt::AutoMatch, true);
    host.now = 40000;
    word(5, 8, 1, 0, "CATS");
    game.EvaluateAt(5, 8);
    const tCell& c = game.Cells[6][8];
    EXPECT_EQ(c.Expiry, 40250u);
    EXPECT_EQ(c.GroupId, 1);
    EXPECT_EQ(c.MatchText, "CATS");
    EXPECT_EQ(c.TileColor, game.style.mTileColor);
    EXPECT_EQ(game.RuleText, "       CATS  <6>");
    EXPECT_EQ(game.TimeLimitMs, 8000u);
}

TEST_F(EvaluateTest, WildTileTakesTheRarestLetterThatMakesAWord) {
    options.setChecked(Opt::AutoMatch, true);
    options.setValue(Opt::minAccept, 3);
    word(5, 8, 1, 0, "CA?");
    game.EvaluateAt(5, 8);
    EXPECT_EQ(game.WildLetter, 'R');  // R comes before T in the trial order
    EXPECT_EQ(game.Cells[7][8].Face, "R");
    EXPECT_TRUE(game.Cells[7][8].Matched);
}

TEST_F(EvaluateTest, OnlyEnabledDirectionsAreRead) {
    options.setChecked(Opt::AutoMatch, true);
    options.setValue(Opt::minAccept, 3);
    word(8, 8, -1, 0, "DOG");  // reads DOG right to left
    game.EvaluateAt(8, 8);
    EXPECT_FALSE(game.Cells[8][8].Matched);
    options.setChecked(Opt::MatchRL, true);
    game.EvaluateAt(8, 8);
    EXPECT_TRUE(game.Cells[6][8].Matched);

    game.ResetGrid();
    game.BuildRings();
    for (int i = 0; i < 3; i++)
        target(5 + i, 5 + i, std::string(1, "TEA"[i]));
    game.EvaluateAt(5, 5);
    EXPECT_FALSE(game.Cells[5][5].Matched);
    options.setChecked(Opt::MatchDiag, true);
    game.EvaluateAt(5, 5);
    EXPECT_TRUE(game.Cells[7][7].Matched);
}

TEST_F(EvaluateTest, AWordEndingAtTheLandedTileWaitsForTheBoardPass) {
    options.setChecked(Opt::AutoMatch, true);
    word(5, 8, 1, 0, "CAT");
    target(8, 8, "S");  // the landed tile ends CATS
    game.EvaluateAt(8, 8);
    EXPECT_FALSE(game.Cells[5][8].Matched);
    game.EvaluateBoard();
    EXPECT_TRUE(game.Cells[5][8].Matched);
    EXPECT_EQ(host.thinkingShown, 1);
}

TEST_F(EvaluateTest, LinesAreReadAsTheirFirstTenCells) {
    options.setChecked(Opt::AutoMatch, true);
    options.setValue(Opt::minAccept, 3);
    useWords({"ABCDEFGHIJ", "ABCDEFGHIJK"});
    word(4, 8, 1, 0, "ABCDEFGHIJK");
    game.EvaluateAt(4, 8);
    EXPECT_TRUE(game.Cells[13][8].Matched);
    EXPECT_FALSE(game.Cells[14][8].Matched);
}

TEST_F(EvaluateTest, EarlierGroupsLimitANewLine) {
    options.setChecked(Opt::AutoMatch, true);
    options.setValue(Opt::minAccept, 3);
    // A tile of an earlier match (group 7) in the middle of a line: the one
    // earlier tile among fresh ones makes no match of its own.
    word(5, 8, 1, 0, "TEAS");
    game.Cells[6][8].GroupId = 7;
    game.EvaluateAt(5, 8);
    EXPECT_FALSE(game.Cells[5][8].Matched);
    // Three tiles of one earlier group do match again.
    game.Cells[5][8].GroupId = game.Cells[7][8].GroupId = 7;
    game.EvaluateAt(5, 8);
    EXPECT_TRUE(game.Cells[5][8].Matched);
}

TEST_F(EvaluateTest, DirectionLockStopsASecondWordAtTheSameCell) {
    options.setValue(Opt::minAccept, 3);
    options.setChecked(Opt::MatchDiag, true);
    // CAT across and DOG down both stop at the empty cell (8, 8); the first
    // word locks it to its direction, so the second is not counted.
    word(5, 8, 1, 0, "CAT");
    word(8, 5, 0, 1, "DOG");
    game.EvaluateAt(5, 8);
    EXPECT_EQ(game.Cells[8][8].LockDX, 1);
    EXPECT_EQ(game.Cells[8][8].LockDY, 0);
    game.EvaluateAt(8, 5);
    EXPECT_FALSE(game.Cells[8][5].Matched);
}

TEST_F(EvaluateTest, EvaluationIsSuspendedWhileTilesMove) {
    options.setChecked(Opt::AutoMatch, true);
    word(5, 8, 1, 0, "CATS");
    game.EvalSuspended = true;
    game.EvaluateAt(5, 8);
    EXPECT_FALSE(game.Cells[5][8].Matched);
}

TEST_F(EvaluateTest, BlockLinesOfOneColourMatchWhole) {
    game.mode = Mode::Block;
    game.BlockKind = 'B';
    options.setChecked(Opt::SerialBlocks, true);
    for (int i = 0; i < 5; i++) {
        target(5 + i, 8, " ");
        game.Cells[5 + i][8].TileColor = i < 4 ? 0x0000FF : 0xFF0000;
    }
    game.EvaluateAt(5, 8);
    EXPECT_EQ(matched(game, 5, 8, 1, 5), "mmmm.");
    EXPECT_EQ(game.Score, 8);
    EXPECT_EQ(game.Cells[5][8].Expiry, 0u);  // removed at the next removal pass
}

}  // namespace
}  // namespace quellion::test
