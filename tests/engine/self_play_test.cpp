// Self-play: games in every mode with random switches and random shots,
// gravity, random additions and morphing shooters on, checking the board's
// invariants and its text's round trip after every move.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "board/BoardText.h"
#include "dictionary/Dictionary.h"
#include "shell/PositionText.h"
#include "support/BoardChecks.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

// The position prints as a text that reads back to the same board and values.
void CheckRoundTrip(const Game& game) {
    // The position text is printed, parsed into a fresh board, and printed again. Comparing the
    // reprint with the first text catches values lost in the parse. Comparing the two boards' own
    // prints catches cells that differ even when the position texts agree.
    const std::string text = PrintPosition(game.board(), game.state());
    TileStyle style;
    Board board(style);
    PlayState values;
    TextError err;
    // An ASSERT here returns from this helper only, so the caller wraps each call in
    // ASSERT_NO_FATAL_FAILURE to stop the game. The message shows the parse error and the whole
    // text.
    ASSERT_TRUE(ParsePosition(text, board, values, err)) << err.describe() << "\n" << text;
    ASSERT_EQ(PrintPosition(board, values), text);
    ASSERT_EQ(board.Print(), game.board().Print());
}

// Scans cells 1..MaxX by 1..MaxY and reports whether any is Selected, that is, whether the pointer
// has armed a shooter.
bool Aimed(const Board& b) {
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++)
            if (b.at(x, y).Selected) return true;
    return false;
}

TEST(SelfPlay, RandomShotsInEveryModeKeepTheBoardSound) {
    Dictionary dict;
    // One dictionary, read from the shipped data, serves all twenty games.
    dict.Create(QUELLION_DATA_DIR "DICT/", Dictionary::kWordLists);
    // The program folder holds the shipped letter glyphs.
    TempDir appDir;
    // The glyph file is copied byte for byte into the temporary program folder that each game is
    // pointed at.
    std::ifstream glyphs(QUELLION_DATA_DIR "qn/A-Z", std::ios::binary);
    appDir.write("qn/A-Z", std::string(std::istreambuf_iterator<char>(glyphs), {}));
    int shotsLanded = 0, matchesMarked = 0;
    // Five modes times four seeds gives twenty games.
    for (Mode mode : {Mode::Word, Mode::Math, Mode::Card, Mode::Block, Mode::BlockRelease})
        for (uint64_t seed = 1; seed <= 4; seed++) {
            SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)) + " seed " +
                         std::to_string(seed));
            // Each game gets a fixture of its own, so no board, option or clock state carries from
            // one seed to the next.
            GameFixture f;
            f.platform.msPerMessage = 1;
            f.rng.seed(seed);
            Game& game = f.game;
            Options& options = f.options;
            game.setAppDir(appDir.dir());
            game.setDictionary(&dict);
            game.selectMode(mode);
            // The chooser is a second generator, apart from the game's own. Seeding it from the
            // seed makes every option pick and pointer move repeat exactly when a failing seed is
            // rerun.
            Random chooser(seed * 77);
            options.setValue(Opt::nRings, 1 + chooser.random(3));
            options.setChecked(Opt::AutoMatch, chooser.random(2) == 0);
            options.setChecked(Opt::MatchDiag, true);
            options.setChecked(Opt::MatchUp, true);
            options.setChecked(Opt::MatchRL, true);
            options.setValue(Opt::minAccept, 3);
            options.setChecked(Opt::PermitTargets, true);
            // Picks one of the first 56 entries of FormatNames.
            options.setText(Opt::Format, FormatNames()[static_cast<size_t>(chooser.random(56))]);
            if (chooser.random(2) == 1) game.toggleMagnetism();
            if (chooser.random(2) == 1) game.toggleDeflections();
            options.setChecked(Opt::RandomAdditions, true);
            options.setChecked(Opt::PerimeterMorphing, true);
            options.setChecked(Opt::MoveSingles, chooser.random(2) == 0);
            options.setChecked(Opt::FullGravity, chooser.random(2) == 0);
            static const char* const kDirections[] = {"Down",      "Up",          "Left",
                                                      "Right",     "Center",      "Top Left",
                                                      "Top Right", "Bottom Left", "Bottom Right"};
            options.setText(Opt::lGravity, kDirections[chooser.random(9)]);
            game.toggleGravity();
            // Each variant of the mode's rules, by the seed.
            options.setChecked(seed % 2 ? Opt::MathEquations : Opt::MathAddItUp, true);
            options.setChecked(seed % 2 ? Opt::Rummy : Opt::CardMath, true);
            options.setChecked(seed % 2 ? Opt::SerialBlocks : Opt::AdjacentBlocks, true);
            options.setChecked(seed == 2 ? Opt::BlockImage : Opt::BlockSolid, true);
            options.setChecked(Opt::VariableTarget, true);
            options.setChecked(Opt::CardVariableTarget, true);
            game.newGame();
            for (int move = 0; move < 150; move++) {
                // Point at a random cell, sometimes in the margin, and click.
                const Board& b = game.board();
                // The range runs 30 pixels past the last tile, so some points fall outside the
                // grid.
                const int px = chooser.random(b.TileW * b.MaxX + 30);
                const int py = chooser.random(b.TileH * b.MaxY + 30);
                game.pointerMoved(px, py);
                // Read before the click, since the click itself can change the selection.
                const bool armed = Aimed(b);
                // Two draws in three click. The third only moves the pointer.
                if (chooser.random(3) > 0) {
                    const std::string before = b.Print();
                    game.click();
                    // Counts only clicks made with a shooter aimed that changed the board's print.
                    if (armed && b.Print() != before) shotsLanded++;
                }
                // Time moves 1 to 400 ms per move, so matched tiles come due and are removed by
                // later idle ticks.
                f.platform.now += 1 + static_cast<uint32_t>(chooser.random(400));
                game.idle();
                // BrokenBoardRule gives an empty string for a sound board, and otherwise the rule
                // broken, which the failure prints.
                ASSERT_EQ(BrokenBoardRule(b), "");
                ASSERT_NO_FATAL_FAILURE(CheckRoundTrip(game));
                if (chooser.random(4) == 0) {
                    game.periodicTick();
                    ASSERT_EQ(BrokenBoardRule(b), "");
                    ASSERT_NO_FATAL_FAILURE(CheckRoundTrip(game));
                }
            }
            // Adds each game's final MatchGroup to the total checked below.
            matchesMarked += game.state().MatchGroup;
        }
    // The games were really played.
    EXPECT_GT(shotsLanded, 100) << matchesMarked;
    EXPECT_GT(matchesMarked, 5);
}

}  // namespace
}  // namespace quellion::test
