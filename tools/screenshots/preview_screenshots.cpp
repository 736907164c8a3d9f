// Screenshots of the shot preview and the hint in every mode, from the real
// game: a game played a while, Game > Hint with its three shooters, the best
// of them aimed with its preview shown, and the window again once that shot
// has flown, to compare where the tile really lands. Run it under Xvfb.
//
// Usage: preview_screenshots output-folder
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "base/Random.h"
#include "engine/Aim.h"
#include "options/Options.h"
#include "options/SettingsFile.h"
#include "shell/Commands.h"
#include "shell/DataFolder.h"
#include "shell/Game.h"
#include "ui/MainWindow.h"

using namespace quellion;

namespace {

struct ModeShot {
    Mode mode;
    const char* name;
};
constexpr ModeShot kModes[] = {{Mode::Word, "word"},
                               {Mode::Math, "math"},
                               {Mode::Card, "card"},
                               {Mode::Block, "block"},
                               {Mode::BlockRelease, "blockrelease"}};

void Settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void PointAt(Game& game, int x, int y) {
    const auto r = game.board().CellRect(x, y);
    game.pointerMoved(r.left + r.width / 2, r.top + r.height / 2);
}

bool Save(QWidget& window, const QString& path) {
    const QImage image = window.grab().toImage();
    if (!image.save(path, "PNG")) return false;
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: preview_screenshots output-folder\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    std::string appDir = QCoreApplication::applicationDirPath().toStdString() + "/";
    const std::string dataDir = FindDataFolder(appDir);
    QTemporaryDir player;
    QDir(player.path()).mkdir("qn");
    const QString ini = player.filePath("QTX_QN.INI");
    QFile::copy(QString::fromStdString(dataDir) + "QTX_QN.INI", ini);
    QFile::setPermissions(ini, QFile::permissions(ini) | QFileDevice::WriteOwner);
    SettingsFile settings(ini.toStdString());
    settings.WriteBool("Options", "TOTD", false);
    Options options;
    Random rng(7);
    Random pick(8);
    ui::MainWindow window(dataDir, settings, options, rng);
    window.show();
    window.applyStartupSettings();
    Settle(500);
    options.setChecked(Opt::MarkTarget, true);
    options.setChecked(Opt::MatchDiag, true);

    int failed = 0;
    for (const ModeShot& m : kModes) {
        Game& game = window.game();
        window.action(CommandOfMode(m.mode))->trigger();
        Settle(300);
        // Shots at random until a hint names three that score.
        for (int n = 0; n < 300; n++) {
            game.hint();
            Settle(50);
            // Three shooters named, or at least one after a long while.
            if (game.hints().size() >= 3 || (n > 150 && !game.hints().empty())) break;
            const Board& b = game.board();
            std::vector<std::pair<int, int>> ready;
            const Toggles& t = game.state().toggles;
            for (int y = 1; y <= b.MaxY; y++)
                for (int x = 1; x <= b.MaxX; x++)
                    if (int lx, ly; b.at(x, y).Shootable && ShotPath(b, x, y, t.MagneticTag == 1,
                                                                     t.DeflectionsTag == 1, lx, ly))
                        ready.push_back({x, y});
            if (ready.empty()) {
                // A field with no shot left: a new game.
                game.newGame();
                Settle(300);
                continue;
            }
            const auto [x, y] =
                ready[static_cast<size_t>(pick.random(static_cast<int>(ready.size())))];
            PointAt(game, x, y);
            game.click();
            Settle(400);
        }
        if (game.hints().empty()) {
            std::fprintf(stderr, "%s: no scoring shot found (mode %d, phase %d, score %d)\n",
                         m.name, static_cast<int>(game.mode()), static_cast<int>(game.phase()),
                         game.score());
            failed = 1;
            continue;
        }
        game.pointerLeft();
        Settle(100);
        failed |= !Save(window, out + "/" + m.name + "-hint.png");
        const ShotForecast best = game.hints().front();
        PointAt(game, best.shooterX, best.shooterY);
        Settle(100);
        const ShotForecast shown = game.preview() ? *game.preview() : ShotForecast{};
        std::printf("%s: %s\n", m.name, DescribeForecast(shown).c_str());
        failed |= !Save(window, out + "/" + m.name + "-preview.png");
        // Fired: grabbed once the tile has come to rest, before its match goes.
        game.click();
        Settle(120);
        failed |= !Save(window, out + "/" + m.name + "-fired.png");
        const Cell& rest = game.board().at(shown.restX, shown.restY);
        std::printf("%s: cell %d,%d after the shot: %s %s%s\n", m.name, shown.restX, shown.restY,
                    rest.Face.size() == 1 && rest.Face[0] >= 32 ? rest.Face.c_str() : "",
                    rest.Occupied ? "occupied" : "empty", rest.Matched ? ", matched" : "");
        Settle(400);
    }
    window.game().quit();
    window.close();
    return failed;
}
