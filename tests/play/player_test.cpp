// The headless player: seeded games replay from their recordings byte for
// byte, the timers run in their order, a script cannot write outside its
// folder, and a malformed script stops at its line and column.
#include "Player.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Host.h"
#include "Script.h"
#include "shell/PositionText.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

using play::Command;
using play::ParseScript;
using play::Player;
using play::PlayerSetup;

PlayerSetup PlaySetup(const std::string& root = "./") {
    return PlayerSetup{.dataDir = QUELLION_DATA_DIR, .root = root};
}

// Runs a script; its output, or "error: ..." where it stopped.
std::string RunScript(const std::string& script, const PlayerSetup& setup = PlaySetup(),
                      std::ostream* record = nullptr) {
    std::vector<Command> commands;
    TextError err;
    if (!ParseScript(script, commands, err)) return "error: " + err.describe();
    std::ostringstream out;
    Player player(out, setup);
    player.recordTo(record);
    if (!player.run(commands, err)) return out.str() + "error: " + err.describe();
    return out.str();
}

TEST(Player, ASeededGameInEveryModeReplaysFromItsRecording) {
    for (const char* mode : {"Word", "Math", "Card", "Block", "BlockRelease"}) {
        SCOPED_TRACE(mode);
        const std::string script = std::string("seed 7\nset Options Timer 1\nmode ") + mode +
                                   "\nnew\nautoplay 120 3\nshow position score records\n";
        std::ostringstream record;
        const std::string played = RunScript(script, PlaySetup(), &record);
        ASSERT_EQ(played.find("error"), std::string::npos) << played;
        // The recording holds each shot and step, not the chooser.
        EXPECT_EQ(record.str().find("autoplay"), std::string::npos);
        EXPECT_NE(record.str().find("\nfire "), std::string::npos);
        EXPECT_EQ(RunScript(record.str()), played);
    }
}

TEST(Player, TimersDueTogetherRunClockPeriodicTickBanner) {
    play::HeadlessPlatform p;
    std::string order;
    p.handlers = {[&] { order += 'c'; }, [&] { order += 'p'; }, [&] { order += 't'; },
                  [&] { order += 'b'; }};
    p.startTimer(TimerId::Banner, 10);
    p.setIdleHandler(true);
    p.startTimer(TimerId::Periodic, 10);
    p.startTimer(TimerId::Clock, 5);
    p.advance(10);
    EXPECT_EQ(order, "ccptb");
    order.clear();
    p.stopTimer(TimerId::Clock);
    p.advance(25);
    EXPECT_EQ(order, "ptbptb");
}

