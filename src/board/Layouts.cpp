// The layout patterns: fixed shapes, shapes that follow the ring depth and
// board size, scattered and line placements, and the letter glyphs.
#include "board/Layouts.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/Folder.h"
#include "options/Options.h"

namespace quellion {

namespace {
bool contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}
}  // namespace

void Layouts::placeTarget_(int x, int y) {
    // Patterns are drawn for the default board; on a smaller board or with
    // deeper rings a shape may reach a ring or leave the grid. Those cells
    // keep what they hold, so every ring cell keeps its shooter and a match
    // can never take one away.
    if (!board_.InGrid(x, y) || board_.at(x, y).Perimeter) return;
    dealer_.dealTarget(x, y);
}

void Layouts::placeCells_(int row, std::initializer_list<int> cols) {
    for (int c : cols)
        placeTarget_(c, row);
}

void Layouts::placeRange_(int row, int from, int to) {
    for (int c = from; c <= to; c++)
        placeTarget_(c, row);
}

void Layouts::scattered_(int count) {
    // A cell qualifies when it is empty and touches no ring; counting them
    // first keeps the rejection loop finite on a board too small for count.
    auto eligible = [this](int x, int y) {
        return board_.at(x, y).Face.empty() && !board_.at(x - 1, y).Perimeter &&
               !board_.at(x + 1, y).Perimeter && !board_.at(x, y - 1).Perimeter &&
               !board_.at(x, y + 1).Perimeter;
    };
    int available = 0;
    for (int x = 1; x <= board_.MaxX; x++)
        for (int y = 1; y <= board_.MaxY; y++)
            if (eligible(x, y)) available++;
    count = std::min(count, available);
    int laid = 0;
    while (laid < count) {
        int x = 1 + rng_.random(board_.MaxX);
        int y = 1 + rng_.random(board_.MaxY);
        if (!eligible(x, y)) continue;
        placeTarget_(x, y);
        laid++;
    }
}

void Layouts::randomLine_() {
    const int R = board_.Rings;
    int x = 0, y = 0, dx = 0, dy = 0;
    switch (rng_.random(4)) {
        case 0:
            y = R + 2 + rng_.random(board_.MaxY - 8);
            x = R + 2 + rng_.random(5);
            dx = 1;
            break;
        case 1:
            x = R + 2 + rng_.random(board_.MaxX - 8);
            y = R + 3 + rng_.random(5);
            dy = 1;
            break;
        case 2:
            x = R + 2 + rng_.random(5);
            y = R + 2 + rng_.random(5);
            dx = dy = 1;
            break;
        default:
            x = R + 2 + rng_.random(5);
            y = board_.MaxY - R - rng_.random(5);
            dx = 1;
            dy = -1;
            break;
    }
    int length = 5 + rng_.random(5);
    // The line ends at a ring; on a board smaller than the patterns expect it
    // also ends where it would leave the grid.
    while (board_.InGrid(x, y)) {
        placeTarget_(x, y);
        x += dx;
        y += dy;
        if (--length == 0 || board_.at(x, y).Perimeter) break;
    }
}

namespace {
// The glyph file holds 26 letters of 40 bytes; anything far larger is no
// glyph file.
constexpr std::size_t kMaxGlyphFileBytes = std::size_t{1} << 20;
}  // namespace

std::optional<LetterGlyph> ReadLetterGlyph(std::string_view file, char letter) {
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    const size_t start = static_cast<size_t>(letter - 'A') * 40;
    if (file.size() < start + 38) return std::nullopt;
    LetterGlyph glyph{};
    for (size_t r = 0; r < 5; r++)
        for (size_t c = 0; c < 6; c++)
            glyph[r][c] = file[start + r * 8 + c] == '*';
    return glyph;
}

void Layouts::letterGlyph_(char letter) {
    // Only a regular file is read: a FIFO or device there would block.
    std::string data;
    problem_.clear();
    // A missing file is no fault of its own (the plain box stands in);
    // one there that cannot be read is named.
    std::error_code ec;
    if (!ReadRegularFile(glyphFile_, data, &problem_, kMaxGlyphFileBytes) &&
        !std::filesystem::exists(std::filesystem::symlink_status(glyphFile_, ec)))
        problem_.clear();
    const std::optional<LetterGlyph> glyph = ReadLetterGlyph(data, letter);
    if (!glyph) {
        // Without its glyph a letter level would start with an empty field
        // that no shot can reach; it gets the plain box instead.
        LayOutNamed("Box");
        return;
    }
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 6; c++)
            if ((*glyph)[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)])
                placeTarget_(c + 6, r + 5);
}

