// The coordinator's commands: phases, quit, next level, modes, the
// switches, the banner entry, styles and the checked word lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "shell/Commands.h"
#include "shell/GameScore.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

// The fixture drives the game against the fakes from GameFixture (options, platform, view,
// frameView). records collects each string the game passes to its game-ended callback. The Format
// option is set to Center so every new game uses one fixed layout.
class GameTest : public ::testing::Test, public GameFixture {
  protected:
    TempDir dir;
    std::vector<std::string> records;

    void SetUp() override {
        game.setAppDir(dir.dir());
        game.onGameEnded([this](const std::string& r) { records.push_back(r); });
        options.setText(Opt::Format, "Center");
    }
    // Applies the command table's rule to the game's current phase and everPlayed flag, the same
    // inputs the menus are built from.
    bool enabled(CommandId id) const {
        return CommandEnabled(Command(id), game.phase(), game.state().everPlayed);
    }
    bool modeMenuEnabled() const {
        for (const MenuSpec& m : Menus())
            if (std::string(m.name) == "mMode") return MenuEnabled(m, game.phase());
        return false;
    }
    // Counts how many times the fake frame view was told that this part changed. Tests compare the
    // count before and after a call.
    int changes(FramePart part) const {
        return static_cast<int>(
            std::count(frameView.changes.begin(), frameView.changes.end(), part));
    }
};

TEST_F(GameTest, BeforeTheFirstGameNothingRuns) {
    EXPECT_EQ(game.phase(), Phase::Idle);
    EXPECT_EQ(game.mode(), Mode::Word);
    EXPECT_TRUE(modeMenuEnabled());
    EXPECT_TRUE(enabled(CommandId::NewGame));
    EXPECT_FALSE(enabled(CommandId::Quit));
    EXPECT_FALSE(enabled(CommandId::SaveGame));
    EXPECT_EQ(game.board().CountOccupied(), 0);
    game.idle();
    game.clockTick();
    // With no game running, a clock tick leaves the clock at zero.
    EXPECT_EQ(game.frame().clockText, "00:00");
}

TEST_F(GameTest, QuitEndsTheGameAndUnlocksTheModes) {
    game.selectMode(Mode::Math);
    options.setChecked(Opt::Timer, true);
    game.newGame();
    EXPECT_FALSE(modeMenuEnabled());
    EXPECT_TRUE(enabled(CommandId::Quit));
    const auto r = game.board().CellRect(8, 8);
    game.pointerMoved(r.left + 1, r.top + 1);
    // The click at cell (8,8) costs a point, so the score is -1 before quitting.
    game.click();  // a point for the click
    ASSERT_EQ(game.score(), -1);
    const int commandChanges = changes(FramePart::Commands);

    game.quit();
    EXPECT_EQ(game.phase(), Phase::Idle);
    // quit redraws the command part exactly once.
    EXPECT_EQ(changes(FramePart::Commands), commandChanges + 1);
    EXPECT_FALSE(game.frame().playAreaEnabled);
    EXPECT_TRUE(modeMenuEnabled());
    EXPECT_FALSE(enabled(CommandId::Quit));
    EXPECT_TRUE(enabled(CommandId::SaveGame));  // a game has been played
    EXPECT_EQ(platform.timers.count(TimerId::Clock), 0u);
    EXPECT_EQ(game.frame().clockText, "00:00");
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.frame().counter, 0);
    // The game-ended callback gets "Q" for a quit game.
    EXPECT_EQ(records, std::vector<std::string>{"Q"});
    EXPECT_EQ(view.backgrounds,
              std::vector<int>({0, 0}));  // the new game's, then the empty board's
    // The board is empty, rings and all.
    EXPECT_EQ(game.board().Print().find_first_not_of(".\n"), std::string::npos);

    // The clock does nothing once the game is over; F2 starts a new one.
    game.clockTick();
    EXPECT_EQ(game.frame().clockText, "00:00");
    game.newGame();
    EXPECT_TRUE(game.frame().playAreaEnabled);
    EXPECT_EQ(game.phase(), Phase::Playing);
    EXPECT_FALSE(modeMenuEnabled());
    EXPECT_EQ(game.mode(), Mode::Math);
}

