// The settings file: keys without regard to case, integer text, and writes
// that go out at once and whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "options/SettingsFile.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

TEST(SettingsFile, ReadsKeysWithoutRegardToCaseAndTheirDefaults) {
    TempDir dir;
    // CRLF line ends and lower-case names; nRings is not a number, MaxX is hexadecimal and Big
    // does not fit in an int.
    dir.write("QTX_QN.INI",
              "[options]\r\nfontname=Tahoma\r\nnRings=abc\r\nMaxX=0x10\r\nBanner=0\r\n"
              "Big=99999999999\r\n[Style-Classic]\r\npTileColor=255\r\n");
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    EXPECT_EQ(f.ReadString("Options", "FontName", "Arial"), "Tahoma");
    // abc cannot be parsed, so the caller's default 4 comes back rather than 0.
    EXPECT_EQ(f.ReadInteger("Options", "nRings", 4), 4);
    // 0x10 reads as 16.
    EXPECT_EQ(f.ReadInteger("Options", "MaxX", 19), 16);
    // 99999999999 overflows an int, so the default 7 comes back.
    EXPECT_EQ(f.ReadInteger("Options", "Big", 7), 7);
    EXPECT_FALSE(f.ReadBool("Options", "Banner", true));
    // TOTD is not in the file, so the default true comes back.
    EXPECT_TRUE(f.ReadBool("Options", "TOTD", true));
    EXPECT_FALSE(f.ReadBool("Options", "FontName", false));  // no number: the default
    EXPECT_EQ(f.ReadInteger("Missing", "Key", -3), -3);
    // Section and key both match regardless of case.
    EXPECT_EQ(f.ReadInteger("STYLE-classic", "PTILECOLOR", 0), 255);
    // Sections are listed in file order with the spelling found in the file, not the spelling
    // asked for.
    EXPECT_EQ(f.ReadSections(), (std::vector<std::string>{"options", "Style-Classic"}));
}

