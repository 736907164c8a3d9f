// The click on the play area and the flight of a fired tile.
#include "engine/Shot.h"

#include "engine/Aim.h"
#include "engine/Evaluator.h"
#include "engine/Scoring.h"
#include "engine/Tick.h"
#include "engine/modes/ModeRules.h"

namespace quellion {

void Shot::blastCell(int x, int y) {
    if (!Board::InArray(x, y)) return;
    Cell& c = ctx_.board.Cells[x][y];
    if (!c.Occupied || c.Matched) return;
    scoring_.updateCounter(-c.Value);
    ctx_.board.ClearCell(x, y);
    ctx_.boardView.eraseCell(x, y);
}

void Shot::refillPerimeter(int x, int y) {
    Board& b = ctx_.board;
    const int n = b.Rings;
    // The line runs from the shooter outward, against its heading.
    int dx = 0, dy = 0;
    if (!HeadingStep(b.at(x, y).Heading, dx, dy)) return;
    dx = -dx;
    dy = -dy;
    for (int i = 0; i + 1 < n; i++) {
        const int cx = x + i * dx, cy = y + i * dy;
        const int nx = cx + dx, ny = cy + dy;
        if (!Board::InArray(cx, cy) || !Board::InArray(nx, ny)) return;
        Cell& c = b.Cells[cx][cy];
        const Cell& next = b.Cells[nx][ny];
        c.Face = next.Face;
        c.Value = next.Value;
        c.TileColor = next.TileColor;
        c.BlockColor = next.BlockColor;
        c.BaseColor = next.TileColor;
        ctx_.boardView.drawTile(cx, cy);
    }
    const int ox = x + (n - 1) * dx, oy = y + (n - 1) * dy;
    if (!Board::InArray(ox, oy)) return;
    ctx_.rules->dealRefill(ox, oy);
    ctx_.boardView.drawTile(ox, oy);
}

void Shot::removeGroupByHand(int group) {
    Board& b = ctx_.board;
    // Every marked tile carries its group's number; 0 would be every empty cell.
    if (group <= 0) return;
    std::string text;
    for (int cx = 1; cx <= b.MaxX; cx++)
        for (int cy = 1; cy <= b.MaxY; cy++)
            if (b.Cells[cx][cy].GroupId == group) {
                text = b.Cells[cx][cy].MatchText;
                b.ClearCell(cx, cy);
                ctx_.boardView.eraseCell(cx, cy);
            }
    ctx_.sound(Effect::Removal);
    // Only words wait for their removal to score; the other modes scored
    // their match when it was marked.
    if (ctx_.rules->scoresAtRemoval()) scoring_.scoreMatch(text);
    if (tick_.boardCleared()) tick_.advanceLevel();
}

ClickOutcome Shot::clickCell(int x, int y) {
    // Every click costs a point, whatever it does.
    scoring_.updateCounter(-1);
    aim_.eraseLandingMark();
    Cell& c = ctx_.board.Cells[x][y];
    if (c.Matched && ctx_.options.checked(Opt::AutoMatch)) return ClickOutcome::Nothing;
    if (c.Matched) {
        removeGroupByHand(c.GroupId);
        return ClickOutcome::RemovedGroup;
    }
    if (!c.Perimeter && c.Face.empty() && ctx_.rules->takesBlankTargets()) {
        // A blank target, gone again two seconds later unless a word uses it.
        c.Face = " ";
        c.Occupied = true;
        c.Expiry = ctx_.platform.tickCount() + 2000;
        c.TileColor = ctx_.style.tTileColor;
        ctx_.boardView.drawTile(x, y);
        scoring_.updateCounter(-4);
        return ClickOutcome::PlacedTarget;
    }
    if (!(c.Selected && c.Shootable)) return ClickOutcome::Nothing;
    return fire(x, y) ? ClickOutcome::Fired : ClickOutcome::Nothing;
}

bool Shot::fire(int x, int y) {
    int lx, ly;
    if (!aim_.landingOf(x, y, lx, ly)) return false;
    Board& b = ctx_.board;
    const Cell& c = b.Cells[x][y];
    Cell& land = b.Cells[lx][ly];
    ctx_.sound(Effect::ShotFired);
    if (c.Face != "@") {
        land.Face = c.Face;
        land.Heading = c.Heading;
        ctx_.rules->land(c, land);
        land.Occupied = true;
        ctx_.boardView.drawTile(lx, ly);
        ctx_.sound(Effect::TileLanded);
        refillPerimeter(x, y);
        ctx_.state.BoardChanged = true;
        evaluator_.evaluateAt(lx, ly);
        aim_.reaim();
        return true;
    }
    // A bomb does not occupy its landing cell: it blasts the tile it hit and,
    // each with an even chance, the landing cell and its eight neighbours.
    int hx = 0, hy = 0;
    HeadingStep(c.Heading, hx, hy);
    blastCell(lx + hx, ly + hy);
    static constexpr int kAround[9][2] = {{0, 0}, {-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                          {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
    for (const auto& d : kAround)
        if (ctx_.rng.random(2) == 0) blastCell(lx + d[0], ly + d[1]);
    refillPerimeter(x, y);
    aim_.reaim();
    return true;
}

}  // namespace quellion
