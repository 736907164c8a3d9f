// Gravity: loose tiles pulled toward a side or a hot spot, and isolated
// tiles gliding on in the direction they were shot.
#pragma once

#include <string>

#include "engine/PlayState.h"

namespace quellion {

// The options' gravity picture: its size and, for each direction name, the
// place of its mark.
inline constexpr int kGravityPictureWidth = 47;
inline constexpr int kGravityPictureHeight = 33;
struct GravityMark {
    const char* name;
    int left, top;
};
// The mark of a direction name; an unknown name pulls toward the centre.
const GravityMark& GravityMarkOf(const std::string& direction);

// Rounds to the nearest integer, a half going to the even neighbour.
int RoundHalfEven(double v);

// The hot spot of a direction name on a board of maxX x maxY cells: the
// mark's place scaled to the board and rounded half to even. A restart thus
// finds the hot spot from the stored direction alone.
void HotSpot(const std::string& direction, int maxX, int maxY, int& col, int& row);

class Gravity {
  public:
    explicit Gravity(Context& ctx) : ctx_(ctx) {}

    // Gravity proper is on (the switch's number, not its picture).
    bool isOn() const { return ctx_.state.toggles.GravityTag == 1; }

    // Moves every loose tile of the field, column by column, top to bottom.
    void gravityPass();
    // Moves every tile that touches no other along its heading.
    void glidingPass();
    // Gravity moves the tile at (x, y).
    bool canFall(int x, int y) const;
    // Moves the tile at (x, y) as far as it falls.
    void fallTile(int x, int y);

  private:
    // The cell lies inside the rings.
    bool inField(int x, int y) const;
    // Moves the whole record of a tile to an empty cell; no line is read
    // while the tile is half moved.
    void moveTile(int fromX, int fromY, int toX, int toY);

    Context& ctx_;
};

}  // namespace quellion
