// Tile generators: the letter bag, numbers, the deck and its values, blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/TileGenerators.h"
#include "board/board_support.h"

namespace quellion::test {
namespace {

// The generator reads rng and options when it is called, so tests change them after gen is built,
// and script rng draws to force particular outcomes.
class GeneratorTest : public ::testing::Test {
  protected:
    Random rng{12345};
    Options options;
    TileGenerators gen{rng, options};
};

TEST_F(GeneratorTest, LetterBagHasTheStatedMultiplicities) {
    const std::string& bag = TileGenerators::LetterBag();
    // Worked count: the draws below use 0, 116 and 122 as positions in this 123-character bag.
    ASSERT_EQ(bag.size(), 123u);
    auto count = [&](char c) { return std::count(bag.begin(), bag.end(), c); };
    EXPECT_EQ(count('E'), 10);
    EXPECT_EQ(count('A'), 8);
    EXPECT_EQ(count('S'), 7);
    EXPECT_EQ(count('Z'), 1);
    EXPECT_EQ(count('?'), 6);
    EXPECT_EQ(count('@'), 1);
    // A draw is the bag's character at the drawn position.
    rng.script({0, 116, 122});
    // Draw 0 is the bag's first character, so the bag starts with an E; draw 122 is its last
    // character, a '?'.
    EXPECT_EQ(gen.DrawLetter(), 'E');
    EXPECT_EQ(gen.DrawLetter(), '@');
    EXPECT_EQ(gen.DrawLetter(), '?');
}

TEST_F(GeneratorTest, NewDeckIsAFixedShuffleForASeed) {
    // Seed 42 must give exactly the order below; any change to the shuffle or to the random
    // generator changes the string.
    rng.seed(42);
    gen.NewDeck();
    std::string codes;
    for (char c : gen.CardDeck())
        codes += std::to_string(static_cast<int>(c)) + " ";
    EXPECT_EQ(codes,
              "6 45 4 10 27 9 17 18 34 47 20 44 46 32 39 5 52 7 19 24 2 29 16 23 48 41 12 33 1 "
              "40 35 50 14 30 13 3 11 51 15 49 28 26 21 42 37 31 25 36 38 22 43 8 ");
    // 52 distinct codes, with 1 and 52 among them, make the deck a shuffle of the codes 1..52.
    std::set<char> distinct(gen.CardDeck().begin(), gen.CardDeck().end());
    EXPECT_EQ(distinct.size(), 52u);
    // 500 swaps of two positions each: exactly 1000 draws.
    rng.script(std::vector<int>(1001, 0));
    // Scripting 1001 zeros and finding one left after NewDeck shows that it takes exactly 1000
    // draws.
    gen.NewDeck();
    EXPECT_EQ(rng.scripted(), 1u);
}

// Deals the whole deck, then one card more: the empty deck is rebuilt on demand, the 53rd card is
// dealt from the new deck, and 51 cards remain.
TEST_F(GeneratorTest, DeckRunsOutAndIsRebuilt) {
    gen.NewDeck();
    std::set<char> dealt;
    for (int i = 0; i < 52; i++)
        dealt.insert(gen.DealCard());
    EXPECT_EQ(dealt.size(), 52u);  // every card once
    EXPECT_TRUE(gen.CardDeck().empty());
    const char c = gen.DealCard();
    EXPECT_GE(c, 1);
    EXPECT_LE(c, 52);
    EXPECT_EQ(gen.CardDeck().size(), 51u);
}

// Each case picks card math or rummy, a jack/queen/king rule and an ace rule, then gives a face
// code and the value CardValue must set. The table shows codes 1, 27 and 40 all acting as an ace,
// 11..13 and 24 as face cards, and 10 as a plain ten. In rummy, the face card 12 keeps 12 and the
// ace 27 stays 1.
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
        {true, Opt::JQK15, Opt::Ace15, 10, 10},     {true, Opt::JQK15, Opt::Ace1, 11, 15},
        {true, Opt::jqk10, Opt::Ace1, 24, 10},
    };
    for (const auto& c : cases) {
        options.setChecked(c.cardMath ? Opt::CardMath : Opt::Rummy, true);
        options.setChecked(c.jqk, true);
        options.setChecked(c.ace, true);
        Cell cell;
        cell.Face = std::string(1, static_cast<char>(c.code));
        gen.CardValue(cell);
        EXPECT_EQ(cell.Value, c.value) << c.code;
    }
}

