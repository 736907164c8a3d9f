// Fuzz target for the saved game's reader: any bytes are either refused
// with a fault that names what is wrong, or read as a game that saves back
// to the very same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/SavedGame.h"

using namespace quellion;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    SavedGame game;
    std::string fault;
    if (!ParseSavedGame(text, game, fault)) {
        if (fault.empty()) std::abort();
        return 0;
    }
    if (PrintSavedGame(game) != text) std::abort();
    return 0;
}
