// The three switches of the play under the grid: gravity (kept in step with
// the options' Gravity box), magnetism and deflections.
#pragma once

#include "engine/PlayState.h"

namespace quellion {

class Switches {
  public:
    explicit Switches(Context& ctx) : ctx_(ctx) {}

    void toggleGravity();
    // Gravity on whatever it was, with the direction the options show.
    void switchGravityOn();
    void toggleMagnetism();
    void toggleDeflections();

  private:
    Context& ctx_;
};

}  // namespace quellion
