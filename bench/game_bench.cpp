// The core's hot paths: a whole new game in each mode, and a full-board
// evaluation of a crowded word field against the large shipped lists.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "dictionary/Dictionary.h"
#include "shell/Game.h"

namespace {

using namespace quellion;

// Platform roles that do nothing, so only the game's own work is measured.
class NullPlatform : public Platform {
  public:
    uint32_t now = 1000;
    uint32_t tickCount() override { return now; }
    void processMessages() override {}
    void waitForMessages(uint32_t) override {}
    void startTimer(TimerId, int) override {}
    void stopTimer(TimerId) override {}
    void setIdleHandler(bool) override {}
};

class NullBoardView : public BoardView {
  public:
    void drawTile(int, int) override {}
    void eraseCell(int, int) override {}
    void drawField() override {}
    void paintBackground(int) override {}
    void drawLandingMark(int, int) override {}
    void setBusyCursor(bool) override {}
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
    NullBoardView view;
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

}  // namespace
