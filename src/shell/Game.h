// The coordinator of one game: it owns the board, the current mode's rules,
// the engine units and the frame model, and offers what the window and the
// tests drive. Its state is private; rules read numbers, never labels.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/BoardView.h"
#include "base/Folder.h"
#include "base/FrameView.h"
#include "base/GameTypes.h"
#include "base/Platform.h"
#include "base/Random.h"
#include "board/Board.h"
#include "dictionary/Dictionary.h"
#include "engine/PlayState.h"
#include "engine/Shot.h"
#include "engine/ShotPreview.h"
#include "options/Options.h"
#include "options/SettingsFile.h"
#include "presentation/FrameModel.h"
#include "shell/SavedState.h"

namespace quellion {

// The player's own choices of the options Block Release forces, kept while
// Block Release plays: they come back when another mode is chosen and are
// what the close writes.
struct PlayerChoices {
    std::string lGravity;
    bool FullGravity = false, PerimeterMorphing = false, RandomAdditions = false;
    int Colors = 0, MinBlocks = 0, nRings = 0, GravityTag = 0;
};

// What a pause stopped, to start again on resume.
struct PauseState {
    bool paused = false;
    uint32_t at = 0;  // the clock reading when it began
    bool clockRunning = false;
    uint32_t periodicDueMs = 0, periodicEveryMs = 0;
};

// The position before a move, to take back.
struct UndoStep {
    uint32_t game = 0;  // the game it belongs to (GameSetup::gamesStarted)
    std::string position;
};

class Game {
  public:
    Game(Platform& platform, BoardView& boardView, FrameView& frameView, Random& rng,
         Options& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // ---- what the program hands in ----
    void setDictionary(Dictionary* dictionary);
    void setSettings(SettingsFile* settings);
    // With a trailing "/"; with the folder opened there, the game removes
    // its files through it and never through a link.
    void setAppDir(const std::string& appDir, std::shared_ptr<Folder> folder = nullptr);
    // Called with "W", "F" or "Q" when a game is won, runs out of time or is quit.
    void onGameEnded(std::function<void(const std::string& result)> record);
    // The sound effects the game plays (none: silent).
    void setSoundEffects(SoundEffects* sounds);
    // The word lists the player checked, by index.
    void setWordListChecks(std::vector<bool> checked);

    // ---- commands ----
    void newGame();
    void nextLevel();
    void quit();
    // Selects a mode and starts a new game in it.
    void changeMode(Mode mode);
    // Selects a mode without starting a game (start-up).
    void selectMode(Mode mode);
    // The main window is closing: no tick runs any more.
    void close();
    void toggleGravity();
    // Sets the gravity switch off or on the way its toggle does, so the
    // picture and the options' Gravity box follow.
    void setGravity(bool on);
    // The grid cell gravity pulls toward, from the current direction name.
    void gravityHotSpot(int& column, int& row) const;
    void toggleMagnetism();
    void toggleDeflections();
    void toggleBanner();
    // The Auto label: automatic removal of matches on or off.
    void toggleAutoMatch();
    // The Bonus label: another bonus word, for five points.
    void askBonusWord();
    // The tile style named (its section's colours and texture flags).
    void loadStyle(const std::string& name);
    // The music toggle's choice (-1 no music, else a track), its picture redrawn.
    void setMusicChoice(int choice);

    // ---- input and time ----
    void pointerMoved(int px, int py);
    // The pointer left the play area: no shooter stays highlighted.
    void pointerLeft();
    // A click where the pointer is: it aims there first, so a shooter whose
    // lane has a landing cell always fires.
    ClickOutcome click();
    void clockTick();
    // The periodic events: morphing shooters, refills, random targets,
    // gravity, a varying target and the full-field game over.
    void periodicTick();
    void bannerTick();
    void idle();
    // Lets messages run for ms (start-up uses it).
    void delay(uint32_t ms);
    void showNextBanner();

    // ---- pause, saved games, undo (GameKeeping.cpp) ----
    // Stops the clock, the periodic events and the game tick and takes no
    // clicks; false when no game runs or one of its handlers is running.
    bool pause();
    // Goes on where the pause stopped; the time paused is never charged.
    void resume();
    bool paused() const { return pause_.paused; }
    // The running game as a saved game's text (see SavedGame.h); empty when
    // no game runs.
    std::string savedGameText() const;
    // Puts a saved game in place of the running one, paused. False, with
    // the fault, when the text is refused; the running game then stays.
    bool loadSavedGame(const std::string& text, std::string& fault);
    // Takes back the last shot or removal by click: the position before it
    // comes back, less 5 points, and the game counts as helped. False when
    // there is no step to take back.
    bool undo();
    bool canUndo() const;
    // The summary panel was clicked away.
    void dismissSummary();
    // Where the saved game lives: a new game removes it.
    void setSavedGamePath(const std::string& path);

    // ---- start-up and shutdown ----
    void restore(const SavedState& saved);
    SavedState saved() const;
    // The options' Format box chose a layout: it becomes the current level.
    void setLevel(int level);
    // The tips window's show-at-start-up box and its current tip, kept for the close.
    void setTips(bool showAtStartup, int lastTip);
    bool showTipsAtStartup() const { return totd_; }
    int lastTip() const { return lastTip_; }

    // ---- what is shown ----
    const Board& board() const { return board_; }
    const FrameModel& frame() const { return frame_; }
    const TileStyle& style() const { return style_; }
    const PlayState& state() const { return state_; }
    Phase phase() const { return state_.phase; }
    Mode mode() const { return state_.mode; }
    int score() const { return state_.Score; }
    const std::string& styleSection() const { return state_.StyleSection; }

    // ---- laying a position by hand (tests, the headless player) ----
    Board& editBoard() { return board_; }
    // Empties the board, sized as it is, and deals its rings, role colours
    // applied: a position to lay targets into.
    void layRings();
    // Lays the targets of a named pattern (a Format name or "BP") with the
    // current mode's tiles.
    void layPattern(const std::string& name);
    // Reads every line of the board, as the game tick does after a change.
    void evaluateBoard();
    // Replaces the board and the values around it with a position (the
    // headless player's board text). The mode's rules follow the values'
    // mode; the word-list checks and the style stay as they are. Nothing is
    // aimed or marked afterwards.
    void setPosition(const Board& board, const PlayState& values);

    // The shooter the pointer aims at and the landing mark's cell; 0 when none.
    int aimedX() const;
    int aimedY() const;
    int markX() const;
    int markY() const;
    // Where a tile fired from shooter (sx, sy) would land now; false when
    // the shooter cannot fire or its lane has no landing cell.
    bool landingOf(int sx, int sy, int& landX, int& landY) const;

    // ---- previews and hints ----
    // "Show the shot" on or off, the strip's label following.
    void toggleShowShot();
    // Where the aimed shooter's tile would come to rest and what it would
    // match, while "Show the shot" is on and a shooter is aimed; else null.
    const ShotForecast* preview() const;
    // The forecast of any shooter's shot, whatever the option.
    ShotForecast forecast(int x, int y);
    // Game › Hint: the three shooters whose shots score most now, best
    // first. It costs five points and marks the game as helped; when no
    // shot scores, the hint bubble says so.
    void hint();
    // The shooters the last hint named, until the next click or game.
    const std::vector<ShotForecast>& hints() const { return hints_; }
    // The copy the last preview or hint played on, as that shot left it.
    const ShotSandbox& sandbox() const;

  private:
    struct Units;
    static constexpr size_t kUndoSteps = 10;
    PauseState schedule() const;
    void keepUndoStep(std::string position);
    void dropStaleUndoSteps();
    void showLoadedFrame();
    void releaseHighlight(Board& board) const;
    void holdPlayerChoices();
    void givePlayerChoicesBack();
    // The board or the switches may have changed: the aim follows.
    void aimAfterChange();
    // The aim may have moved or the board changed: the preview follows.
    void showPreview();
    void forgetHints();

    Options& options_;
    TileStyle style_;
    Board board_;
    FrameModel frame_;
    PlayState state_;
    std::unique_ptr<Units> units_;
    bool totd_ = true;
    int lastTip_ = 0;
    std::optional<PlayerChoices> heldChoices_;
    PauseState pause_;
    std::deque<UndoStep> undoSteps_;
    std::vector<ShotForecast> hints_;
};

}  // namespace quellion
