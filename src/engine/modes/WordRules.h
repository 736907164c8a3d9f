// Word mode: letters, wild "?" tiles and "@" bombs forming words of the
// selected word lists, with a bonus word to find.
#pragma once

#include "engine/modes/ModeRules.h"

namespace quellion {

class WordRules : public ModeRules {
  public:
    using ModeRules::ModeRules;

    Mode mode() const override { return Mode::Word; }
    void dealTarget(int x, int y) override;
    void dealShooter(int x, int y) override;
    bool plainTiles() const override { return true; }
    void cellPitch(uint16_t cellWH, uint16_t& w, uint16_t& h) const override { w = h = cellWH; }
    void highlight(Cell& c) const override;
    void unhighlight(Cell& c) const override;
    void land(const Cell& shooter, Cell& target) const override;
    void dealRefill(int x, int y) override;
    bool takesBlankTargets() const override;
    bool findsGroups() const override { return false; }
    void findGroups(Evaluator&) override {}
    LineReading lineReading() const override { return {}; }
    LineVerdict readStep(LineRead&, Evaluator&) override { return LineVerdict::Continue; }
    void lineEnded(const LineRead& line, Evaluator& ev) override;
    bool matchesWait() const override { return true; }
    bool scoresAtRemoval() const override { return true; }
    int points(const std::string& matchText) const override;
    std::string reason(const std::string& matchText) const override;
    bool hasBonusWord() const override { return true; }
    void setup(GameSetup& setup) override;

  private:
    // Tries the line's text, then ever shorter beginnings of it, as words.
    void searchWords(const std::string& text, const LineRead& line, Evaluator& ev);
};

}  // namespace quellion
