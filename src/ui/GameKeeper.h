// What keeps a game from being lost in the window: pausing (by the player,
// and by itself when the player is away), saving and loading the saved game
// beside the settings file, the offer to continue it at start-up, undo, and
// the question before a running game is thrown away.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "options/SettingsFile.h"
#include "shell/Game.h"
#include "shell/PlaySettings.h"

class QAction;
class QWidget;

namespace quellion::ui {

class PauseOverlay;

class GameKeeper : public QObject {
    Q_OBJECT
  public:
    // window: the parent of the questions; area: what the pause panel covers.
    GameKeeper(Game& game, SettingsFile& settings, QWidget* window, QWidget* area);

    // The [Play] settings as read at start; changes are written at once
    // unless write is false (a test's choice for one window).
    const PlaySettings& playSettings() const { return play_; }
    void setPlaySettings(const PlaySettings& play, bool write = true);
    // Where the saved game lives: qn/saved.game beside the settings file.
    const std::string& savedGamePath() const { return path_; }
    bool savedGameExists() const;
    // Texts the player should read (a refused save or load), shown by the
    // window's status line.
    std::function<void(const QString&)> report;

    // ---- the commands ----
    void togglePause();
    void saveGame();
    void loadGame();
    void undo();
    // True when nothing running would be lost, or the player says so.
    bool mayEndGame();
    // The window is closing: true when it may. A running game is saved for
    // the next start when the player wants that, else the question is asked.
    bool mayClose();
    // At the close itself: the running game is saved for the next start.
    void saveForNextStart();
    // At start-up: a saved game is offered to be continued.
    void offerToContinue();
    // The window lost the focus, was minimised or opens a dialog.
    void playerAway();

    // The phase changed: the pause panel, the Pause check and the Load
    // Game entry follow.
    void showState(QAction* pauseAction, QAction* loadAction);
    PauseOverlay* overlay() const { return overlay_; }

  signals:
    void savedGameChanged();

  private:
    bool writeSavedGame(QString& failure);

    Game& game_;
    SettingsFile& settings_;
    QWidget* window_;
    PauseOverlay* overlay_;
    PlaySettings play_;
    std::string path_;
};

}  // namespace quellion::ui
