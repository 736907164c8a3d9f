// The soak driver: self-play of every mode at every ring depth on the
// smallest and the largest board, with the tick counter started just below
// both of its wrap points, checking the board after every move.
//   quellion_soak [shots] [seed]
// Prints the figures and exits 1 on the first broken rule.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>

#include "dictionary/Dictionary.h"
#include "engine/Aim.h"
#include "engine/ShotPreview.h"
#include "options/SettingsFile.h"
#include "support/BoardChecks.h"
#include "support/Fakes.h"

namespace {

using namespace quellion;
using namespace quellion::test;

struct Board_ {
    int maxX, maxY;
};

// A pixel over a random shooter that can fire, or anywhere (margins too)
// one time in four, so that idle pointing and clicks are played as well.
std::pair<int, int> PointAt(const Board& b, Random& chooser) {
    if (chooser.random(4) != 0) {
        for (int tries = 0; tries < 40; tries++) {
            const int x = 1 + chooser.random(b.MaxX), y = 1 + chooser.random(b.MaxY);
            if (b.at(x, y).Shootable)
                return {10 + (x - 1) * b.TileW + b.TileW / 2, 10 + (y - 1) * b.TileH + b.TileH / 2};
        }
    }
    return {chooser.random(b.TileW * b.MaxX + 30), chooser.random(b.TileH * b.MaxY + 30)};
}

// The landing cell the pointer's cell offers now, if it is a shooter whose
// tile would land: what the highlight and the mark must show.
bool PointedLanding(const Game& g, int px, int py, int& landX, int& landY) {
    const Board& b = g.board();
    int x, y;
    if (!b.CellUnder(px, py, x, y) || !b.at(x, y).Shootable) return false;
    const Toggles& t = g.state().toggles;
    return ShotPath(b, x, y, t.MagneticTag == 1, t.DeflectionsTag == 1, landX, landY);
}

// The options of one game, drawn once and given to both twins.
struct Choices {
    bool autoMatch, timer, fullGravity, markTarget, magnetism, deflections;
    int format;
    void draw(Random& chooser) {
        autoMatch = chooser.random(4) != 0;
        timer = chooser.random(2) == 0;
        fullGravity = chooser.random(2) == 0;
        markTarget = chooser.random(4) != 0;
        format = chooser.random(56);
        magnetism = chooser.random(2) != 0;
        deflections = chooser.random(2) != 0;
    }
};

void SetUp(GameFixture& f, const Choices& c, Mode mode, int rings, const std::string& appDir,
           SettingsFile& settings, Dictionary& dict) {
    Game& g = f.game;
    Options& o = f.options;
    g.setAppDir(appDir);
    g.setSettings(&settings);
    g.setDictionary(&dict);
    g.selectMode(mode);
    o.setValue(Opt::nRings, rings);
    o.setChecked(Opt::AutoMatch, c.autoMatch);
    o.setChecked(Opt::Timer, c.timer);
    o.setChecked(Opt::RandomAdditions, true);
    o.setChecked(Opt::PerimeterMorphing, true);
    o.setChecked(Opt::FullGravity, c.fullGravity);
    o.setText(Opt::Gravity, "On");
    for (Opt d : {Opt::MatchLR, Opt::MatchRL, Opt::MatchDown, Opt::MatchUp, Opt::MatchDiag})
        o.setChecked(d, true);
    o.setValue(Opt::minAccept, 3);
    o.setChecked(Opt::PermitTargets, true);
    o.setChecked(Opt::MarkTarget, c.markTarget);
    o.setText(Opt::Format, FormatNames()[static_cast<size_t>(c.format)]);
    g.toggleGravity();
    if (c.magnetism) g.toggleMagnetism();
    if (c.deflections) g.toggleDeflections();
}

std::vector<CellPos> ReadyShootersOf(const Game& g) {
    std::vector<CellPos> found;
    const Board& b = g.board();
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++) {
            int lx, ly;
            const Toggles& t = g.state().toggles;
            if (b.at(x, y).Shootable &&
                ShotPath(b, x, y, t.MagneticTag == 1, t.DeflectionsTag == 1, lx, ly))
                found.emplace_back(x, y);
        }
    return found;
}

// The game with previews and its twin without: same board, same values.
std::string Differ(const GameFixture& f, const GameFixture& twin) {
    const Board& a = f.game.board();
    const Board& b = twin.game.board();
    for (int x = 0; x < kGridSize; x++)
        for (int y = 0; y < kGridSize; y++)
            if (!(a.Cells[x][y] == b.Cells[x][y]))
                return "the previews changed the game: cell " + std::to_string(x) + "," +
                       std::to_string(y) + " differs from the game played without them";
    if (!(f.game.state() == twin.game.state()) || f.platform.now != twin.platform.now)
        return "the previews changed the game's values or its clock";
    if (!(f.rng == twin.rng)) return "the previews drew from the game's generator";
    return {};
}

