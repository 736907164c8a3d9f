// The click on the play area: removing a marked group by hand, placing a
// blank target, firing the highlighted shooter or a bomb, and the refill of
// the ring behind a fired shooter.
#pragma once

#include <cstdint>

#include "engine/PlayState.h"

namespace quellion {

// What a click on the play area did; every click the play area takes costs
// its point whatever it did.
enum class ClickOutcome : uint8_t {
    Nothing,       // cost its point: no shooter that could fire, no marked group, no blank cell
    Fired,         // a shooter's tile flew (a bomb included)
    RemovedGroup,  // a marked group taken away by hand
    PlacedTarget,  // a blank target put on an empty field cell
    Ignored,       // not taken, and free: a disabled play area, a busy game, off the grid
};

class Aim;
class Evaluator;
class Scoring;
class Tick;

class Shot {
  public:
    Shot(Context& ctx, Aim& aim, Evaluator& evaluator, Scoring& scoring, Tick& tick)
        : ctx_(ctx), aim_(aim), evaluator_(evaluator), scoring_(scoring), tick_(tick) {}

    // A click on grid cell (x, y).
    ClickOutcome clickCell(int x, int y);
    // A bomb's blast on one cell: a target there goes, its value charged.
    void blastCell(int x, int y);
    // Each tile of the line behind shooter (x, y) moves one cell in and the
    // outermost cell is dealt a fresh tile.
    void refillPerimeter(int x, int y);

  private:
    void removeGroupByHand(int group);
    bool fire(int x, int y);

    Context& ctx_;
    Aim& aim_;
    Evaluator& evaluator_;
    Scoring& scoring_;
    Tick& tick_;
};

}  // namespace quellion
