// A new game in each mode: the board and window sizes, the level's goals,
// the timers, the guard against a nested start, the tile size, the forced
// options of Block Release and the labels of each mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "options/Options.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

class NewGameTest : public ::testing::Test, public GameFixture {
  protected:
    TempDir dir;  // the program folder, with the shipped letter glyphs

    // Runs before each test. The game must find the letter glyph file under its own folder, so the
    // file is copied byte for byte from the data directory into the scratch folder before
    // setAppDir points the game there.
    void SetUp() override {
        // Binary mode keeps every byte as it is, and the empty istreambuf_iterator reads the
        // stream to its end.
        std::ifstream in(QUELLION_DATA_DIR "qn/A-Z", std::ios::binary);
        dir.write("qn/A-Z", std::string(std::istreambuf_iterator<char>(in), {}));
        game.setAppDir(dir.dir());
        // Every test starts on the Center layout, which EachModeBuildsItsBoard shows to hold five
        // targets, unless it picks another.
        options.setText(Opt::Format, "Center");
    }
    // Counts how often one part appears in the fake frame view's record of redrawn parts; 0 when
    // it was never redrawn.
    int changes(FramePart part) const {
        return static_cast<int>(
            std::count(frameView.changes.begin(), frameView.changes.end(), part));
    }
    // Every occupied cell is a target in the field; every ring cell outside
    // the corners holds a shooter.
    void expectSoundBoard() const {
        // The first pass covers the playing board from 1 to MaxX and 1 to MaxY. The second covers
        // the whole kGridSize square, so it also catches targets laid beyond a board smaller than
        // the grid.
        const Board& b = game.board();
        for (int x = 1; x <= b.MaxX; x++)
            for (int y = 1; y <= b.MaxY; y++) {
                const Cell& c = b.at(x, y);
                if (c.Occupied) {
                    EXPECT_FALSE(c.Perimeter) << "target on a ring at " << x << "," << y;
                    EXPECT_FALSE(c.Face.empty()) << x << "," << y;
                }
                // Corner-square cells are exempt from the face check.
                if (c.Perimeter && !b.InCornerSquare(x, y)) {
                    EXPECT_FALSE(c.Face.empty()) << "ring cell " << x << "," << y;
                }
            }
        // Indices start at 0, so the row and column before 1 are checked too; any cell that InGrid
        // rejects must be empty.
        for (int x = 0; x < kGridSize; x++)
            for (int y = 0; y < kGridSize; y++)
                if (!b.InGrid(x, y)) {
                    EXPECT_FALSE(b.at(x, y).Occupied) << "target off the grid at " << x << "," << y;
                }
    }
};

