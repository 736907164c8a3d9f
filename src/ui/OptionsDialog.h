// The options dialog "Quellion - Options": five tabs of controls built by
// walking the option table and bound both ways to the option store, with the
// handlers of the gravity picture, the size and colour panels, the word-list
// box and its viewer.
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "options/Options.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace quellion {
class Dictionary;
class Game;
class SettingsFile;
}  // namespace quellion

namespace quellion::ui {

class ColourPanel;
class GravityPicture;

class OptionsDialog : public QDialog {
    Q_OBJECT
  public:
    // The result of the "New Game" button: the caller starts a new game.
    static constexpr int kNewGame = 2;

    OptionsDialog(Options& options, SettingsFile& settings, Game& game, QWidget* parent);

    // The word lists found: their names fill the word-list box, all unchecked.
    void setDictionary(Dictionary* dictionary);
    // The block pictures iBlock1..iBlock9 from the data folder.
    void setPictureFolder(const QString& qnDir);
    // "Quit first to change options" is shown exactly while a game runs.
    void setQuitNotice(bool shown);
    // Shows the controls as the store holds them, the groups enabled by phase.
    void refresh();

    // The control of an option, a group box, and the named extras (for tests).
    QWidget* control(Opt id) const { return controls_.at(id); }
    QGroupBox* box(const std::string& name) const { return boxes_.at(name); }
    GravityPicture* gravityPicture() const { return gImage_; }
    QListWidget* wordLists() const { return kblist_; }
    QPlainTextEdit* viewer() const { return viewer_; }
    QLabel* status() const { return lStatus_; }
    QTabWidget* tabs() const { return tabs_; }
    QLabel* quitNotice() const { return lQuit_; }
    // The "Keep English" box: [Language] KeepEnglish, read at the next start.
    QCheckBox* keepEnglish() const { return keepEnglish_; }
    // The colour dialog, replaceable so a test can answer it.
    // Called with the slider's position when the player moves the volume.
    std::function<void(int position)> volumeChanged;

    void setColourChooser(std::function<QColor(const QColor&)> choose) {
        chooseColour_ = std::move(choose);
    }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fitToScreen();
    void buildTabs();
    QWidget* makeControl(const OptionSpec& e);
    void addControl(const OptionSpec& e, QLayout* layout);
    QLayout* containerFor(const OptionSpec& e);
    QWidget* makeWordListPage();
    QWidget* makeBlockPictures();
    void buildPopup();

    void choiceChanged(Opt id, bool on);
    void formatChosen(int index);
    void gravityChosen(int index);
    void setHotSpot();
    void sizeChosen(Opt id);
    void blockColourClicked(Opt id);
    void wordListsChanged();
    void viewWords();
    void collapseSelection();
    void reportRefusedWrite(const char* what);

    Options& options_;
    SettingsFile& settings_;
    Game& game_;
    Dictionary* dictionary_ = nullptr;
    std::function<QColor(const QColor&)> chooseColour_;

    QTabWidget* tabs_ = nullptr;
    std::map<Opt, QWidget*> controls_;
    std::map<std::string, QGroupBox*> boxes_;
    std::map<std::string, QLayout*> pages_;
    QLayout* panelRow_ = nullptr;
    QLayout* lastRow_ = nullptr;
    GravityPicture* gImage_ = nullptr;
    QListWidget* kblist_ = nullptr;
    QPlainTextEdit* viewer_ = nullptr;
    QLabel* lStatus_ = nullptr;
    QLabel* lQuit_ = nullptr;
    QCheckBox* keepEnglish_ = nullptr;
    // The last pointer position over the gravity picture, in its pixels.
    int spotX_ = 0, spotY_ = 0;
    bool refreshing_ = false;
    // The viewer's copy, cut and delete keys, which only collapse its selection.
    std::vector<QKeySequence> editKeys_;
};

}  // namespace quellion::ui
