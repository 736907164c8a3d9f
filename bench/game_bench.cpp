// The core's hot paths: a whole new game in each mode, and a full-board
// evaluation of a crowded word field against the large shipped lists.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "board/Game.h"
#include "dictionary/Dictionary.h"

namespace {

using namespace quellion;

// A host that does nothing, so only the game's own work is measured.
class NullHost : public Host {
  public:
    uint32_t now = 1000;
    uint32_t tickCount() override { return now; }
    void processMessages() override {}
    void drawTile(int, int) override {}
    void eraseCell(int, int) override {}
    void drawField() override {}
    void formPaint(int) override {}
    void drawLandingMark(int, int) override {}
    void scoreChanged() override {}
    void clockChanged() override {}
    void bonusChanged() override {}
    void bannerChanged() override {}
    void statusStripChanged() override {}
    void setWindowCaption(const std::string&) override {}
    void setTrace(const std::string&) override {}
    void setCommandEnabled(Command, bool) override {}
    void setBusyCursor(bool) override {}
    void layoutWindow(int, int) override {}
    void showThinking(bool, int) override {}
    void advanceThinking(int) override {}
    void showFlash(const std::string&, bool, uint32_t) override {}
    void hideFlash() override {}
    void showHintBubble(int, int, const std::string&, const std::string&,
                        const std::string&) override {}
    void hideHintBubble() override {}
    void startTimer(TimerId, int) override {}
    void stopTimer(TimerId) override {}
    void setIdleHandler(bool) override {}
    bool mainWindowEnabled() override { return true; }
};

tDictionary& SharedWords() {
    static tDictionary dict = [] {
        tDictionary d;
        d.Create(QUELLION_DATA_DIR "DICT/", tDictionary::kWordLists);
        return d;
    }();
    return dict;
}

void BM_NewGame(benchmark::State& state) {
    NullHost host;
    Random rng(99);
    Options options;
    Game game(host, rng, options);
    game.AppDir = QUELLION_DATA_DIR;
    game.Dictionary = &SharedWords();
    game.mode = static_cast<Mode>(state.range(0));
    options.setText(Opt::Format, "Almost Full");
    for (auto _ : state) {
        game.New1Click();
        benchmark::DoNotOptimize(game.MinAdvance);
    }
    static const char* names[] = {"Word", "Math", "Card", "Block", "Block Release"};
    state.SetLabel(names[state.range(0)]);
}
BENCHMARK(BM_NewGame)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_EvaluateFullBoard(benchmark::State& state) {
    NullHost host;
    Random rng(5);
    Options options;
    Game game(host, rng, options);
    tDictionary& dict = SharedWords();
    // The standard and large lists together: well over 100,000 entries.
    dict.SelectLists({1, 2});
    game.AppDir = QUELLION_DATA_DIR;
    game.Dictionary = &dict;
    game.mode = Mode::Word;
    for (Opt o : {Opt::MatchLR, Opt::MatchRL, Opt::MatchDown, Opt::MatchUp, Opt::MatchDiag})
        options.setChecked(o, true);
    game.MaxX = 26;
    game.MaxY = 18;
    game.ResetGrid();
    game.BuildRings();
    options.setText(Opt::Format, "Almost Full");
    game.LayOutPattern();
    // Marking is switched off by starting from a board without matches: the
    // tiles are kept unmatched between rounds so every round does the same work.
    for (auto _ : state) {
        state.PauseTiming();
        for (int x = 1; x <= game.MaxX; x++)
            for (int y = 1; y <= game.MaxY; y++) {
                tCell& c = game.Cells[x][y];
                c.Matched = false;
                c.Expiry = 0;
                c.GroupId = 0;
                c.LockDX = c.LockDY = 99;
            }
        state.ResumeTiming();
        game.EvaluateBoard();
    }
    state.counters["entries"] =
        static_cast<double>(std::count(dict.AllText().begin(), dict.AllText().end(), '\n'));
}
BENCHMARK(BM_EvaluateFullBoard)->Unit(benchmark::kMillisecond);

}  // namespace