// Runs every mode in turn and checks its caption, board and window size, timers and the start of
// play. Only Card uses 24 x 27 tiles. Block modes skip the ring tile colour check.
TEST_F(NewGameTest, EachModeBuildsItsBoard) {
    struct Case {
        Mode mode;
        const char* caption;
        int tileW, tileH;
        bool plainTiles;
    } cases[] = {
        {Mode::Word, "Word Quellion", 22, 22, true},
        {Mode::Math, "Math Quellion", 22, 22, true},
        {Mode::Card, "Rummy Quellion", 24, 27, true},
        {Mode::Block, "Block Quellion", 22, 22, false},
        {Mode::BlockRelease, "Block Release", 22, 22, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Each case starts from default options and no timers, so it inherits neither the options
        // Block Release forces nor the previous mode's timers. Format is set again after the
        // reset.
        options.reset();
        options.setText(Opt::Format, "Center");
        platform.timers.clear();
        game.changeMode(c.mode);
        EXPECT_EQ(game.mode(), c.mode);
        EXPECT_EQ(game.frame().caption, c.caption);
        // The command bar must be the last part redrawn once changeMode returns.
        EXPECT_EQ(frameView.changes.back(), FramePart::Commands);
        EXPECT_EQ(game.board().TileW, c.tileW);
        EXPECT_EQ(game.board().TileH, c.tileH);
        EXPECT_EQ(game.board().MaxX, 19);
        EXPECT_EQ(game.board().MaxY, 15);
        // The window is 24 pixels wider and 104 taller than the board. For 22-pixel tiles that is
        // 22 x 19 + 24 = 442 by 22 x 15 + 104 = 434; for cards it is 24 x 19 + 24 = 480 by 27 x 15
        // + 104 = 509.
        EXPECT_EQ(frameView.width, c.tileW * 19 + 24);
        EXPECT_EQ(frameView.height, c.tileH * 15 + 104);
        EXPECT_EQ(game.phase(), Phase::Playing);
        EXPECT_TRUE(game.state().everPlayed);
        EXPECT_TRUE(game.frame().playAreaEnabled);
        EXPECT_TRUE(game.frame().strip.togglesVisible);
        EXPECT_TRUE(platform.idleInstalled);
        EXPECT_EQ(view.busy, 0);
        // The time limit is off by default, so no clock timer runs. The periodic timer must exist
        // with a period between 1000 and 20000 ms, and the banner timer must be set once.
        EXPECT_EQ(platform.timers.count(TimerId::Clock), 0u);
        ASSERT_EQ(platform.timers.count(TimerId::Periodic), 1u);
        EXPECT_GE(platform.timers[TimerId::Periodic], 1000);
        EXPECT_LE(platform.timers[TimerId::Periodic], 20000);
        EXPECT_EQ(platform.timers.count(TimerId::Banner), 1u);
        ASSERT_NO_FATAL_FAILURE(expectSoundBoard());
        // The role colours are applied: plain tiles take their role's colour.
        const Cell& ring = game.board().at(1, 8);
        EXPECT_EQ(ring.FontColor, game.style().pTileFontColor);
        if (c.plainTiles) {
            EXPECT_EQ(ring.TileColor, game.style().pTileColor);
        }
        // Block Release lays its own layout, so the Center checks are skipped for it.
        if (c.mode != Mode::BlockRelease) {
            EXPECT_EQ(game.state().LayoutName, "Center");
            // Center lays five targets, and the level asks 25 points, five per target.
            EXPECT_EQ(game.board().CountOccupied(), 5);
            EXPECT_EQ(game.state().MinAdvance, 25);
        }
    }
}

// Each case runs newGame with one layout and ring count, then checks the time limit, clock text,
// minimum score and hint text. The minimum scores fit five points per target: 117 x 5 = 585
// matches the 117 targets WordTargetsAreLettersOnly counts on Almost Full, and 165 x 5 = 825.
TEST_F(NewGameTest, TheLevelsGoalsFollowItsTargets) {
    struct Case {
        const char* layout;
        int rings;
        uint32_t minutes;
        int minAdvance;
        const char* clock;
    } cases[] = {
        {"Center", 2, 4, 25, "03:59"},
        {"Corners", 2, 4, 20, "03:59"},  // twenty points at least
        {"Almost Full", 2, 29, 585, "28:59"},
        {"Almost Full", 1, 30, 825, "29:59"},  // 165 targets: 41 minutes, cut to 30
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout + std::string(" rings ") + std::to_string(c.rings));
        options.setText(Opt::Format, c.layout);
        options.setValue(Opt::nRings, c.rings);
        game.newGame();
        // The clock has already taken its first half second off.
        EXPECT_EQ(game.state().TimeLimitMs, c.minutes * 60000 - 500);
        EXPECT_EQ(game.frame().clockText, c.clock);
        EXPECT_EQ(game.state().MinAdvance, c.minAdvance);
        // CellCount is always the 19 x 15 = 285 cells of the default board, whatever the layout.
        EXPECT_EQ(game.state().CellCount, 19 * 15);
        EXPECT_EQ(game.board().Rings, c.rings);
        EXPECT_EQ(game.frame().strip.counterHint,
                  "Minimum score to advance to next level is " + std::to_string(c.minAdvance));
    }
}

