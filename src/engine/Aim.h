// Aiming: the shooter under the pointer, its highlight and landing mark, and
// the path a fired tile takes under the magnetic and deflection rules.
#pragma once

#include "engine/PlayState.h"

namespace quellion {

// Where a tile fired from shooter (sx, sy) lands; false when it would find
// no landing cell.
bool ShotPath(const Board& board, int sx, int sy, bool magnetic, bool deflections, int& landX,
              int& landY);

class Aim {
  public:
    explicit Aim(Context& ctx) : ctx_(ctx) {}

    // The pointer moved to pixel (px, py) of the play area: the cell under
    // it is traced and aimed at.
    void pointerMoved(int px, int py);
    // Only remembers where the pointer is, aiming at nothing (the play area
    // is disabled); a pointer outside the play area is at (-1, -1).
    void movePointer(int px, int py) {
        pointerX_ = px;
        pointerY_ = py;
    }
    // Works out the highlight and the landing mark afresh for the pointer's
    // cell and redraws them where they changed. Anything that changes the
    // board or the switches may open a lane, close one or move its landing
    // cell, so the game calls this after each of them; it costs one path.
    void follow();
    // The grid cell under the pointer's last position; false in the margin.
    bool pointedCell(int& x, int& y) const;
    // The landing cell of shooter (sx, sy) under the current switches.
    bool landingOf(int sx, int sy, int& landX, int& landY) const;

    // Takes the landing mark off its cell.
    void eraseLandingMark();
    // The highlighted shooter, if any, looks like the others again.
    void release();
    // The fired shooter now holds the tile dealt behind it: the highlight
    // and the landing mark are worked out afresh for the pointer's cell, so
    // the player can fire again without moving the mouse.
    void reaim();
    // A new or ended game: nothing is highlighted or marked.
    void forgetMark() { markX_ = 0; }
    void forgetHighlight() { hoverX_ = hoverY_ = 0; }
    // Takes over where another aim's pointer is and what it highlights and
    // marks (a copy of the game aims as the game does).
    void takeOver(const Aim& other) {
        pointerX_ = other.pointerX_;
        pointerY_ = other.pointerY_;
        hoverX_ = other.hoverX_;
        hoverY_ = other.hoverY_;
        markX_ = other.markX_;
        markY_ = other.markY_;
    }

    // The landing mark's cell, column 0 when none is shown.
    int markX() const { return markX_; }
    int markY() const { return markY_; }
    // The highlighted shooter, column 0 when none is.
    int highlightedX() const { return hoverX_; }
    int highlightedY() const { return hoverY_; }

  private:
    Context& ctx_;
    int pointerX_ = 0, pointerY_ = 0;
    int hoverX_ = 0, hoverY_ = 0;
    int markX_ = 0, markY_ = 0;
};

}  // namespace quellion
