// The state kept between runs: read with its defaults, written with the
// option controls, and handed to and taken from the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "options/OptionsFile.h"
#include "shell/SavedState.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

// A file that does not exist gives every default, and the style matches a default-constructed
// SavedState.
TEST(SavedStateFile, MissingKeysGiveTheirDefaults) {
    TempDir dir;
    const SavedState s = ReadSavedState(SettingsFile(dir.dir() + "none.ini"));
    const SavedState d;
    EXPECT_EQ(s.MinAdvance, 20);
    EXPECT_EQ(s.CellWH, 26);
    EXPECT_EQ(s.MaxX, 20);
    EXPECT_EQ(s.MaxY, 16);
    EXPECT_TRUE(s.banner);
    EXPECT_EQ(s.Level, 1);
    EXPECT_EQ(s.mode, Mode::Word);
    // Gravity, deflections and magnetism are all off, since their sum is zero.
    EXPECT_EQ(s.gravity + s.deflections + s.magnetic, 0);
    EXPECT_EQ(s.style, "Classic");
    EXPECT_EQ(s.fontName, "Arial");
    EXPECT_EQ(s.style, d.style);
    EXPECT_TRUE(s.totd);
    EXPECT_EQ(s.lastTip, 0);
}

// The music is off until the player clicks the switch, whatever was stored,
// and what the close writes is what the switch then shows (-1 off).
TEST(SavedStateGame, MusicStartsOffAndIsWrittenAsTheSwitchStands) {
    TempDir dir;
    const std::string path = dir.dir() + "QTX_QN.INI";
    dir.write("QTX_QN.INI", "[Options]\nMusic=2\nTOTD=0\nLastTip=17\n");
    GameFixture f;
    SettingsFile settings(path);
    f.game.restore(ReadSavedState(settings));
    EXPECT_EQ(f.game.state().toggles.MusikTag, -1);
    // TOTD=0 turns tips at startup off, and LastTip=17 is restored unchanged.
    EXPECT_FALSE(f.game.showTipsAtStartup());
    EXPECT_EQ(f.game.lastTip(), 17);
    // setTips changes both tip values, so the write stores TOTD on and LastTip 18 alongside Music
    // -1.
    f.game.setTips(true, 18);
    WriteSavedState(f.game.saved(), f.options, settings);
    // A fresh SettingsFile reads what the write left on disk.
    SettingsFile back(path);
    EXPECT_EQ(back.ReadInteger("Options", "Music", 0), -1);
    EXPECT_TRUE(back.ReadBool("Options", "TOTD", false));
    EXPECT_EQ(back.ReadInteger("Options", "LastTip", 0), 18);
}