// With the option on, the clock strip shows and the Clock timer ticks every 500 ms. With it off,
// the next newGame hides the strip and leaves no Clock timer behind.
TEST_F(NewGameTest, TheTimeLimitOptionShowsTheClockAndStartsIt) {
    options.setChecked(Opt::Timer, true);
    game.newGame();
    EXPECT_TRUE(game.frame().strip.clockVisible);
    EXPECT_EQ(platform.timers[TimerId::Clock], 500);
    EXPECT_EQ(game.frame().clockText, "03:59");
    options.setChecked(Opt::Timer, false);
    game.newGame();
    EXPECT_FALSE(game.frame().strip.clockVisible);
    EXPECT_EQ(platform.timers.count(TimerId::Clock), 0u);
}

TEST_F(NewGameTest, ANewGameAskedForWhileOneIsBuiltIsIgnored) {
    // A message that arrives while the board is being built asks for
    // another new game, as a key press on F2 would.
    int nested = 0;
    // Each time the lambda runs before the game reports Busy, it puts itself back on
    // platform.scripted. So the nested newGame happens only while the board is being built, and it
    // must leave the time limit and the frame record untouched.
    std::function<void()> pressF2 = [&] {
        if (game.phase() != Phase::Busy) {
            platform.scripted.push_back(pressF2);
            return;
        }
        const uint32_t before = game.state().TimeLimitMs;
        const size_t drawn = frameView.changes.size();
        game.newGame();
        EXPECT_EQ(game.state().TimeLimitMs, before);
        EXPECT_EQ(frameView.changes.size(), drawn);
        nested++;
    };
    platform.scripted.push_back(pressF2);
    game.newGame();
    // Exactly one nested call ran. The caption was drawn once, by the outer start alone.
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(changes(FramePart::Caption), 1);
    // The phase went Busy, then Playing, each announced.
    EXPECT_EQ(changes(FramePart::Commands), 2);
    EXPECT_EQ(game.phase(), Phase::Playing);
}

// The tile size comes from the Size options. With Size3 and Size4 set to kGreen, the cell pitch is
// 26 and the window is 26 x 19 + 24 = 518 wide.
TEST_F(NewGameTest, TheTileSizeIsTheGreenPanels) {
    options.setValue(Opt::Size2, 0x0082AAFF);
    options.setValue(Opt::Size3, kGreen);
    options.setValue(Opt::Size4, kGreen);
    game.newGame();
    EXPECT_EQ(game.board().CellWH, 26);
    EXPECT_EQ(game.board().TileW, 26);
    EXPECT_EQ(frameView.width, 26 * 19 + 24);
    // With Size4 changed back, tileSize() reports 0, and the next newGame keeps the previous
    // game's 26 rather than falling back to another size.
    options.setValue(Opt::Size4, 0x0082AAFF);
    ASSERT_EQ(options.tileSize(), 0);
    game.newGame();
    EXPECT_EQ(game.board().CellWH, 26);  // no green panel keeps the size
    options.setValue(Opt::Size1, kGreen);
    // Card mode takes a CellWH of 18 from Size1, yet the window keeps the card pitch of 24 by 27.
    game.changeMode(Mode::Card);
    EXPECT_EQ(game.board().CellWH, 18);
    // Cards keep their own pitch.
    EXPECT_EQ(frameView.width, 24 * 19 + 24);
    EXPECT_EQ(frameView.height, 27 * 15 + 104);
}

