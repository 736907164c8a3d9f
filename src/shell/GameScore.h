// A finished game as an entry of the best scores: the values around the
// board when it ended, with the day and the player's name the host gives.
#pragma once

#include <cstdint>
#include <string>

#include "base/GameTypes.h"
#include "engine/PlayState.h"
#include "records/BestScores.h"

namespace quellion {

// The mode as the best scores name it: "Word", "Math", "Card", "Block" or
// "Block Release".
const char* ScoreModeName(Mode mode);

// now is the tick count when the game ended; the time played counts from
// the game's start, across the counter's wrap.
BestScore GameScore(const PlayState& state, uint32_t now, const std::string& date,
                    const std::string& name);

}  // namespace quellion
