// Math, card and block matching: the numeric and rummy checks on their own,
// then each mode played through the game's operations, a match formed,
// scored and removed.
#include "engine/engine_fixture.h"
#include "engine/modes/CardRules.h"
#include "engine/modes/MathRules.h"

namespace quellion::test {
namespace {

// Feeds the numbers one at a time, as the line scan does, and tells what
// the line came to: the result text of a match, "no match" when the line
// was given up, "" when it read to its end.
std::string ReadLine(const std::vector<int>& numbers, bool equations, int target) {
    std::string text, result;
    for (int n : numbers) {
        text += static_cast<char>(n);
        const LineVerdict v = ReadNumbers(text, equations, target, result);
        if (v == LineVerdict::Matched) return result + " at " + std::to_string(text.size());
        if (v == LineVerdict::NoMatch) return "no match";
    }
    return "";
}

TEST(NumberLines, EquationsAndAddingUp) {
    const std::string times = "\xD7", divide = "\xF7";
    struct Case {
        std::vector<int> numbers;
        bool equations;
        std::string outcome;
    } cases[] = {
        {{2, 3, 5}, true, "2+3=5 at 3"},
        {{5, 3, 2}, true, "3+2=5 at 3"},  // an earlier row holds before 5-3=2
        {{6, 3, 2}, true, "2" + times + "3=6 at 3"},
        {{2, 3, 5, 9}, true, "2+3=5 at 3"},
        {{9, 2, 3, 5}, true, ""},         // the first three are no equation
        {{8, 2, 6}, true, "2+6=8 at 3"},  // b + c = a comes before a - b = c
        {{2, 8, 6}, true, "2+6=8 at 3"},
        {{7, 8}, false, "7+8=15 at 2"},
        {{2, 6, 7}, false, "2+6+7=15 at 3"},
        {{30, 2}, false, "30" + divide + "2=15 at 2"},
        {{2, 30}, false, "30" + divide + "2=15 at 2"},
        {{3, 5, 7}, false, "3" + times + "5=15 at 2"},  // the product decides first
        {{20, 5}, false, "20-5=15 at 2"},
        {{5, 20}, false, "20-5=15 at 2"},
        {{7, 2}, false, ""},                      // exact division only
        {{1, 1, 1, 1, 1, 1}, false, "no match"},  // the sixth number ends the line
        {{1, 2, 3, 4, 5}, false, "1+2+3+4+5=15 at 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        EXPECT_EQ(ReadLine(c.numbers, c.equations, 15), c.outcome);
    }
    std::string result = "kept";
    EXPECT_FALSE(CheckEquation(0, 3, 3, result));
    EXPECT_EQ(result, "kept");
}

TEST(RummyLines, SetsRunsAndSuits) {
    struct Case {
        std::vector<int> codes;
        bool anySuit;
        std::string outcome;
    } cases[] = {
        {{5, 18, 31}, true, "Same "},
        {{27, 28, 29}, true, "Hearts Run "},
        {{27, 28, 29}, false, "Hearts Run "},
        {{9, 23, 37}, true, "Run "},  // ranks 9, 10, 11 of three suits
        {{11, 25, 39}, true, ""},     // jack, queen, king never run
        {{27, 30, 33}, true, "Hearts "},
        {{37, 38, 39}, true, ""},
        {{37, 38, 39}, false, "Run "},  // codes cross from hearts into diamonds
        {{12, 13, 14}, false, "Run "},
        {{27, 27, 28}, true, "no match"},  // the same card twice
        {{5, 18, 31, 44}, true, "Same "},
        {{1, 2, 3, 4}, true, "Clubs Run "},
        // Code 52, the king of clubs, the last code there is.
        {{26, 39, 52}, true, "Same "},
        {{50, 51, 52}, false, "Run "},
        {{1, 5, 52}, true, "Clubs "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        std::string text, result, outcome;
        int setCount = 0;
        for (int code : c.codes) {
            text += static_cast<char>(code);
            if (text.size() <= 2) continue;
            const LineVerdict v = CheckRummy(text, c.anySuit, setCount, result);
            if (v == LineVerdict::Matched) {
                outcome = result;
                break;
            }
            if (v == LineVerdict::NoMatch) {
                outcome = "no match";
                break;
            }
        }
        EXPECT_EQ(outcome, c.outcome);
    }
}

// A game of a mode with its field emptied, laid and shot by hand.
class ModePlayTest : public EngineTest {
  protected:
    void startMode(Mode mode) {
        game.changeMode(mode);
        relay();
    }
    // A numbered tile (a number or a card code with its value) at a cell.
    void tile(int x, int y, const std::string& face, int value) {
        Cell& c = cell(x, y);
        c.Face = face;
        c.Value = value;
        c.Occupied = true;
        c.TileColor = game.style().tTileColor;
    }
    void number(int x, int y, int n) { tile(x, y, std::to_string(n), n); }
    void card(int x, int y, int code) {
        tile(x, y, std::string(1, static_cast<char>(code)), CardRank(code));
    }
    void block(int x, int y, Colour colour, int texture = 1) {
        Cell& c = cell(x, y);
        c.Face = " ";
        c.Value = 1;
        c.Occupied = true;
        c.TileColor = c.BaseColor = colour;
        c.BlockColor = texture;
    }
    // Fires shooter (x, y) with a face and value put on it.
    void shootTile(int x, int y, const std::string& face, int value) {
        cell(x, y).Face = face;
        cell(x, y).Value = value;
        fire(x, y);
    }
    void shootBlock(int x, int y, Colour colour, int texture = 1) {
        cell(x, y).BaseColor = colour;
        cell(x, y).BlockColor = texture;
        fire(x, y);
    }
    // Lets the removal time pass and runs the game tick.
    void removeDue() {
        platform.now += 300;
        game.idle();
    }
};

TEST_F(ModePlayTest, MathEquationsMatchScoreAndGo) {
    options.setChecked(Opt::MathEquations, true);
    options.setChecked(Opt::AutoMatch, true);
    startMode(Mode::Math);
    number(5, 8, 3);
    number(6, 8, 5);
    number(12, 8, 9);  // keeps the level from ending
    const int before = game.score();
    shootTile(2, 8, "2", 2);
    EXPECT_EQ(matched(4, 8, 1, 0, 3), "mmm");
    EXPECT_EQ(game.score() - before, -1 + 10);
    EXPECT_EQ(game.frame().ruleText, "       2+3=5, 10 points");
    removeDue();
    EXPECT_TRUE(game.board().at(4, 8).Face.empty());
    EXPECT_TRUE(game.board().at(6, 8).Face.empty());
}

TEST_F(ModePlayTest, MathAddItUpMatchesTheTarget) {
    options.setChecked(Opt::MathAddItUp, true);
    options.setValue(Opt::MathTarget, 15);
    options.setChecked(Opt::AutoMatch, true);
    startMode(Mode::Math);
    EXPECT_EQ(game.frame().bonus.caption, "15");
    number(5, 8, 6);
    number(6, 8, 7);
    number(12, 8, 9);
    const int before = game.score();
    const uint32_t time = game.state().TimeLimitMs;
    shootTile(2, 8, "2", 2);
    EXPECT_EQ(matched(4, 8, 1, 0, 3), "mmm");
    EXPECT_EQ(game.score() - before, -1 + 15);
    EXPECT_EQ(game.state().TimeLimitMs - time, 6000u);
    EXPECT_EQ(game.state().ResultText, "2+6+7=15");
    // The banner gives the equation, not the raw value bytes of the line.
    EXPECT_EQ(game.frame().banner.caption, "            2+6+7=15, 15 points");
    removeDue();
    EXPECT_FALSE(game.board().at(5, 8).Occupied);
}

TEST_F(ModePlayTest, WithoutAutoMatchAMathMatchScoresOnceWhenRemovedByHand) {
    options.setChecked(Opt::MathAddItUp, true);
    options.setValue(Opt::MathTarget, 15);
    options.setChecked(Opt::AutoMatch, false);
    startMode(Mode::Math);
    number(5, 8, 8);
    number(12, 8, 9);
    const int before = game.score();
    shootTile(2, 8, "7", 7);
    EXPECT_EQ(game.score() - before, -1 + 15);
    fire(5, 8);  // a click on the marked group takes it away
    EXPECT_FALSE(game.board().at(5, 8).Occupied);
    EXPECT_FALSE(game.board().at(4, 8).Occupied);
    EXPECT_EQ(game.score() - before, -1 + 15 - 1);
}

TEST_F(ModePlayTest, RummyRunMatches) {
    options.setChecked(Opt::Rummy, true);
    options.setChecked(Opt::AutoMatch, true);
    startMode(Mode::Card);
    card(5, 8, 28);
    card(6, 8, 29);
    card(12, 8, 40);
    const int before = game.score();
    shootTile(2, 8, std::string(1, static_cast<char>(27)), 1);
    EXPECT_EQ(matched(4, 8, 1, 0, 3), "mmm");
    EXPECT_EQ(game.score() - before, -1 + 1 + 2 + 3);
    EXPECT_EQ(game.state().ResultText, "Hearts Run ");
    EXPECT_EQ(game.frame().ruleText, "       Run of hearts A-2-3, 6 points");
    removeDue();
    EXPECT_FALSE(game.board().at(6, 8).Occupied);
}

TEST_F(ModePlayTest, CardMathAddsValuesToTheCardTarget) {
    options.setChecked(Opt::CardMath, true);
    options.setValue(Opt::CardTarget, 15);
    options.setChecked(Opt::AutoMatch, true);
    startMode(Mode::Card);
    EXPECT_EQ(game.frame().bonus.caption, "15");
    card(5, 8, 8);  // the eight of clubs, worth 8
    card(12, 8, 40);
    const int before = game.score();
    shootTile(2, 8, std::string(1, static_cast<char>(7)), 7);
    EXPECT_EQ(matched(4, 8, 1, 0, 2), "mm");
    EXPECT_EQ(game.score() - before, -1 + 7 + 8);
    EXPECT_EQ(game.state().ResultText, "7+8=15");
    EXPECT_EQ(game.frame().banner.caption, "            7+8=15, 15 points");
}

TEST_F(ModePlayTest, BlockLinesAreCutByKindAndScoreTwoABlock) {
    const Colour red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    options.setChecked(Opt::SerialBlocks, true);
    options.setChecked(Opt::BlockSolid, true);
    options.setValue(Opt::MinBlocks, 3);
    options.setChecked(Opt::AutoMatch, true);
    startMode(Mode::Block);
    block(5, 8, red);
    block(6, 8, red);
    block(7, 8, blue);
    block(12, 8, blue);
    const int before = game.score();
    shootBlock(2, 8, red);
    EXPECT_EQ(matched(4, 8, 1, 0, 4), "mmm.");
    EXPECT_EQ(game.score() - before, -1 + 6);
    EXPECT_EQ(game.frame().ruleText, "       Line of 3 blocks, 6 points");
    game.idle();
    EXPECT_FALSE(game.board().at(4, 8).Occupied);
    EXPECT_TRUE(game.board().at(7, 8).Occupied);
}

TEST_F(ModePlayTest, AdjacentBlocksFormGroupsOfTouchingBlocksOfOneKind) {
    const Colour red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    options.setChecked(Opt::AdjacentBlocks, true);
    options.setChecked(Opt::BlockSolid, true);
    options.setValue(Opt::MinBlocks, 3);
    options.setChecked(Opt::AutoMatch, false);
    startMode(Mode::Block);
    // An L of two laid red blocks the shot completes; a diagonal pair of
    // blue ones that never touch.
    block(5, 8, red);
    block(5, 9, red);
    block(10, 8, blue);
    block(11, 9, blue);
    block(12, 9, RGB(0, 255, 0));
    const int before = game.score();
    shootBlock(2, 9, red);  // lands on (4, 9)
    EXPECT_TRUE(game.board().at(4, 9).Matched);
    EXPECT_TRUE(game.board().at(5, 8).Matched);
    EXPECT_TRUE(game.board().at(5, 9).Matched);
    EXPECT_FALSE(game.board().at(10, 8).Matched);
    EXPECT_EQ(game.score() - before, -1);  // groups score no points
    EXPECT_EQ(game.frame().ruleText, "       Group of 3 blocks, no points");
    // A later evaluation keeps the group whole, and one click removes it.
    game.evaluateBoard();
    fire(5, 8);
    EXPECT_FALSE(game.board().at(4, 9).Occupied);
    EXPECT_FALSE(game.board().at(5, 8).Occupied);
    EXPECT_FALSE(game.board().at(5, 9).Occupied);
    EXPECT_TRUE(game.board().at(10, 8).Occupied);
}

TEST_F(ModePlayTest, TheGroupSearchRunsOnlyWithADirectionToRead) {
    const Colour red = RGB(255, 0, 0);
    options.setChecked(Opt::AdjacentBlocks, true);
    options.setChecked(Opt::BlockSolid, true);
    options.setValue(Opt::MinBlocks, 3);
    options.setChecked(Opt::AutoMatch, false);
    const Opt directions[] = {Opt::MatchLR, Opt::MatchRL, Opt::MatchDown, Opt::MatchUp,
                              Opt::MatchDiag};
    struct Case {
        std::vector<Opt> on;
        bool groups;
    } cases[] = {
        {{}, false},
        // A diagonal is read only with both of its directions.
        {{Opt::MatchDiag}, false},
        {{Opt::MatchUp}, true},
        {{Opt::MatchRL}, true},
    };
    for (const Case& c : cases) {
        for (Opt d : directions)
            options.setChecked(d, std::find(c.on.begin(), c.on.end(), d) != c.on.end());
        startMode(Mode::Block);
        block(5, 8, red);
        block(5, 9, red);
        shootBlock(2, 9, red);  // lands on (4, 9)
        game.evaluateBoard();
        EXPECT_EQ(game.board().at(4, 9).Matched, c.groups) << c.on.size();
        EXPECT_EQ(game.board().at(5, 8).Matched, c.groups) << c.on.size();
    }
}

TEST_F(ModePlayTest, AMarkedBlockNeverStartsAGroupOfBlocksOfItsColour) {
    // Red blocks share their colour with the matched colour.
    const Colour red = game.style().mTileColor;
    options.setChecked(Opt::AdjacentBlocks, true);
    options.setChecked(Opt::BlockSolid, true);
    options.setValue(Opt::MinBlocks, 3);
    options.setChecked(Opt::AutoMatch, false);
    startMode(Mode::Block);
    block(5, 8, red);
    block(6, 8, red);
    block(7, 8, red);
    block(8, 8, RGB(0, 0, 255));
    block(9, 8, red);
    block(9, 9, red);
    game.evaluateBoard();
    EXPECT_EQ(matched(5, 8, 1, 0, 5), "mmm..");
    // Blue goes; the red pair at column 9 now touches the marked three but
    // must not join them.
    cell(8, 8) = Cell();
    game.evaluateBoard();
    EXPECT_EQ(matched(5, 8, 1, 0, 5), "mmm..");
    EXPECT_FALSE(game.board().at(9, 9).Matched);
}

TEST_F(ModePlayTest, TexturedBlocksAreToldApartByTexture) {
    options.setChecked(Opt::AdjacentBlocks, true);
    options.setChecked(Opt::BlockImage, true);
    options.setValue(Opt::MinBlocks, 3);
    startMode(Mode::Block);
    const Colour shared = RGB(10, 20, 30);
    block(5, 8, shared, 1);
    block(6, 8, shared, 1);
    block(7, 8, shared, 2);
    block(8, 8, shared, 2);
    block(9, 8, shared, 1);
    game.evaluateBoard();
    EXPECT_EQ(matched(5, 8, 1, 0, 5), ".....");
    block(5, 9, shared, 1);
    game.evaluateBoard();
    EXPECT_EQ(matched(5, 8, 1, 0, 5), "mm...");
    EXPECT_TRUE(game.board().at(5, 9).Matched);
}

TEST_F(ModePlayTest, BlockReleasePlaysWithRedMarkersAndGravityOn) {
    options.setChecked(Opt::BlockSolid, true);
    options.setChecked(Opt::AdjacentBlocks, true);
    for (int level = 0; level < 2; level++) {
        game.changeMode(Mode::BlockRelease);
        // Gravity is switched on at every level, not toggled.
        EXPECT_EQ(game.state().toggles.GravityTag, 1) << level;
        for (int x : {7, 9, 11, 13}) {
            EXPECT_EQ(game.board().at(x, 4).Face, std::string(1, kReleaseMarker));
            EXPECT_EQ(game.board().at(x, 4).FontColor, 255) << x;
        }
    }
    // A match in the laid-out release block: three of one colour shot in.
    relay();
    const Colour red = RGB(255, 0, 0);
    block(5, 8, red);
    block(6, 8, red);
    block(8, 8, RGB(0, 0, 255));
    options.setChecked(Opt::AutoMatch, true);
    shootBlock(2, 8, red);
    EXPECT_EQ(matched(4, 8, 1, 0, 3), "mmm");
    game.idle();
    EXPECT_FALSE(game.board().at(5, 8).Occupied);
}

TEST_F(ModePlayTest, AReleaseMarkerJoinsNoLineAndHoldsNoLevelOpen) {
    options.setChecked(Opt::BlockImage, true);
    options.setChecked(Opt::SerialBlocks, true);
    options.setValue(Opt::MinBlocks, 3);
    options.setChecked(Opt::AutoMatch, true);
    startMode(Mode::Block);
    block(5, 8, RGB(1, 1, 1), 1);
    cell(5, 8).Face = std::string(1, kReleaseMarker);
    block(6, 8, RGB(1, 1, 1), 1);
    block(7, 8, RGB(1, 1, 1), 1);
    shootBlock(2, 8, RGB(1, 1, 1), 1);
    EXPECT_EQ(matched(4, 8, 1, 0, 4), "....");
    // Only the marker left: the level is won.
    cell(4, 8) = Cell();
    cell(6, 8) = Cell();
    cell(7, 8) = Cell();
    const int level = game.state().Level;
    game.evaluateBoard();
    platform.now += 300;
    shootBlock(2, 12, RGB(2, 2, 2), 1);  // a change for the tick to see
    cell(4, 12) = Cell();
    game.idle();
    EXPECT_NE(game.state().Level, level);
    EXPECT_EQ(records.back(), "W");
}

}  // namespace
}  // namespace quellion::test
