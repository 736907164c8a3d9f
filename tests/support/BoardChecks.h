// What must hold for a board after every move, for the self-play and soak
// drivers: a text naming the first broken rule, empty when the board is sound.
#pragma once

#include <string>

#include "board/Board.h"

namespace quellion::test {

inline std::string BrokenBoardRule(const Board& b) {
    int selected = 0;
    auto at = [](int x, int y) { return " at " + std::to_string(x) + "," + std::to_string(y); };
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++) {
            const Cell& c = b.at(x, y);
            const bool shooter = c.Perimeter && !b.InCornerSquare(x, y) && !c.Occupied;
            if (c.Occupied && c.Face.empty()) return "a target without a face" + at(x, y);
            if (shooter && c.Face.empty()) return "a shooter cell without a tile" + at(x, y);
            if (c.Shootable && !c.Perimeter) return "a shootable field cell" + at(x, y);
            if (c.Matched && c.GroupId <= 0) return "a match without a group" + at(x, y);
            // Tiles stay inside the rings, whatever moved them.
            if (c.Occupied && c.Perimeter) return "a target on a ring cell" + at(x, y);
            if (c.Occupied &&
                (x <= b.Rings || y <= b.Rings || x > b.MaxX - b.Rings || y > b.MaxY - b.Rings))
                return "a target outside the field" + at(x, y);
            // Only shooters are hidden behind a target; a hidden cell is not painted.
            if (c.Blocked && !c.Shootable) return "a blocked mark off the shooters" + at(x, y);
            // Only an aimed shooter is highlighted.
            if (c.Selected) {
                selected++;
                if (!c.Shootable) return "a highlighted cell that cannot shoot" + at(x, y);
            }
        }
    if (selected > 1) return "more than one highlighted shooter";
    return std::string();
}

}  // namespace quellion::test