// MaxX and MaxY from the settings file are clamped, the width to 16..26 and the height to 10..26;
// an empty section keeps 19 x 15. For example, MaxX=12 becomes 16, MaxY=40 becomes 26, MaxX=99
// becomes 26 and MaxY=3 becomes 10.
TEST_F(NewGameTest, TheBoardSizeComesFromTheSettingsWithinTheGrid) {
    struct Case {
        const char* keys;
        int maxX, maxY;
    } cases[] = {
        {"", 19, 15},
        {"MaxX=22\nMaxY=12\n", 22, 12},
        {"MaxX=12\nMaxY=40\n", 16, 26},
        {"MaxX=99\nMaxY=3\n", 26, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Each case rewrites the file and opens a fresh SettingsFile. It then detaches it with
        // setSettings(nullptr) before the local goes out of scope at the end of the iteration.
        dir.write("QTX_QN.INI", std::string("[Options]\n") + c.keys);
        SettingsFile settings(dir.dir() + "QTX_QN.INI");
        game.setSettings(&settings);
        game.newGame();
        EXPECT_EQ(game.board().MaxX, c.maxX);
        EXPECT_EQ(game.board().MaxY, c.maxY);
        // In the 22 x 12 case this gives 22 x 22 + 24 = 508 by 22 x 12 + 104 = 368.
        EXPECT_EQ(frameView.width, 22 * c.maxX + 24);
        EXPECT_EQ(frameView.height, 22 * c.maxY + 104);
        EXPECT_EQ(game.state().CellCount, c.maxX * c.maxY);
        game.setSettings(nullptr);
    }
}

// newGame reads the style entries from the settings file again. With pTile=1 in the Style-Classic
// section, the ring cell (1,8) comes out textured and the field cell (10,8) does not.
TEST_F(NewGameTest, TheStylesTextureFlagsAreReadAgain) {
    dir.write("QTX_QN.INI", "[Style-Classic]\npTile=1\n");
    SettingsFile settings(dir.dir() + "QTX_QN.INI");
    game.setSettings(&settings);
    game.newGame();
    EXPECT_EQ(game.style().pTile, 1);
    EXPECT_TRUE(game.board().at(1, 8).Textured);
    EXPECT_FALSE(game.board().at(10, 8).Textured);
}

// A new game deletes any file at qn/saved.game, whatever it holds.
TEST_F(NewGameTest, AStaleSavedGameMarkerGoes) {
    dir.write("qn/saved.game", "x");
    game.newGame();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "qn" / "saved.game"));
}

// "Random", an unknown name and an empty text each pick one of the FormatNames. LayoutName then
// holds the chosen pattern, never "Random" itself.
TEST_F(NewGameTest, ALayoutThatIsNoPatternPlaysAsRandom) {
    for (const char* format : {"Random", "Nowhere", ""}) {
        SCOPED_TRACE(format);
        options.setText(Opt::Format, format);
        game.newGame();
        const auto& names = FormatNames();
        EXPECT_NE(game.state().LayoutName, "Random");
        EXPECT_NE(std::find(names.begin(), names.end(), game.state().LayoutName), names.end());
        EXPECT_GT(game.board().CountOccupied(), 0);
    }
    // The box keeps what was typed; an empty one shows "Random".
    options.setText(Opt::Format, "Nowhere");
    game.newGame();
    EXPECT_EQ(options.text(Opt::Format), "Nowhere");
    options.setText(Opt::Format, "");
    game.newGame();
    EXPECT_EQ(options.text(Opt::Format), "Random");
}

// Over five seeds, every target on Almost Full is a single capital letter worth LetterValue of
// that letter, and there are 117 targets whatever the seed.
TEST_F(NewGameTest, WordTargetsAreLettersOnly) {
    // The bag holds bombs and wild tiles; targets are plain letters.
    options.setText(Opt::Format, "Almost Full");
    for (uint64_t seed = 1; seed <= 5; seed++) {
        // Seeding the fixture's generator makes each game's draws repeatable.
        rng.seed(seed);
        game.newGame();
        const Board& b = game.board();
        int targets = 0;
        for (int x = 1; x <= b.MaxX; x++)
            for (int y = 1; y <= b.MaxY; y++) {
                const Cell& c = b.at(x, y);
                if (!c.Occupied) continue;
                targets++;
                ASSERT_EQ(c.Face.size(), 1u);
                EXPECT_TRUE(c.Face[0] >= 'A' && c.Face[0] <= 'Z') << c.Face;
                EXPECT_EQ(c.Value, LetterValue(c.Face[0]));
            }
        EXPECT_EQ(targets, 117);
    }
}

