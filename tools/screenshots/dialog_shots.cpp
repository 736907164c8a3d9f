// Grabs the main window during a game and every dialog, in the language the
// system's locale chooses, for checking that a translation fits the layouts:
//   LANG=de_DE.UTF-8 xvfb-run -a ./build/dialog_shots /tmp/shots
// The game starts from the shipped data beside the program and a throw-away
// player folder.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "base/Random.h"
#include "options/Options.h"
#include "options/SettingsFile.h"
#include "records/BestScores.h"
#include "shell/Commands.h"
#include "shell/DataFolder.h"
#include "shell/Game.h"
#include "ui/AboutBox.h"
#include "ui/BestScoresDialog.h"
#include "ui/ColoursDialog.h"
#include "ui/HelpWindow.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/NewsWindow.h"
#include "ui/OptionsDialog.h"
#include "ui/StatisticsDialog.h"
#include "ui/TileManager.h"
#include "ui/TipsDialog.h"
#include "ui/WindowFrame.h"

using namespace quellion;

namespace {

// Runs the event loop for at least ms milliseconds, in passes of at most 20 ms each, so painting,
// layout and the game's timers get to run before a grab.
void Settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Set to 1 by Shoot when a PNG cannot be written; the later shots are still taken, and main
// returns this value as the exit status.
int failed = 0;

// Grabs only the widget itself, not the screen, after 300 ms of settling so it has painted; on
// success it prints the path and pixel size.
void Shoot(QWidget* w, const QString& path) {
    w->show();
    w->raise();
    Settle(300);
    const QImage image = w->grab().toImage();
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "dialog_shots: cannot write %s\n", qPrintable(path));
        failed = 1;
        return;
    }
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quellion");
    // Without an argument the shots go to "shots" under the current folder; mkpath also creates
    // missing parents and accepts a folder that already exists.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("shots");
    QDir().mkpath(out);

    std::string appDir = QCoreApplication::applicationDirPath().toStdString() + "/";
    const std::string dataDir = FindDataFolder(appDir);
    // The temporary player folder, with its settings and scores, is deleted when main returns.
    QTemporaryDir player;
    QDir(player.path()).mkdir("qn");
    const QString ini = player.filePath("QTX_QN.INI");
    QFile::copy(QString::fromStdString(dataDir) + "QTX_QN.INI", ini);
    // The copy keeps the permissions of the shipped file, so owner write is added before
    // SettingsFile writes to it.
    QFile::setPermissions(ini, QFile::permissions(ini) | QFileDevice::WriteOwner);
    SettingsFile settings(ini.toStdString());
    settings.WriteBool("Options", "TOTD", false);
    // The translation is installed before any window is built, so their texts come out in the
    // chosen language; the printed line shows which locale and language were used.
    const QString language = ui::InstallTranslation(dataDir, settings);
    std::printf("locale %s, language \"%s\"\n", qPrintable(QLocale::system().name()),
                qPrintable(language));
    Options options;
    // A fixed seed keeps the dealt games the same from run to run, so shots in two languages can
    // be compared.
    Random rng(20261213);

    ui::MainWindow window(dataDir, settings, options, rng);
    window.show();
    window.applyStartupSettings();
    Settle(500);
    Shoot(&window, out + "/main-idle.png");
    // Each mode's menu command starts a game of that mode; the file name carries the enum's
    // integer value.
    for (Mode mode : {Mode::Word, Mode::Math, Mode::Card, Mode::Block}) {
        window.action(CommandOfMode(mode))->trigger();
        Settle(1500);
        Shoot(&window, out + QString("/main-mode%1.png").arg(static_cast<int>(mode)));
        if (mode == Mode::Word) {
            // The longest flash message and the hint bubble over the game.
            auto* frame = window.findChild<ui::WindowFrame*>();
            frame->showFlash("Time's up - Game is Over !", true, 0x000000FF);
            Shoot(&window, out + "/main-flash.png");
            frame->hideFlash();
            frame->showHintBubble(60, 80, "Bonus", "CAT", "matched");
            Shoot(&window, out + "/main-bubble.png");
            frame->hideHintBubble();
            frame->showSummary(
                "Level 3 cleared\nScore 120   Time 01:23\nNext: Level 4 \xE2\x80\x94 Ring");
            Shoot(&window, out + "/main-summary.png");
            // Both the game's summary and the widget named pSummary, if there is one, are cleared,
            // so the paused shot shows no summary.
            window.game().dismissSummary();
            if (auto* summary = window.findChild<QWidget*>("pSummary")) summary->hide();
            window.game().pause();
            Shoot(&window, out + "/main-paused.png");
            window.game().resume();
        }
        // The game is ended in every mode, but the note of the ended game is grabbed only for
        // Word.
        window.game().quit();
        Settle(300);
        // The note of the ended game, with its rank.
        if (mode == Mode::Word) Shoot(&window, out + "/main-ended.png");
    }

    ui::OptionsDialog& options_dialog = *window.optionsDialog();
    options_dialog.setQuitNotice(true);
    auto* tabs = options_dialog.findChild<QTabWidget*>();
    // Every tab of the options dialog is grabbed in turn, with the tab index in the file name.
    for (int t = 0; t < tabs->count(); t++) {
        tabs->setCurrentIndex(t);
        Shoot(&options_dialog, out + QString("/options-%1.png").arg(t));
    }
    options_dialog.hide();
    Shoot(window.aboutBox(), out + "/about.png");
    window.aboutBox()->hide();
    window.statistics().refresh();
    Shoot(&window.statistics(), out + "/statistics.png");
    window.statistics().hide();
    Shoot(&window.tileManager(), out + "/tiles.png");
    window.tileManager().hide();
    window.tips().loadNextTip();
    Shoot(&window.tips(), out + "/tips.png");
    window.tips().hide();
    BestScores scores;
    // An empty score table whose file lies in the throw-away player folder.
    ui::BestScoresDialog best(scores, player.filePath("scores").toStdString());
    best.showScores("Word", "");
    Shoot(&best, out + "/best-scores.png");
    best.hide();
    Shoot(&window.colours(), out + "/colours.png");
    window.colours().hide();
    // The help page is the localized version of qn.htm in the data folder's qn subfolder.
    window.helpWindow()->showPage(
        QString::fromStdString(dataDir) + "qn/" +
        ui::LocalizedFileName(QString::fromStdString(dataDir) + "qn/", "qn.htm"));
    Shoot(window.helpWindow(), out + "/help.png");
    window.helpWindow()->hide();
    window.colours().hide();
    // The question is translated through MainWindow's context, as the window itself shows it.
    QMessageBox news(
        QMessageBox::Warning, "Quellion",
        ui::MainWindow::tr("Check our website via the internet for new announcements?"),
        QMessageBox::Yes | QMessageBox::No);
    Shoot(&news, out + "/news-question.png");
    news.hide();
    window.close();
    return failed;
}
