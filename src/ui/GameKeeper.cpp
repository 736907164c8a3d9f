// Pause, saved games, undo and the question before a game ends, in the window.
#include "ui/GameKeeper.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>
#include <filesystem>

#include "records/TextFile.h"
#include "ui/Language.h"
#include "ui/PauseOverlay.h"

namespace quellion::ui {

// The saved-game path is fixed here from the settings file's folder: a/b/quellion.ini gives
// a/b/qn/saved.game.
GameKeeper::GameKeeper(Game& game, SettingsFile& settings, QWidget* window, QWidget* area)
    : QObject(window),
      game_(game),
      settings_(settings),
      window_(window),
      overlay_(new PauseOverlay(area)),
      play_(ReadPlaySettings(settings)),
      path_(std::filesystem::path(settings.path()).parent_path().string() + "/qn/saved.game") {
    // The game is given the same path, so both work on one file.
    game_.setSavedGamePath(path_);
    // A click anywhere on the pause panel resumes play.
    connect(overlay_, &PauseOverlay::clicked, this, [this] { game_.resume(); });
}

void GameKeeper::setPlaySettings(const PlaySettings& play, bool write) {
    // The new settings take effect even when writing them fails; the failure only goes to report.
    play_ = play;
    if (!write) return;
    try {
        WritePlaySettings(play_, settings_);
    } catch (const SettingsWriteError& e) {
        if (report) report(QString::fromLocal8Bit(e.what()));
    }
}

bool GameKeeper::savedGameExists() const {
    return QFileInfo::exists(QString::fromStdString(path_));
}

void GameKeeper::togglePause() {
    if (game_.paused())
        game_.resume();
    else
        game_.pause();
}

bool GameKeeper::writeSavedGame(QString& failure) {
    const std::string text = game_.savedGameText();
    // An empty text is how the game says no game is running.
    if (text.empty()) {
        failure = tr("No game is running: there is nothing to save.");
        return false;
    }
    // The whole file or nothing: a refused write leaves the old one as it was.
    if (!WriteTextFile(path_, text)) {
        failure = tr("Unable to save the game to %1").arg(QString::fromStdString(path_));
        return false;
    }
    return true;
}

void GameKeeper::saveGame() {
    QString failure;
    const bool saved = writeSavedGame(failure);
    // Both outcomes reach the status line; with no report set nothing is shown.
    if (report) report(saved ? tr("Game saved.") : failure);
    // The Load Game entry follows the file.
    emit savedGameChanged();
}

void GameKeeper::loadGame() {
    std::string text, fault;
    // A missing or unreadable file is reported as no saved game; a file the game rejects gets the
    // game's own reason, translated.
    if (!ReadTextFile(path_, text)) {
        if (report) report(tr("There is no saved game to load."));
        return;
    }
    if (!game_.loadSavedGame(text, fault)) {
        if (report) report(tr("The saved game was not loaded: %1").arg(TrCoreMessage(fault)));
        return;
    }
    if (report) report(tr("Game loaded: press P to go on."));
}

void GameKeeper::undo() {
    game_.undo();
}

bool GameKeeper::mayEndGame() {
    const Phase phase = game_.phase();
    // Only a running game with the question switched on is asked about; in every other case the
    // game may end at once.
    if (phase != Phase::Playing || !play_.askBeforeEnding) return true;
    // Paused first when pausing while away is on, so the clock stands still while the box is open.
    if (play_.pauseWhenAway) game_.pause();
    QMessageBox box(QMessageBox::Question, "Quellion",
                    tr("End this game? Your score is %1.").arg(game_.score()),
                    QMessageBox::Yes | QMessageBox::No, window_);
    box.setObjectName("EndGameQuestion");
    // No is the default, so a stray Enter keeps the game.
    box.setDefaultButton(QMessageBox::No);
    // Owned by the box, so it goes with it when the method returns.
    auto* dontAsk = new QCheckBox(tr("Don't ask again"), &box);
    box.setCheckBox(dontAsk);
    const bool yes = box.exec() == QMessageBox::Yes;
    // The choice is stored only with a Yes; a No with the box ticked changes nothing.
    if (yes && dontAsk->isChecked()) {
        PlaySettings play = play_;
        play.askBeforeEnding = false;
        setPlaySettings(play);
    }
    return yes;
}

bool GameKeeper::mayClose() {
    // With saving on close, the running game goes to the saved file instead, so there is nothing
    // to ask.
    if (play_.saveOnClose) return true;
    return mayEndGame();
}

void GameKeeper::saveForNextStart() {
    // Only a running game is saved, and only when the player chose saving on close.
    if (!play_.saveOnClose || game_.phase() != Phase::Playing) return;
    QString failure;
    // A failed save here is shown in a box of its own rather than on the status line.
    if (!writeSavedGame(failure)) QMessageBox::critical(nullptr, "Quellion", failure);
}

void GameKeeper::offerToContinue() {
    // Asked only when a saved file exists and no game has started; Yes is the default answer.
    if (!savedGameExists() || game_.phase() != Phase::Idle) return;
    const auto answer = QMessageBox::question(window_, "Quellion", tr("Continue your last game?"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) loadGame();
}

void GameKeeper::playerAway() {
    if (play_.pauseWhenAway) game_.pause();
}

void GameKeeper::showState(QAction* pauseAction, QAction* loadAction) {
    overlay_->showPaused(game_.paused());
    pauseAction->setChecked(game_.paused());
    // Follows the file's presence on disk at each call, not a stored flag.
    loadAction->setEnabled(savedGameExists());
}

}  // namespace quellion::ui
