// The option store and the settings file underneath it.
#include "shell/Options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/OptionsFile.h"
#include "shell/SettingsFile.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

// Each table entry's id equals its position, and looking up its name gives that id back, so a name
// used twice would resolve to the earlier entry and fail here.
TEST(OptionStore, TableIsInDialogOrderWithUniqueNames) {
    const auto& t = Options::table();
    ASSERT_EQ(static_cast<int>(t.size()), kOptionCount);
    for (int i = 0; i < kOptionCount; i++) {
        EXPECT_EQ(static_cast<int>(t[static_cast<size_t>(i)].id), i);
        EXPECT_EQ(Options::find(t[static_cast<size_t>(i)].name), t[static_cast<size_t>(i)].id);
    }
    // An unknown name yields the end marker Opt::Count_ rather than any real control.
    EXPECT_EQ(Options::find("NoSuchControl"), Opt::Count_);
    // The layout list holds 56 names, with "Random" first and "Almost Full" last.
    EXPECT_EQ(FormatNames().size(), 56u);
    EXPECT_EQ(FormatNames().front(), "Random");
    EXPECT_EQ(FormatNames()[21], "A");
    EXPECT_EQ(FormatNames().back(), "Almost Full");
}

// A freshly built store already holds these values before any file is read.
TEST(OptionStore, BuiltInDefaults) {
    Options o;
    EXPECT_EQ(o.value(Opt::nRings), 2);
    EXPECT_EQ(o.value(Opt::minAccept), 4);
    EXPECT_EQ(o.value(Opt::MaxNumber), 30);
    EXPECT_EQ(o.value(Opt::Colors), 3);
    EXPECT_EQ(o.value(Opt::tbSound), 8);
    EXPECT_TRUE(o.checked(Opt::MatchLR));
    EXPECT_TRUE(o.checked(Opt::MatchDown));
    EXPECT_FALSE(o.checked(Opt::AutoMatch));
    EXPECT_TRUE(o.checked(Opt::MathEquations));
    EXPECT_TRUE(o.checked(Opt::Rummy));
    EXPECT_TRUE(o.checked(Opt::BlockSolid));
    EXPECT_FALSE(o.checked(Opt::SerialBlocks));
    EXPECT_FALSE(o.checked(Opt::AdjacentBlocks));
    EXPECT_EQ(o.text(Opt::Gravity), "Off");
    // The Format combo starts with no entry selected, so its index is -1 and its text is empty,
    // unlike Gravity, which starts at "Off".
    EXPECT_EQ(o.itemIndex(Opt::Format), -1);
    EXPECT_EQ(o.text(Opt::Format), "");
    EXPECT_EQ(o.value(Opt::BlockColor1), 0x00FF0000);
    EXPECT_EQ(o.value(Opt::Size2), 0x00008000);
    // Add and both target fields start disabled; the next test shows radios that enable the target
    // fields.
    EXPECT_FALSE(o.enabled(Opt::Add));
    EXPECT_FALSE(o.enabled(Opt::MathTarget));
    EXPECT_FALSE(o.enabled(Opt::CardTarget));
}

TEST(OptionStore, RadioGroupsSpinRangesAndComboTexts) {
    Options o;
    // Checking one radio clears the other members of its own group only.
    o.setChecked(Opt::Ace15, true);
    EXPECT_FALSE(o.checked(Opt::Ace1));
    EXPECT_FALSE(o.checked(Opt::Ace14));
    EXPECT_TRUE(o.checked(Opt::JQK101112));  // another group is untouched
    // Choosing MathAddItUp enables both MathTarget and VariableTarget, and choosing CardMath
    // enables CardTarget.
    o.setChecked(Opt::MathAddItUp, true);
    EXPECT_TRUE(o.enabled(Opt::MathTarget));
    EXPECT_TRUE(o.enabled(Opt::VariableTarget));
    o.setChecked(Opt::CardMath, true);
    EXPECT_TRUE(o.enabled(Opt::CardTarget));

    // Spin values are clamped into their range when set: 9 rings becomes 3, and a target of 4
    // rises to 10.
    o.setValue(Opt::nRings, 9);
    EXPECT_EQ(o.value(Opt::nRings), 3);
    o.setValue(Opt::MathTarget, 4);
    EXPECT_EQ(o.value(Opt::MathTarget), 10);

    // Setting a combo's text selects the matching entry, "Cells" at index 54; unmatched text is
    // kept with index -1, and selecting by index sets the text, so index 4 gives "Center".
    o.setText(Opt::Format, "Cells");
    EXPECT_EQ(o.itemIndex(Opt::Format), 54);
    o.setText(Opt::Format, "Nowhere");
    EXPECT_EQ(o.itemIndex(Opt::Format), -1);
    EXPECT_EQ(o.text(Opt::Format), "Nowhere");
    o.selectItem(Opt::Format, 4);
    EXPECT_EQ(o.text(Opt::Format), "Center");

    // Group boxes are enabled by name, and disabling one leaves the others, such as gSettings,
    // enabled.
    o.setBoxEnabled("gMatch", false);
    EXPECT_FALSE(o.boxEnabled("gMatch"));
    EXPECT_TRUE(o.boxEnabled("gSettings"));
    o.setBoxEnabled("gMatch", true);
    EXPECT_TRUE(o.boxEnabled("gMatch"));
}

