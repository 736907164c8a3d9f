// The rules by which the option controls come from a player's settings file
// and go back to it: missing keys, garbled values, hexadecimal, keys in any
// case, clamping on the way back, and writes the platform refuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "options/OptionsFile.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SettingsRules, AMissingKeyKeepsTheBuiltInValueAGarbledOneReadsByItsKind) {
    struct Case {
        const char* line;  // the one line of [Options]; "" for none
        Opt id;
        int expected;  // checked state or spin value
    } cases[] = {
        // Missing: the dialog's built-in value, so an old file stays playable.
        {"", Opt::MatchLR, 1},
        {"", Opt::MatchDown, 1},
        {"", Opt::RunsAnySuit, 1},
        {"", Opt::nRings, 2},
        {"", Opt::MaxNumber, 30},
        {"", Opt::MathTarget, 15},
        {"", Opt::MinBlocks, 3},
        {"", Opt::Colors, 3},
        // Present but no number: the load rule's own default, 4 clamped or unchecked.
        {"nRings=abc", Opt::nRings, 3},
        {"MaxNumber=?", Opt::MaxNumber, 10},
        {"MatchLR=yes", Opt::MatchLR, 0},
        // Hexadecimal and any case.
        {"MINBLOCKS=0x5", Opt::MinBlocks, 5},
        {"matchdiag=0X1", Opt::MatchDiag, 1},
        // Out of range: clamped.
        {"nRings=9", Opt::nRings, 3},
        {"Colors=-40", Opt::Colors, 3},
        {"CardTarget=99", Opt::CardTarget, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TempDir dir;
        dir.write("QTX_QN.INI", std::string("[Options]\n") + c.line + "\n");
        Options o;
        LoadOptions(o, SettingsFile(dir.dir() + "QTX_QN.INI"));
        const OptionSpec& e = Options::entry(c.id);
        if (e.kind == OptionKind::Spin)
            EXPECT_EQ(o.value(c.id), c.expected);
        else
            EXPECT_EQ(o.checked(c.id) ? 1 : 0, c.expected);
    }
}

TEST(SettingsRules, CardTargetIsStoredLikeEverySpinEditAndWrittenBackClamped) {
    TempDir dir;
    dir.write("QTX_QN.INI", "[Options]\nCardTarget=12\nMathTarget=0x40\nDecks=1\n");
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    Options o;
    LoadOptions(o, f);
    EXPECT_EQ(o.value(Opt::CardTarget), 12);
    SaveOptions(o, f);
    SettingsFile back(dir.dir() + "QTX_QN.INI");
    EXPECT_EQ(back.ReadString("Options", "CardTarget", ""), "12");
    EXPECT_EQ(back.ReadString("Options", "MathTarget", ""), "30");
    EXPECT_EQ(back.ReadString("Options", "Decks", ""), "2");
}

TEST(SettingsRules, SizePanelsAndBlockColoursAreWrittenAllAtOnceAsDecimal) {
    TempDir dir;
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    Options o;
    for (Opt panel : {Opt::Size1, Opt::Size2, Opt::Size3, Opt::Size4})
        o.setValue(panel, panel == Opt::Size4 ? 0x00008000 : 0x0082AAFF);
    SaveSizePanels(o, f);
    o.setValue(Opt::BlockColor5, 0x00123456);
    SaveBlockColours(o, f);
    SettingsFile back(dir.dir() + "QTX_QN.INI");
    EXPECT_EQ(back.ReadString("Options", "Size1", ""), "8563455");
    EXPECT_EQ(back.ReadString("Options", "Size3", ""), "8563455");
    EXPECT_EQ(back.ReadString("Options", "Size4", ""), "32768");
    EXPECT_EQ(back.ReadString("Options", "Block5Color", ""), "1193046");
    EXPECT_EQ(back.ReadString("Options", "Block1Color", ""), "16711680");
    EXPECT_EQ(back.ReadString("Options", "Block9Color", ""), "8421504");
    Options loaded;
    LoadOptions(loaded, back);
    EXPECT_EQ(loaded.tileSize(), 26);
}

// A read-only folder refuses the write: the error names the file, the old
// file is left exactly as it was and no temporary file stays behind.
TEST(SettingsRules, AWriteIntoAReadOnlyFolderIsRefusedAndTheOldFileStays) {
    TempDir dir;
    const std::string path = dir.dir() + "QTX_QN.INI";
    const std::string old = "[Options]\nSize2=32768\nLevel=7\n";
    dir.write("QTX_QN.INI", old);
    SettingsFile f(path);
    std::filesystem::permissions(
        dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (access(dir.dir().c_str(), W_OK) == 0) {
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    Options o;
    o.setValue(Opt::Size4, 0x00008000);
    try {
        SaveSizePanels(o, f);
        ADD_FAILURE() << "the write should have been refused";
    } catch (const SettingsWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
    EXPECT_THROW(SaveOptions(o, f), SettingsWriteError);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

}  // namespace
}  // namespace quellion::test
