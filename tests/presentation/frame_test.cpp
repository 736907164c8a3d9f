// The banner, the message waits, the role colours and the gradient rule.
#include <gtest/gtest.h>

#include "presentation/Gradient.h"
#include "shell/SettingsFile.h"
#include "support/FakeHost.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

// GameFixture supplies the game under test and the host whose timers, clock (now) and scripted
// callbacks the tests read and drive.
class FrameTest : public ::testing::Test, public GameFixture {};

TEST_F(FrameTest, ShortMessagesAreBoldMaroonAndLongOnesNavyItalic) {
    // Thirty characters is long enough to scroll: one leading space plus fifteen trailing ones,
    // while twenty-nine stands still behind five leading spaces.
    game.RuleText = std::string(30, 'x');
    game.ShowNextBanner();
    EXPECT_EQ(game.banner.caption, " " + std::string(30, 'x') + std::string(15, ' '));
    EXPECT_TRUE(game.banner.italic);
    EXPECT_EQ(game.banner.colour, RGB(0, 0, 128));
    game.RuleText = std::string(29, 'y');
    game.ShowNextBanner();
    EXPECT_EQ(game.banner.caption, "     " + std::string(29, 'y'));
    EXPECT_TRUE(game.banner.bold);
    EXPECT_EQ(game.banner.colour, RGB(128, 0, 0));
}

TEST_F(FrameTest, HelpTextsRunOnceThenTheBannerSwitchesOff) {
    game.ShowNextBanner();
    EXPECT_EQ(game.banner.caption,
              " Press [F1] for help, [F7] for options or [F2] to start a new game." +
                  std::string(15, ' '));
    // Scrolling takes one character a tick; an empty caption brings the next text.
    game.bTimerTimer();
    // One tick drops the leading space, so the caption now starts with the text itself.
    EXPECT_EQ(game.banner.caption[0], 'P');
    // Setting index to 7 jumps past the intermediate calls; the next ShowNextBanner then shows the
    // eighth step's text.
    game.banner.index = 7;
    game.ShowNextBanner();
    EXPECT_NE(
        game.banner.caption.find("Visualize a target's \"hot spot\" with the Hot Spot option."),
        std::string::npos);
    game.banner.index = 11;
    game.ShowNextBanner();  // the twelfth step: a pause
    EXPECT_EQ(game.banner.caption, "     ");
    EXPECT_TRUE(game.banner.checked);
    game.ShowNextBanner();  // the thirteenth switches it off
    EXPECT_FALSE(game.banner.checked);
    EXPECT_EQ(game.banner.index, 0);
    // Switching off also stops the Banner timer, so no entry for it remains on the host.
    EXPECT_EQ(host.timers.count(TimerId::Banner), 0u);
    // A game message set while the banner is off is still shown once.
    game.RuleText = "Shoot letters to form words";
    game.ShowNextBanner();
    EXPECT_EQ(game.banner.caption, "     Shoot letters to form words");
    game.bTimerTimer();
    EXPECT_TRUE(game.RuleText.empty());
}

TEST_F(FrameTest, FlashBlinksSixTimesWithThePlayAreaDisabled) {
    int checks = 0;
    // The check re-queues itself on host.scripted until it has run five times, and each run
    // expects the play area to be disabled while the flash is in progress.
    std::function<void()> check = [&] {
        EXPECT_FALSE(game.xGameEnabled);
        if (++checks < 5) host.scripted.push_back(check);
    };
    host.scripted.push_back(check);
    const uint32_t start = host.now;
    game.FlashMessage("Advance to next level");
    EXPECT_TRUE(game.xGameEnabled);
    // Six blinks of 200 ms each: the host clock must move at least 1200 ms and less than 1300.
    EXPECT_GE(host.now - start, 6u * 200);
    EXPECT_LT(host.now - start, 6u * 200 + 100);
    EXPECT_EQ(checks, 5);
}

TEST_F(FrameTest, DelayEndsWhenTheTickCounterWraps) {
    // The clock starts sixteen ticks below the 32-bit wrap, so a 1000 ms wait ends only after now
    // has wrapped to a small value.
    host.now = 0xFFFFFFF0u;
    game.Delay(1000);
    EXPECT_LT(host.now, 0xFFFFFFF0u);
}