// Section and key names match regardless of case, so "[options]" and "fontname" are found under
// "Options" and "FontName".
TEST(SettingsFile, ReadsKeysWithoutRegardToCaseAndTheirDefaults) {
    TempDir dir;
    dir.write("QTX_QN.INI",
              "[options]\r\nfontname=Tahoma\r\nnRings=abc\r\nMaxX=0x10\r\nBanner=0\r\n"
              "Big=99999999999\r\n[Style-Classic]\r\npTileColor=255\r\n");
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    EXPECT_EQ(f.ReadString("Options", "FontName", "Arial"), "Tahoma");
    // A value that is not a number, or one beyond int such as 99999999999, gives the caller's
    // default, while "0x10" is read as hex 16.
    EXPECT_EQ(f.ReadInteger("Options", "nRings", 4), 4);
    EXPECT_EQ(f.ReadInteger("Options", "MaxX", 19), 16);
    EXPECT_EQ(f.ReadInteger("Options", "Big", 7), 7);
    // "0" reads as false, and a missing key such as TOTD gives the default.
    EXPECT_FALSE(f.ReadBool("Options", "Banner", true));
    EXPECT_TRUE(f.ReadBool("Options", "TOTD", true));
    EXPECT_EQ(f.ReadInteger("Missing", "Key", -3), -3);
    // Sections come back in file order, spelled as the file spells them rather than as a caller
    // asked for them.
    EXPECT_EQ(f.ReadSections(), (std::vector<std::string>{"options", "Style-Classic"}));
}

// Once the writer's scope ends, the file on disk holds all three values, a fresh reader sees them,
// and no ".tmp" file is left behind.
TEST(SettingsFile, WritesAtOnceAndWhole) {
    TempDir dir;
    const std::string path = dir.dir() + "QTX_QN.INI";
    {
        SettingsFile f(path);
        f.WriteInteger("Options", "Size4", 32768);
        f.WriteBool("State", "Gravity", true);
        f.WriteString("Options", "Format", "Almost Full");
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Size4=32768"), std::string::npos) << text.str();
    SettingsFile again(path);
    EXPECT_EQ(again.ReadInteger("Options", "Size4", 0), 32768);
    EXPECT_TRUE(again.ReadBool("State", "Gravity", false));
    EXPECT_EQ(again.ReadString("Options", "Format", ""), "Almost Full");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(SettingsFile, ARefusedWriteSaysWhereAndKeepsTheOldFile) {
    TempDir dir;
    // A folder of that name makes the final rename fail.
    std::filesystem::create_directories(dir.path() / "QTX_QN.INI");
    // The error message names the target path, and the temporary file made for the write does not
    // remain.
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    try {
        f.WriteInteger("Options", "Level", 3);
        FAIL() << "the write should have been refused";
    } catch (const SettingsWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + dir.dir() + "QTX_QN.INI");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.dir() + "QTX_QN.INI.tmp"));
}

