// Tile generators: the letter bag, numbers, the deck and its values, blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/FakeHost.h"

namespace quellion::test {
namespace {

class GeneratorTest : public ::testing::Test, public GameFixture {};

TEST_F(GeneratorTest, LetterBagHasTheStatedMultiplicities) {
    const std::string& bag = Game::LetterBag();
    ASSERT_EQ(bag.size(), 123u);
    auto count = [&](char c) { return std::count(bag.begin(), bag.end(), c); };
    EXPECT_EQ(count('E'), 10);
    EXPECT_EQ(count('A'), 8);
    EXPECT_EQ(count('S'), 7);
    EXPECT_EQ(count('Z'), 1);
    EXPECT_EQ(count('?'), 6);
    EXPECT_EQ(count('@'), 1);
}

TEST_F(GeneratorTest, NewDeckIsAFixedShuffleForASeed) {
    rng.seed(42);
    game.NewDeck();
    std::string codes;
    for (char c : game.CardDeck)
        codes += std::to_string(static_cast<int>(c)) + " ";
    EXPECT_EQ(codes,
              "6 45 4 10 27 9 17 18 34 47 20 44 46 32 39 5 52 7 19 24 2 29 16 23 48 41 12 33 1 "
              "40 35 50 14 30 13 3 11 51 15 49 28 26 21 42 37 31 25 36 38 22 43 8 ");
    std::set<char> distinct(game.CardDeck.begin(), game.CardDeck.end());
    EXPECT_EQ(distinct.size(), 52u);
    // 500 swaps of two positions each: exactly 1000 draws.
    rng.script(std::vector<int>(1001, 0));
    game.NewDeck();
    EXPECT_EQ(rng.scripted(), 1u);
}

TEST_F(GeneratorTest, DeckRunsOutAndIsRebuilt) {
    game.NewDeck();
    for (int i = 0; i < 52; i++)
        game.DealCard();
    EXPECT_TRUE(game.CardDeck.empty());
    const char c = game.DealCard();
    EXPECT_GE(c, 1);
    EXPECT_LE(c, 52);
    EXPECT_EQ(game.CardDeck.size(), 51u);
}

TEST_F(GeneratorTest, CardValueChoices) {
    struct Case {
        bool cardMath;
        Opt jqk, ace;
        int code, value;
    } cases[] = {
        {true, Opt::JQK15, Opt::Ace1, 12, 15},      {false, Opt::JQK15, Opt::Ace14, 12, 12},
        {true, Opt::jqk10, Opt::Ace1, 13, 10},      {true, Opt::JQK101112, Opt::Ace1, 11, 11},
        {true, Opt::JQK101112, Opt::Ace14, 1, 14},  {true, Opt::JQK101112, Opt::Ace14, 40, 14},
        {true, Opt::JQK101112, Opt::Ace15, 27, 15}, {false, Opt::JQK101112, Opt::Ace15, 27, 1},
        {true, Opt::JQK15, Opt::Ace15, 10, 10},
    };
    for (const auto& c : cases) {
        options.setChecked(c.cardMath ? Opt::CardMath : Opt::Rummy, true);
        options.setChecked(c.jqk, true);
        options.setChecked(c.ace, true);
        game.Cells[5][5].Face = std::string(1, static_cast<char>(c.code));
        game.CardValue(5, 5);
        EXPECT_EQ(game.Cells[5][5].Value, c.value) << c.code;
    }
}

TEST_F(GeneratorTest, NumbersFollowTheThreeRules) {
    options.setValue(Opt::MaxNumber, 10);
    rng.script({1, 0});  // the second rule: 9 + random (10 - 9)
    EXPECT_EQ(game.RandomNumberText(), "9");
    for (int i = 0; i < 500; i++) {
        int n = std::stoi(game.RandomNumberText());
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 10);
    }
    options.setValue(Opt::MaxNumber, 30);
    rng.script({0, 29});
    EXPECT_EQ(game.RandomNumberText(), "30");
    rng.script({3, 9});
    EXPECT_EQ(game.RandomNumberText(), "10");
}

TEST_F(GeneratorTest, WordTargetsAreLettersOnly) {
    game.mode = Mode::Word;
    // Positions 122 ("?") and 117 ("@") are drawn again; 0 gives "E".
    rng.script({122, 117, 0});
    game.PlaceTarget(5, 5);
    EXPECT_EQ(game.Cells[5][5].Face, "E");
    EXPECT_TRUE(game.Cells[5][5].Occupied);
    for (int i = 0; i < 300; i++) {
        game.PlaceTarget(5, 5);
        const char c = game.Cells[5][5].Face[0];
        EXPECT_TRUE(c >= 'A' && c <= 'Z');
    }
}

TEST_F(GeneratorTest, SolidBlockKeepsTheFourthColourWhateverItsNeighbours) {
    game.mode = Mode::Block;
    game.BlockKind = 'B';
    game.BlockColors = {1, 2, 3};
    game.Cells[4][5].Occupied = true;
    game.Cells[4][5].TileColor = 2;
    rng.script({1, 1, 1, 1, 0});
    game.PlaceTarget(5, 5);
    EXPECT_EQ(game.Cells[5][5].TileColor, 2);
    EXPECT_EQ(game.Cells[5][5].BaseColor, 2);
    EXPECT_EQ(rng.scripted(), 1u);  // four draws, no more
    rng.clearScript();
    rng.script({1, 0});
    game.PlaceTarget(6, 6);
    EXPECT_EQ(game.Cells[6][6].TileColor, 1);
}

TEST_F(GeneratorTest, BlockImagesKeepTheTargetColourAndVaryThePicture) {
    game.mode = Mode::Block;
    game.BlockKind = 'B';
    options.setChecked(Opt::BlockImage, true);
    options.setValue(Opt::Colors, 4);
    game.ClearCell(5, 5);
    rng.script({3});
    game.PlaceTarget(5, 5);
    EXPECT_EQ(game.Cells[5][5].TileColor, game.style.tTileColor);
    EXPECT_EQ(game.Cells[5][5].BlockColor, 4);
}

}  // namespace
}  // namespace quellion::test
