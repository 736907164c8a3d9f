// The main game window: it lays out the play area and the frame, builds the
// menus from the command table, previews keys, and runs the start-up and
// shutdown steps that need the window. The game, its platform and its views
// are owned here; everything they decide is the core's.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "presentation/Music.h"
#include "presentation/SoundEffects.h"
#include "shell/Commands.h"
#include "shell/Game.h"

class QAction;
class QDialog;
class QMenu;
class QSplashScreen;

namespace quellion::ui {

class AboutBox;
class BoardCanvas;
class ColoursDialog;
class CostMark;
class GameEndNote;
class HelpPages;
class HelpWindow;
class GameKeeper;
class NewsWindow;
class OptionsDialog;
class SdlAudio;
class StatisticsDialog;
class TileManager;
class TipsDialog;
class PlayArea;
class QtPlatform;
class WindowFrame;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // appDir is the program folder with a trailing "/".
    MainWindow(std::string appDir, SettingsFile& settings, Options& options, Random& rng,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    Game& game() { return *game_; }
    PlayArea* playArea() const { return playArea_; }
    BoardCanvas& canvas() { return *canvas_; }
    QtPlatform& platform() { return *platform_; }
    const Dictionary* dictionary() const { return dictionary_.get(); }
    QAction* action(CommandId id) const { return actions_.at(id); }
    QMenu* menu(const std::string& name) const { return menus_.at(name); }
    // Pause, saved games, undo and the question before a game ends.
    GameKeeper& keeper() { return *keeper_; }
    // The dialogs are made when they are first needed, not with the window:
    // each of these makes its own if it does not exist yet.
    OptionsDialog* optionsDialog();
    AboutBox* aboutBox();
    NewsWindow* newsWindow();
    HelpWindow* helpWindow();
    // Where outside addresses go instead of the desktop (tests).
    std::function<void(const QString&)> openAddressHook;

    // Start-up: the word lists load when the window is first shown, the
    // stored settings apply at its first activation. Each runs once; a shown
    // window runs both by itself.
    void loadWordLists();
    void applyStartupSettings();
    // The style's textures and colours.
    void loadStyle(const std::string& name);

    // ---- what the menus and the strip open ----
    // File > Statistics: the statistics window, modally.
    void showStatistics();
    // Options > Change Tiles (F9): the style editor, then its style loaded.
    void editTileStyles();
    // Options > Background (F10): a fresh random background under the tiles.
    void renewBackground();
    // The score or clock label: the background colours dialog.
    void chooseBackgroundColours();
    // Help > Tip of the Day, and start-up while its box is checked.
    void showTipOfTheDay();
    // The Style label: the next saved style.
    void nextStyle();
    // The music toggle: the next track, or none.
    void nextMusicTrack();
    // The options dialog's volume slider (tbSound, 1 loudest .. 15 quietest).
    void setMusicVolume(int sliderPosition);
    // Options > Shapes on Blocks.
    void showShapes(bool on);
    // Appends the game that ended ("W", "Q" or "F") to the statistics file.
    void recordGame(const std::string& outcome);

    TipsDialog& tips();
    StatisticsDialog& statistics();
    TileManager& tileManager();
    ColoursDialog& colours();
    // The tips' "Show Tips at Startup" box and the number of the last tip
    // shown, also while the tips dialog has not been made.
    bool showTipsAtStartup() const;
    int16_t lastTip() const;
    const MusicPlayer& music() const { return *music_; }
    SdlAudio& audio() { return *audio_; }
    GameEndNote& endNote() { return *endNote_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::string statisticsPath() const;
    std::string bestScoresPath() const;
    void buildMenus();
    void runCommand(CommandId id);
    void showPhase();
    void showCaption();
    void layOut(int width, int height);
    void saveAndClose();
    void showSettings();
    int runModal(QDialog& dialog);
    void reloadWordLists();
    void enableWordMode();
    void askForNews();
    void downloadExtras();

    const std::string appDir_;
    const QString qnDir_;
    SettingsFile& settings_;
    Options& options_;
    Random& rng_;

    PlayArea* playArea_ = nullptr;
    WindowFrame* frame_ = nullptr;
    QSplashScreen* splash_ = nullptr;
    AboutBox* about_ = nullptr;
    OptionsDialog* optionsDialog_ = nullptr;
    HelpPages* helpPages_ = nullptr;
    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<BoardCanvas> canvas_;
    std::unique_ptr<Dictionary> dictionary_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<MusicPlayer> music_;
    std::unique_ptr<SoundEffects> sounds_;
    GameEndNote* endNote_ = nullptr;
    CostMark* costMark_ = nullptr;
    GameKeeper* keeper_ = nullptr;
    TipsDialog* tips_ = nullptr;
    StatisticsDialog* stats_ = nullptr;
    TileManager* tileManager_ = nullptr;
    ColoursDialog* colours_ = nullptr;
    // What the settings give the tips dialog and the style editor at start-up,
    // kept here until they are made; from then on the dialogs hold it. The
    // defaults are the ones the dialogs start with.
    bool tipsAtStartup_ = true;
    int16_t lastTip_ = 0;
    QString styleName_;
    // The tick count when the program started: field 5 of a statistics record.
    uint32_t startTick_ = 0;

    std::map<CommandId, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;

    // The play area's size at the board's own scale, as last laid out.
    QSize designArea_;
    bool shown_ = false;
    bool firstActivationDone_ = false;
    bool closing_ = false;
};

}  // namespace quellion::ui