// Surrounding blanks are allowed and hex takes "0x" or "0X"; hex is read as a 32-bit pattern, so
// "0xFFFFFFFF" is -1. A decimal beyond int such as 3000000000, trailing letters, an empty string
// and a bare "0x" all fail.
TEST(SettingsFile, ParsesDecimalAndHexadecimalIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"42", true, 42},    {" -7 ", true, -7},       {"0x8000", true, 32768},
                 {"0XFF", true, 255}, {"0xFFFFFFFF", true, -1}, {"", false, 0},
                 {"12abc", false, 0}, {"0x", false, 0},         {"3000000000", false, 0}};
    for (const auto& c : cases) {
        int v = 0;
        EXPECT_EQ(ParseSettingInteger(c.text, v), c.ok) << c.text;
        // On failure the output value is not checked, since the cases do not fix what it holds.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

// Each control kind has its own rule for keys that are absent or bad: a missing colour keeps its
// built-in default, but missing check boxes and combos do not.
TEST(OptionsFile, LoadFollowsEachKindsRule) {
    TempDir dir;
    dir.write("QTX_QN.INI",
              "[Options]\nnRings=9\nminAccept=abc\nFormat=Nowhere\nAdd=0\nMatchLR=1\n"
              "Ace15=1\nJQK15=0\nlGravity=Left\nBlock2Color=0x123456\nSize3=32768\n");
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    Options o;
    LoadOptions(o, f);
    // The stored 9 is clamped to 3, just as setValue clamps it.
    EXPECT_EQ(o.value(Opt::nRings), 3);
    EXPECT_EQ(o.value(Opt::minAccept), 4);      // no number: 4, within range
    EXPECT_EQ(o.value(Opt::MaxNumber), 10);     // missing: 4, clamped up
    EXPECT_EQ(o.text(Opt::Format), "Nowhere");  // kept, with no entry selected
    EXPECT_EQ(o.itemIndex(Opt::Format), -1);
    EXPECT_TRUE(o.checked(Opt::Add));  // always on, whatever was stored
    EXPECT_TRUE(o.checked(Opt::MatchLR));
    EXPECT_FALSE(o.checked(Opt::MatchDown));  // a missing check box is unchecked
    // Ace15=1 checks Ace15, while JQK15=0 unchecks nothing.
    EXPECT_TRUE(o.checked(Opt::Ace15));
    EXPECT_TRUE(o.checked(Opt::JQK101112));  // an unset radio leaves its group
    EXPECT_EQ(o.text(Opt::lGravity), "Left");
    EXPECT_EQ(o.text(Opt::Gravity), "");  // missing combo: empty, nothing selected
    EXPECT_EQ(o.value(Opt::BlockColor2), 0x123456);
    // BlockColor1 has no key, so its built-in default stays.
    EXPECT_EQ(o.value(Opt::BlockColor1), 0x00FF0000);
    EXPECT_EQ(o.value(Opt::Size3), 32768);
}

// The file is loaded first, so the store holds the clamped 3 when it is saved.
TEST(OptionsFile, SaveWritesEveryStoredControlClamped) {
    TempDir dir;
    dir.write("QTX_QN.INI", "[Options]\nnRings=9\nFontName=Tahoma\n");
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    Options o;
    LoadOptions(o, f);
    o.setText(Opt::Format, "Cells");
    SaveOptions(o, f);
    SettingsFile again(dir.dir() + "QTX_QN.INI");
    // nRings goes back out as "3", and MatchDiag, absent from the file, is written as "0" because
    // loading left it unchecked.
    EXPECT_EQ(again.ReadString("Options", "nRings", ""), "3");
    EXPECT_EQ(again.ReadString("Options", "Format", ""), "Cells");
    EXPECT_EQ(again.ReadString("Options", "MatchDiag", ""), "0");
    EXPECT_EQ(again.ReadString("Options", "BlockSolid", ""), "1");
    EXPECT_EQ(again.ReadString("Options", "FontName", ""), "Tahoma");  // untouched
    // tbSound and Size1 are not written, and the "none" default shows that their keys stay absent.
    EXPECT_EQ(again.ReadString("Options", "tbSound", "none"), "none");
    EXPECT_EQ(again.ReadString("Options", "Size1", "none"), "none");
    // Every control except sliders and colours has a key after the save; "\x01" serves as a
    // default that no stored value matches.
    for (const auto& e : Options::table()) {
        if (e.kind == OptionKind::Slider || e.kind == OptionKind::Colour) continue;
        EXPECT_NE(again.ReadString("Options", e.name, "\x01"), "\x01") << e.name;
    }
}

// The settings file shipped with the data must load these values for a first game.
TEST(OptionsFile, ShippedSettingsGiveAPlayableFirstGame) {
    SettingsFile f(QUELLION_DATA_DIR "QTX_QN.INI");
    Options o;
    LoadOptions(o, f);
    EXPECT_TRUE(o.checked(Opt::MatchLR));
    EXPECT_TRUE(o.checked(Opt::MatchDown));
    EXPECT_EQ(o.value(Opt::nRings), 2);
    EXPECT_EQ(o.value(Opt::minAccept), 4);
    EXPECT_EQ(o.value(Opt::MaxNumber), 30);
    EXPECT_EQ(o.value(Opt::MinBlocks), 3);
    // The shipped Format is the second layout name.
    EXPECT_EQ(o.text(Opt::Format), FormatNames()[1]);
    EXPECT_EQ(o.text(Opt::Gravity), "Off");
    // ModeWord is not an option control, so it is read from the file directly.
    EXPECT_TRUE(f.ReadBool("Options", "ModeWord", false));
}

}  // namespace
}  // namespace quellion::test