TEST(Player, AScriptCannotWriteOutsideItsFolder) {
    TempDir root;
    TempDir elsewhere;
    std::filesystem::create_directory_symlink(elsewhere.path(), root.path() / "link");
    std::filesystem::create_directories(root.path() / "trap");
    std::filesystem::create_symlink(elsewhere.path() / "QTX_QN.INI",
                                    root.path() / "trap/QTX_QN.INI");
    const PlayerSetup setup = PlaySetup(root.dir());
    struct Case {
        const char* folder;
        const char* error;  // empty: allowed
    } cases[] = {
        {"../escape", "\"..\""},
        {"games/../../escape", "\"..\""},
        {"/tmp/quellion-escape", "relative"},
        {"link", "symbolic link"},
        {"link/inner", "symbolic link"},
        {"games/one", ""},
        {"games/one", ""},  // again, now with its settings file
        {"trap", "symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string out = RunScript(std::string("folder \"") + c.folder + "\"\nnew\n", setup);
        if (*c.error) {
            EXPECT_NE(out.find("line 1, column 8"), std::string::npos) << out;
            EXPECT_NE(out.find(c.error), std::string::npos) << out;
        } else {
            EXPECT_EQ(out, "");
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
    EXPECT_FALSE(std::filesystem::exists("/tmp/quellion-escape"));
    EXPECT_TRUE(std::filesystem::exists(root.path() / "games/one/QTX_QN.INI"));
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A link planted at the name of the settings save's temporary file, with a
// settings write: the file it points to keeps its text, and the settings
// land in the game's folder.
TEST(Player, ALinkAtATemporaryNameCarriesNoWriteOutOfTheFolder) {
    TempDir root, elsewhere;
    elsewhere.write("victim", "outside");
    std::filesystem::create_directories(root.path() / "g");
    std::filesystem::create_symlink(elsewhere.path() / "victim", root.path() / "g/QTX_QN.INI.tmp");
    const std::string out =
        RunScript("folder g\nset Options Level 9\nnew\n", PlaySetup(root.dir()));
    EXPECT_EQ(out, "");
    EXPECT_EQ(FileText(elsewhere.path() / "victim"), "outside");
    EXPECT_NE(FileText(root.path() / "g/QTX_QN.INI").find("Level=9"), std::string::npos);
}

// The game's folder swapped for a link while the script runs: every later
// write still goes into the folder the run opened, none through the link.
TEST(Player, AFolderSwappedForALinkDuringARunTakesNoWriteOutside) {
    TempDir root, elsewhere;
    std::vector<Command> start, later;
    TextError err;
    ASSERT_TRUE(ParseScript("folder g\nnew\nautoplay 300\n", start, err)) << err.describe();
    ASSERT_TRUE(ParseScript("set Options Level 9\nnew\nautoplay 300\n", later, err))
        << err.describe();
    std::ostringstream out;
    {
        Player player(out, PlaySetup(root.dir()));
        ASSERT_TRUE(player.run(start, err)) << err.describe();
        std::filesystem::rename(root.path() / "g", root.path() / "moved");
        std::filesystem::create_directory_symlink(elsewhere.path(), root.path() / "g");
        ASSERT_TRUE(player.run(later, err)) << err.describe();
    }
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
    EXPECT_NE(FileText(root.path() / "moved/QTX_QN.INI").find("Level=9"), std::string::npos);
}

// A FIFO where the letter glyphs should be: the pattern is laid without
// waiting for a writer, and the game says which file it refused.
TEST(Player, AFifoInTheFolderIsRefusedByNameWithoutHanging) {
    TempDir root;
    std::filesystem::create_directories(root.path() / "g/qn");
    ASSERT_EQ(mkfifo((root.dir() + "g/qn/A-Z").c_str(), 0600), 0);
    const std::string out =
        RunScript("folder g\nnew\npattern A\nshow flashes\n", PlaySetup(root.dir()));
    EXPECT_NE(out.find(root.dir() + "g/qn/A-Z: it is not a regular file"), std::string::npos)
        << out;
}

// Every position the golden scripts pass through prints as a text that
// reads back to the same position, after every single command.
TEST(Player, EveryPositionOfTheGoldenScriptsReadsBack) {
    std::vector<std::filesystem::path> scripts;
    for (const auto& e : std::filesystem::directory_iterator(QUELLION_TEST_DIR "play"))
        if (e.path().extension() == ".play") scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
    ASSERT_FALSE(scripts.empty());
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        std::vector<Command> commands;
        TextError err;
        ASSERT_TRUE(ParseScript(FileText(script), commands, err)) << err.describe();
        std::ostringstream out;
        Player player(out, PlaySetup());
        for (const Command& c : commands) {
            SCOPED_TRACE("line " + std::to_string(c.line));
            ASSERT_TRUE(player.run({c}, err)) << err.describe();
            const std::string text = PrintPosition(player.game().board(), player.game().state());
            Board board(player.game().style());
            PlayState values = player.game().state();
            ASSERT_TRUE(ParsePosition(text, board, values, err)) << err.describe() << "\n" << text;
            EXPECT_EQ(PrintPosition(board, values), text);
        }
    }
}

TEST(Player, AMalformedScriptStopsAtItsLineAndColumnBeforeAnythingRuns) {
    struct Case {
        const char* script;
        const char* where;
    } cases[] = {
        {"new\nfly 3 4\n", "line 2, column 1: unknown command \"fly\""},
        {"new\nfire 3\n", "line 2, column 6: fire needs 2 arguments"},
        {"new\nfire 3 x\n", "line 2, column 8: a number is needed here"},
        {"fire 3 4 5\n", "line 1, column 10: too many arguments"},
        {"mode Chess\n", "line 1, column 6: the mode is one of"},
        {"show board colour\n", "line 1, column 12: what to show is one of"},
        {"echo \"open\n", "line 1, column 6: quoted text has no closing quote"},
        {"position\nBoard MaxX=16\nend\n", "line 2, column 1: the Board line needs MaxY="},
        {"position\nBoard MaxX=16 MaxY=10 Rings=2 CellWH=22 TileW=22 TileH=22\n",
         "line 1, column 1: the position has no line \"end\""},
        {"position\nBoard MaxX=16 MaxY=10 Rings=2 CellWH=22 TileW=22 TileH=22\nGame Score=x\nend\n",
         "line 3, column 12: Score needs a number"},
        // Runs, then stops at the command that cannot.
        {"new\nfire 30 4\n", "line 2, column 6: cell 30,4 is outside the grid"},
        {"wait 99999999\n", "line 1, column 6: wait takes 0..3600000 ms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string out = RunScript(c.script);
        EXPECT_NE(out.find(c.where), std::string::npos) << out;
    }
}

}  // namespace
}  // namespace quellion::test
