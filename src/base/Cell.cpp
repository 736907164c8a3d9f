// Letter points and the tile role rule.
#include "base/Cell.h"

namespace quellion {

namespace {
// Letter points A..Z.
constexpr int kLetterPoints[26] = {1, 2, 3, 2, 1, 3, 4, 2, 1, 5, 3, 2, 2,
                                   1, 1, 2, 8, 1, 1, 1, 1, 2, 2, 7, 4, 9};
}  // namespace

// Letters are looked up by their offset from 'A', so 'Q' gives kLetterPoints[16], which is 8.
// Lower-case letters fall outside both ranges and score 0.
int LetterValue(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return kLetterPoints[u - 'A'];
    if (u >= ' ' && u <= '@') return 1;
    return 0;
}

// Perimeter is tested first, so Selected counts only on a perimeter cell. A cell that is neither
// perimeter nor matched is a target, whatever its Selected flag.
TileRole RoleOf(const Cell& c) {
    if (c.Perimeter) return c.Selected ? TileRole::Selected : TileRole::Perimeter;
    if (c.Matched) return TileRole::Matched;
    return TileRole::Target;
}

char RolePrefix(TileRole r) {
    switch (r) {
        case TileRole::Perimeter:
            return 'p';
        case TileRole::Selected:
            return 's';
        case TileRole::Matched:
            return 'm';
        case TileRole::Target:
            return 't';
    }
    return 't';
}

}  // namespace quellion
