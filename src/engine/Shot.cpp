// The click on the play area: removing a marked group by hand, placing a
// blank letter target, firing the highlighted shooter or a bomb, and the
// refill of the ring behind a fired shooter.
#include "board/Game.h"

namespace quellion {

void Game::BlastCell(int x, int y) {
    if (!InArray(x, y)) return;
    tCell& c = Cells[x][y];
    if (!c.Occupied || c.Matched) return;
    UpdateCounter(-c.Value);
    ClearCell(x, y);
    host.eraseCell(x, y);
}

void Game::RefillPerimeter(int x, int y) {
    const int n = Rings();
    // The line runs from the shooter outward, against its heading.
    int dx = 0, dy = 0;
    if (!HeadingStep(at(x, y).Heading, dx, dy)) return;
    dx = -dx;
    dy = -dy;
    // Each tile moves one cell in.
    for (int i = 0; i + 1 < n; i++) {
        int cx = x + i * dx, cy = y + i * dy;
        int nx = cx + dx, ny = cy + dy;
        if (!InArray(cx, cy) || !InArray(nx, ny)) return;
        tCell& c = Cells[cx][cy];
        const tCell& next = Cells[nx][ny];
        c.Face = next.Face;
        c.Value = next.Value;
        c.TileColor = next.TileColor;
        c.BlockColor = next.BlockColor;
        c.BaseColor = next.TileColor;
        host.drawTile(cx, cy);
    }
    const int ox = x + (n - 1) * dx, oy = y + (n - 1) * dy;
    if (!InArray(ox, oy)) return;
    tCell& o = Cells[ox][oy];
    switch (mode) {
        case Mode::Word:
            o.Face = std::string(1, DrawLetter());
            break;
        case Mode::Card:
            o.Face = std::string(1, DealCard());
            CardValue(ox, oy);
            break;
        case Mode::Math: {
            std::string s = RandomNumberText();
            o.Face = s;
            o.Value = std::stoi(s);
            break;
        }
        case Mode::Block:
        case Mode::BlockRelease:
            if (!BlockColors.empty())
                o.TileColor = BlockColors[static_cast<size_t>(
                    rng.random(static_cast<int>(BlockColors.size())))];
            o.BaseColor = o.TileColor;
            o.BlockColor = 1 + rng.random(options.value(Opt::Colors));
            break;
    }
    host.drawTile(ox, oy);
}

void Game::xGameClick() {
    if (!xGameEnabled) return;
    int x, y;
    if (!CellUnder(MouseX, MouseY, x, y)) return;
    UpdateCounter(-1);
    if (MarkX > 0) {
        host.eraseCell(MarkX, MarkY);
        MarkX = 0;
    }
    tCell& c = Cells[x][y];
    if (c.Matched && options.checked(Opt::AutoMatch)) return;
    if (c.Matched) {
        const int group = c.GroupId;
        std::string text;
        for (int cx = 1; cx <= MaxX; cx++)
            for (int cy = 1; cy <= MaxY; cy++)
                if (Cells[cx][cy].GroupId == group) {
                    text = Cells[cx][cy].MatchText;
                    ClearCell(cx, cy);
                    host.eraseCell(cx, cy);
                }
        ScoreMatch(text);
        if (BoardCleared()) AdvanceLevel();
        return;
    }
    if (!c.Perimeter && c.Face.empty()) {
        if (options.checked(Opt::PermitTargets) && mode == Mode::Word) {
            c.Face = " ";
            c.Occupied = true;
            c.Expiry = host.tickCount() + 2000;
            c.TileColor = style.tTileColor;
            host.drawTile(x, y);
            UpdateCounter(-4);
            return;
        }
    }
    if (!(c.Selected && c.Shootable)) return;
    int lx, ly;
    if (!ComputeShotPath(x, y, lx, ly)) return;
    tCell& land = Cells[lx][ly];
    if (c.Face != "@") {
        land.Face = c.Face;
        land.Heading = c.Heading;
        if (mode == Mode::Word) land.Value = LetterValue(c.Face.empty() ? ' ' : c.Face[0]);
        if (BlockKind != ' ') {
            land.TileColor = c.BaseColor;
            land.Face = " ";
            land.Value = 1;
            land.BlockColor = c.BlockColor;
        }
        if (mode == Mode::Math || mode == Mode::Card) land.Value = c.Value;
        land.Occupied = true;
        host.drawTile(lx, ly);
        RefillPerimeter(x, y);
        BoardChanged = true;
        EvaluateAt(lx, ly);
        rehover_();
        return;
    }
    // A bomb does not occupy its landing cell: it blasts the tile it hit and,
    // each with an even chance, the landing cell and its eight neighbours.
    int hx = 0, hy = 0;
    HeadingStep(c.Heading, hx, hy);
    BlastCell(lx + hx, ly + hy);
    static constexpr int kAround[9][2] = {{0, 0}, {-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                          {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
    for (const auto& d : kAround)
        if (rng.random(2) == 0) BlastCell(lx + d[0], ly + d[1]);
    RefillPerimeter(x, y);
    rehover_();
}

// The fired shooter now holds the tile dealt behind it: the highlight and
// the landing mark are worked out afresh for the pointer's cell, so the
// player can fire again without moving the mouse.
void Game::rehover_() {
    unhighlight_();
    xGameMouseMove(MouseX, MouseY);
}

}  // namespace quellion
