// Math mode: numbers forming a three-number equation, or runs adding up to
// a target number.
#pragma once

#include "engine/modes/ModeRules.h"

namespace quellion {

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
    bool readsLines() const override { return true; }
    bool endsLine(Colour, int32_t, const Cell&) const override { return false; }
    // A number tile adds its value as one byte.
    char lineChar(const Cell& c) const override { return static_cast<char>(c.Value); }
    LineVerdict readStep(const LineRead& line, Evaluator& ev) override;
    void lineEnded(const LineRead&, Evaluator&) override {}
    bool matchesWait() const override { return true; }
    int points(const std::string& matchText) const override;
    std::string summary(const std::string& matchText) const override;
    bool hasBonusWord() const override { return false; }
    void setup(GameSetup& setup) override;

  private:
    // A number tile: its face text and value.
    void dealNumber(Cell& c);
};

}  // namespace quellion
