// Replaying a recorded 10,000-shot game with the headless player, in each
// mode: the time a shot takes, with its clock steps and game ticks.
#include <benchmark/benchmark.h>

#include <map>
#include <sstream>

#include "Player.h"
#include "Script.h"

namespace quellion::play {
namespace {

constexpr int kShots = 10000;

PlayerSetup BenchSetup() {
    return PlayerSetup{.dataDir = QUELLION_DATA_DIR, .root = "./"};
}

// The recording of a seeded game of kShots random shots, made once a mode.
const std::vector<Command>& Recording(const std::string& mode) {
    static std::map<std::string, std::vector<Command>> recordings;
    auto found = recordings.find(mode);
    if (found != recordings.end()) return found->second;
    std::vector<Command> script;
    TextError err;
    ParseScript("seed 11\nmode " + mode + "\nnew\nautoplay " + std::to_string(kShots) + " 5\n",
                script, err);
    std::ostringstream out, record;
    {
        Player player(out, BenchSetup());
        player.recordTo(&record);
        player.run(script, err);
    }
    ParseScript(record.str(), recordings[mode], err);
    return recordings[mode];
}

void BM_ReplayRecordedGame(benchmark::State& state, const std::string& mode) {
    const std::vector<Command>& commands = Recording(mode);
    for (auto _ : state) {
        std::ostringstream out;
        Player player(out, BenchSetup());
        TextError err;
        if (!player.run(commands, err)) state.SkipWithError(err.describe().c_str());
        benchmark::DoNotOptimize(player.game().score());
    }
    // Seconds per shot, shown as the time of one shot.
    state.counters["per_shot"] = benchmark::Counter(
        kShots, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_ReplayRecordedGame, Word, std::string("Word"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_ReplayRecordedGame, Math, std::string("Math"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_ReplayRecordedGame, Card, std::string("Card"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_ReplayRecordedGame, Block, std::string("Block"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_ReplayRecordedGame, BlockRelease, std::string("BlockRelease"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
}  // namespace quellion::play
