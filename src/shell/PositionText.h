// A whole position as text: the board text with one Game line of the values
// around the board (mode, score, level, time left, bonus word, targets,
// switches). It prints and reads back without loss.
#pragma once

#include <string>

#include "base/FieldText.h"
#include "board/Board.h"
#include "engine/PlayState.h"

namespace quellion {

std::string PrintPosition(const Board& board, const PlayState& values);

// Reads a position into board and values; the values start from those
// given, so a text without a Game line keeps them. lineOffset is added to
// the line numbers of errors.
bool ParsePosition(const std::string& text, Board& board, PlayState& values, TextError& err,
                   int lineOffset = 0);

const char* ModeName(Mode mode);
bool ModeFromName(const std::string& name, Mode& mode);

}  // namespace quellion
