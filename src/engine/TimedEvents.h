// The periodic events of a game: shooters that change their faces, refills
// of placed and expired tiles, random new targets, gravity, a target that
// varies, and the end of a game whose field is full.
#pragma once

#include "engine/Gravity.h"
#include "engine/PlayState.h"

namespace quellion {

class GameSetup;
class Scoring;

class TimedEvents {
  public:
    TimedEvents(Context& ctx, GameSetup& setup, Scoring& scoring)
        : ctx_(ctx), setup_(setup), scoring_(scoring), gravity_(ctx) {}

    // One tick of the periodic timer. A tick that arrives while another is
    // still running (inside its waits) is dropped.
    void periodicTick();
    // Gives the field cell (x, y) a random tile of the mode, or empties it
    // one time in ten.
    void dropTarget(int x, int y);

  private:
    // One shooter changes its face.
    void morphShooter();
    // Refills due cells; returns the number of occupied cells.
    int refillExpired();
    // A new target in a random free cell; true when one was added.
    bool addRandomTarget(int occupied);
    // The add-it-up target of Math or Card changes now and then.
    void varyTarget();
    // No free field cell is left: the game is lost and a new one starts.
    void checkFullField();

    Context& ctx_;
    GameSetup& setup_;
    Scoring& scoring_;
    Gravity gravity_;
    bool running_ = false;
};

}  // namespace quellion
