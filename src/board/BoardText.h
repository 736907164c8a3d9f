// The board as a text that reads back to the same board: a header with the
// grid's size, the one-character picture of Board::Print() for the eye, and
// one line per cell with every field that differs from an empty cell.
#pragma once

#include <functional>
#include <string>

#include "base/FieldText.h"
#include "board/Board.h"

namespace quellion {

// The board text, ending with a newline. Cells anywhere in the 27 x 27
// array are written when they differ from an empty cell.
std::string PrintBoardText(const Board& board);

// The Cell line of one cell ("Cell 4,8 Face=..."), or "Cell 4,8" alone
// for an empty cell; no newline.
std::string PrintCellLine(const Board& board, int x, int y);

// A line the board text does not know; the reader of a larger text (the
// game values around the board) takes it. Returns false with err set when
// that line is wrong too.
using ExtraLineReader =
    std::function<bool(int lineNo, const std::vector<Field>& fields, TextError& err)>;

// Reads a board text into board: the header's size, then each cell line over
// an empty array. lineOffset is added to the line numbers of errors (the text
// may sit inside a larger file). On failure board is left unspecified.
bool ParseBoardText(const std::string& text, Board& board, TextError& err, int lineOffset = 0,
                    const ExtraLineReader& extra = {});

// Sets the cell fields named by fields[from..] ("Value=3", "Matched", ...),
// as a Cell line of the board text does.
bool ReadCellFields(const std::vector<Field>& fields, size_t from, Cell& cell, int lineNo,
                    TextError& err);

// The name of a heading in the text ("North", ...), and back; false for no name.
const char* HeadingName(int heading);
bool HeadingFromName(const std::string& name, int& heading);

}  // namespace quellion
