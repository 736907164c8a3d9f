// The layout patterns of the levels: fixed shapes, shapes that follow the
// ring depth and board size, scattered and line placements, and the letter
// glyphs of the "A-Z" file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/Random.h"
#include "board/Board.h"

namespace quellion {

// One letter of the glyph file: 5 rows of 6 cells, true where a target goes.
using LetterGlyph = std::array<std::array<bool, 6>, 5>;

// The glyph of a capital letter from the bytes of the "A-Z" file: 26 records
// of 40 bytes, five rows of eight characters each, "*" marking a target.
// nullopt when the file is too short to hold the letter.
std::optional<LetterGlyph> ReadLetterGlyph(std::string_view file, char letter);

class Layouts {
  public:
    // glyphFile is the path of the "A-Z" file.
    Layouts(Board& board, TileDealer& dealer, Random& rng, std::string glyphFile)
        : board_(board), dealer_(dealer), rng_(rng), glyphFile_(std::move(glyphFile)) {}

    // The pattern a level plays: the Format text, "Random" drawn among the
    // named patterns, a name that is no pattern played as "Random", and the
    // fixed "BP" shape of Block Release.
    std::string ChoosePattern(const std::string& format, bool blockRelease);
    // Lays the targets of a named pattern (one of FormatNames() or "BP"),
    // only ever into field cells, and at least one.
    void LayOut(const std::string& name);
    // The pattern's own targets, which may be none on a small board.
    void LayOutNamed(const std::string& name);
    // Why the letter glyphs could not be read for the last letter pattern
    // (naming the file); empty when they could.
    const std::string& problem() const { return problem_; }

  private:
    void placeTarget_(int x, int y);
    void placeCells_(int row, std::initializer_list<int> cols);
    void placeRange_(int row, int from, int to);
    void scattered_(int count);
    void randomLine_();
    void letterGlyph_(char letter);

    Board& board_;
    TileDealer& dealer_;
    Random& rng_;
    std::string glyphFile_;
    std::string problem_;
};

}  // namespace quellion
