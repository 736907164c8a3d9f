// Quit and next level.
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace quellion::test {
namespace {

class CommandsTest : public ::testing::Test, public GameFixture {
  protected:
    void SetUp() override {
        game.AppDir = QUELLION_DATA_DIR;
        game.mode = Mode::Math;
        options.setText(Opt::Format, "Center");
    }
};

TEST_F(CommandsTest, QuitEndsTheGameAndUnlocksTheModes) {
    std::vector<std::string> records;
    game.RecordGame = [&](const std::string& r) { records.push_back(r); };
    options.setChecked(Opt::Timer, true);
    game.New1Click();
    game.UpdateCounter(12);
    game.mQuitClick();
    EXPECT_FALSE(game.xGameEnabled);
    EXPECT_TRUE(game.ModeMenuEnabled);
    EXPECT_TRUE(host.commands[Command::Mode]);
    EXPECT_FALSE(host.commands[Command::Quit]);
    EXPECT_EQ(host.timers.count(TimerId::Clock), 0u);
    EXPECT_EQ(game.ClockText, "00:00");
    EXPECT_EQ(game.Score, 0);
    EXPECT_TRUE(options.boxEnabled("gSettings"));
    EXPECT_TRUE(options.boxEnabled("gMatch"));
    EXPECT_EQ(records, std::vector<std::string>{"Q"});
    for (int x = 1; x <= game.MaxX; x++)
        for (int y = 1; y <= game.MaxY; y++)
            EXPECT_TRUE(game.Cells[x][y].Face.empty());
    // The clock does nothing once the game is over; F2 starts a new one.
    game.gTimerTimer();
    EXPECT_EQ(game.ClockText, "00:00");
    game.New1Click();
    EXPECT_TRUE(game.xGameEnabled);
    EXPECT_FALSE(game.ModeMenuEnabled);
}

TEST_F(CommandsTest, NextLevelWrapsToTheFirstLayout) {
    game.Level = 54;
    game.NextLevel1Click();
    EXPECT_EQ(options.text(Opt::Format), "Almost Full");
    game.NextLevel1Click();
    EXPECT_EQ(game.Level, 0);
    EXPECT_EQ(options.text(Opt::Format), "Random");
    EXPECT_TRUE(game.GameStarted);
}

}  // namespace
}  // namespace quellion::test
