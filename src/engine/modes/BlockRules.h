// Block mode: coloured blocks forming one-colour lines or adjacent groups.
// Block Release is the same rules with its release flag: fixed options, the
// fixed "BP" layout and four release markers.
#pragma once

#include <utility>
#include <vector>

#include "engine/modes/ModeRules.h"

namespace quellion {

class BlockRules : public ModeRules {
  public:
    BlockRules(Context& ctx, bool release) : ModeRules(ctx), release_(release) {}

    Mode mode() const override { return release_ ? Mode::BlockRelease : Mode::Block; }
    void dealTarget(int x, int y) override;
    void dealShooter(int x, int y) override;
    bool plainTiles() const override { return false; }
    void cellPitch(uint16_t cellWH, uint16_t& w, uint16_t& h) const override { w = h = cellWH; }
    // An aimed block shows a cross.
    void highlight(Cell& c) const override { c.Face = "+"; }
    void unhighlight(Cell& c) const override { c.Face = " "; }
    void land(const Cell& shooter, Cell& target) const override;
    void dealRefill(int x, int y) override;
    bool takesBlankTargets() const override { return false; }
    // Adjacent blocks are found as groups over the whole board.
    bool findsGroups() const override;
    void findGroups(Evaluator& ev) override;
    LineReading lineReading() const override;
    LineVerdict readStep(LineRead&, Evaluator&) override { return LineVerdict::Continue; }
    void lineEnded(const LineRead& line, Evaluator& ev) override;
    // Matched blocks go at the next removal.
    bool matchesWait() const override { return false; }
    bool scoresAtRemoval() const override { return false; }
    int points(const std::string& matchText) const override {
        return 2 * static_cast<int>(matchText.size());
    }
    std::string reason(const std::string& matchText) const override;
    bool hasBonusWord() const override { return false; }
    void setup(GameSetup& setup) override;

  private:
    // The kind blocks are told apart by: the colour of a solid block, the
    // texture number of a textured one.
    int32_t kindOf(const Cell& c) const;
    // Numbers the group of touching blocks of one kind that holds (x, y),
    // keeps its cells in members_ and returns its size.
    int floodGroup(int x, int y, int group);

    bool release_;
    // The cells still to visit of the group being numbered.
    std::vector<std::pair<int, int>> stack_, members_;
};

}  // namespace quellion
