// What the play area is told: a cell or the whole field changed, the
// background is to be repainted, the landing mark, the busy cursor. The view
// reads the board itself and paints at once.
#pragma once

namespace quellion {

class BoardView {
  public:
    virtual ~BoardView() = default;

    virtual void drawTile(int x, int y) = 0;
    // Copies the cell's rectangle back from the background.
    virtual void eraseCell(int x, int y) = 0;
    virtual void drawField() = 0;
    // New random background colours: 1 paints the whole area in one
    // gradient, any other value adds the field's own gradient inside the rings.
    virtual void paintBackground(int mode) = 0;
    // The dotted landing mark on cell (x, y).
    virtual void drawLandingMark(int x, int y) = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // The preview of the aimed shot or the hinted shooters changed; the game
    // holds them, the view reads them when it paints.
    virtual void previewChanged() {}
};

}  // namespace quellion
