// The Help menu's pages and addresses.
#include "ui/HelpPages.h"

#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

#include "shell/Addresses.h"
#include "ui/HelpWindow.h"
#include "ui/Language.h"
#include "ui/NewsWindow.h"

namespace quellion::ui {

HelpPages::HelpPages(QWidget* window, QString qnDir,
                     const std::function<void(const QString&)>& openHook)
    : QObject(window), window_(window), qnDir_(std::move(qnDir)), openHook_(openHook) {}

HelpWindow* HelpPages::helpWindow() {
    // Made once as a child of the main window, so Qt deletes it with that window; later calls
    // return the same one.
    if (!help_) help_ = new HelpWindow(window_);
    return help_;
}

NewsWindow* HelpPages::newsWindow() {
    if (!news_) news_ = new NewsWindow(window_);
    return news_;
}

QString HelpPages::page(const char* name) const {
    // The localised name is appended straight to qnDir_; no separator is added here.
    return qnDir_ + LocalizedFileName(qnDir_, name);
}

void HelpPages::openAddress(const QString& address) {
    // A set hook takes the address in place of the desktop, and nothing is opened.
    if (openHook_) {
        openHook_(address);
        return;
    }
    // Tolerant mode accepts addresses with stray characters such as spaces.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

// The help page in a window of the game, beside the board.
void HelpPages::showHelp() {
    HelpWindow& help = *helpWindow();
    help.showPage(page("qn.htm"));
    help.show();
    help.raise();
    help.activateWindow();
}

void HelpPages::lookUpWord() {
    bool ok = false;
    const QString word = QInputDialog::getText(window_, kDictionaryName, tr("Word to look up:"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    // Cancel returns with nothing shown or opened.
    if (!ok) return;
    if (word.isEmpty()) {
        QMessageBox::information(window_, kDictionaryName, tr("Please enter a word to look up."));
        return;
    }
    // The word is percent-encoded after trimming: "ice cream" is sent as ice%20cream.
    openAddress(QString(kDictionaryBase) + kDictionarySearch +
                QString::fromLatin1(QUrl::toPercentEncoding(word)));
}

}  // namespace quellion::ui
