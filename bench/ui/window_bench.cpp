// Drawing costs of the main window: a whole 26 x 26 field at its own size
// and filling a 2560 x 1440 window, one step of resizing the window, and one
// mouse move that moves the highlight (with its landing mark) to another
// shooter, each followed by the repaint of the play area.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "base/Random.h"
#include "engine/Aim.h"
#include "options/Options.h"
#include "options/SettingsFile.h"
#include "ui/BoardCanvas.h"
#include "ui/MainWindow.h"
#include "ui/PlayArea.h"

using namespace quellion;

namespace {

bool HasSelected(const Board& b) {
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++)
            if (b.at(x, y).Selected) return true;
    return false;
}

QApplication& App() {
    static int argc = 1;
    static char name[] = "quellion_ui_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A shown window over an empty program folder, with a Math game of 26 x 26
// cells of 26 pixels under way.
struct Bench {
    Bench() {
        App();
        QFile ini(dir.filePath("QTX_QN.INI"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Options]\nMaxX=26\nMaxY=26\nCellWH=26\nModeMath=1\n");
        ini.close();
        settings = std::make_unique<SettingsFile>(dir.path().toStdString() + "/QTX_QN.INI");
        window = std::make_unique<ui::MainWindow>(dir.path().toStdString() + "/", *settings,
                                                  options, rng);
        window->show();
        window->applyStartupSettings();
        // The 26-pixel tile size.
        options.setValue(Opt::Size2, 0x0082AAFF);
        options.setValue(Opt::Size4, 0x00008000);
        options.setChecked(Opt::MarkTarget, true);
        window->game().newGame();
        QCoreApplication::processEvents();
    }
    ~Bench() { window->close(); }

    QTemporaryDir dir;
    std::unique_ptr<SettingsFile> settings;
    Options options;
    Random rng{11};
    std::unique_ptr<ui::MainWindow> window;
};

void BM_DrawFieldFull26x26(benchmark::State& state) {
    Bench b;
    Game& game = b.window->game();
    // Every cell a bevelled word tile: the most a field can hold.
    game.selectMode(Mode::Word);
    Board& g = game.editBoard();
    for (int x = 1; x <= g.MaxX; x++)
        for (int y = 1; y <= g.MaxY; y++) {
            Cell& c = g.Cells[x][y];
            c.Face = std::string(1, static_cast<char>('A' + (x + y) % 26));
            c.Blocked = false;
            c.Textured = false;
            c.Matched = (x * y) % 7 == 0;
        }
    for (auto _ : state) {
        b.window->canvas().drawField();
        if (state.range(0)) QCoreApplication::processEvents();
    }
    state.counters["cells"] = g.MaxX * g.MaxY;
}
BENCHMARK(BM_DrawFieldFull26x26)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every cell a bevelled word tile: the most a field can hold.
void FillWithWordTiles(Game& game) {
    game.selectMode(Mode::Word);
    Board& g = game.editBoard();
    for (int x = 1; x <= g.MaxX; x++)
        for (int y = 1; y <= g.MaxY; y++) {
            Cell& c = g.Cells[x][y];
            c.Face = std::string(1, static_cast<char>('A' + (x + y) % 26));
            c.Blocked = false;
            c.Textured = false;
            c.Matched = (x * y) % 7 == 0;
        }
}

// The whole field drawn for a window of 2560 x 1440: tiles of 52 pixels.
void BM_DrawFieldFull26x26At2560x1440(benchmark::State& state) {
    Bench b;
    FillWithWordTiles(b.window->game());
    b.window->resize(2560, 1440);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        b.window->canvas().drawField();
        QCoreApplication::processEvents();
    }
    state.counters["tile"] = b.window->playArea()->scale().tileWidth();
}
BENCHMARK(BM_DrawFieldFull26x26At2560x1440)->Unit(benchmark::kMillisecond);

// One step of a window being dragged larger or smaller near 2560 x 1440:
// the images take the new size and the background and field are drawn again.
void BM_ResizeStep(benchmark::State& state) {
    Bench b;
    FillWithWordTiles(b.window->game());
    b.window->canvas().paintBackground(2);
    int step = 0;
    for (auto _ : state) {
        const int d = (step++ % 8) * 9;
        b.window->resize(2560 - d, 1440 - d);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ResizeStep)->Unit(benchmark::kMillisecond);

void BM_MouseMoveChangesHighlight(benchmark::State& state) {
    Bench b;
    Game& game = b.window->game();
    const Board& g = game.board();
    // Two shooters that can fire; each move goes from one to the other.
    std::vector<std::pair<int, int>> shooters;
    for (int y = 1; y <= g.MaxY && shooters.size() < 2; y++)
        for (int x = 1; x <= g.MaxX && shooters.size() < 2; x++) {
            int lx, ly;
            if (g.at(x, y).Shootable && ShotPath(g, x, y, false, false, lx, ly))
                shooters.emplace_back((x - 1) * g.TileW + 20, (y - 1) * g.TileH + 20);
        }
    if (shooters.size() < 2) {
        state.SkipWithError("no two shooters can fire");
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        const auto [px, py] = shooters[i++ % 2];
        game.pointerMoved(px, py);
        QCoreApplication::processEvents();
    }
    if (!HasSelected(g)) state.SkipWithError("the moves highlighted nothing");
}
BENCHMARK(BM_MouseMoveChangesHighlight)->Unit(benchmark::kMicrosecond);

}  // namespace
