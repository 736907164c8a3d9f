// The help window: the help page shown inside the game in a text browser,
// whose links to the page's parts and to the other shipped pages open in
// place; links to the web or to mail go to the desktop.
#pragma once

#include <QDialog>

class QTextBrowser;
class QUrl;

namespace quellion::ui {

class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent);
    // Shows a local page (a missing one shows a short note).
    void showPage(const QString& path);
    QTextBrowser* browser() const { return browser_; }
    // Follows a link as a click on it does.
    void followLink(const QUrl& link);

  private:
    QTextBrowser* browser_;
};

}  // namespace quellion::ui
