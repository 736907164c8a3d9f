// Math mode: numbers forming a three-number equation, or runs adding up to
// a target number.
#pragma once

#include "engine/modes/ModeRules.h"

namespace quellion {

// Three numbers in reading order form an equation (a + b = c, a - b = c,
// a x b = c in one of their orders); result gets the equation as shown.
bool CheckEquation(int a, int b, int c, std::string& result);
// The add-it-up rule on the first two to five numbers of a line: their sum,
// or a difference, product or exact quotient of the first two, reaches
// target; result gets the sum as shown, e.g. "2+6+7=15".
bool AddsUp(const int numbers[5], int count, int target, std::string& result);
// The numeric step of a line whose text holds one value byte a cell:
// NoMatch once it holds a sixth number, Matched (result set) when the
// equation or the add-it-up rule holds, else Continue.
LineVerdict ReadNumbers(const std::string& text, bool equations, int target, std::string& result);

class MathRules : public ModeRules {
  public:
    using ModeRules::ModeRules;

    Mode mode() const override { return Mode::Math; }
    void dealTarget(int x, int y) override;
    void dealShooter(int x, int y) override;
    bool plainTiles() const override { return true; }
    void cellPitch(uint16_t cellWH, uint16_t& w, uint16_t& h) const override { w = h = cellWH; }
    void highlight(Cell& c) const override;
    void unhighlight(Cell& c) const override;
    void land(const Cell& shooter, Cell& target) const override { target.Value = shooter.Value; }
    void dealRefill(int x, int y) override;
    bool takesBlankTargets() const override { return false; }
    bool findsGroups() const override { return false; }
    void findGroups(Evaluator&) override {}
    // A number tile adds its value as one byte.
    LineReading lineReading() const override {
        return {.chars = LineReading::Char::Value, .checksSteps = true};
    }
    LineVerdict readStep(LineRead& line, Evaluator& ev) override;
    void lineEnded(const LineRead&, Evaluator&) override {}
    bool matchesWait() const override { return true; }
    bool scoresAtRemoval() const override { return false; }
    int points(const std::string& matchText) const override;
    std::string reason(const std::string& matchText) const override;
    bool hasBonusWord() const override { return false; }
    void setup(GameSetup& setup) override;

  private:
    // A number tile: its face text and value.
    void dealNumber(Cell& c);
};

}  // namespace quellion