// A board that has settled: nothing moved, changed or waits for its removal.
bool Settled(const GameFixture& f) {
    const Game& g = f.game;
    const PlayState& s = g.state();
    if (s.BoardChanged || s.EvalSuspended) return false;
    if (!f.options.checked(Opt::AutoMatch)) return true;
    const Board& b = g.board();
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++)
            if (b.at(x, y).Matched) return false;
    return true;
}

// Fires the aimed shooter (x, y) after taking its preview, then lets the
// game tick every 10 ms, as the window's idle handler does, until the board
// settles: the board, the values and the score must be what the preview
// played. The clock does not stop for messages meanwhile, as in the copy.
std::string CheckedShot(GameFixture& f, GameFixture& twin, int x, int y, ClickOutcome& outcome) {
    Game& g = f.game;
    const ShotForecast said = g.forecast(x, y);
    if (!g.preview() || !(*g.preview() == said))
        return "the preview shown for the aimed shooter is not the shot's forecast";
    const Board& copy = g.sandbox().settledBoard();
    std::vector<Cell> expected;
    for (int cx = 0; cx < kGridSize; cx++)
        for (int cy = 0; cy < kGridSize; cy++)
            expected.push_back(copy.Cells[cx][cy]);
    const PlayState expectedState = g.sandbox().settledState();
    const int scoreBefore = g.score();
    for (GameFixture* k : {&f, &twin})
        k->platform.msPerMessage = 0;
    outcome = g.click();
    twin.game.click();
    std::string broken;
    if (outcome != ClickOutcome::Fired) broken = "the previewed shot did not fire";
    // At least one tick, as the copy plays it.
    for (int i = 0; i < 500 && g.phase() == Phase::Playing; i++) {
        for (GameFixture* k : {&f, &twin}) {
            k->platform.now += 10;
            k->game.idle();
        }
        if (Settled(f)) break;
    }
    for (GameFixture* k : {&f, &twin})
        k->platform.msPerMessage = 1;
    if (!broken.empty() || said.levelWon) return broken;
    if (g.score() - scoreBefore != said.points - 1)
        return "the settled shot scored " + std::to_string(g.score() - scoreBefore + 1) +
               " where its preview said " + std::to_string(said.points);
    const Board& b = g.board();
    size_t i = 0;
    for (int cx = 0; cx < kGridSize; cx++)
        for (int cy = 0; cy < kGridSize; cy++, i++)
            if (!(b.Cells[cx][cy] == expected[i]))
                return "cell " + std::to_string(cx) + "," + std::to_string(cy) +
                       " is not as the preview played it";
    if (!(g.state() == expectedState)) return "the values are not as the preview played them";
    if (!said.bomb && !said.removed && !b.at(said.restX, said.restY).Occupied)
        return "the shot's tile is not where its preview said it would rest";
    return {};
}

