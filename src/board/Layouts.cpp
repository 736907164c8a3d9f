// The layout patterns: fixed shapes, shapes that follow the ring depth and
// board size, scattered and line placements, and the letter glyphs.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "board/Game.h"

namespace quellion {

namespace {
bool contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}
}  // namespace

void Game::placeCells_(int row, std::initializer_list<int> cols) {
    for (int c : cols)
        PlaceTarget(c, row);
}

void Game::placeRange_(int row, int from, int to) {
    for (int c = from; c <= to; c++)
        PlaceTarget(c, row);
}

void Game::scattered_(int count) {
    // A cell qualifies when it is empty and touches no ring; counting them
    // first keeps the rejection loop finite on a board too small for count.
    auto eligible = [this](int x, int y) {
        return at(x, y).Face.empty() && !at(x - 1, y).Perimeter && !at(x + 1, y).Perimeter &&
               !at(x, y - 1).Perimeter && !at(x, y + 1).Perimeter;
    };
    int available = 0;
    for (int x = 1; x <= MaxX; x++)
        for (int y = 1; y <= MaxY; y++)
            if (eligible(x, y)) available++;
    count = std::min(count, available);
    int laid = 0;
    while (laid < count) {
        int x = 1 + rng.random(MaxX);
        int y = 1 + rng.random(MaxY);
        if (!eligible(x, y)) continue;
        PlaceTarget(x, y);
        laid++;
    }
}

void Game::randomLine_() {
    const int R = Rings();
    int x = 0, y = 0, dx = 0, dy = 0;
    switch (rng.random(4)) {
        case 0:
            y = R + 2 + rng.random(MaxY - 8);
            x = R + 2 + rng.random(5);
            dx = 1;
            break;
        case 1:
            x = R + 2 + rng.random(MaxX - 8);
            y = R + 3 + rng.random(5);
            dy = 1;
            break;
        case 2:
            x = R + 2 + rng.random(5);
            y = R + 2 + rng.random(5);
            dx = dy = 1;
            break;
        default:
            x = R + 2 + rng.random(5);
            y = MaxY - R - rng.random(5);
            dx = 1;
            dy = -1;
            break;
    }
    int length = 5 + rng.random(5);
    // The line ends at a ring; on a board smaller than the patterns expect it
    // also ends where it would leave the grid.
    while (InGrid(x, y)) {
        PlaceTarget(x, y);
        x += dx;
        y += dy;
        if (--length == 0 || at(x, y).Perimeter) break;
    }
}

void Game::letterGlyph_(char letter) {
    const int n = letter - 'A' + 1;
    std::ifstream in(AppDir + "qn/A-Z", std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t start = static_cast<size_t>(n - 1) * 40;
    if (data.size() < start + 38) {
        // Without its glyph a letter level would start with an empty field
        // that no shot can reach; it gets the plain box instead.
        LayOutNamed("Box");
        return;
    }
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 6; c++)
            if (data[start + static_cast<size_t>((r - 1) * 8 + (c - 1))] == '*')
                PlaceTarget(c + 6, r + 5);
}

void Game::LayOutNamed(const std::string& name) {
    const int R = Rings();
    const int X = MaxX, Y = MaxY;

    // 1. Scattered placements.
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
    // 2.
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
            PlaceTarget(10, row);
    } else if (name == "Cells") {
        for (int row : {5, 7, 9, 11})
            placeRange_(row, 6, 14);
        for (int row : {6, 8, 10})
            placeCells_(row, {6, 8, 10, 12, 14});
    } else if (name == "Large Box") {
        for (int row = 6; row <= 10; row++)
            placeRange_(row, 8, 12);
    }
    // 3.
    if (contains(name, "Ring")) {
        placeRange_(6, 9, 11);
        placeCells_(7, {8, 12});
        placeCells_(8, {8, 10, 12});
        placeCells_(9, {8, 12});
        placeRange_(10, 9, 11);
    }
    // 4.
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
    // 5. and 6.
    if (contains(name, "Corners") && name != "Quad Corners") {
        PlaceTarget(R + 2, R + 2);
        PlaceTarget(X - R - 1, R + 2);
        PlaceTarget(R + 2, Y - R - 1);
        PlaceTarget(X - R - 1, Y - R - 1);
    }
    if (name == "Extended Corners") {
        PlaceTarget(R + 3, R + 3);
        PlaceTarget(X - R - 2, R + 3);
        PlaceTarget(R + 3, Y - R - 2);
        PlaceTarget(X - R - 2, Y - R - 2);
    }
    // 7.
    if (name == "Quad Corners") {
        for (int c : {R + 3, R + 4, X - R - 3, X - R - 2})
            for (int r : {R + 3, R + 4, Y - R - 3, Y - R - 2})
                PlaceTarget(c, r);
    } else if (name == "Almost Full") {
        for (int c = R + 2; c <= X - R - 1; c++)
            for (int r = R + 2; r <= Y - R - 1; r++)
                PlaceTarget(c, r);
    } else if (name == "BP") {
        for (int c = R + 3; c <= X - R - 2; c++)
            for (int r = R + 2; r <= Y - R; r++)
                PlaceTarget(c, r);
    } else if (name == "Pyramid" || name == "Pyramid Outline") {
        const bool solid = name == "Pyramid";
        PlaceTarget(10, 6);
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
    // 8.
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
    // 9.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') letterGlyph_(name[0]);
    // 10.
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

void Game::LayOutPattern() {
    if (options.text(Opt::Format).empty()) options.setText(Opt::Format, "Random");
    std::string name = options.text(Opt::Format);
    // A name that is no pattern (a settings file edited by hand) would leave
    // the field empty and the level unplayable; it is played as "Random".
    const auto& known = FormatNames();
    if (name != "BP" && std::find(known.begin(), known.end(), name) == known.end()) name = "Random";
    if (name == "Random") {
        const auto& names = FormatNames();
        name = names[static_cast<size_t>(1 + rng.random(static_cast<int>(names.size()) - 1))];
    }
    if (mode == Mode::BlockRelease) name = "BP";
    LayoutName = name;
    LayOutNamed(name);

    int occupied = 0;
    for (int x = 1; x <= MaxX; x++)
        for (int y = 1; y <= MaxY; y++)
            if (Cells[x][y].Occupied) occupied++;
    MinAdvance = std::max(20, 5 * occupied);
    CellCount = MaxX * MaxY;
}

}  // namespace quellion
