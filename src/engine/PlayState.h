// The values of a game around the board, and the context every engine unit
// works in: the board, the option store, the generator, the platform roles,
// the frame model and these values.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BoardView.h"
#include "base/Folder.h"
#include "base/FrameView.h"
#include "base/GameTypes.h"
#include "base/Platform.h"
#include "base/Random.h"
#include "board/Board.h"
#include "board/TileGenerators.h"
#include "dictionary/Dictionary.h"
#include "options/Options.h"
#include "options/SettingsFile.h"
#include "presentation/Banner.h"
#include "presentation/FrameModel.h"
#include "presentation/SoundEffects.h"
#include "presentation/Waits.h"

namespace quellion {

// The states of the four toggles under the grid (the tags of their images).
struct Toggles {
    int GravityTag = 0, MagneticTag = 0, DeflectionsTag = 0, MusikTag = 0;
    std::string GravityDir = "Down";

    bool operator==(const Toggles&) const = default;
};

struct PlayState {
    Mode mode = Mode::Word;
    Phase phase = Phase::Idle;
    // Save Game stays enabled once a game has been started.
    bool everPlayed = false;
    int Score = 0;
    // The player took help in this game (an undo, a hint): the statistics
    // keep helped games apart.
    bool Helped = false;
    int Level = 1;
    uint32_t TimeLimitMs = 0;
    uint32_t GameStartTick = 0;
    // The tick count at the clock's last tick: the next one charges the time
    // really passed since, however late or bunched the timer's ticks arrive.
    uint32_t ClockTick = 0;
    std::string BonusWord;
    // The value an add-it-up line must reach (Math and Card), shown in the Bonus label.
    int Target = 0;
    // The operator or value a math or card match was found with, for the banner.
    std::string ResultText;
    int MatchGroup = 0;
    char WildLetter = 0;
    // Tiles are being moved: the game tick and line reading wait.
    bool EvalSuspended = false;
    bool BoardChanged = false;
    int MinAdvance = 20;
    int CellCount = 0;
    std::string LayoutName;  // the pattern actually laid out ("Random" resolved)
    Toggles toggles;
    // Checks of the word-list box kblist, by list index.
    std::vector<bool> WordListChecked;
    std::string StyleSection = "Style-Classic";

    bool operator==(const PlayState&) const = default;
};

class ModeRules;

struct Context {
    Board& board;
    TileStyle& style;
    Options& options;
    Random& rng;
    TileGenerators& gen;
    Platform& platform;
    BoardView& boardView;
    FrameView& frameView;
    FrameModel& frame;
    Banner& banner;
    Waits& waits;
    PlayState& state;
    // The rules of the current mode; never null once the game is built.
    ModeRules* rules = nullptr;
    Dictionary* dictionary = nullptr;
    SettingsFile* settings = nullptr;
    std::string appDir = {};                 // program folder with a trailing "/"
    std::shared_ptr<Folder> appFolder = {};  // that folder when it is held open
    // The saved game a new game removes; empty: qn/saved.game in appDir.
    std::string savedGamePath = {};
    // Called with "W" (level won), "F" (time up) or "Q" (quit) when a game
    // ends; the statistics file records it.
    std::function<void(const std::string& result)> recordGame = {};
    // The sound effects; none in a headless game.
    SoundEffects* sounds = nullptr;

    void record(const std::string& result) const {
        if (recordGame) recordGame(result);
    }
    void sound(Effect effect, int points = 0) const {
        if (sounds) sounds->play(effect, points);
    }
};

}  // namespace quellion
