// The game tick (removal of due matches, the level's end, the shooters'
// visibility), the clock of the time limit and the step to the next level.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Gravity.h"
#include "engine/PlayState.h"

namespace quellion {

class Evaluator;
class GameSetup;

// How long the summary panel at a level's or a game's end stays unless
// clicked away.
constexpr uint32_t kSummaryMs = 3000;
// What the summary panel says (UTF-8) when level cleared is won and s.Level
// is the next one, and when a game ends (why, the final score); the time
// taken runs from the game's start to now, paused time left out.
std::string LevelSummary(const PlayState& s, uint32_t now, int cleared);
std::string GameOverSummary(const PlayState& s, uint32_t now, const std::string& why);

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
