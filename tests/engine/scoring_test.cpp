// Scoring in play: the bonus word and the counter. Removing a marked word
// by hand and clicks on matched tiles are golden scripts in tests/play.
#include "engine/engine_fixture.h"

namespace quellion::test {
namespace {

using ScoringTest = EngineTest;

TEST_F(ScoringTest, TheBonusWordPaysTenALetterAndAnotherCostsFive) {
    // Random entries need a word text of a thousand characters.
    std::string many = "\r\n";
    for (int i = 0; i < 300; i++)
        many += "CATS\r\n";
    useText(many);
    game.newGame();
    EXPECT_EQ(game.state().BonusWord, "CATS");
    EXPECT_EQ(game.frame().bonus.caption, "CATS");
    EXPECT_EQ(game.score(), 0);  // the first one is free

    relay();
    options.setChecked(Opt::AutoMatch, true);
    word(5, 8, 1, 0, "ATS");
    const uint32_t timeBefore = game.state().TimeLimitMs;
    shoot(2, 8, "C");
    EXPECT_EQ(game.score(), -1 + 6 + 40);
    EXPECT_EQ(game.state().TimeLimitMs - timeBefore, 8000u + 40000u);
    ASSERT_EQ(frameView.bubbles.size(), 1u);
    EXPECT_EQ(frameView.bubbles[0], (std::vector<std::string>{"Bonus", "CATS", "matched"}));
    EXPECT_TRUE(game.frame().playAreaEnabled);
    EXPECT_EQ(game.state().BonusWord, "CATS");  // drawn again

    game.askBonusWord();
    EXPECT_EQ(game.score(), 45 - 5);
    EXPECT_EQ(game.state().BonusWord, "CATS");
}

TEST_F(ScoringTest, TheBannerGivesAWordsMeaningWhereTheListExplainsIt) {
    useText("\r\nCATS\r\nCATS=[N] !SMALL DOMESTICATED FELINES! !PETS!\r\nDOGS\r\n");
    options.setChecked(Opt::AutoMatch, true);
    target(12, 12, "X");
    word(5, 8, 1, 0, "ATS");
    shoot(2, 8, "C");
    EXPECT_EQ(game.frame().ruleText, "       CATS - small domesticated felines, 6 points");
    // A word the list does not explain is told by itself.
    word(5, 10, 1, 0, "OGS");
    shoot(2, 10, "D");
    EXPECT_EQ(game.frame().ruleText, "       DOGS, 8 points");
}

TEST_F(ScoringTest, NoBonusWordWhenNoneCanBeDrawn) {
    // The fixture's list is far under a thousand characters.
    EXPECT_EQ(game.state().BonusWord, "");
    EXPECT_EQ(game.frame().bonus.caption, "");
    // A long list of words too long for the label gives up too.
    std::string longWords = "\r\n";
    for (int i = 0; i < 200; i++)
        longWords += "ELEPHANTS\r\n";
    useText(longWords);
    game.newGame();
    EXPECT_EQ(game.state().BonusWord, "");
    EXPECT_EQ(game.phase(), Phase::Playing);
}

TEST_F(ScoringTest, ABonusWordIsFoundHoweverRareItsLineIs) {
    // One line takes nearly every draw but is far too long for the label;
    // the one word that fits is still drawn, at once.
    useText("\r\n" + std::string(2 << 20, 'L') + "\r\nCAT\r\n" + std::string(1 << 20, '\n'));
    game.newGame();
    EXPECT_EQ(game.state().BonusWord, "CAT");
}

TEST_F(ScoringTest, OnlyWordModeHasABonusWord) {
    for (Mode m : {Mode::Math, Mode::Card, Mode::Block}) {
        game.changeMode(m);
        const std::string caption = game.frame().bonus.caption;
        game.askBonusWord();
        EXPECT_EQ(game.score(), 0) << static_cast<int>(m);
        EXPECT_EQ(game.frame().bonus.caption, caption);
    }
}

TEST_F(ScoringTest, TheCounterShowsTheScore) {
    fire(8, 8);  // an empty field cell: a point for the click
    EXPECT_EQ(game.score(), -1);
    EXPECT_EQ(game.frame().counter, -1);
    EXPECT_EQ(frameView.changes.back(), FramePart::Score);
    game.newGame();
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.frame().counter, 0);
}

}  // namespace
}  // namespace quellion::test
