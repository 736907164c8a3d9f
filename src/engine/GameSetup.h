// A new game or level: the window sized for the board, the clocks and the
// score reset, the mode's own set-up, the level's goals and the timers.
#pragma once

#include <string>
#include <vector>

#include "engine/PlayState.h"

namespace quellion {

class Aim;
class Scoring;
class Switches;
class Tick;

class GameSetup {
  public:
    GameSetup(Context& ctx, Aim& aim, Scoring& scoring, Switches& switches)
        : ctx_(ctx), aim_(aim), scoring_(scoring), switches_(switches) {}
    // The clock runs once at the end of a new game's set-up.
    void setClock(Tick& tick) { tick_ = &tick; }

    // Starts a new game of the current mode at the current level; nothing
    // happens while one is being built.
    void startNewGame();
    // How many games have started (levels included): what belongs to one
    // game, like its undo steps, is told apart by it.
    uint32_t gamesStarted() const { return gamesStarted_; }

    // ---- what the modes' set-ups use ----
    // Empties the grid, deals the rings and lays out the level; the role
    // colours follow unless the caller still has cells to change first.
    void buildBoard(bool applyRoles = true);
    void applyTileRoles();
    void drawBonusWord();
    void toggleGravity();
    void switchGravityOn();
    void setCaption(const std::string& caption);
    // The indexes of the checked word lists (list 0 when none is checked).
    std::vector<int> checkedWordLists() const;

  private:
    int readSettingInt(const char* key, int def) const;
    void setPhase(Phase phase);

    Context& ctx_;
    Aim& aim_;
    Scoring& scoring_;
    Switches& switches_;
    Tick* tick_ = nullptr;
    uint32_t gamesStarted_ = 0;
};

}  // namespace quellion
