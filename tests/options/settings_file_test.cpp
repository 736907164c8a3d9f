// The settings file: keys without regard to case, integer text, and writes
// that go out at once and whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "options/SettingsFile.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

TEST(SettingsFile, ReadsKeysWithoutRegardToCaseAndTheirDefaults) {
    TempDir dir;
    dir.write("QTX_QN.INI",
              "[options]\r\nfontname=Tahoma\r\nnRings=abc\r\nMaxX=0x10\r\nBanner=0\r\n"
              "Big=99999999999\r\n[Style-Classic]\r\npTileColor=255\r\n");
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    EXPECT_EQ(f.ReadString("Options", "FontName", "Arial"), "Tahoma");
    EXPECT_EQ(f.ReadInteger("Options", "nRings", 4), 4);
    EXPECT_EQ(f.ReadInteger("Options", "MaxX", 19), 16);
    EXPECT_EQ(f.ReadInteger("Options", "Big", 7), 7);
    EXPECT_FALSE(f.ReadBool("Options", "Banner", true));
    EXPECT_TRUE(f.ReadBool("Options", "TOTD", true));
    EXPECT_FALSE(f.ReadBool("Options", "FontName", false));  // no number: the default
    EXPECT_EQ(f.ReadInteger("Missing", "Key", -3), -3);
    EXPECT_EQ(f.ReadInteger("STYLE-classic", "PTILECOLOR", 0), 255);
    EXPECT_EQ(f.ReadSections(), (std::vector<std::string>{"options", "Style-Classic"}));
}

TEST(SettingsFile, AMissingFileOrAFolderInItsPlaceReadsAsEmpty) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "Folder.INI");
    for (const std::string name : {"Missing.INI", "Folder.INI"}) {
        SettingsFile f(dir.dir() + name);
        EXPECT_EQ(f.ReadString("Options", "Style", "Classic"), "Classic") << name;
        EXPECT_TRUE(f.ReadSections().empty()) << name;
    }
}

TEST(SettingsFile, WritesAtOnceAndWhole) {
    TempDir dir;
    const std::string path = dir.dir() + "QTX_QN.INI";
    SettingsFile f(path);
    f.WriteInteger("Options", "Size4", 32768);
    // Each write is on disk before the next.
    EXPECT_EQ(SettingsFile(path).ReadInteger("Options", "Size4", 0), 32768);
    f.WriteBool("State", "Gravity", true);
    f.WriteString("Options", "Format", "Almost Full");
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

TEST(SettingsFile, ABatchGoesOutAtItsEnd) {
    TempDir dir;
    const std::string path = dir.dir() + "QTX_QN.INI";
    SettingsFile f(path);
    f.BeginBatch();
    f.WriteInteger("Options", "Level", 3);
    f.BeginBatch();  // batches nest
    f.WriteInteger("Options", "MaxX", 20);
    f.EndBatch();
    EXPECT_FALSE(std::filesystem::exists(path));
    f.EndBatch();
    SettingsFile again(path);
    EXPECT_EQ(again.ReadInteger("Options", "Level", 0), 3);
    EXPECT_EQ(again.ReadInteger("Options", "MaxX", 0), 20);
}

TEST(SettingsFile, ARefusedWriteSaysWhereAndKeepsNoTemporaryFile) {
    TempDir dir;
    // A folder of that name makes the final rename fail.
    std::filesystem::create_directories(dir.path() / "QTX_QN.INI");
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    try {
        f.WriteInteger("Options", "Level", 3);
        FAIL() << "the write should have been refused";
    } catch (const SettingsWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + dir.dir() + "QTX_QN.INI");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.dir() + "QTX_QN.INI.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.dir() + "QTX_QN.INI"));
}

TEST(SettingsFile, ParsesDecimalAndHexadecimalIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"42", true, 42},    {" -7 ", true, -7},       {"0x8000", true, 32768},
                 {"0XFF", true, 255}, {"0xFFFFFFFF", true, -1}, {"+5", true, 5},
                 {"", false, 0},      {"   ", false, 0},        {"12abc", false, 0},
                 {"0x", false, 0},    {"3000000000", false, 0}, {"0x1FFFFFFFF", false, 0}};
    for (const auto& c : cases) {
        int v = 0;
        EXPECT_EQ(ParseSettingInteger(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace quellion::test
