// Aiming: the shooter under the pointer, its highlight, and the path a fired
// tile takes under the magnetic and deflection rules.
#include "engine/Aim.h"

#include "engine/modes/ModeRules.h"

namespace quellion {

bool ShotPath(const Board& board, int sx, int sy, bool magnetic, bool deflections, int& landX,
              int& landY) {
    const Cell& shooter = board.at(sx, sy);
    int dx = 0, dy = 0;
    if (!HeadingStep(shooter.Heading, dx, dy)) return false;
    auto occupied = [&board](int x, int y) { return board.at(x, y).Occupied; };

    int x = sx, y = sy;
    bool firstStep = true;
    // Landing one step back on the very first step would land on the shooter.
    auto landBack = [&](int cx, int cy) {
        if (firstStep) return false;
        landX = cx - dx;
        landY = cy - dy;
        return true;
    };
    for (int steps = 1;; steps++) {
        x += dx;
        y += dy;
        if (steps > 100) return false;
        // Side cells, left and right as seen in the direction of travel.
        int lx, ly, rx, ry;
        if (dx == 1) {
            lx = x, ly = y - 1, rx = x, ry = y + 1;
        } else if (dx == -1) {
            lx = x, ly = y + 1, rx = x, ry = y - 1;
        } else if (dy == -1) {
            lx = x - 1, ly = y, rx = x + 1, ry = y;
        } else {
            lx = x + 1, ly = y, rx = x - 1, ry = y;
        }
        bool passOn = false;
        if (deflections && !magnetic && dy == -1 && occupied(x, y) && occupied(x - 1, y + 1) &&
            !occupied(x + 1, y + 1)) {
            // Off a corner: back one row, then on to the right.
            y += 1;
            dx = 1;
            dy = 0;
            passOn = true;
        } else {
            const bool ahead = occupied(x, y);
            const bool left = occupied(lx, ly);
            const bool right = occupied(rx, ry);
            if (ahead && (left || right)) return landBack(x, y);
            if (lx < 1 || ly < 1 || rx < 1 || ry < 1) return false;
            if (left && right) {
                if (magnetic) {
                    landX = x;
                    landY = y;
                    return true;
                }
                if (deflections) return landBack(x, y);
                passOn = true;
            } else if (left != right) {
                if (magnetic && deflections) return landBack(x, y);
                if (magnetic) {
                    landX = x;
                    landY = y;
                    return true;
                }
            }
            if (!passOn && ahead) return landBack(x, y);
        }
        if (!Board::InArray(x, y) || board.at(x, y).Perimeter) return false;
        firstStep = false;
    }
}

bool Aim::landingOf(int sx, int sy, int& landX, int& landY) const {
    const Toggles& s = ctx_.state.toggles;
    return ShotPath(ctx_.board, sx, sy, s.MagneticTag == 1, s.DeflectionsTag == 1, landX, landY);
}

bool Aim::pointedCell(int& x, int& y) const {
    return ctx_.board.CellUnder(pointerX_, pointerY_, x, y);
}

void Aim::eraseLandingMark() {
    if (markX_ <= 0) return;
    // A tile may have come to the marked cell since (gravity, a drop, the
    // shot itself): it is drawn again rather than wiped out.
    if (ctx_.board.at(markX_, markY_).Occupied)
        ctx_.boardView.drawTile(markX_, markY_);
    else
        ctx_.boardView.eraseCell(markX_, markY_);
    markX_ = 0;
}

void Aim::release() {
    if (hoverX_ <= 0) return;
    Cell& h = ctx_.board.Cells[hoverX_][hoverY_];
    ctx_.rules->unhighlight(h);
    h.FontColor = ctx_.style.pTileFontColor;
    h.Selected = false;
    ctx_.boardView.drawTile(hoverX_, hoverY_);
    hoverX_ = hoverY_ = 0;
}

void Aim::pointerMoved(int px, int py) {
    movePointer(px, py);
    int x, y;
    if (ctx_.board.CellUnder(px, py, x, y)) {
        const Cell& c = ctx_.board.Cells[x][y];
        ctx_.frameView.setTrace(std::to_string(x) + ":" + std::to_string(y) + " " + c.Face + " " +
                                std::to_string(c.Value) + " ");
    }
    follow();
}

void Aim::follow() {
    Board& b = ctx_.board;
    // What the pointer's cell calls for now: a shooter of the innermost ring
    // with a landing cell is highlighted, its landing cell marked.
    int x = 0, y = 0, hoverX = 0, hoverY = 0, markX = 0, markY = 0;
    if (b.CellUnder(pointerX_, pointerY_, x, y)) {
        int landX, landY;
        if (b.Cells[x][y].Shootable && landingOf(x, y, landX, landY)) {
            hoverX = x;
            hoverY = y;
            if (ctx_.options.checked(Opt::MarkTarget)) {
                markX = landX;
                markY = landY;
            }
        }
    }
    if (hoverX == hoverX_ && hoverY == hoverY_ && markX == markX_ && markY == markY_ &&
        (hoverX == 0 || b.Cells[hoverX][hoverY].Selected))
        return;
    eraseLandingMark();
    release();
    if (hoverX == 0) return;
    Cell& c = b.Cells[hoverX][hoverY];
    c.FontColor = ctx_.style.sTileFontColor;
    c.Selected = true;
    ctx_.rules->highlight(c);
    ctx_.boardView.drawTile(hoverX, hoverY);
    hoverX_ = hoverX;
    hoverY_ = hoverY;
    if (markX > 0) {
        markX_ = markX;
        markY_ = markY;
        ctx_.boardView.drawLandingMark(markX, markY);
    }
}

void Aim::reaim() {
    release();
    follow();
}

}  // namespace quellion
