// Previews of a shot and hints: the shot is played on a copy of the game,
// through the same rules and with the same random draws, until the board
// settles, and what it did is read off the copy. The game itself is never
// touched: not its board, values, generator, clock or views.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/PlayState.h"

namespace quellion {

class Aim;

using CellPos = std::pair<int, int>;

// One line or group the shot would match.
struct ForecastLine {
    std::vector<CellPos> cells;  // in the order they were marked
    std::string text;            // the match text the cells keep
    int points = 0;              // what the shot's play scores for it
    // Words the player removes by hand score at their removal: what it brings.
    int pointsAtRemoval = 0;

    int shownPoints() const { return points != 0 ? points : pointsAtRemoval; }
    bool operator==(const ForecastLine&) const = default;
};

struct ShotForecast {
    int shooterX = 0, shooterY = 0;
    // The shooter's tile would fly; everything below is empty when not.
    bool fires = false;
    bool bomb = false;
    std::string face;
    // Where the tile first stops, and where it comes to rest once the
    // magnet, gravity and gliding are done with it (0, 0 for a bomb).
    int landX = 0, landY = 0;
    int restX = 0, restY = 0;
    // The tile is part of a match and goes with it.
    bool removed = false;
    std::vector<ForecastLine> lines;
    // The targets a bomb would blast.
    std::vector<CellPos> blasted;
    // The score's change, the click's own point left out.
    int points = 0;
    // Tiles on the board once it has settled.
    int tilesLeft = 0;
    // The shot clears the field: the level is won.
    bool levelWon = false;

    // What a hint ranks a shot by: the points it scores now and those its
    // words bring when removed by hand.
    int worth() const;
    bool operator==(const ShotForecast&) const = default;
};

// The forecast as one line of text: "preview 5,1 rests 5,7 +9 lines ...".
std::string DescribeForecast(const ShotForecast& f);

// A copy of the game's engine over copied values, a quiet clock and views
// that only take notes. Built once and loaded afresh for every shot.
class ShotSandbox {
  public:
    ShotSandbox();
    ~ShotSandbox();
    ShotSandbox(const ShotSandbox&) = delete;
    ShotSandbox& operator=(const ShotSandbox&) = delete;

    // Plays the shot of shooter (sx, sy) on a copy of the game of real,
    // whose aim (pointer, highlight, mark) is aim.
    ShotForecast forecast(const Context& real, const Aim& aim, int sx, int sy);
    // The copy as the last forecast left it, the board settled.
    const Board& settledBoard() const;
    const PlayState& settledState() const;

  private:
    struct Copy;
    std::unique_ptr<Copy> copy_;
};

// The shooters whose tile would land now, column by column.
std::vector<CellPos> ReadyShooters(const Context& ctx);

// The count shots worth most now, ties going to fewer tiles left and then
// to board order; shots worth nothing are left out.
std::vector<ShotForecast> BestShots(ShotSandbox& sandbox, const Context& real, const Aim& aim,
                                    int count);

// The preview of the aimed shooter, worked out again only when the game has
// changed since (the board, the values, the generator, the options).
class ShotPreview {
  public:
    ShotPreview();
    ~ShotPreview();

    // The forecast for shooter (sx, sy); true when it differs from the one
    // held before.
    bool update(const Context& real, const Aim& aim, int sx, int sy);
    // No preview; true when one was held.
    bool clear();
    const ShotForecast* current() const { return held_ ? &forecast_ : nullptr; }
    ShotSandbox& sandbox() { return sandbox_; }
    const ShotSandbox& sandbox() const { return sandbox_; }

  private:
    struct Inputs;
    bool sameInputs(const Context& real, const Aim& aim, int sx, int sy) const;
    void keepInputs(const Context& real, const Aim& aim, int sx, int sy);

    ShotSandbox sandbox_;
    std::unique_ptr<Inputs> inputs_;
    ShotForecast forecast_;
    bool held_ = false;
};

}  // namespace quellion
