// Card mode: playing cards forming rummy runs and sets, or runs whose card
// values add up to a target.
#pragma once

#include "engine/modes/ModeRules.h"

namespace quellion {

// The rummy check of the cards read so far (card codes 1..52, three or more):
// NoMatch when a card occurs twice, Matched (result set) for a set of one
// rank, a run or cards of one suit, else Continue. setCount is the set count
// carried from the line's previous card.
LineVerdict CheckRummy(const std::string& cards, bool runsAnySuit, int& setCount,
                       std::string& result);

// A rummy combination as the banner tells it: "Three 7s", "Run of hearts
// 5-6-7", "Run Q-K-A" across suits, "All clubs 2-9-J"; "" when a byte is
// no card.
std::string DescribeCards(const std::string& cards, bool runsAnySuit);

class CardRules : public ModeRules {
  public:
    using ModeRules::ModeRules;

    Mode mode() const override { return Mode::Card; }
    void dealTarget(int x, int y) override;
    void dealShooter(int x, int y) override;
    bool plainTiles() const override { return true; }
    // Cards stand upright: 24 x 27 pixels whatever the tile size.
    void cellPitch(uint16_t, uint16_t& w, uint16_t& h) const override {
        w = 24;
        h = 27;
    }
    // A card keeps its look when aimed; only its font colour changes.
    void highlight(Cell&) const override {}
    void unhighlight(Cell&) const override {}
    void land(const Cell& shooter, Cell& target) const override { target.Value = shooter.Value; }
    void dealRefill(int x, int y) override;
    bool takesBlankTargets() const override { return false; }
    bool findsGroups() const override { return false; }
    void findGroups(Evaluator&) override {}
    // Card arithmetic reads values; rummy reads the card codes.
    LineReading lineReading() const override;
    LineVerdict readStep(LineRead& line, Evaluator& ev) override;
    void lineEnded(const LineRead&, Evaluator&) override {}
    bool matchesWait() const override { return true; }
    bool scoresAtRemoval() const override { return false; }
    int points(const std::string& matchText) const override;
    std::string reason(const std::string& matchText) const override;
    bool hasBonusWord() const override { return false; }
    void setup(GameSetup& setup) override;

  private:
    // A card from the deck with its value.
    void dealCard(Cell& c);
};

}  // namespace quellion
