// A finished game's best-score entry.
#include "shell/GameScore.h"

#include "base/Ticks.h"

namespace quellion {

// Each Mode enumerator has its own name; a value outside the enum, such as an integer cast to
// Mode, falls past the switch and is named "Word".
const char* ScoreModeName(Mode mode) {
    switch (mode) {
        case Mode::Word:
            return "Word";
        case Mode::Math:
            return "Math";
        case Mode::Card:
            return "Card";
        case Mode::Block:
            return "Block";
        case Mode::BlockRelease:
            return "Block Release";
    }
    return "Word";
}

BestScore GameScore(const PlayState& state, uint32_t now, const std::string& date,
                    const std::string& name) {
    BestScore s;
    s.mode = ScoreModeName(state.mode);
    // A game with no layout name is recorded under "Random".
    s.layout = state.LayoutName.empty() ? "Random" : state.LayoutName;
    s.score = state.Score;
    s.level = state.Level;
    // Elapsed milliseconds are divided down to whole seconds, truncating: 61999 ms since the
    // game's start is stored as 61.
    s.seconds = static_cast<int>(TicksSince(now, state.GameStartTick) / 1000u);
    s.date = date;
    s.helped = state.Helped;
    s.name = name;
    return s;
}

}  // namespace quellion
