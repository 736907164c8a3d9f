// Self-play: games in every mode with random switches and random shots,
// checking the board's invariants after every move.
#include <gtest/gtest.h>

#include "dictionary/Dictionary.h"
#include "support/FakeHost.h"

namespace quellion::test {
namespace {

void CheckInvariants(const Game& g) {
    for (int x = 1; x <= g.MaxX; x++)
        for (int y = 1; y <= g.MaxY; y++) {
            const tCell& c = g.Cells[x][y];
            const bool shooter = c.Perimeter && !g.InCornerSquare(x, y) && !c.Occupied;
            ASSERT_TRUE(!c.Occupied || !c.Face.empty()) << x << "," << y;
            ASSERT_TRUE(!shooter || !c.Face.empty()) << "shooter " << x << "," << y;
            ASSERT_TRUE(!c.Shootable || c.Perimeter) << x << "," << y;
            ASSERT_TRUE(!c.Matched || c.GroupId > 0) << x << "," << y;
        }
    ASSERT_TRUE(g.HoverX == 0 || g.Cells[g.HoverX][g.HoverY].Selected);
}

TEST(SelfPlay, RandomShotsInEveryModeKeepTheBoardSound) {
    tDictionary dict;
    dict.Create(QUELLION_DATA_DIR "DICT/", tDictionary::kWordLists);
    int shotsLanded = 0, matchesMarked = 0;
    for (int modeIndex = 0; modeIndex < 5; modeIndex++)
        for (uint64_t seed = 1; seed <= 3; seed++) {
            SCOPED_TRACE("mode " + std::to_string(modeIndex) + " seed " + std::to_string(seed));
            FakeHost host;
            host.msPerMessage = 1;
            Random rng(seed);
            Options options;
            Game game(host, rng, options);
            game.AppDir = QUELLION_DATA_DIR;
            game.Dictionary = &dict;
            game.mode = static_cast<Mode>(modeIndex);
            Random chooser(seed * 77);
            options.setValue(Opt::nRings, 1 + chooser.random(3));
            options.setChecked(Opt::AutoMatch, chooser.random(2) == 0);
            options.setChecked(Opt::MatchDiag, true);
            options.setChecked(Opt::MatchUp, true);
            options.setChecked(Opt::MatchRL, true);
            options.setValue(Opt::minAccept, 3);
            options.setChecked(Opt::PermitTargets, true);
            options.setText(Opt::Format, FormatNames()[static_cast<size_t>(chooser.random(56))]);
            game.MagneticTag = chooser.random(2);
            game.DeflectionsTag = chooser.random(2);
            game.New1Click();
            for (int move = 0; move < 150; move++) {
                // Point at a random cell, sometimes in the margin, and click.
                const int px = chooser.random(game.TileW * game.MaxX + 30);
                const int py = chooser.random(game.TileH * game.MaxY + 30);
                game.xGameMouseMove(px, py);
                const bool armed = game.HoverX > 0;
                if (chooser.random(3) > 0) {
                    const bool changedBefore = game.BoardChanged;
                    game.BoardChanged = false;
                    game.xGameClick();
                    if (armed && game.BoardChanged) shotsLanded++;
                    game.BoardChanged = game.BoardChanged || changedBefore;
                }
                host.now += 1 + static_cast<uint32_t>(chooser.random(400));
                game.GameTick();
                ASSERT_NO_FATAL_FAILURE(CheckInvariants(game));
            }
            matchesMarked += game.MatchGroup;
        }
    // The games were really played.
    EXPECT_GT(shotsLanded, 100) << matchesMarked;
    EXPECT_GT(matchesMarked, 5);
}

}  // namespace
}  // namespace quellion::test
