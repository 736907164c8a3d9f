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

    long long shots = 0, moves = 0, games = 0, matches = 0;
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
                        GameFixture f;
                        f.platform.now = start + static_cast<uint32_t>(chooser.random(5000));
                        f.platform.msPerMessage = 1;
                        f.rng.seed(seed * 1000003u + static_cast<uint64_t>(config * 7919 + game));
                        Game& g = f.game;
                        Options& o = f.options;
                        g.setAppDir(appDir.string() + "/");
                        g.setSettings(&settings);
                        g.setDictionary(&dict);
                        g.selectMode(mode);
                        o.setValue(Opt::nRings, rings);
                        o.setChecked(Opt::AutoMatch, chooser.random(4) != 0);
                        o.setChecked(Opt::Timer, chooser.random(2) == 0);
                        o.setChecked(Opt::RandomAdditions, true);
                        o.setChecked(Opt::PerimeterMorphing, true);
                        o.setChecked(Opt::FullGravity, chooser.random(2) == 0);
                        o.setText(Opt::Gravity, "On");
                        for (Opt d : {Opt::MatchLR, Opt::MatchRL, Opt::MatchDown, Opt::MatchUp,
                                      Opt::MatchDiag})
                            o.setChecked(d, true);
                        o.setValue(Opt::minAccept, 3);
                        o.setChecked(Opt::PermitTargets, true);
                        o.setChecked(Opt::MarkTarget, chooser.random(4) != 0);
                        o.setText(Opt::Format,
                                  FormatNames()[static_cast<size_t>(chooser.random(56))]);
                        g.toggleGravity();
                        if (chooser.random(2)) g.toggleMagnetism();
                        if (chooser.random(2)) g.toggleDeflections();
                        g.newGame();
                        games++;
                        int px = -1, py = -1;
                        for (int move = 0; move < 400 && configShots < perConfig; move++) {
                            const Board& b = g.board();
                            // Half the moves leave the pointer where it was while
                            // the board changed under it, as a player who clicks
                            // again without moving the mouse.
                            if (chooser.random(2) == 0) {
                                std::tie(px, py) = PointAt(b, chooser);
                                g.pointerMoved(px, py);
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
                            if (broken.empty() && (armed || chooser.random(4) == 0)) {
                                const ClickOutcome outcome = g.click();
                                if (lands && outcome != ClickOutcome::Fired)
                                    broken =
                                        "a click on a shooter with a landing cell fired nothing";
                                if (outcome == ClickOutcome::Fired) {
                                    shots++;
                                    configShots++;
                                }
                            }
                            f.platform.now += 1 + static_cast<uint32_t>(chooser.random(400));
                            if (f.platform.timers.count(TimerId::Clock)) g.clockTick();
                            // The periodic events come now and then: morphing,
                            // refills, random additions, gravity, the full field.
                            if (chooser.random(8) == 0) g.periodicTick();
                            g.idle();
                            moves++;
                            if (broken.empty()) broken = BrokenBoardRule(b);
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
        "soak: %lld shots, %lld moves, %lld games, %lld match groups, %d configurations, "
        "%.1f s, 0 rules broken\n",
        shots, moves, games, matches, configs, seconds);
    fs::remove_all(appDir);
    return 0;
}
