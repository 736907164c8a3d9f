// The main game window: it lays out the play area and the frame, builds the
// menus from the command table, previews keys, and runs the start-up and
// shutdown steps that need the window. The game, its platform and its views
// are owned here; everything they decide is the core's.
#pragma once

#include <QMainWindow>
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "shell/Commands.h"
#include "shell/Game.h"

class QAction;
class QDialog;
class QMenu;
class QSplashScreen;

namespace quellion::ui {

class AboutBox;
class BoardCanvas;
class NewsWindow;
class OptionsDialog;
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
    OptionsDialog* optionsDialog() const { return optionsDialog_; }
    AboutBox* aboutBox() const { return about_; }
    NewsWindow* newsWindow() const { return news_; }

    // Start-up: the word lists load when the window is first shown, the
    // stored settings apply at its first activation. Each runs once; a shown
    // window runs both by itself.
    void loadWordLists();
    void applyStartupSettings();
    // The style's textures and colours.
    void loadStyle(const std::string& name);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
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
    void openAddress(const QString& address);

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
    NewsWindow* news_ = nullptr;
    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<BoardCanvas> canvas_;
    std::unique_ptr<Dictionary> dictionary_;
    std::unique_ptr<Game> game_;

    std::map<CommandId, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;

    bool shown_ = false;
    bool firstActivationDone_ = false;
    bool closing_ = false;
};

}  // namespace quellion::ui