// The callback reads game.state() while the end is being recorded, before the score is reset. Two
// clicks give -2, and 95000 ms on the fake clock give 95 seconds. The layout comes from the Format
// option set in SetUp.
TEST_F(GameTest, AQuitGameIsRecordedWithTheScoreItEndedWith) {
    // What the best scores keep of the game, read when its end is recorded.
    std::vector<BestScore> ended;
    game.onGameEnded([&](const std::string&) {
        ended.push_back(GameScore(game.state(), platform.now, "2026-05-06", "ann"));
    });
    game.selectMode(Mode::Math);
    game.newGame();
    const auto r = game.board().CellRect(8, 8);
    game.pointerMoved(r.left + 1, r.top + 1);
    game.click();
    game.click();
    platform.now += 95000;
    game.quit();
    ASSERT_EQ(ended.size(), 1u);
    const BestScore& s = ended[0];
    EXPECT_EQ(s.mode, "Math");
    EXPECT_EQ(s.layout, "Center");
    EXPECT_EQ(s.score, -2);
    EXPECT_EQ(s.level, game.state().Level);
    EXPECT_EQ(s.seconds, 95);
    EXPECT_EQ(s.date, "2026-05-06");
    EXPECT_FALSE(s.helped);
    EXPECT_EQ(s.name, "ann");
    EXPECT_EQ(game.score(), 0);  // reset once recorded
}

// Level 54 steps to 55, "Almost Full". From 55 the level wraps to 0, whose Format is "Random", and
// the state then names a layout other than "Random".
TEST_F(GameTest, NextLevelStepsThroughTheLayoutsAndWrapsToTheFirst) {
    SavedState s = game.saved();
    s.Level = 54;
    game.restore(s);
    game.nextLevel();
    EXPECT_EQ(game.state().Level, 55);
    EXPECT_EQ(options.text(Opt::Format), "Almost Full");
    EXPECT_EQ(game.state().LayoutName, "Almost Full");
    EXPECT_EQ(game.phase(), Phase::Playing);
    game.nextLevel();
    EXPECT_EQ(game.state().Level, 0);
    EXPECT_EQ(options.text(Opt::Format), "Random");
    EXPECT_NE(game.state().LayoutName, "Random");
    EXPECT_EQ(game.phase(), Phase::Playing);
    EXPECT_TRUE(records.empty());  // skipping a level is no result

    // A pattern chosen in the options becomes the level, the last one too;
    // a number past the list is the first level.
    for (const auto& [chosen, level] : {std::pair{55, 55}, {54, 54}, {56, 0}, {-1, 0}}) {
        game.setLevel(chosen);
        EXPECT_EQ(game.state().Level, level) << chosen;
        EXPECT_EQ(game.saved().Level, level) << chosen;
    }
}

// selectMode only records the mode for the next game. changeMode starts a game at once; a Block
// game begins with 5 occupied cells.
TEST_F(GameTest, SelectingAModeWaitsForTheNextGameAndChangingItStartsOne) {
    game.selectMode(Mode::Card);
    EXPECT_EQ(game.mode(), Mode::Card);
    EXPECT_EQ(game.phase(), Phase::Idle);
    EXPECT_EQ(game.board().CountOccupied(), 0);
    game.changeMode(Mode::Block);
    EXPECT_EQ(game.mode(), Mode::Block);
    EXPECT_EQ(game.phase(), Phase::Playing);
    EXPECT_EQ(game.frame().caption, "Block Quellion");
    EXPECT_EQ(game.board().CountOccupied(), 5);
}

// Each toggle flips its tag between 0 and 1 and redraws the strip once, so three toggles add 3.
// The Gravity option text follows GravityTag, and the direction is taken from lGravity without
// changing it.
TEST_F(GameTest, TheSwitchesToggleAndGravityKeepsItsOptionInStep) {
    options.setText(Opt::lGravity, "Left");
    const int strip = changes(FramePart::Strip);
    game.toggleMagnetism();
    game.toggleDeflections();
    game.toggleGravity();
    const Toggles& t = game.state().toggles;
    EXPECT_EQ(t.MagneticTag, 1);
    EXPECT_EQ(t.DeflectionsTag, 1);
    EXPECT_EQ(t.GravityTag, 1);
    EXPECT_EQ(t.GravityDir, "Left");
    EXPECT_EQ(options.text(Opt::Gravity), "On");
    EXPECT_EQ(options.text(Opt::lGravity), "Left");
    EXPECT_EQ(changes(FramePart::Strip), strip + 3);

    game.toggleMagnetism();
    game.toggleDeflections();
    game.toggleGravity();
    EXPECT_EQ(t.MagneticTag, 0);
    EXPECT_EQ(t.DeflectionsTag, 0);
    EXPECT_EQ(t.GravityTag, 0);
    EXPECT_EQ(options.text(Opt::Gravity), "Off");
}

