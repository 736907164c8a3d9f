// The style editor "Tile Manager" (TfrmBG): for each tile role of a saved
// style its background colour or texture and its face colour, with a file
// browser to copy textures from, saved as the style's section of the
// settings file and its texture bitmaps.
#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>
#include <string>

#include "options/SettingsFile.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quellion::ui {

class TileManager : public QDialog {
    Q_OBJECT
  public:
    // appDir is the program folder with a trailing "/".
    TileManager(SettingsFile& settings, std::string appDir, QWidget* parent = nullptr);

    // What the editor asks of the player and of the game. The defaults are
    // the platform's dialogs; tests put their own.
    std::function<QColor(QColor start)> chooseColour;  // invalid when cancelled
    std::function<bool(QString& family)> chooseFont;
    std::function<bool(QString& name)> askStyleName;  // "Creating New Style"
    std::function<void(const QString& message)> reportError;
    // LoadStyle of the game, and the board's tile face font.
    std::function<void(const std::string& name)> loadStyle;
    std::function<void(const QString& family)> setFaceName;

    // Shows the editor modally until "OK".
    void editStyles();
    // The text of the style box: the style being edited.
    QString styleName() const;
    // Whether the style box is on its first entry, "Create New Style" (in
    // the window's language), which names no style.
    bool newStyleChosen() const;
    // Start-up: the style named in the settings is the one being edited.
    void setStyleName(const QString& name);
    // The style label's click: the next saved style, "Create New Style"
    // skipped. The name selected, or "" when no style is saved.
    std::string selectNextStyle();
    // The folder the browser shows.
    QString folder() const { return folder_; }
    void browse(const QString& folder);

    // The handlers of the components, as the player reaches them.
    void styleChange();
    void whichTileChange();
    void imageClicked();
    void solidClicked();
    void colourClicked();
    void fontColourClicked();
    void fontClicked();
    void fileChange();
    void copyClicked();
    void saveClicked();
    // Reports why a name cannot be a style's; false then.
    bool acceptableStyleName(const QString& name);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    char roleLetter() const;
    void showSample();
    void setBackgroundKind(bool image);

    SettingsFile& settings_;
    const std::string appDir_;
    std::string StyleSection_;
    QString folder_;
    bool showing_ = false;

    QColor panelColour_;
    QColor faceColour_;
    QImage tileImage_;     // the role's texture as the sample shows it
    QImage previewImage_;  // the picture chosen in the browser

    QComboBox* Style_;
    QComboBox* WhichTile_;
    QPushButton* bFont_;
    QRadioButton* rImage_;
    QRadioButton* rSolid_;
    QPushButton* bCopy_;
    QPushButton* bColor_;
    QPushButton* bSave_;
    QLabel* pTile_;
    QLabel* iTile_;
    QLabel* gtile_;
    QLabel* gTile2_;
    QComboBox* DriveComboBox1_;
    QListWidget* DirectoryListBox1_;
    QListWidget* FileListBox1_;
    QLabel* iImage_;
};

}  // namespace quellion::ui