// The first scripted draw chooses one of the rules and the second draw feeds that rule. The 500
// unscripted draws in between must all stay within 1..MaxNumber.
TEST_F(GeneratorTest, NumbersFollowTheThreeRules) {
    options.setValue(Opt::MaxNumber, 10);
    rng.script({1, 0});  // the second rule: 9 + random (10 - 9)
    EXPECT_EQ(gen.RandomNumberText(), "9");
    for (int i = 0; i < 500; i++) {
        const int n = std::stoi(gen.RandomNumberText());
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 10);
    }
    options.setValue(Opt::MaxNumber, 30);
    // 1 + 29 reaches MaxNumber itself, 30.
    rng.script({0, 29});  // the first rule: 1 + random (30)
    EXPECT_EQ(gen.RandomNumberText(), "30");
    rng.script({3, 9});  // the other three: 1 + random (10)
    EXPECT_EQ(gen.RandomNumberText(), "10");
}

// With four colours, the second swatch comes from the BlockColor2 option and the other three are
// fixed. A draw of 1 then selects that second swatch.
TEST_F(GeneratorTest, BlockColoursAreTheFirstSwatches) {
    options.setValue(Opt::BlockColor2, 0x123456);
    options.setValue(Opt::Colors, 4);
    gen.ChooseBlockColours();
    EXPECT_EQ(gen.BlockColors(),
              (std::vector<Colour>{0x00FF0000, 0x123456, 0x0000FF00, 0x0000FFFF}));
    rng.script({1});
    Colour c = 0;
    gen.DrawSolidColour(c);
    EXPECT_EQ(c, 0x123456);
}

// The only occupied neighbour of (5,5) is (4,5), which holds colours[1].
TEST_F(GeneratorTest, SolidBlockKeepsTheLastDrawWhateverItsNeighbours) {
    RingedBoard rb;
    Board& b = rb.board;
    options.setValue(Opt::Colors, 3);
    gen.ChooseBlockColours();
    const std::vector<Colour> colours = gen.BlockColors();
    b.Cells[4][5].Occupied = true;
    b.Cells[4][5].TileColor = colours[1];
    // Every one of four draws gives the neighbour's colour: the fourth stays.
    rng.script({1, 1, 1, 1, 0});
    gen.DrawBlockColour(b, 5, 5, 4);
    EXPECT_EQ(b.at(5, 5).TileColor, colours[1]);
    EXPECT_EQ(b.at(5, 5).BaseColor, colours[1]);
    EXPECT_EQ(rng.scripted(), 1u);  // four draws, no more
    rng.clearScript();
    // A draw that differs from every neighbour ends the drawing.
    rng.script({1, 0, 2});
    gen.DrawBlockColour(b, 5, 6, 4);
    EXPECT_EQ(b.at(5, 6).TileColor, colours[0]);
    EXPECT_EQ(rng.scripted(), 1u);
}

// With BlockImage on, the tile colour already in the cell is left alone and copied to BaseColor,
// and the scripted draw of 3 comes out as BlockColor 4.
TEST_F(GeneratorTest, BlockImagesKeepTheTileColourAndVaryThePicture) {
    RingedBoard rb;
    Board& b = rb.board;
    options.setChecked(Opt::BlockImage, true);
    options.setValue(Opt::Colors, 4);
    gen.ChooseBlockColours();
    b.Cells[5][5].TileColor = 0x00ABCDEF;
    rng.script({3});
    gen.DrawBlockColour(b, 5, 5, 4);
    EXPECT_EQ(b.at(5, 5).TileColor, 0x00ABCDEF);
    EXPECT_EQ(b.at(5, 5).BaseColor, 0x00ABCDEF);
    EXPECT_EQ(b.at(5, 5).BlockColor, 4);
}

}  // namespace
}  // namespace quellion::test