// The player's options are set away from the forced values, with a Pyramid layout, so each forced
// value shows that changeMode overwrote it.
TEST_F(NewGameTest, BlockReleaseForcesItsOptions) {
    options.setValue(Opt::nRings, 3);
    options.setValue(Opt::Colors, 9);
    options.setValue(Opt::MinBlocks, 5);
    options.setChecked(Opt::BlockSolid, true);
    options.setText(Opt::Format, "Pyramid");
    game.changeMode(Mode::BlockRelease);
    EXPECT_EQ(options.value(Opt::nRings), 2);
    EXPECT_EQ(options.value(Opt::Colors), 5);
    EXPECT_EQ(options.value(Opt::MinBlocks), 3);
    EXPECT_TRUE(options.checked(Opt::PerimeterMorphing));
    EXPECT_TRUE(options.checked(Opt::RandomAdditions));
    EXPECT_TRUE(options.checked(Opt::FullGravity));
    EXPECT_EQ(options.text(Opt::lGravity), "Down");
    // A GravityTag of 1 goes with the Gravity box reading On.
    EXPECT_EQ(game.state().toggles.GravityTag, 1);
    EXPECT_EQ(options.text(Opt::Gravity), "On");
    EXPECT_EQ(game.state().LayoutName, "BP");
    EXPECT_EQ(game.board().Rings, 2);
    // Blocks come in the first five colours only.
    std::vector<Colour> five;
    // BlockColor1 to BlockColor5 are read after the mode change, so the comparison uses the
    // colours the game kept.
    for (Opt o :
         {Opt::BlockColor1, Opt::BlockColor2, Opt::BlockColor3, Opt::BlockColor4, Opt::BlockColor5})
        five.push_back(options.value(o));
    const Board& b = game.board();
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++) {
            const Cell& c = b.at(x, y);
            // Empty cells and release markers are skipped; markers carry no colour, as the last
            // loop checks.
            if (c.Face.empty() || c.Face[0] == kReleaseMarker) continue;
            EXPECT_NE(std::find(five.begin(), five.end(), c.TileColor), five.end())
                << x << "," << y;
        }
    // Four release markers in the first row of the field.
    std::string markers;
    for (int x = 1; x <= b.MaxX; x++)
        markers += b.at(x, 4).Face == std::string(1, kReleaseMarker) ? 'r' : '.';
    // Across the 19 columns of row 4, markers sit at x = 7, 9, 11 and 13, every second column
    // around the middle column 10.
    EXPECT_EQ(markers, "......r.r.r.r......");
    for (int x : {7, 9, 11, 13}) {
        EXPECT_EQ(b.at(x, 4).TileColor, kNoColour) << x;
        EXPECT_EQ(b.at(x, 4).BaseColor, kNoColour) << x;
    }
}