// The first game plays the stored level's layout, not the "Random" an empty
// Format box would give, and the Format box shows it.
TEST(SavedStateGame, TheFirstGamePlaysTheStoredLevel) {
    // An empty file gives level 1 with "Corners"; a stored level decides the Format text even over
    // a stored Format=Cross; level 0 shows "Random".
    struct Case {
        const char* ini;
        int level;
        const char* format;
    } cases[] = {{"", 1, "Corners"},
                 {"[Options]\nLevel=9\n", 9, "Box"},
                 {"[Options]\nLevel=9\nFormat=Cross\n", 9, "Box"},
                 {"[Options]\nLevel=0\nFormat=\n", 0, "Random"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        TempDir dir;
        dir.write("QTX_QN.INI", c.ini);
        SettingsFile settings(dir.dir() + "QTX_QN.INI");
        GameFixture f;
        // Options load before the restore, so the level's layout replaces the Format read from the
        // file.
        LoadOptions(f.options, settings);
        f.game.restore(ReadSavedState(settings));
        EXPECT_EQ(f.game.state().Level, c.level);
        EXPECT_EQ(f.options.text(Opt::Format), c.format);
        f.game.newGame();
        // Level 0 shows "Random", so the layout check covers only the other levels.
        if (c.level != 0) {
            EXPECT_EQ(f.game.state().LayoutName, c.format);
        }
    }
}

// Each mode key set to 1 replaces the mode found so far, and a 0 resets nothing: with ModeMath and
// ModeBlock both set, Math wins because it is read after Block. MaxX is kept within 16 to 26 and
// MaxY is raised to at least 10, so 40 by 3 becomes 26 by 10.
TEST(SavedStateFile, ReadsSizesWithinTheGridAndTheLastModeSet) {
    struct Case {
        const char* keys;
        Mode mode;
        int maxX, maxY;
    } cases[] = {
        {"ModeMath=1\n", Mode::Math, 20, 16},
        {"ModeWord=1\nModeCard=1\n", Mode::Card, 20, 16},
        // Read in the order Word, Block, Block Release, Math, Card.
        {"ModeCard=0\nModeMath=1\nModeBlock=1\n", Mode::Math, 20, 16},
        {"ModeCard=1\nModeMath=1\n", Mode::Card, 20, 16},
        {"ModeBlockPenetration=1\nModeBlock=1\n", Mode::BlockRelease, 20, 16},
        {"ModeBlockPenetration=1\nMaxX=40\nMaxY=3\n", Mode::BlockRelease, 26, 10},
        {"ModeWord=0\nMaxX=12\nMaxY=26\n", Mode::Word, 16, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        TempDir dir;
        dir.write("QTX_QN.INI", std::string("[Options]\n") + c.keys);
        const SavedState s = ReadSavedState(SettingsFile(dir.dir() + "QTX_QN.INI"));
        EXPECT_EQ(s.mode, c.mode);
        EXPECT_EQ(s.MaxX, c.maxX);
        EXPECT_EQ(s.MaxY, c.maxY);
    }
}

// Level is clamped to 0 through 55, and a missing Level gives 1. CellWH keeps 22 and 26, drops 23
// to 22 and 20 to 18, and turns 0 and the lowest int into 18 and 65535 into 26.
TEST(SavedStateFile, KeepsTheLevelAndTileSizeToWhatTheGameOffers) {
    struct Case {
        const char* keys;
        int level, cellWH;
    } cases[] = {
        {"Level=7\nCellWH=22\n", 7, 22},   {"Level=2147483647\nCellWH=65535\n", 55, 26},
        {"Level=-3\nCellWH=0\n", 0, 18},   {"Level=55\nCellWH=20\n", 55, 18},
        {"Level=56\nCellWH=23\n", 55, 22}, {"CellWH=-2147483648\n", 1, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        TempDir dir;
        dir.write("QTX_QN.INI", std::string("[Options]\n") + c.keys);
        const SavedState s = ReadSavedState(SettingsFile(dir.dir() + "QTX_QN.INI"));
        EXPECT_EQ(s.Level, c.level);
        EXPECT_EQ(s.CellWH, c.cellWH);
    }
}

// The stored huge level is clamped to 55, so the next level wraps to 0, whose Format shows
// "Random".
TEST(SavedStateGame, TheLastLevelStepsToTheFirstAfterAStoredHugeLevel) {
    TempDir dir;
    dir.write("QTX_QN.INI", "[Options]\nLevel=2147483647\n");
    GameFixture f;
    f.game.restore(ReadSavedState(SettingsFile(dir.dir() + "QTX_QN.INI")));
    f.game.nextLevel();
    EXPECT_EQ(f.game.state().Level, 0);
    EXPECT_EQ(f.options.text(Opt::Format), "Random");
}

TEST(SavedStateFile, WritesTheStateAndEveryOptionControlAndReadsThemBack) {
    TempDir dir;
    const std::string path = dir.dir() + "QTX_QN.INI";
    // MaxX and FontName are put in the file first to show which keys the write leaves alone.
    dir.write("QTX_QN.INI", "[Options]\nFontName=Tahoma\nMaxX=22\n");
    SettingsFile settings(path);
    SavedState s = ReadSavedState(settings);
    s.MinAdvance = 85;
    s.banner = false;
    s.Level = 12;
    s.mode = Mode::Card;
    s.gravity = 1;
    s.magnetic = 1;
    s.music = 1;
    Options options;
    options.setValue(Opt::nRings, 3);
    options.setText(Opt::Format, "Cells");
    // One call writes both the saved state and the option controls.
    WriteSavedState(s, options, settings);

    SettingsFile again(path);
    const SavedState back = ReadSavedState(again);
    EXPECT_EQ(back.MinAdvance, 85);
    EXPECT_FALSE(back.banner);
    EXPECT_EQ(back.Level, 12);
    EXPECT_EQ(back.mode, Mode::Card);
    EXPECT_EQ(back.gravity, 1);
    EXPECT_EQ(back.magnetic, 1);
    EXPECT_EQ(back.deflections, 0);
    EXPECT_EQ(back.MaxX, 22);            // not written: left as it was
    EXPECT_EQ(back.fontName, "Tahoma");  // likewise
    EXPECT_EQ(again.ReadInteger("Options", "Music", 0), 1);
    // Only the chosen mode's key is written true; the others are written false, so their default
    // of true is never returned.
    for (const char* key : {"ModeWord", "ModeMath", "ModeBlock", "ModeBlockPenetration"})
        EXPECT_FALSE(again.ReadBool("Options", key, true)) << key;
    Options loaded;
    LoadOptions(loaded, again);
    EXPECT_EQ(loaded.value(Opt::nRings), 3);
    EXPECT_EQ(loaded.text(Opt::Format), "Cells");
}

TEST(SavedStateFile, ARefusedWriteIsReported) {
    TempDir dir;
    // A folder at the file's path makes the write fail, and WriteSavedState passes the
    // SettingsWriteError on to its caller.
    std::filesystem::create_directories(dir.path() / "QTX_QN.INI");
    SettingsFile settings(dir.dir() + "QTX_QN.INI");
    EXPECT_THROW(WriteSavedState(SavedState{}, Options{}, settings), SettingsWriteError);
}

// The restore applies every value without starting a game, and saved() returns them after the
// game's own limits are applied.
TEST(SavedStateGame, WhatIsRestoredIsWhatIsSaved) {
    GameFixture f;
    SavedState s;
    s.MinAdvance = 40;
    s.CellWH = 24;
    s.MaxX = 40;  // kept within the grid
    s.MaxY = 18;
    s.banner = false;
    s.Level = 9;
    s.mode = Mode::Block;
    s.gravity = 1;
    s.deflections = 0;
    s.magnetic = 1;
    s.style = "Night";
    f.game.restore(s);
    EXPECT_EQ(f.game.mode(), Mode::Block);
    EXPECT_EQ(f.game.phase(), Phase::Idle);  // no game starts
    EXPECT_EQ(f.game.styleSection(), "Style-Night");
    // The frame is CellWH times the clamped grid plus fixed margins: 24*26+24 = 648 wide and
    // 24*18+104 = 536 high.
    EXPECT_EQ(f.frameView.width, 24 * 26 + 24);
    EXPECT_EQ(f.frameView.height, 24 * 18 + 104);
    // A stored gravity of 1 shows as "On" in the Gravity combo.
    EXPECT_EQ(f.options.text(Opt::Gravity), "On");

    const SavedState back = f.game.saved();
    EXPECT_EQ(back.MinAdvance, 40);
    EXPECT_EQ(back.CellWH, 24);
    // The stored MaxX of 40 comes back as 26, the grid's limit.
    EXPECT_EQ(back.MaxX, 26);
    EXPECT_EQ(back.MaxY, 18);
    EXPECT_FALSE(back.banner);
    EXPECT_EQ(back.Level, 9);
    EXPECT_EQ(back.mode, Mode::Block);
    EXPECT_EQ(back.gravity, 1);
    EXPECT_EQ(back.deflections, 0);
    EXPECT_EQ(back.magnetic, 1);
    EXPECT_EQ(back.music, -1);  // no music until the first click
    EXPECT_EQ(back.style, "Night");

    // The switches end as stored whichever way they stood before.
    f.game.toggleDeflections();
    f.game.toggleMagnetism();
    // Restoring again sets both switches from s, undoing the two toggles.
    f.game.restore(s);
    EXPECT_EQ(f.game.saved().deflections, 0);
    EXPECT_EQ(f.game.saved().magnetic, 1);
}

}  // namespace
}  // namespace quellion::test