TEST_F(FrameTest, RolesGiveColoursOutsideTheBlockModes) {
    // With pTile set, a perimeter cell is drawn textured; a matched cell instead takes mTileColor
    // with no texture.
    game.style.pTile = 1;
    tCell& ring = game.Cells[1][5];
    ring.Perimeter = true;
    game.ApplyTileRole(1, 5);
    EXPECT_TRUE(ring.Textured);
    tCell& m = game.Cells[5][5];
    m.Matched = true;
    game.ApplyTileRole(5, 5);
    EXPECT_EQ(m.TileColor, game.style.mTileColor);
    EXPECT_FALSE(m.Textured);
    // Blocks keep their own colour.
    game.BlockKind = 'B';
    tCell& b = game.Cells[6][6];
    b.TileColor = 0x123456;
    game.ApplyTileRole(6, 6);
    EXPECT_EQ(b.TileColor, 0x123456);
}

TEST_F(FrameTest, StylesLoadTheirColoursWithPlayDefaults) {
    TempDir dir;
    // Night sets only tTileColor and mTile, so pTileColor comes from the defaults; Bare has no
    // keys at all.
    dir.write("QTX_QN.INI", "[Style-Night]\ntTileColor=0\nmTile=1\n[Style-Bare]\n");
    SettingsFile settings(dir.dir() + "QTX_QN.INI");
    game.Settings = &settings;
    game.LoadStyleColours("Night");
    EXPECT_EQ(game.StyleSection, "Style-Night");
    EXPECT_EQ(game.style.tTileColor, 0);
    EXPECT_EQ(game.style.mTile, 1);
    EXPECT_EQ(game.style.pTileColor, 0x00FF0000);
    // A section without keys: blue rings, green targets and selection, red
    // matches, white faces, no textures.
    game.LoadStyleColours("Bare");
    const TileStyle plain;
    EXPECT_EQ(game.style.tTileColor, plain.tTileColor);
    EXPECT_EQ(game.style.mTileColor, 0x000000FF);
    EXPECT_EQ(game.style.sTileColor, 0x00008000);
    EXPECT_EQ(game.style.mTile, 0);
    // An empty style name reads the Classic section.
    game.LoadStyleColours("");
    EXPECT_EQ(game.StyleSection, "Style-Classic");
}

TEST(Gradient, PairsLieInOppositeHalvesOfEveryChannel) {
    Random rng(3);
    // Starting from {-1, -1} means the first draw can never equal the previous pair.
    GradientPair last{-1, -1};
    for (int i = 0; i < 200; i++) {
        GradientPair p = RandomGradientColors(rng);
        EXPECT_NE(RedOf(p.first) < 128, RedOf(p.second) < 128);
        EXPECT_NE(GreenOf(p.first) < 128, GreenOf(p.second) < 128);
        EXPECT_NE(BlueOf(p.first) < 128, BlueOf(p.second) < 128);
        // Besides the channel halves, no pair may repeat the one drawn just before it.
        EXPECT_FALSE(p.first == last.first && p.second == last.second);
        last = p;
    }
}

TEST(Gradient, TwoPixelBandsStopShortOfTheFarEdgeAndAtTheCap) {
    auto bands = GradientBands(RGB(0, 0, 0), RGB(200, 100, 50), 1, 0, 10, 300, 20);
    ASSERT_EQ(bands.size(), 4u);  // rows 10..17 painted, 18 and 19 left
    EXPECT_EQ(bands[0].pos, 10);
    EXPECT_EQ(bands[3].pos, 16);
    EXPECT_EQ(bands[0].colour, RGB(0, 0, 0));
    // The per-band step 20, 10, 5 is the colour difference 200, 100, 50 divided by ten.
    EXPECT_EQ(bands[1].colour, RGB(20, 10, 5));  // one step per band: half way at the far edge
    auto tall = GradientBands(RGB(0, 0, 0), RGB(255, 255, 255), 2, 0, 0, 900, 5);
    // The count is capped at 256 bands, so the last starts at 255 × 2 = 510, far short of the 900
    // passed.
    EXPECT_EQ(tall.size(), 256u);
    EXPECT_EQ(tall.back().pos, 510);
    EXPECT_EQ(GradientDirection("Left"), 3);
    EXPECT_EQ(GradientDirection("Up"), 0);
    // "Bottom Left" yields 1, the same value as "Down".
    EXPECT_EQ(GradientDirection("Bottom Left"), 1);
}

}  // namespace
}  // namespace quellion::test
