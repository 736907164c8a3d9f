// The Help menu's pages: the help page in a window of the game, the news
// page shipped with it, outside addresses and the online dictionary.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace quellion::ui {

class HelpWindow;
class NewsWindow;

class HelpPages : public QObject {
    Q_OBJECT
  public:
    // openHook, when set, takes the outside addresses instead of the desktop
    // (tests); it is read at each opening.
    HelpPages(QWidget* window, QString qnDir, const std::function<void(const QString&)>& openHook);

    // The windows are made when first needed.
    HelpWindow* helpWindow();
    NewsWindow* newsWindow();

    void openAddress(const QString& address);
    // The help page (in the window's language where it has one).
    void showHelp();
    // Asks for a word and searches the online dictionary for it; with no
    // word it asks for one instead of sending an empty search.
    void lookUpWord();
    // The shipped page of that name, in the window's language where there is one.
    QString page(const char* name) const;

  private:
    QWidget* window_;
    const QString qnDir_;
    const std::function<void(const QString&)>& openHook_;
    HelpWindow* help_ = nullptr;
    NewsWindow* news_ = nullptr;
};

}  // namespace quellion::ui
