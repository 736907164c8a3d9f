// Aiming: the shooter under the pointer, its highlight, and the path a fired
// tile takes under the magnetic and deflection rules.
#include "board/Game.h"

namespace quellion {

void Game::ShowLandingMark(int x, int y) {
    MarkX = x;
    MarkY = y;
    host.drawLandingMark(x, y);
}

bool Game::ComputeShotPath(int sx, int sy, int& landX, int& landY) const {
    const tCell& shooter = at(sx, sy);
    int dx = 0, dy = 0;
    if (!HeadingStep(shooter.Heading, dx, dy)) return false;
    const bool magnetic = MagneticTag == 1;
    const bool deflections = DeflectionsTag == 1;
    auto occupied = [this](int x, int y) { return at(x, y).Occupied; };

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
        if (!InArray(x, y) || at(x, y).Perimeter) return false;
        firstStep = false;
    }
}

void Game::unhighlight_() {
    if (HoverX <= 0) return;
    tCell& h = Cells[HoverX][HoverY];
    if (mode == Mode::Word || mode == Mode::Math) h.TileColor = style.pTileColor;
    if (BlockKind != ' ') h.Face = " ";
    h.FontColor = style.pTileFontColor;
    h.Selected = false;
    host.drawTile(HoverX, HoverY);
    HoverX = HoverY = 0;
}

void Game::xGameMouseMove(int px, int py) {
    MouseX = px;
    MouseY = py;
    int x, y;
    CellUnder(px, py, x, y);
    if (x > 0) {
        const tCell& c = Cells[x][y];
        host.setTrace(std::to_string(x) + ":" + std::to_string(y) + " " + c.Face + " " +
                      std::to_string(c.Value) + " ");
    }
    if (x == HoverX && y == HoverY) return;
    if (MarkX > 0) {
        host.eraseCell(MarkX, MarkY);
        MarkX = 0;
    }
    unhighlight_();
    if (x == 0) return;
    tCell& c = Cells[x][y];
    int landX, landY;
    if (c.Shootable && ComputeShotPath(x, y, landX, landY)) {
        c.FontColor = style.sTileFontColor;
        if (mode == Mode::Word || mode == Mode::Math) c.TileColor = style.sTileColor;
        c.Selected = true;
        if (BlockKind != ' ') c.Face = "+";
        host.drawTile(x, y);
        HoverX = x;
        HoverY = y;
        if (options.checked(Opt::MarkTarget)) ShowLandingMark(landX, landY);
    }
}

}  // namespace quellion
