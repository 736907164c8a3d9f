// A saved game's cost: writing a 26 x 26 game to its file, and reading it
// back in place of the running one (the budget is 5 ms each).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "records/TextFile.h"
#include "support/Fakes.h"

namespace {

using namespace quellion;

// A Math game on the largest grid, its field crowded by the fullest layout.
struct Largest : test::GameFixture {
    Largest() {
        path = (std::filesystem::temp_directory_path() / "quellion-bench-saved.game").string();
        options.setChecked(Opt::Timer, true);
        options.setChecked(Opt::RandomAdditions, true);
        game.selectMode(Mode::Math);
        game.newGame();
        Board& board = game.editBoard();
        board.MaxX = 26;
        board.MaxY = 26;
        game.layRings();
        game.layPattern("Almost Full");
    }
    ~Largest() { std::filesystem::remove(path); }
    std::string path;
};

void BM_SaveGame26x26(benchmark::State& state) {
    Largest g;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = g.game.savedGameText();
        if (!WriteTextFile(g.path, text)) state.SkipWithError("the file was not written");
        bytes = text.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveGame26x26)->Unit(benchmark::kMillisecond);

void BM_LoadGame26x26(benchmark::State& state) {
    Largest g;
    WriteTextFile(g.path, g.game.savedGameText());
    for (auto _ : state) {
        std::string text, fault;
        ReadTextFile(g.path, text);
        if (!g.game.loadSavedGame(text, fault)) state.SkipWithError(fault.c_str());
    }
    if (g.game.board().MaxX != 26) state.SkipWithError("the load lost the grid's size");
}
BENCHMARK(BM_LoadGame26x26)->Unit(benchmark::kMillisecond);

}  // namespace
