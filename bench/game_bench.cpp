// The core's hot paths: a whole new game in each mode, a full-board
// evaluation of a crowded field in every mode's rules, and a periodic tick
// with gravity on a full board.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "Host.h"
#include "dictionary/Dictionary.h"
#include "shell/Game.h"

namespace {

using namespace quellion;

// Platform roles that do nothing, so only the game's own work is measured
// (the board view is the headless player's).
class NullPlatform : public Platform {
  public:
    uint32_t now = 1000;
    uint32_t tickCount() override { return now; }
    void processMessages() override {}
    // A wait passes at once: the clock jumps over it, so waits cost nothing.
    void waitForMessages(uint32_t maxMs) override { now += maxMs; }
    void startTimer(TimerId, int) override {}
    void stopTimer(TimerId) override {}
    void setIdleHandler(bool) override {}
};

class NullFrameView : public FrameView {
  public:
    void frameChanged(FramePart) override {}
    void showFlash(const std::string&, bool, uint32_t) override {}
    void hideFlash() override {}
    void showHintBubble(int, int, const std::string&, const std::string&,
                        const std::string&) override {}
    void hideHintBubble() override {}
    void showThinking(bool, int) override {}
    void advanceThinking(int) override {}
    void setTrace(const std::string&) override {}
    void layoutWindow(int, int) override {}
};

// A game over the null roles.
struct Bench {
    explicit Bench(uint64_t seed) : rng(seed) {}
    NullPlatform platform;
    play::QuietBoardView view;
    NullFrameView frame;
    Random rng;
    Options options;
    Game game{platform, view, frame, rng, options};
};

Dictionary& SharedWords() {
    static Dictionary dict = [] {
        Dictionary d;
        d.Create(QUELLION_DATA_DIR "DICT/", Dictionary::kWordLists);
        return d;
    }();
    return dict;
}

void BM_NewGame(benchmark::State& state) {
    Bench b(99);
    Game& game = b.game;
    game.setAppDir(QUELLION_DATA_DIR);
    game.setDictionary(&SharedWords());
    game.selectMode(static_cast<Mode>(state.range(0)));
    b.options.setText(Opt::Format, "Almost Full");
    for (auto _ : state) {
        game.newGame();
        benchmark::DoNotOptimize(game.state().MinAdvance);
    }
    static const char* names[] = {"Word", "Math", "Card", "Block", "Block Release"};
    state.SetLabel(names[state.range(0)]);
}
BENCHMARK(BM_NewGame)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_EvaluateFullBoard(benchmark::State& state) {
    Bench b(5);
    Game& game = b.game;
    Dictionary& dict = SharedWords();
    // The standard and large lists together: well over 100,000 entries.
    dict.SelectLists({1, 2});
    game.setAppDir(QUELLION_DATA_DIR);
    game.setDictionary(&dict);
    for (Opt o : {Opt::MatchLR, Opt::MatchRL, Opt::MatchDown, Opt::MatchUp, Opt::MatchDiag})
        b.options.setChecked(o, true);
    Board& board = game.editBoard();
    board.MaxX = 26;
    board.MaxY = 18;
    game.layRings();
    game.layPattern("Almost Full");
    // Marking is switched off by starting from a board without matches: the
    // tiles are kept unmatched between rounds so every round does the same work.
    for (auto _ : state) {
        state.PauseTiming();
        for (int x = 1; x <= board.MaxX; x++)
            for (int y = 1; y <= board.MaxY; y++) {
                Cell& c = board.Cells[x][y];
                c.Matched = false;
                c.Expiry = 0;
                c.GroupId = 0;
                c.LockDX = c.LockDY = 99;
            }
        state.ResumeTiming();
        game.evaluateBoard();
    }
    state.counters["entries"] =
        static_cast<double>(std::count(dict.AllText().begin(), dict.AllText().end(), '\n'));
}
BENCHMARK(BM_EvaluateFullBoard)->Unit(benchmark::kMillisecond);

// The rules variants measured on the largest board.
struct Variant {
    const char* name;
    Mode mode;
    Opt choice, kind;
};
constexpr Variant kVariants[] = {
    {"Math equations", Mode::Math, Opt::MathEquations, Opt::MathEquations},
    {"Math add it up", Mode::Math, Opt::MathAddItUp, Opt::MathAddItUp},
    {"Card rummy", Mode::Card, Opt::Rummy, Opt::Rummy},
    {"Card math", Mode::Card, Opt::CardMath, Opt::CardMath},
    {"Block adjacent", Mode::Block, Opt::AdjacentBlocks, Opt::BlockSolid},
};

// A crowded 26 x 26 board of the variant's tiles, every direction read.
void LayLargestBoard(Bench& b, const Variant& v) {
    Game& game = b.game;
    game.setAppDir(QUELLION_DATA_DIR);
    game.selectMode(v.mode);
    b.options.setChecked(v.choice, true);
    b.options.setChecked(v.kind, true);
    // A game under way, its board then made the largest there is.
    game.newGame();
    for (Opt o : {Opt::MatchLR, Opt::MatchRL, Opt::MatchDown, Opt::MatchUp, Opt::MatchDiag})
        b.options.setChecked(o, true);
    Board& board = game.editBoard();
    board.MaxX = 26;
    board.MaxY = 26;
    game.layRings();
    game.layPattern("Almost Full");
}

void BM_EvaluateModes(benchmark::State& state) {
    Bench b(7);
    const Variant& v = kVariants[state.range(0)];
    LayLargestBoard(b, v);
    Board& board = b.game.editBoard();
    // Every round starts from the same unmatched board.
    static Cell saved[kGridSize][kGridSize];
    std::copy(&board.Cells[0][0], &board.Cells[0][0] + kGridSize * kGridSize, &saved[0][0]);
    int matched = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(&saved[0][0], &saved[0][0] + kGridSize * kGridSize, &board.Cells[0][0]);
        state.ResumeTiming();
        b.game.evaluateBoard();
        state.PauseTiming();
        matched = 0;
        for (int x = 1; x <= board.MaxX; x++)
            for (int y = 1; y <= board.MaxY; y++)
                matched += board.Cells[x][y].Matched ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["matched"] = matched;
    state.SetLabel(v.name);
}
BENCHMARK(BM_EvaluateModes)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// One periodic tick on a 26 x 26 field filled but for one hole at the
// bottom, with full gravity, morphing, random additions and a varying
// target: the flash of the morph is a wait and costs nothing here.
void BM_PeriodicTickWithGravity(benchmark::State& state) {
    Bench b(11);
    const Variant& v = kVariants[1];
    LayLargestBoard(b, v);
    Game& game = b.game;
    Options& o = b.options;
    o.setChecked(Opt::PerimeterMorphing, true);
    o.setChecked(Opt::RandomAdditions, true);
    o.setChecked(Opt::VariableTarget, true);
    o.setChecked(Opt::FullGravity, true);
    o.setText(Opt::lGravity, "Down");
    game.toggleGravity();
    Board& board = game.editBoard();
    const int R = board.Rings;
    for (int x = R + 1; x <= board.MaxX - R; x++)
        for (int y = R + 1; y <= board.MaxY - R; y++) {
            Cell& c = board.Cells[x][y];
            c.Face = "7";
            c.Value = 7;
            c.Occupied = true;
        }
    board.ClearCell(13, board.MaxY - R);
    static Cell saved[kGridSize][kGridSize];
    std::copy(&board.Cells[0][0], &board.Cells[0][0] + kGridSize * kGridSize, &saved[0][0]);
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(&saved[0][0], &saved[0][0] + kGridSize * kGridSize, &board.Cells[0][0]);
        state.ResumeTiming();
        game.periodicTick();
    }
}
BENCHMARK(BM_PeriodicTickWithGravity)->Unit(benchmark::kMicrosecond);

}  // namespace