void Layouts::LayOutNamed(const std::string& name) {
    const int R = board_.Rings;
    const int X = board_.MaxX, Y = board_.MaxY;

    // Scattered placements come first; a name may also hold a shape below.
    if (name != "Random Line" && (contains(name, "Scattered") || contains(name, "Mess"))) {
        int n = 0;
        if (contains(name, "Scattered")) {
            if (name.size() > 10) n = std::atoi(name.c_str() + 10);
        } else if (name == "Random Mess") {
            n = 25;
        } else if (name == "Bigger Mess") {
            n = 37;
        } else if (name == "Biggest Mess") {
            n = 50;
        }
        scattered_(n);
    }
    if (name == "Center") {
        placeCells_(7, {10});
        placeRange_(8, 9, 11);
        placeCells_(9, {10});
    } else if (name == "Box") {
        for (int row = 7; row <= 9; row++)
            placeRange_(row, 9, 11);
    } else if (name == "Cross") {
        placeRange_(8, 8, 12);
        for (int row = 6; row <= 10; row++)
            placeTarget_(10, row);
    } else if (name == "Cells") {
        for (int row : {5, 7, 9, 11})
            placeRange_(row, 6, 14);
        for (int row : {6, 8, 10})
            placeCells_(row, {6, 8, 10, 12, 14});
    } else if (name == "Large Box") {
        for (int row = 6; row <= 10; row++)
            placeRange_(row, 8, 12);
    }
    if (contains(name, "Ring")) {
        placeRange_(6, 9, 11);
        placeCells_(7, {8, 12});
        placeCells_(8, {8, 10, 12});
        placeCells_(9, {8, 12});
        placeRange_(10, 9, 11);
    }
    if (name == "Diamond") {
        placeCells_(5, {10});
        placeCells_(6, {9, 11});
        placeCells_(7, {8, 12});
        placeCells_(8, {7, 10, 13});
        placeCells_(9, {8, 12});
        placeCells_(10, {9, 11});
        placeCells_(11, {10});
    } else if (name == "Small Square") {
        placeRange_(7, 9, 11);
        placeCells_(8, {9, 11});
        placeRange_(9, 9, 11);
    } else if (name == "Large Square") {
        placeRange_(5, 7, 13);
        for (int row = 6; row <= 10; row++)
            placeCells_(row, {7, 13});
        placeRange_(11, 7, 13);
    } else if (name == "Mid Point") {
        placeCells_(6, {9, 11});
        placeCells_(7, {8, 9, 11, 12});
        placeCells_(9, {8, 9, 11, 12});
        placeCells_(10, {9, 11});
    } else if (name == "Center Point") {
        placeCells_(6, {8, 9, 11, 12});
        placeCells_(7, {8, 12});
        placeCells_(9, {8, 12});
        placeCells_(10, {8, 9, 11, 12});
    }
    if (contains(name, "Corners") && name != "Quad Corners") {
        placeTarget_(R + 2, R + 2);
        placeTarget_(X - R - 1, R + 2);
        placeTarget_(R + 2, Y - R - 1);
        placeTarget_(X - R - 1, Y - R - 1);
    }
    if (name == "Extended Corners") {
        placeTarget_(R + 3, R + 3);
        placeTarget_(X - R - 2, R + 3);
        placeTarget_(R + 3, Y - R - 2);
        placeTarget_(X - R - 2, Y - R - 2);
    }
    if (name == "Quad Corners") {
        for (int c : {R + 3, R + 4, X - R - 3, X - R - 2})
            for (int r : {R + 3, R + 4, Y - R - 3, Y - R - 2})
                placeTarget_(c, r);
    } else if (name == "Almost Full") {
        for (int c = R + 2; c <= X - R - 1; c++)
            for (int r = R + 2; r <= Y - R - 1; r++)
                placeTarget_(c, r);
    } else if (name == "BP") {
        for (int c = R + 3; c <= X - R - 2; c++)
            for (int r = R + 2; r <= Y - R; r++)
                placeTarget_(c, r);
    } else if (name == "Pyramid" || name == "Pyramid Outline") {
        const bool solid = name == "Pyramid";
        placeTarget_(10, 6);
        for (int k = 1; k <= 6; k++) {
            if (solid)
                placeRange_(6 + k, 10 - k, 10 + k);
            else
                placeCells_(6 + k, {10 - k, 10 + k});
        }
        if (R < 3) {
            if (solid)
                placeRange_(13, 3, 17);
            else
                placeCells_(13, {3, 17});
        }
        if (R == 1) {
            if (solid)
                placeRange_(14, 2, 18);
            else
                placeCells_(14, {2, 18});
        }
    }
    if (name == "Rings") {
        placeRange_(4, 9, 11);
        placeCells_(5, {7, 13});
        placeCells_(6, {6, 14});
        for (int row = 7; row <= 9; row++)
            placeCells_(row, {5, 15});
        placeCells_(10, {6, 14});
        placeCells_(11, {7, 13});
        placeRange_(12, 9, 11);
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') letterGlyph_(name[0]);
    if (name == "X-Cross") {
        placeCells_(6, {8, 12});
        placeCells_(7, {9, 11});
        placeCells_(8, {10});
        placeCells_(9, {9, 11});
        placeCells_(10, {8, 12});
    } else if (name == "Random Line") {
        randomLine_();
    }
}

void Layouts::LayOut(const std::string& name) {
    LayOutNamed(name);
    // A shape that found no field cell on a small board would leave a level
    // no shot can reach; it gets one target in the middle of the field.
    if (board_.CountOccupied() == 0) placeTarget_((board_.MaxX + 1) / 2, (board_.MaxY + 1) / 2);
}

std::string Layouts::ChoosePattern(const std::string& format, bool blockRelease) {
    std::string name = format;
    // A name that is no pattern (a settings file edited by hand) would leave
    // the field empty and the level unplayable; it is played as "Random".
    const auto& known = FormatNames();
    if (name != "BP" && std::find(known.begin(), known.end(), name) == known.end()) name = "Random";
    if (name == "Random")
        name = known[static_cast<size_t>(1 + rng_.random(static_cast<int>(known.size()) - 1))];
    if (blockRelease) name = "BP";
    return name;
}

}  // namespace quellion
