// The game tick (removal of due matches, the level's end, the shooters'
// visibility), the clock of the time limit and the step to the next level.
#pragma once

#include <cstdint>

#include "engine/Gravity.h"
#include "engine/PlayState.h"

namespace quellion {

class Evaluator;
class GameSetup;

// A matched tile is due for removal.
bool IsDue(const Cell& c, uint32_t now);

class Tick {
  public:
    Tick(Context& ctx, Evaluator& evaluator, GameSetup& setup)
        : ctx_(ctx), evaluator_(evaluator), setup_(setup), gravity_(ctx) {}

    // The idle handler: evaluate a changed board, remove due matches,
    // complete a cleared level, hide shooters that touch a target.
    void gameTick();
    // The clock of the time limit, every 500 ms while it runs.
    void clockTick();

    void removeExpired();
    bool matchesDue() const;
    // True (and the board counts as unchanged) when the field holds no tile.
    bool boardCleared();
    // A shooter of the innermost ring next to an occupied cell is blocked.
    void updateBlocked();
    // Level := the next layout, wrapping past the last, selected in Format.
    void stepLevel();
    // The level is won: the next layout in a new game.
    void advanceLevel();
    // Shows the time left on the clock label.
    void showTimeLeft();

  private:
    Context& ctx_;
    Evaluator& evaluator_;
    GameSetup& setup_;
    Gravity gravity_;
};

}  // namespace quellion
