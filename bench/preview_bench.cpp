// Previews and hints on the largest board, 26 x 26, in every mode with
// every direction read, automatic removal, gravity and gliding on: one
// preview (the shot played on a copy until the board settles) and a hint
// over every shooter that can fire.
#include <benchmark/benchmark.h>

#include "Host.h"
#include "dictionary/Dictionary.h"
#include "engine/Aim.h"
#include "shell/Game.h"

namespace {

using namespace quellion;

// A platform whose clock moves only when the game waits or when the bench sets it, and whose
// timers never fire, so the game works only when the bench calls into it.
class StillPlatform : public Platform {
  public:
    uint32_t now = 1000;
    uint32_t tickCount() override { return now; }
    void processMessages() override {}
    // A wait costs no real time: the clock jumps by its whole length.
    void waitForMessages(uint32_t maxMs) override { now += maxMs; }
    void startTimer(TimerId, int) override {}
    void stopTimer(TimerId) override {}
    void setIdleHandler(bool) override {}
};

struct PreviewBench {
    explicit PreviewBench(Mode mode) {
        // A function-local static, so the word lists are loaded once and shared by every mode and
        // both benchmarks.
        static Dictionary dict = [] {
            Dictionary d;
            d.Create(QUELLION_DATA_DIR "DICT/", Dictionary::kWordLists);
            return d;
        }();
        game.setAppDir(QUELLION_DATA_DIR);
        game.setDictionary(&dict);
        game.selectMode(mode);
        for (Opt o : {Opt::MatchLR, Opt::MatchRL, Opt::MatchDown, Opt::MatchUp, Opt::MatchDiag,
                      Opt::AutoMatch, Opt::MoveSingles, Opt::FullGravity, Opt::RandomAdditions,
                      Opt::PerimeterMorphing})
            options.setChecked(o, true);
        options.setValue(Opt::minAccept, 3);
        options.setText(Opt::lGravity, "Down");
        game.newGame();
        // Toggled only when the tag is not already 1, since a second toggle would undo one the new
        // game already made.
        if (game.state().toggles.GravityTag != 1) game.toggleGravity();
        Board& board = game.editBoard();
        board.MaxX = 26;
        board.MaxY = 26;
        game.layRings();
        game.layPattern("Cells");
        // The crowded board's own matches removed and its tiles fallen first:
        // a preview measures one shot, not the settling of the whole board.
        game.evaluateBoard();
        // 3000 idle calls, 10 ms apart on the still clock, give the game 30 seconds of time for
        // falls and glides to run out.
        for (int i = 0; i < 3000; i++) {
            platform.now += 10;
            game.idle();
        }
        const Board& b = game.board();
        const Toggles& t = game.state().toggles;
        // Shooters are the cells marked Shootable whose ShotPath succeeds under the game's own
        // magnetic and deflection toggles; the landing cell lx, ly is not kept.
        for (int x = 1; x <= b.MaxX; x++)
            for (int y = 1; y <= b.MaxY; y++) {
                int lx, ly;
                if (b.at(x, y).Shootable &&
                    ShotPath(b, x, y, t.MagneticTag == 1, t.DeflectionsTag == 1, lx, ly))
                    shooters.emplace_back(x, y);
            }
    }
    StillPlatform platform;
    play::QuietBoardView view;
    play::NotingFrameView frame;
    Random rng{2024};
    Options options;
    Game game{platform, view, frame, rng, options};
    // Filled column by column, x outer, y inner.
    std::vector<std::pair<int, int>> shooters;
};

// Indexed by the Mode value that DenseRange(0, 4) passes.
const char* const kModeNames[] = {"Word", "Math", "Card", "Block", "Block Release"};

void BM_Preview(benchmark::State& state) {
    PreviewBench b(static_cast<Mode>(state.range(0)));
    // With no shooters, the modulo below would divide by zero.
    if (b.shooters.empty()) {
        state.SkipWithError("no shooter can fire");
        return;
    }
    size_t i = 0;
    int lines = 0;
    for (auto _ : state) {
        // Round robin over the shooters: with 40 of them, round 41 aims from the first again.
        const auto [x, y] = b.shooters[i++ % b.shooters.size()];
        const ShotForecast f = b.game.forecast(x, y);
        lines += static_cast<int>(f.lines.size());
        benchmark::DoNotOptimize(f.restX);
    }
    state.counters["shooters"] = static_cast<double>(b.shooters.size());
    // kAvgIterations divides the total by the rounds, giving the mean number of lines in one
    // forecast.
    state.counters["lines"] = benchmark::Counter(lines, benchmark::Counter::kAvgIterations);
    state.SetLabel(kModeNames[state.range(0)]);
}
BENCHMARK(BM_Preview)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_Hint(benchmark::State& state) {
    PreviewBench b(static_cast<Mode>(state.range(0)));
    size_t named = 0;
    for (auto _ : state) {
        // No empty-shooter check here: a hint runs whether or not any shooter can fire, and named
        // keeps the count from the last round.
        b.game.hint();
        named = b.game.hints().size();
    }
    state.counters["shooters"] = static_cast<double>(b.shooters.size());
    state.counters["named"] = static_cast<double>(named);
    state.SetLabel(kModeNames[state.range(0)]);
}
BENCHMARK(BM_Hint)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