TEST_F(NewGameTest, BlockReleaseGivesThePlayersChoicesBack) {
    // The player's own choices, gravity off.
    options.setValue(Opt::nRings, 3);
    options.setValue(Opt::Colors, 9);
    options.setValue(Opt::MinBlocks, 5);
    options.setChecked(Opt::PerimeterMorphing, false);
    options.setChecked(Opt::RandomAdditions, false);
    options.setChecked(Opt::FullGravity, false);
    options.setText(Opt::lGravity, "Left");
    ASSERT_EQ(game.state().toggles.GravityTag, 0);
    // Joins the eight settings Block Release forces into one string so a single comparison covers
    // them all. The three booleans print as 1 or 0 with no space between them.
    auto choices = [&] {
        return std::to_string(options.value(Opt::nRings)) + " " +
               std::to_string(options.value(Opt::Colors)) + " " +
               std::to_string(options.value(Opt::MinBlocks)) + " " +
               std::to_string(options.checked(Opt::PerimeterMorphing)) +
               std::to_string(options.checked(Opt::RandomAdditions)) +
               std::to_string(options.checked(Opt::FullGravity)) + " " +
               options.text(Opt::lGravity) + " " + options.text(Opt::Gravity) + " " +
               std::to_string(game.state().toggles.GravityTag);
    };
    const std::string mine = choices();
    // 2 rings, 5 colours, 3 minimum blocks, all three switches on, gravity Down and On, tag 1.
    const std::string forced = "2 5 3 111 Down On 1";

    // Levels of Block Release keep its own settings; another mode gives the
    // player's back, and so does a close in the middle of Block Release.
    game.changeMode(Mode::BlockRelease);
    EXPECT_EQ(choices(), forced);
    // nextLevel then newGame stays in Block Release, so the forced values must still hold.
    game.nextLevel();
    game.newGame();
    EXPECT_EQ(choices(), forced);
    game.changeMode(Mode::Word);
    EXPECT_EQ(choices(), mine);
    // Back in Word mode the player's three rings return, on the board as well as in the options.
    EXPECT_EQ(game.board().Rings, 3);

    game.changeMode(Mode::BlockRelease);
    EXPECT_EQ(choices(), forced);
    // close restores the player's choices even while Block Release is running, and the saved
    // gravity is the player's 0, not the forced 1.
    game.close();
    EXPECT_EQ(choices(), mine);
    EXPECT_EQ(game.saved().gravity, 0);
}

// Word, Math, Card and Block each set their rule text and the bonus panel. Math with MathAddItUp
// and Card with CardMath turn the panel into a target to reach.
TEST_F(NewGameTest, EachModeSetsItsLabelsAndRuleText) {
    game.changeMode(Mode::Word);
    EXPECT_EQ(game.frame().ruleText, "Shoot letters to form words");
    EXPECT_EQ(game.frame().bonus.hint, "Bonus word to match");
    EXPECT_TRUE(game.frame().strip.stylesVisible);

    game.changeMode(Mode::Math);
    EXPECT_EQ(game.frame().bonus.caption, "+ - \xD7 \xF7");
    EXPECT_EQ(game.frame().ruleText, "Line up 3 numbers into valid equation");
    options.setChecked(Opt::MathAddItUp, true);
    options.setValue(Opt::MathTarget, 17);
    game.newGame();
    // The MathTarget of 17 becomes the level's Target and shows as the bonus caption in bold.
    EXPECT_EQ(game.state().Target, 17);
    EXPECT_EQ(game.frame().bonus.caption, "17");
    EXPECT_EQ(game.frame().bonus.hint, "Line up at least 2 numbers that will add up to 17");
    EXPECT_TRUE(game.frame().bonus.bold);

    game.changeMode(Mode::Card);
    EXPECT_TRUE(game.frame().bonus.visible);
    EXPECT_EQ(game.frame().bonus.caption, "");
    EXPECT_EQ(game.frame().bonus.hint, "");
    EXPECT_EQ(game.frame().ruleText, "Shoot cards to match target value");
    EXPECT_TRUE(game.frame().strip.stylesVisible);
    options.setChecked(Opt::CardMath, true);
    game.newGame();
    // CardMath renames the caption from Rummy Quellion to Card Quellion and sets the target to 15,
    // while MathTarget is still 17.
    EXPECT_EQ(game.frame().caption, "Card Quellion");
    EXPECT_EQ(game.state().Target, 15);
    EXPECT_EQ(game.frame().bonus.hint, "Line up at least 2 cards that will form 15");

    game.changeMode(Mode::Block);
    // Block mode hides the bonus panel.
    EXPECT_FALSE(game.frame().bonus.visible);
    EXPECT_EQ(game.frame().ruleText, "Shoot blocks to eliminate adjacent blocks");
}