bool Aimed(const Board& b) {
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++)
            if (b.at(x, y).Selected) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const long long wanted = argc > 1 ? std::atoll(argv[1]) : 20000;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    namespace fs = std::filesystem;
    const fs::path appDir =
        fs::temp_directory_path() / ("quellion-soak-" + std::to_string(::getpid()));
    fs::create_directories(appDir / "qn");
    fs::copy_file(QUELLION_DATA_DIR "qn/A-Z", appDir / "qn/A-Z");
    Dictionary dict;
    dict.Create(QUELLION_DATA_DIR "DICT/", Dictionary::kWordLists);

    const Mode modes[] = {Mode::Word, Mode::Math, Mode::Card, Mode::Block, Mode::BlockRelease};
    const Board_ boards[] = {{16, 10}, {26, 26}};
    // Just below the two points where a 32-bit tick count reads negative
    // and where it wraps to zero.
    const uint32_t starts[] = {0x80000000u - 20000u, 0xFFFFFFFFu - 20000u};
    const int configs = 5 * 3 * 2 * 2;
    const long long perConfig = (wanted + configs - 1) / configs;

    long long shots = 0, moves = 0, games = 0, matches = 0, checkedShots = 0, previews = 0;
    const auto began = std::chrono::steady_clock::now();
    Random chooser(seed);
    int config = 0;
    for (Mode mode : modes)
        for (int rings = 1; rings <= 3; rings++)
            for (const Board_& size : boards)
                for (uint32_t start : starts) {
                    ++config;
                    SettingsFile settings((appDir / "QTX_QN.INI").string());
                    settings.BeginBatch();  // held in memory: no disk traffic
                    settings.WriteInteger("Options", "MaxX", size.maxX);
                    settings.WriteInteger("Options", "MaxY", size.maxY);
                    long long configShots = 0;
                    for (int game = 0; configShots < perConfig; game++) {
                        // The game played with previews, and its twin played
                        // the same way without any: they must never differ.
                        GameFixture f, twin;
                        const uint32_t now = start + static_cast<uint32_t>(chooser.random(5000));
                        const uint64_t gameSeed =
                            seed * 1000003u + static_cast<uint64_t>(config * 7919 + game);
                        Choices choices;
                        choices.draw(chooser);
                        for (GameFixture* k : {&f, &twin}) {
                            k->platform.now = now;
                            k->platform.msPerMessage = 1;
                            k->rng.seed(gameSeed);
                            SetUp(*k, choices, mode, rings, appDir.string() + "/", settings, dict);
                        }
                        f.options.setChecked(Opt::ShowShot, true);
                        twin.options.setChecked(Opt::ShowShot, false);
                        f.game.newGame();
                        twin.game.newGame();
                        games++;
                        Game& g = f.game;
                        const Options& o = f.options;
                        int px = -1, py = -1;
                        for (int move = 0; move < 400 && configShots < perConfig; move++) {
                            const Board& b = g.board();
                            // Half the moves leave the pointer where it was while
                            // the board changed under it, as a player who clicks
                            // again without moving the mouse.
                            if (chooser.random(2) == 0) {
                                std::tie(px, py) = PointAt(b, chooser);
                                g.pointerMoved(px, py);
                                twin.game.pointerMoved(px, py);
                            }
                            // The aim follows the board: the pointed shooter is
                            // highlighted exactly when its tile would land, the
                            // mark on its landing cell, and a click fires it.
                            int landX = 0, landY = 0;
                            const bool lands = PointedLanding(g, px, py, landX, landY);
                            const bool armed = Aimed(b);
                            std::string broken;
                            if (!o.checked(Opt::MarkTarget)) landX = landY = 0;
                            if (lands != armed || (lands && g.markX() != landX) ||
                                (lands && g.markY() != landY) || (!lands && g.markX() != 0))
                                broken =
                                    "a stale aim: highlight or mark not where the pointer's "
                                    "shooter would land";
                            // A preview of some other shooter between the moves,
                            // as a hint plays them.
                            const std::vector<CellPos> ready = ReadyShootersOf(g);
                            if (!ready.empty()) {
                                const CellPos& r = ready[static_cast<size_t>(
                                    chooser.random(static_cast<int>(ready.size())))];
                                g.forecast(r.first, r.second);
                                previews++;
                            }
                            if (broken.empty() && (armed || chooser.random(4) == 0)) {
                                // Half the shots are played out at once, the game
                                // ticking until the board settles: they must end
                                // exactly as their preview said.
                                const bool checked = lands && chooser.random(2) == 0;
                                ClickOutcome outcome;
                                if (checked) {
                                    broken = CheckedShot(f, twin, g.aimedX(), g.aimedY(), outcome);
                                    checkedShots++;
                                } else {
                                    outcome = g.click();
                                    twin.game.click();
                                }
                                if (broken.empty() && lands && outcome != ClickOutcome::Fired)
                                    broken =
                                        "a click on a shooter with a landing cell fired nothing";
                                if (outcome == ClickOutcome::Fired) {
                                    shots++;
                                    configShots++;
                                }
                            }
                            const uint32_t pause = 1 + static_cast<uint32_t>(chooser.random(400));
                            const bool periodic = chooser.random(8) == 0;
                            for (GameFixture* k : {&f, &twin}) {
                                k->platform.now += pause;
                                if (k->platform.timers.count(TimerId::Clock)) k->game.clockTick();
                                // The periodic events come now and then: morphing,
                                // refills, random additions, gravity, the full field.
                                if (periodic) k->game.periodicTick();
                                k->game.idle();
                            }
                            moves++;
                            if (broken.empty()) broken = BrokenBoardRule(b);
                            if (broken.empty()) broken = Differ(f, twin);
                            if (!broken.empty()) {
                                std::printf(
                                    "BROKEN: %s (mode %d, rings %d, %dx%d, tick %u, seed "
                                    "%llu, game %d, move %d)\n%s\n",
                                    broken.c_str(), static_cast<int>(mode), rings, size.maxX,
                                    size.maxY, f.platform.now,
                                    static_cast<unsigned long long>(seed), game, move,
                                    b.Print().c_str());
                                fs::remove_all(appDir);
                                return 1;
                            }
                            if (g.phase() != Phase::Playing) break;
                        }
                        // The generators go on alike: the previews drew nothing
                        // from the game's stream.
                        Random a = f.rng, c = twin.rng;
                        for (int i = 0; i < 100; i++)
                            if (a.random(1 << 30) != c.random(1 << 30)) {
                                std::printf(
                                    "BROKEN: the previews changed the random stream (mode %d, "
                                    "seed %llu, game %d)\n",
                                    static_cast<int>(mode), static_cast<unsigned long long>(seed),
                                    game);
                                fs::remove_all(appDir);
                                return 1;
                            }
                        matches += g.state().MatchGroup;
                    }
                    if (wanted >= 100000)
                        std::printf(
                            "configuration %d of %d: %lld shots so far, %.0f s\n", config, configs,
                            shots,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - began)
                                .count());
                    std::fflush(stdout);
                }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf(
        "soak: %lld shots (%lld played out against their preview), %lld moves, %lld games, "
        "%lld match groups, %lld previews between moves, %d configurations, %.1f s, 0 rules "
        "broken\n",
        shots, checkedShots, moves, games, matches, previews, configs, seconds);
    fs::remove_all(appDir);
    return 0;
}
