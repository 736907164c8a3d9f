// Moving the pointer from shooter to shooter with "Show the Shot" on, on the
// largest board: each move works out the new shot's preview on a copy of
// the game and repaints the play area with it, within one frame at 60 Hz.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "base/Random.h"
#include "engine/Aim.h"
#include "options/Options.h"
#include "options/SettingsFile.h"
#include "ui/MainWindow.h"

using namespace quellion;

namespace {

QApplication& PreviewApp() {
    static int argc = 1;
    static char name[] = "quellion_ui_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance())
                                   ? qobject_cast<QApplication*>(QCoreApplication::instance())
                                   : new QApplication(argc, argv);
    return *app;
}

const char* const kModeKeys[] = {"ModeMath", "ModeCard", "ModeBlock", "ModeBlockPenetration"};

// A shown window with a 26 x 26 game of the mode under way, every direction
// read, automatic removal, gravity and gliding on.
struct PreviewWindow {
    explicit PreviewWindow(int mode) {
        PreviewApp();
        QFile ini(dir.filePath("QTX_QN.INI"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QByteArray("[Options]\nMaxX=26\nMaxY=26\nCellWH=26\n") + kModeKeys[mode] +
                      "=1\n");
        ini.close();
        settings = std::make_unique<SettingsFile>(dir.path().toStdString() + "/QTX_QN.INI");
        window = std::make_unique<ui::MainWindow>(dir.path().toStdString() + "/", *settings,
                                                  options, rng);
        window->show();
        window->applyStartupSettings();
        options.setValue(Opt::Size2, 0x0082AAFF);
        options.setValue(Opt::Size4, 0x00008000);
        for (Opt o : {Opt::MatchLR, Opt::MatchRL, Opt::MatchDown, Opt::MatchUp, Opt::MatchDiag,
                      Opt::AutoMatch, Opt::MoveSingles, Opt::FullGravity, Opt::MarkTarget})
            options.setChecked(o, true);
        options.setChecked(Opt::ShowShot, true);
        window->game().newGame();
        QCoreApplication::processEvents();
    }
    ~PreviewWindow() { window->close(); }

    QTemporaryDir dir;
    std::unique_ptr<SettingsFile> settings;
    Options options;
    Random rng{11};
    std::unique_ptr<ui::MainWindow> window;
};

void BM_PointerMovesWithPreview(benchmark::State& state) {
    PreviewWindow w(static_cast<int>(state.range(0)));
    Game& game = w.window->game();
    const Board& g = game.board();
    const Toggles& t = game.state().toggles;
    std::vector<std::pair<int, int>> pixels;
    for (int x = 1; x <= g.MaxX; x++)
        for (int y = 1; y <= g.MaxY; y++) {
            int lx, ly;
            if (g.at(x, y).Shootable &&
                ShotPath(g, x, y, t.MagneticTag == 1, t.DeflectionsTag == 1, lx, ly)) {
                const auto r = g.CellRect(x, y);
                pixels.emplace_back(r.left + r.width / 2, r.top + r.height / 2);
            }
        }
    if (pixels.size() < 2) {
        state.SkipWithError("no two shooters can fire");
        return;
    }
    size_t i = 0, previews = 0;
    for (auto _ : state) {
        const auto [px, py] = pixels[i++ % pixels.size()];
        game.pointerMoved(px, py);
        // The repaint of the play area, the preview painted over it.
        QCoreApplication::processEvents();
        previews += game.preview() ? 1 : 0;
    }
    state.counters["shooters"] = static_cast<double>(pixels.size());
    state.counters["previewed"] =
        benchmark::Counter(static_cast<double>(previews), benchmark::Counter::kAvgIterations);
    static const char* names[] = {"Math", "Card", "Block", "Block Release"};
    state.SetLabel(names[state.range(0)]);
}
BENCHMARK(BM_PointerMovesWithPreview)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
