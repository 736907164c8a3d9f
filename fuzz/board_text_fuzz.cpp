// Fuzz target for the position text (the board text with its Game line):
// any bytes either fail with a line and column, or read as a position that
// prints to a text reading back to the very same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/PositionText.h"

using namespace quellion;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TileStyle style;
    Board board(style);
    PlayState values;
    TextError err;
    if (!ParsePosition(text, board, values, err)) {
        // A refusal names a place in the text.
        if (err.line < 1 || err.column < 1 || err.message.empty()) std::abort();
        return 0;
    }
    const std::string printed = PrintPosition(board, values);
    Board again(style);
    PlayState valuesAgain;
    if (!ParsePosition(printed, again, valuesAgain, err)) std::abort();
    if (PrintPosition(again, valuesAgain) != printed) std::abort();
    if (again.Print() != board.Print()) std::abort();
    return 0;
}