// Every layout name with one to three rings, on the 19 x 15 and the 26 x 26 board: play starts,
// the board has the asked size and rings and at least one target, and expectSoundBoard passes. An
// ASSERT failure ends the whole test, since the later checks index by MaxX and MaxY.
TEST_F(NewGameTest, EveryLayoutAndDepthFitsTheDefaultAndLargestBoards) {
    for (auto [w, h] : {std::pair{19, 15}, {26, 26}}) {
        dir.write("QTX_QN.INI",
                  "[Options]\nMaxX=" + std::to_string(w) + "\nMaxY=" + std::to_string(h) + "\n");
        SettingsFile settings(dir.dir() + "QTX_QN.INI");
        game.setSettings(&settings);
        for (const auto& name : FormatNames())
            for (int R = 1; R <= 3; R++) {
                SCOPED_TRACE(name + " rings " + std::to_string(R) + " on " + std::to_string(w) +
                             " x " + std::to_string(h));
                options.setValue(Opt::nRings, R);
                options.setText(Opt::Format, name);
                game.newGame();
                ASSERT_EQ(game.phase(), Phase::Playing);
                ASSERT_EQ(game.board().MaxX, w);
                ASSERT_EQ(game.board().MaxY, h);
                ASSERT_EQ(game.board().Rings, R);
                EXPECT_GT(game.board().CountOccupied(), 0);
                ASSERT_NO_FATAL_FAILURE(expectSoundBoard());
            }
        game.setSettings(nullptr);
    }
}

// The fixed patterns are drawn for the default board; on the smallest one
// they still give a game with its size and intact rings.
TEST_F(NewGameTest, EveryLayoutAndDepthStartsOnTheSmallestBoard) {
    // 16 x 10 is the smallest board the clamping shown in
    // TheBoardSizeComesFromTheSettingsWithinTheGrid allows.
    dir.write("QTX_QN.INI", "[Options]\nMaxX=16\nMaxY=10\n");
    SettingsFile settings(dir.dir() + "QTX_QN.INI");
    game.setSettings(&settings);
    for (const auto& name : FormatNames())
        for (int R = 1; R <= 3; R++) {
            SCOPED_TRACE(name + " rings " + std::to_string(R));
            options.setValue(Opt::nRings, R);
            options.setText(Opt::Format, name);
            game.newGame();
            ASSERT_EQ(game.phase(), Phase::Playing);
            ASSERT_EQ(game.board().MaxX, 16);
            ASSERT_EQ(game.board().MaxY, 10);
            const Board& b = game.board();
            // Only the ring shooters are checked here, not where targets lie.
            for (int x = 1; x <= b.MaxX; x++)
                for (int y = 1; y <= b.MaxY; y++)
                    if (b.at(x, y).Perimeter && !b.InCornerSquare(x, y)) {
                        EXPECT_FALSE(b.at(x, y).Face.empty()) << x << "," << y;
                    }
        }
    game.setSettings(nullptr);
}

// Fixed patterns and the random line still lay targets on ring cells and
// past the grid's edge of a 16 x 10 board (Center with two rings puts one
// on the ring at (10, 9)); enable once layouts keep to the field.
// Targets go only into field cells, so no match can ever take a shooter
// from a ring, and every level has at least one target to shoot at.
TEST_F(NewGameTest, EveryLayoutKeepsToTheFieldOfTheSmallestAndLargestBoards) {
    // Runs the same sweep on the two extreme sizes, with the full board check and no stop on a
    // wrong size or phase.
    for (const char* size : {"MaxX=16\nMaxY=10\n", "MaxX=26\nMaxY=26\n"}) {
        dir.write("QTX_QN.INI", std::string("[Options]\n") + size);
        SettingsFile settings(dir.dir() + "QTX_QN.INI");
        game.setSettings(&settings);
        for (const auto& name : FormatNames())
            for (int R = 1; R <= 3; R++) {
                SCOPED_TRACE(std::string(size) + name + " rings " + std::to_string(R));
                options.setValue(Opt::nRings, R);
                options.setText(Opt::Format, name);
                game.newGame();
                EXPECT_GT(game.board().CountOccupied(), 0);
                ASSERT_NO_FATAL_FAILURE(expectSoundBoard());
            }
        game.setSettings(nullptr);
    }
}

}  // namespace
}  // namespace quellion::test
