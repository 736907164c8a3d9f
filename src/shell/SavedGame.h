// A saved game as text: a version line, the timers and the random
// generator's state, the options that shape play, then the position (the
// board text with its Game line). Plain text a person can read; the reader
// accepts exactly what the writer writes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/Board.h"
#include "engine/PlayState.h"
#include "options/Options.h"

namespace quellion {

// The first line of every saved game this version writes and reads.
inline constexpr const char* kSavedGameVersionLine = "Quellion saved game version 1";

struct SavedGame {
    SavedGame() = default;
    SavedGame(const SavedGame&) = delete;
    SavedGame& operator=(const SavedGame&) = delete;

    // Time played so far, paused time left out.
    uint32_t playedMs = 0;
    // The time limit's clock was running.
    bool clockRunning = false;
    // The periodic events: the milliseconds to the next one and their
    // interval; 0 and 0 when they were not running.
    uint32_t periodicDueMs = 0, periodicEveryMs = 0;
    std::array<uint64_t, 4> random{};
    Options options;
    TileStyle style;
    Board board{style};
    // The values around the board. Times that are clock readings in play
    // are kept relative to the moment of the save: GameStartTick is 0 (see
    // playedMs) and a cell's Expiry counts the milliseconds left, 0 none.
    PlayState values;
};

std::string PrintSavedGame(const SavedGame& game);

// Reads a saved game's text. False, with fault naming what is wrong and
// where ("line 3: ..."), when the text is not a saved game this version
// wrote; out is then partly filled and must not be used.
bool ParseSavedGame(const std::string& text, SavedGame& out, std::string& fault);

}  // namespace quellion
