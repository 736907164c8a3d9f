// TfrmMain: the main game window. It owns the game, implements the game's
// Host with Qt (drawing into the retained play-area image, labels, timers,
// the idle handler, the message pump) and forwards menus, keys and mouse
// input to the game.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <array>
#include <memory>
#include <string>

#include "board/Game.h"
#include "board/Host.h"
#include "presentation/ui/TilePainter.h"

class QAction;
class QActionGroup;
class QMenu;
class QSplashScreen;

namespace quellion {
class SettingsFile;
class tDictionary;
}  // namespace quellion

namespace quellion::ui {
class PlayArea;
class WindowFrame;
}  // namespace quellion::ui

class TfrmMain : public QMainWindow, public quellion::Host {
    Q_OBJECT
  public:
    // appDir is the program folder with a trailing "/".
    TfrmMain(std::string appDir, quellion::SettingsFile& settings, quellion::Options& options,
             quellion::Random& rng, QWidget* parent = nullptr);
    ~TfrmMain() override;

    quellion::Game& game() { return game_; }
    quellion::ui::PlayArea* playArea() const { return xGame_; }
    const quellion::tDictionary* dictionary() const { return dictionary_.get(); }
    QAction* modeAction(quellion::Mode mode) const;
    // The tile painter and its pictures (the style editor and tests use them).
    quellion::ui::TilePainter& tilePainter() { return painter_; }
    quellion::ui::TilePictures& tilePictures() { return pictures_; }

    // Start-up work: loading the word lists when the window is first shown,
    // and applying the settings at its first activation. Each runs once; a
    // shown window runs both by itself.
    void FormShow();
    void FormActivate();
    // LoadStyle: the style's textures and colours from the settings file.
    void LoadStyle(std::string name);

    // ---- Host ----
    uint32_t tickCount() override;
    void processMessages() override;
    void waitForMessages(uint32_t maxMs) override;
    void drawTile(int x, int y) override;
    void eraseCell(int x, int y) override;
    void drawField() override;
    void formPaint(int mode) override;
    void drawLandingMark(int x, int y) override;
    void scoreChanged() override;
    void clockChanged() override;
    void bonusChanged() override;
    void bannerChanged() override;
    void statusStripChanged() override;
    void setWindowCaption(const std::string& caption) override;
    void setTrace(const std::string& text) override;
    void setCommandEnabled(quellion::Command c, bool on) override;
    void setBusyCursor(bool busy) override;
    void layoutWindow(int width, int height) override;
    void showThinking(bool visible, int maximum) override;
    void advanceThinking(int position) override;
    void showFlash(const std::string& text, bool bold, uint32_t colour) override;
    void hideFlash() override;
    void showHintBubble(int left, int top, const std::string& l1, const std::string& l2,
                        const std::string& l3) override;
    void hideHintBubble() override;
    void startTimer(quellion::TimerId t, int intervalMs) override;
    void stopTimer(quellion::TimerId t) override;
    void setIdleHandler(bool installed) override;
    bool mainWindowEnabled() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    void selectMode(quellion::Mode mode);
    void ModeClick(quellion::Mode mode);
    void NextLevelClick();
    void paClick();
    void FormClose();
    void runIdle();
    QTimer& timer(quellion::TimerId t);

    const std::string appDir_;
    const QString qnDir_;
    quellion::SettingsFile& settings_;
    quellion::Options& options_;
    quellion::Game game_;
    std::unique_ptr<quellion::tDictionary> dictionary_;
    quellion::ui::TilePictures pictures_;
    quellion::ui::TilePainter painter_;
    QElapsedTimer clock_;

    quellion::ui::PlayArea* xGame_ = nullptr;
    quellion::ui::WindowFrame* frame_ = nullptr;
    QSplashScreen* splash_ = nullptr;

    // Menus.
    QMenu* mMode_ = nullptr;
    QActionGroup* modes_ = nullptr;
    std::array<QAction*, 5> modeActions_{};
    QAction* Game1_ = nullptr;
    QAction* mQuit_ = nullptr;
    QAction* mSave_ = nullptr;
    QAction* mLoad_ = nullptr;
    QAction* mSettings_ = nullptr;
    QAction* Banner_ = nullptr;
    QAction* mTrace_ = nullptr;

    // Timers: the clock gTimer, the periodic events mTimer, the banner bTimer,
    // and the idle handler's poll.
    QTimer gTimer_, mTimer_, bTimer_, idle_;
    // Wakes a wait for messages when nothing else arrives.
    QTimer wake_;

    int pumpDepth_ = 0;    // message pumps running inside a handler
    bool inTick_ = false;  // the idle handler's game tick is running
    bool busy_ = false;    // the hourglass cursor is set
    bool shown_ = false;
    bool firstActivationDone_ = false;
    bool closing_ = false;
};