TEST(SettingsFile, AMissingFileOrAFolderInItsPlaceReadsAsEmpty) {
    TempDir dir;
    // A folder under the file's name reads like a missing file: no sections, and every read gives
    // its default.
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
    // The raw text is checked too, which shows the value is written in decimal.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Size4=32768"), std::string::npos) << text.str();
    SettingsFile again(path);
    EXPECT_EQ(again.ReadInteger("Options", "Size4", 0), 32768);
    EXPECT_TRUE(again.ReadBool("State", "Gravity", false));
    EXPECT_EQ(again.ReadString("Options", "Format", ""), "Almost Full");
    // Writes go through a .tmp file beside the target, and none is left once the write is done.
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
    // Writes inside a batch are held until the outermost EndBatch; the inner EndBatch writes
    // nothing, so the file does not exist yet.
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
        // The message names the full path of the target file.
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + dir.dir() + "QTX_QN.INI");
    }
    // The refused write removes its temporary file and leaves the folder in place.
    EXPECT_FALSE(std::filesystem::exists(dir.dir() + "QTX_QN.INI.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.dir() + "QTX_QN.INI"));
}

// Every value of every key, as a map from "section/key".
std::map<std::string, std::string> AllValues(const SettingsFile& f) {
    std::map<std::string, std::string> all;
    // Keys of the nameless section come out as "/key", the form the garbage-line cases expect.
    for (const std::string& section : f.ReadSections())
        for (const std::string& key : f.ReadKeys(section))
            all[section + "/" + key] = f.ReadString(section, key, "<missing>");
    return all;
}

// The file is read in binary mode so CR bytes are kept and two saves can be compared byte for
// byte.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SettingsFile, AHeaderWithoutItsBracketIsAGarbageLine) {
    // In the first case a lone CR ends the line, so [s is a broken header and t= lands in the
    // nameless section with an empty value; in the third, MaxX stays in Options after [Broken; in
    // the last, blanks around a header are allowed, while [x and y] are dropped.
    struct Case {
        std::string text;
        std::map<std::string, std::string> values;
    } cases[] = {
        // Keys before any header sit in the nameless section.
        {"[s\rt=", {{"/t", ""}}},
        {"[A\nk=1\n", {{"/k", "1"}}},
        {"[Options]\r\nLevel=3\r\n[Broken\r\nMaxX=20\r\n[State]\r\nGravity=1\r\n",
         {{"Options/Level", "3"}, {"Options/MaxX", "20"}, {"State/Gravity", "1"}}},
        {"  [Style-Odd]  \nA=1\n[x\ny]\nB=2\n", {{"Style-Odd/A", "1"}, {"Style-Odd/B", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir dir;
        const std::string path = dir.dir() + "QTX_QN.INI";
        dir.write("QTX_QN.INI", c.text);
        SettingsFile first(path);
        EXPECT_EQ(AllValues(first), c.values);
        // Load, save and load again keep every value, and saving again
        // writes the same file.
        first.WriteString("Options", "Style", "Classic");
        const std::string saved = FileText(path);
        SettingsFile second(path);
        EXPECT_EQ(AllValues(second), AllValues(first));
        second.WriteString("Options", "Style", "Classic");
        // A second save of the reloaded file must give the same bytes as the first save, so the
        // saved form does not change from save to save.
        EXPECT_EQ(FileText(path), saved);
    }
}

TEST(SettingsFile, WhatIsWrittenIsWhatIsReadBackAfterARestart) {
    TempDir dir;
    const std::string path = dir.dir() + "QTX_QN.INI";
    SettingsFile f(path);
    // 2046 characters plus a trailing blank trims to 2046, while 3000 characters are cut to 2047.
    const std::string longValue = std::string(2046, 'v') + " ";
    const std::string tooLong = std::string(3000, 'w');
    f.BeginBatch();
    // Each CR and LF in a section or key name becomes a space, as the later reads of "Style-Two
    // Lines" and "Key Name" show.
    f.WriteString("Style-Two\r\nLines", "Key\nName", "value");
    f.WriteString("Options", "Spaced", "  around  ");
    f.WriteString("Options", "Long", longValue);
    f.WriteString("Options", "TooLong", tooLong);
    f.WriteString("Options", "Broken", "one\r\ntwo");
    f.EndBatch();
    SettingsFile again(path);
    EXPECT_EQ(AllValues(again), AllValues(f));
    for (const auto& [section, key] :
         std::vector<std::pair<std::string, std::string>>{{"Style-Two\r\nLines", "Key\nName"},
                                                          {"Options", "Spaced"},
                                                          {"Options", "Long"},
                                                          {"Options", "TooLong"},
                                                          {"Options", "Broken"}}) {
        // Reading with the unconverted names gives the same value in both files, so names are
        // converted the same way on read as on write.
        EXPECT_EQ(again.ReadString(section, key, "<missing>"), f.ReadString(section, key, "?"))
            << key;
    }
    // Values keep no blanks at their ends and at most 2047 characters: the
    // cut happens when the value is written, not only after a restart.
    EXPECT_EQ(f.ReadString("Options", "Spaced", ""), "around");
    EXPECT_EQ(f.ReadString("Options", "Long", ""), std::string(2046, 'v'));
    EXPECT_EQ(f.ReadString("Options", "TooLong", ""), std::string(2047, 'w'));
    // Each line-break character in a value also becomes a space, so CRLF turns into two spaces.
    EXPECT_EQ(f.ReadString("Options", "Broken", ""), "one  two");
    EXPECT_EQ(f.ReadString("Style-Two  Lines", "Key Name", ""), "value");
}

// A name the reader would take apart is refused, so no write lands in
// another section or key: "[Style-Wood]2]" would read back as Style-Wood.
TEST(SettingsFile, ANameThatCannotReadBackIsRefusedAndNothingElseChanges) {
    // A section may not contain ], and a key may not begin with [, ; or # even after blanks, may
    // not contain = and may not be blank; brackets elsewhere in a name are accepted.
    struct Case {
        std::string section, key;
        const char* problem;  // empty: written and read back
    } cases[] = {
        {"Style-Wood]2", "pTileColor", "\"]\""},
        {"Options", "[Key", "begin with"},
        {"Options", " [Key", "begin with"},
        {"Options", ";Key", "begin with"},
        {"Options", "#Key", "begin with"},
        {"Options", "a=b", "\"=\""},
        {"Options", "  ", "needs a name"},
        {"Style-[Odd", "Key]", ""},
        {"[Style", "K[e;y#", ""},
    };
    // Each case starts from a fresh file; a refused name must throw SettingsWriteError with the
    // problem text in its message and leave the file and the in-memory values unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section + " / " + c.key);
        TempDir dir;
        const std::string path = dir.dir() + "QTX_QN.INI";
        dir.write("QTX_QN.INI", "[Style-Wood]\r\npTileColor=5\r\n[Options]\r\nKey=1\r\n");
        SettingsFile f(path);
        const std::map<std::string, std::string> before = AllValues(f);
        if (*c.problem) {
            try {
                f.WriteString(c.section, c.key, "9");
                FAIL() << "the name should have been refused";
            } catch (const SettingsWriteError& e) {
                EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
            }
            EXPECT_EQ(AllValues(SettingsFile(path)), before);
            EXPECT_EQ(AllValues(f), before);
        } else {
            // These names read back as written, so the write goes through.
            f.WriteString(c.section, c.key, "9");
            SettingsFile again(path);
            EXPECT_EQ(again.ReadString(c.section, c.key, ""), "9");
            EXPECT_EQ(AllValues(again), AllValues(f));
        }
    }
}

// What the game holds after a load is what the next load gives, after any
// number of saves: a byte-order mark that begins the first key (not the
// file) stays part of the key, and a value cut at 2047 characters loses the
// blank the cut left at its end at once.
TEST(SettingsFile, ALoadedValueSurvivesASaveAndALoad) {
    const std::string bom = "\xEF\xBB\xBF";
    // In the first case the mark follows a blank line and stays in the key; in the second it opens
    // the file and is dropped. In the cut cases the 2047th character is a blank, so the cut value
    // ends in it and trimming leaves 2046 v's.
    struct Case {
        const char* name;
        std::string text;
        std::string section, key, value;
    } cases[] = {
        {"mark before the first key", "\r\n" + bom + "Key=1\r\n[Options]\r\nLevel=3\r\n", "",
         bom + "Key", "1"},
        {"mark of the file", bom + "[Options]\r\nLevel=3\r\n", "Options", "Level", "3"},
        {"cut ending in a space",
         "[Options]\r\nLevel=3\r\nLong=" + std::string(2046, 'v') + " w\r\n", "Options", "Long",
         std::string(2046, 'v')},
        {"cut ending in a tab",
         "[Options]\r\nLevel=3\r\nLong=" + std::string(2046, 'v') + "\tw\r\n", "Options", "Long",
         std::string(2046, 'v')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.dir() + "QTX_QN.INI";
        dir.write("QTX_QN.INI", c.text);
        SettingsFile first(path);
        // The first load must already give the trimmed form, not only loads that follow a save.
        EXPECT_EQ(first.ReadString(c.section, c.key, "<missing>"), c.value);
        const std::map<std::string, std::string> loaded = AllValues(first);
        // Writing the key Level saves the whole file, so every loaded value goes through a save.
        first.WriteString("Options", "Level", "3");
        SettingsFile second(path);
        EXPECT_EQ(AllValues(second), loaded);
        second.WriteString("Options", "Level", "3");
        // A second save and load still match the first load, so values do not drift with repeated
        // saves.
        EXPECT_EQ(AllValues(SettingsFile(path)), loaded);
    }
}

TEST(SettingsFile, ParsesDecimalAndHexadecimalIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"42", true, 42},
                 {" -7 ", true, -7},
                 {"0x8000", true, 32768},
                 {"0XFF", true, 255},
                 {"0xFFFFFFFF", true, -1},
                 {"+5", true, 5},
                 {"", false, 0},
                 {"   ", false, 0},
                 {"12abc", false, 0},
                 {"0x", false, 0},
                 {"3000000000", false, 0},
                 {"0x1FFFFFFFF", false, 0},
                 {"0x7FFFFFFF", true, 0x7FFFFFFF},
                 {"0x80000000", true, INT32_MIN}};
    // Blanks at the ends and a + sign are allowed; hexadecimal with 0x or 0X is read as 32
    // unsigned bits, so 0xFFFFFFFF is -1 and 0x80000000 is INT32_MIN, while decimal must fit in an
    // int, so 3000000000 fails.
    for (const auto& c : cases) {
        int v = 0;
        EXPECT_EQ(ParseSettingInteger(c.text, v), c.ok) << c.text;
        // On failure only the return value is checked, not the output.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace quellion::test