// Switching the banner off empties its caption and marks the Banner part changed. Switching it on
// restarts a 100 ms timer. Each banner tick drops the leading character (" Press " becomes "Press
// "), and showNextBanner moves to the next message.
TEST_F(GameTest, TheBannerEntrySwitchesTheBanner) {
    EXPECT_TRUE(game.frame().banner.checked);
    game.toggleBanner();
    EXPECT_FALSE(game.frame().banner.checked);
    EXPECT_EQ(game.frame().banner.caption, "");
    EXPECT_EQ(frameView.changes.back(), FramePart::Banner);
    game.toggleBanner();
    EXPECT_TRUE(game.frame().banner.checked);
    EXPECT_EQ(platform.timers[TimerId::Banner], 100);
    EXPECT_EQ(game.frame().banner.caption.substr(0, 7), " Press ");
    // The banner timer scrolls it.
    game.bannerTick();
    EXPECT_EQ(game.frame().banner.caption.substr(0, 6), "Press ");
    game.showNextBanner();
    EXPECT_EQ(game.frame().banner.caption.substr(0, 10), " Eliminate");
}

// The section read is "Style-" followed by the style name. Keys missing from the section keep
// their TileStyle defaults, as pTileColor shows. An empty name selects "Style-Classic".
TEST_F(GameTest, AStyleLoadsItsColoursFromItsSection) {
    dir.write("QTX_QN.INI", "[Style-Night]\ntTileColor=0\nmTile=1\n");
    SettingsFile settings(dir.dir() + "QTX_QN.INI");
    game.setSettings(&settings);
    game.loadStyle("Night");
    EXPECT_EQ(game.styleSection(), "Style-Night");
    EXPECT_EQ(game.style().tTileColor, 0);
    EXPECT_EQ(game.style().mTile, 1);
    EXPECT_EQ(game.style().pTileColor, TileStyle().pTileColor);
    EXPECT_EQ(game.saved().style, "Night");
    // Cells cleared take the style's target colour.
    game.newGame();
    // Cell (10,8), cleared by the new game, takes tTileColor 0.
    EXPECT_EQ(game.board().at(10, 8).TileColor, 0);
    game.loadStyle("");
    EXPECT_EQ(game.styleSection(), "Style-Classic");
    EXPECT_EQ(game.style().tTileColor, TileStyle().tTileColor);
}

// The checks index the lists in the order Create finds them (A, B, C). A checks vector shorter
// than the list count treats the missing entries as unchecked, so {true} plays ALPHA only. No list
// checked, or an empty vector, plays the first list.
TEST_F(GameTest, TheCheckedWordListsAreTheOnesPlayed) {
    dir.write("DICT/A List.DICT", "\r\nALPHA\r\n");
    dir.write("DICT/B List.DICT", "\r\nBRAVO\r\n");
    dir.write("DICT/C List.DICT", "\r\nCHARLIE\r\n");
    Dictionary dict;
    dict.Create(dir.dir() + "DICT/", Dictionary::kWordLists);
    ASSERT_EQ(dict.Count(), 3);
    game.setDictionary(&dict);
    struct Case {
        std::vector<bool> checks;
        std::string text;
    } cases[] = {
        {{false, true, true}, "\r\nBRAVO\r\n\r\nCHARLIE\r\n"},
        {{true}, "\r\nALPHA\r\n"},
        {{false, false, false}, "\r\nALPHA\r\n"},  // none checked: the first list
        {{}, "\r\nALPHA\r\n"},
    };
    for (const auto& c : cases) {
        game.setWordListChecks(c.checks);
        game.newGame();
        EXPECT_EQ(dict.AllText(), c.text);
    }
    // Only word games select lists.
    game.setWordListChecks({false, false, true});
    game.changeMode(Mode::Math);
    // After changeMode to Math, the text is still ALPHA from the last word game, not CHARLIE from
    // the new checks.
    EXPECT_EQ(dict.AllText(), "\r\nALPHA\r\n");
}

// Closing stops the clock, so a tick leaves TimeLimitMs unchanged. The Closing column of the
// command table then enables New Game and disables Quit.
TEST_F(GameTest, ClosingStopsTheClockAndTheTick) {
    game.newGame();
    game.close();
    EXPECT_EQ(game.phase(), Phase::Closing);
    const uint32_t left = game.state().TimeLimitMs;
    game.clockTick();
    EXPECT_EQ(game.state().TimeLimitMs, left);
    EXPECT_TRUE(enabled(CommandId::NewGame));
    EXPECT_FALSE(enabled(CommandId::Quit));
}

// The fake platform's clock must move on by more than the 100 ms asked for, and at least one
// message must be processed during the wait.
TEST_F(GameTest, DelayLetsMessagesRun) {
    const uint32_t start = platform.now;
    game.delay(100);
    EXPECT_GT(platform.now - start, 100u);
    EXPECT_GT(platform.messagesProcessed, 0);
}

}  // namespace
}  // namespace quellion::test
