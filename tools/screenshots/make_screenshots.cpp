// Makes the software centre's screenshots from the real game: the shipped
// data, a fresh player folder, one game of each mode with a few shots fired
// from its shooters, and the main window grabbed as it shows. Run it under
// an X server (Xvfb) for the real window; the offscreen platform works too.
//
// Usage: make_screenshots [output-folder]   (default: dist/screenshots/ of the
//                                            source tree)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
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

// One screenshot: a game of a mode on a layout that fills the field well.
struct ModeShot {
    Mode mode;
    const char* layout;
    const char* file;
};
constexpr ModeShot kShots[] = {
    {Mode::Word, "Pyramid", "word.png"},
    {Mode::Math, "Large Box", "math.png"},
    {Mode::Card, "Rings", "card.png"},
    {Mode::Block, "Bigger Mess", "block.png"},
};

int LevelOf(const std::string& layout) {
    const std::vector<std::string>& names = FormatNames();
    for (size_t i = 0; i < names.size(); i++)
        if (names[i] == layout) return static_cast<int>(i);
    return 0;
}
// Shots fired into each game before it is grabbed, so the field shows play.
constexpr int kShotsFired = 12;
constexpr uint64_t kSeed = 20261213;

QString SourceFolder(const char* relative) {
    const std::filesystem::path source(__FILE__);
    if (source.is_absolute())
        return QString::fromStdString(
            (source.parent_path().parent_path().parent_path() / relative).string());
    return QString::fromLatin1(relative);
}

// Lets the window paint and the game's timers and idle ticks run.
void Settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Fires from shooters that have a landing cell (the switches are off), spread
// along the ring.
void Play(Game& game, Random& pick) {
    for (int n = 0; n < kShotsFired; n++) {
        const Board& b = game.board();
        std::vector<std::pair<int, int>> shooters;
        for (int y = 1; y <= b.MaxY; y++)
            for (int x = 1; x <= b.MaxX; x++)
                if (int lx, ly; b.at(x, y).Shootable && ShotPath(b, x, y, false, false, lx, ly))
                    shooters.push_back({x, y});
        if (shooters.empty()) return;
        const auto [x, y] =
            shooters[static_cast<size_t>(pick.random(static_cast<int>(shooters.size())))];
        const auto r = b.CellRect(x, y);
        game.pointerMoved(r.left + r.width / 2, r.top + r.height / 2);
        game.click();
        Settle(150);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quellion");
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : SourceFolder("dist/screenshots");
    QDir().mkpath(out);

    // The shipped data beside the program or under share/quellion/, and
    // the player's files in a throw-away folder that starts from the
    // shipped settings, without the tip of the day in front.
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
    Random rng(kSeed);
    Random pick(kSeed + 1);

    ui::MainWindow window(dataDir, settings, options, rng);
    window.show();
    window.applyStartupSettings();
    Settle(500);

    int failed = 0;
    for (const ModeShot& s : kShots) {
        window.game().setLevel(LevelOf(s.layout));
        options.setText(Opt::Format, s.layout);
        window.action(CommandOfMode(s.mode))->trigger();
        Settle(300);
        Play(window.game(), pick);
        Settle(600);
        const QString path = out + "/" + s.file;
        const QImage image = window.grab().toImage();
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "make_screenshots: cannot write %s\n", qPrintable(path));
            failed = 1;
        } else {
            std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
        }
    }
    window.game().quit();
    window.close();
    return failed;
}
