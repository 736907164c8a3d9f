// Previews of a shot and hints: the shot played on a copy lands, moves and
// scores as the real one then does, and taking a preview changes nothing of
// the game.
#include "engine/ShotPreview.h"
#include "engine/engine_fixture.h"

namespace quellion::test {
namespace {

// Adds two helpers to EngineTest: one that runs the game until its board settles, and one that
// prints a list of cells.
class PreviewTest : public EngineTest {
  protected:
    // Lets the game tick every 10 ms, as the window's idle handler does,
    // until nothing is left to move or remove.
    void settle() {
        // At most 500 ticks, 5 seconds of fake time, so a board that never settles ends the loop
        // instead of hanging the test.
        for (int i = 0; i < 500; i++) {
            platform.now += 10;
            game.idle();
            const PlayState& s = game.state();
            // A changed board or a suspended evaluation means another tick is still due.
            if (s.BoardChanged || s.EvalSuspended) continue;
            bool pending = false;
            for (int x = 1; x <= game.board().MaxX; x++)
                for (int y = 1; y <= game.board().MaxY; y++)
                    pending = pending || game.board().at(x, y).Matched;
            // With AutoMatch off, matched cells wait for the player, so they do not count as
            // pending.
            if (!pending || !options.checked(Opt::AutoMatch)) return;
        }
    }
    // Writes each position as "x,y " with a trailing space, the format the expected strings use.
    std::string cells(const std::vector<CellPos>& list) const {
        std::string s;
        for (const auto& [x, y] : list)
            s += std::to_string(x) + "," + std::to_string(y) + " ";
        return s;
    }
};

TEST_F(PreviewTest, AWordShotIsPreviewedAsItThenPlays) {
    options.setChecked(Opt::AutoMatch, true);
    // "ATS" is laid from (5,8) in steps of (1,0), so A, T and S sit at x = 5 to 7.
    word(5, 8, 1, 0, "ATS");
    target(12, 8, "X");
    cell(2, 8).Face = "C";
    // The C shooter at (2,8) fires right, stops at (4,8) against the A and spells CATS over x = 4
    // to 7.
    pointAt(2, 8);
    const ShotForecast* shown = game.preview();
    ASSERT_NE(shown, nullptr) << "Show the Shot is on by default";
    // The forecast is copied, so the checks after the click compare against it as it stood before
    // the shot.
    const ShotForecast said = *shown;
    EXPECT_TRUE(said.fires);
    EXPECT_EQ(said.face, "C");
    EXPECT_EQ(std::make_pair(said.landX, said.landY), std::make_pair(4, 8));
    EXPECT_EQ(std::make_pair(said.restX, said.restY), std::make_pair(4, 8));
    EXPECT_TRUE(said.removed);
    ASSERT_EQ(said.lines.size(), 1u);
    EXPECT_EQ(cells(said.lines[0].cells), "4,8 5,8 6,8 7,8 ");
    EXPECT_EQ(said.lines[0].text, "CATS");
    EXPECT_GT(said.lines[0].points, 0);
    EXPECT_EQ(said.points, said.lines[0].points);

    const int before = game.score();
    game.click();
    settle();
    EXPECT_EQ(game.score() - before, said.points - 1) << "the click itself costs a point";
    EXPECT_FALSE(game.board().at(4, 8).Occupied);
}

TEST_F(PreviewTest, WordsRemovedByHandShowWhatTheirRemovalScores) {
    options.setChecked(Opt::AutoMatch, false);
    word(5, 8, 1, 0, "ATS");
    target(12, 8, "X");
    cell(2, 8).Face = "C";
    // forecast(x, y) works out a shot without pointing at it. With AutoMatch off the word stays on
    // the board, so its score waits in pointsAtRemoval, and worth() reports that.
    const ShotForecast f = game.forecast(2, 8);
    ASSERT_EQ(f.lines.size(), 1u);
    EXPECT_EQ(f.lines[0].points, 0);
    EXPECT_GT(f.lines[0].pointsAtRemoval, 0);
    EXPECT_FALSE(f.removed);
    EXPECT_EQ(f.worth(), f.lines[0].pointsAtRemoval);
}

TEST_F(PreviewTest, GravityCarriesTheTileToWhereItRests) {
    options.setText(Opt::lGravity, "Down");
    options.setChecked(Opt::FullGravity, true);
    game.setGravity(true);
    ASSERT_EQ(game.state().toggles.GravityDir, "Down");
    target(12, 5, "X");
    cell(2, 5).Face = "Q";
    const ShotForecast f = game.forecast(2, 5);
    // The Q stops at (11,5) against the target at (12,5), then falls in the same column under Down
    // gravity. The real shot must end on the forecast's rest cell.
    EXPECT_EQ(std::make_pair(f.landX, f.landY), std::make_pair(11, 5));
    EXPECT_EQ(f.restX, 11);
    EXPECT_GT(f.restY, 5) << "the tile falls";
    pointAt(2, 5);
    game.click();
    settle();
    const Cell& rest = game.board().at(f.restX, f.restY);
    EXPECT_TRUE(rest.Occupied);
    EXPECT_EQ(rest.Face, "Q");
}

TEST_F(PreviewTest, ABombsBlastIsPreviewedWithTheDrawsItWillTake) {
    // DOG covers (8,8) to (10,8), with a Z above and below the D. The bomb from (2,8) travels
    // right into the D.
    word(8, 8, 1, 0, "DOG");
    target(8, 7, "Z");
    target(8, 9, "Z");
    cell(2, 8).Face = "@";
    const ShotForecast f = game.forecast(2, 8);
    EXPECT_TRUE(f.bomb);
    EXPECT_FALSE(f.blasted.empty()) << "the tile it hits goes at least";
    const int before = game.score();
    pointAt(2, 8);
    game.click();
    std::vector<CellPos> gone;
    // Only these five cells are compared; sorting both lists makes the comparison ignore order.
    for (const auto& [x, y] : std::vector<CellPos>{{8, 8}, {9, 8}, {10, 8}, {8, 7}, {8, 9}})
        if (!game.board().at(x, y).Occupied) gone.emplace_back(x, y);
    std::sort(gone.begin(), gone.end());
    std::vector<CellPos> said = f.blasted;
    std::sort(said.begin(), said.end());
    EXPECT_EQ(gone, said);
    EXPECT_EQ(game.score() - before, f.points - 1);
}

// Nothing of the game moves when previews and hints are worked out: board,
// values, generator (its next draws), clock and the views' records.
TEST_F(PreviewTest, APreviewLeavesTheGameAsItWas) {
    const Mode modes[] = {Mode::Word, Mode::Math, Mode::Card, Mode::Block, Mode::BlockRelease};
    for (Mode mode : modes)
        for (int switches = 0; switches < 4; switches++) {
            SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)) + " switches " +
                         std::to_string(switches));
            rng.seed(77 + static_cast<uint64_t>(switches));
            game.changeMode(mode);
            // Bit 0 asks for magnetism and bit 1 for deflections; each toggle is called only when
            // its tag differs from the wish.
            if ((switches & 1) != (game.state().toggles.MagneticTag == 1)) game.toggleMagnetism();
            if (((switches & 2) != 0) != (game.state().toggles.DeflectionsTag == 1))
                game.toggleDeflections();
            const std::string board = game.board().Print();
            const PlayState values = game.state();
            // The generator is copied whole. Equality, then 100 matching draws from both copies,
            // show the forecasts consumed no random numbers.
            const Random stream = rng;
            const uint32_t now = platform.now;
            const size_t drawn = view.drawn.size(), changes = frameView.changes.size();
            // Every ring cell, shooters that can fire and those that cannot.
            for (int x = 1; x <= game.board().MaxX; x++)
                for (int y = 1; y <= game.board().MaxY; y++)
                    if (game.board().at(x, y).Perimeter) game.forecast(x, y);
            EXPECT_EQ(game.board().Print(), board);
            EXPECT_TRUE(game.state() == values);
            EXPECT_TRUE(rng == stream);
            Random a = rng, b = stream;
            for (int i = 0; i < 100; i++)
                ASSERT_EQ(a.random(1000), b.random(1000));
            EXPECT_EQ(platform.now, now);
            EXPECT_EQ(view.drawn.size(), drawn);
            EXPECT_EQ(frameView.changes.size(), changes);
        }
}

