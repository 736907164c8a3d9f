// A pause and an undo in the window, each with the repaint it causes, on a
// 26 x 26 field (the budget is one frame, 16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "base/Random.h"
#include "engine/Aim.h"
#include "options/Options.h"
#include "options/SettingsFile.h"
#include "ui/GameKeeper.h"
#include "ui/MainWindow.h"

using namespace quellion;

namespace {

// argc and argv are static because QApplication keeps references to them for its whole life; an
// existing application is reused rather than made twice.
QApplication& KeepingApp() {
    static int argc = 1;
    static char name[] = "quellion_ui_bench";
    static char* argv[] = {name, nullptr};
    // The offscreen platform lets the window run with no display, unless the environment already
    // names one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app =
        qApp ? static_cast<QApplication*>(qApp) : new QApplication(argc, argv);
    return *app;
}

// A shown window with a Math game of 26 x 26 cells under way.
struct Window {
    // The settings file is written before the window reads it: a 26 x 26 Math grid, with the three
    // [Play] keys set to 0.
    Window() {
        KeepingApp();
        QFile ini(dir.filePath("QTX_QN.INI"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(
                "[Options]\nMaxX=26\nMaxY=26\nCellWH=26\nModeMath=1\n"
                "[Play]\nPauseWhenAway=0\nSaveGameOnClose=0\nAskBeforeEndingGame=0\n");
        ini.close();
        settings = std::make_unique<SettingsFile>(dir.path().toStdString() + "/QTX_QN.INI");
        window = std::make_unique<ui::MainWindow>(dir.path().toStdString() + "/", *settings,
                                                  options, rng);
        window->show();
        window->applyStartupSettings();
        window->game().newGame();
        // Lets the queued show, layout and paint events run so the timed rounds start from a drawn
        // window.
        QCoreApplication::processEvents();
    }
    ~Window() { window->close(); }

    // Fires a shooter whose tile lands: a move to take back.
    bool fire() {
        // Scans column by column and clicks the centre of the first usable shooter; a click whose
        // outcome is Nothing moves on to the next cell.
        Game& game = window->game();
        const Board& b = game.board();
        for (int x = 1; x <= b.MaxX; x++)
            for (int y = 1; y <= b.MaxY; y++) {
                int lx, ly;
                if (!b.at(x, y).Shootable || b.at(x, y).Blocked ||
                    !ShotPath(b, x, y, false, false, lx, ly))
                    continue;
                // A cell at left 100 with width 26 is clicked at x 113.
                const auto r = b.CellRect(x, y);
                game.pointerMoved(r.left + r.width / 2, r.top + r.height / 2);
                if (game.click() != ClickOutcome::Nothing) return true;
            }
        return false;
    }

    // Declaration order matters: window, declared last, is destroyed first, before the options and
    // settings it was given, and the temporary folder outlives the settings file.
    QTemporaryDir dir;
    std::unique_ptr<SettingsFile> settings;
    Options options;
    Random rng{11};
    std::unique_ptr<ui::MainWindow> window;
};

// One pause or one resume, each with the repaint of the window.
void BM_PauseOrResumeWithRepaint(benchmark::State& state) {
    Window w;
    ui::GameKeeper& keeper = w.window->keeper();
    for (auto _ : state) {
        // Each round flips the state, so pauses and resumes alternate.
        keeper.togglePause();
        w.window->repaint();
    }
    if (w.window->game().state().phase != Phase::Playing) state.SkipWithError("no game ran");
}
BENCHMARK(BM_PauseOrResumeWithRepaint)->Unit(benchmark::kMillisecond);

void BM_UndoWithRepaint(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        state.PauseTiming();
        // Firing and its event processing are untimed; only the undo and its repaint are measured.
        const bool fired = w.fire();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!fired) {
            state.SkipWithError("no shooter could fire");
            // Without a shot there is nothing to take back, so the loop stops.
            break;
        }
        if (!w.window->game().undo()) state.SkipWithError("nothing to take back");
        w.window->repaint();
    }
}
BENCHMARK(BM_UndoWithRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
