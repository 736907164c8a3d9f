// The news window: a resizable window filled by a text browser on one of the
// local pages shipped in qn/, with a "Close" button at its bottom right.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace quellion::ui {

class NewsWindow : public QDialog {
    Q_OBJECT
  public:
    explicit NewsWindow(QWidget* parent);
    // Points the browser at a local page (a missing one shows a short note).
    void showPage(const QString& path);
    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};

}  // namespace quellion::ui