TEST_F(PreviewTest, AHintNamesTheBestShotsChargesAndMarksTheGameHelped) {
    options.setChecked(Opt::AutoMatch, true);
    word(5, 8, 1, 0, "ATS");
    target(12, 8, "X");
    word(5, 10, 1, 0, "OGS");
    target(12, 10, "X");
    for (int x = 1; x <= game.board().MaxX; x++)
        for (int y = 1; y <= game.board().MaxY; y++)
            if (game.board().at(x, y).Perimeter) cell(x, y).Face = "Z";
    cell(2, 8).Face = "C";
    cell(2, 10).Face = "D";
    const int before = game.score();
    EXPECT_FALSE(game.state().Helped);
    game.hint();
    ASSERT_EQ(game.hints().size(), 2u) << "only the shots that score are named";
    const ShotForecast& best = game.hints()[0];
    EXPECT_GE(best.worth(), game.hints()[1].worth());
    // A hint costs five points and marks the game helped, with no bubble when shots are found.
    EXPECT_EQ(game.score() - before, -5);
    EXPECT_TRUE(game.state().Helped);
    EXPECT_TRUE(frameView.bubbles.empty());
    // A click takes the hint's highlights away.
    fire(best.shooterX, best.shooterY);
    EXPECT_TRUE(game.hints().empty());
    // A new game is an unhelped one.
    game.newGame();
    EXPECT_FALSE(game.state().Helped);
}

TEST_F(PreviewTest, AHintWithoutAScoringShotSaysSo) {
    target(10, 8, "X");
    // With a lone X target no shot scores, so the hint list stays empty and the bubble's second
    // field reads "No shot". The hint still counts as help.
    game.hint();
    EXPECT_TRUE(game.hints().empty());
    ASSERT_EQ(frameView.bubbles.size(), 1u);
    EXPECT_EQ(frameView.bubbles[0][1], "No shot");
    EXPECT_TRUE(game.state().Helped);
}

TEST_F(PreviewTest, ThePreviewFollowsTheOptionAndTheAim) {
    word(5, 8, 1, 0, "ATS");
    target(12, 8, "X");
    cell(2, 8).Face = "C";
    pointAt(2, 8);
    ASSERT_NE(game.preview(), nullptr);
    game.toggleShowShot();
    EXPECT_EQ(game.preview(), nullptr);
    game.toggleShowShot();
    ASSERT_NE(game.preview(), nullptr);
    // The board changes under a still pointer: the preview follows it.
    target(4, 8, "Q");
    platform.now += 10;
    game.idle();
    EXPECT_NE(game.preview() ? game.preview()->landX : 0, 4);
    // After pointerLeft no preview remains.
    game.pointerLeft();
    EXPECT_EQ(game.preview(), nullptr);
}

}  // namespace
}  // namespace quellion::test
