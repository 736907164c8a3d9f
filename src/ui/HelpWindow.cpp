// The help window.
#include "ui/HelpWindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace quellion::ui {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
    setObjectName("frmHelp");
    setWindowTitle(tr("Quellion Help"));
    resize(640, 520);
    browser_->setObjectName("HelpBrowser");
    // Every link passes through followLink, so that no local page ever
    // depends on another program.
    browser_->setOpenLinks(false);
    // With both off, the browser opens nothing itself and only emits anchorClicked.
    browser_->setOpenExternalLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

    auto* column = new QVBoxLayout(this);
    column->addWidget(browser_);
    auto* row = new QHBoxLayout;
    auto* back = new QPushButton(tr("Back"), this);
    back->setObjectName("Back");
    // Disabled until the browser reports a page to go back to.
    back->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    row->addWidget(back);
    row->addStretch();
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName("Close");
    // Close only accepts the dialog, which hides it; HelpPages keeps and reuses the same window.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(close);
    column->addLayout(row);
}

void HelpWindow::showPage(const QString& path) {
    if (QFileInfo::exists(path)) {
        browser_->setSource(QUrl::fromLocalFile(path));
        // History is cleared after loading, so Back cannot return to a page shown before this one.
        browser_->clearHistory();
    } else {
        // The note is escaped, so a translation holding < or & shows as text.
        browser_->setHtml("<p>" + tr("The help page is not installed.").toHtmlEscaped() + "</p>");
    }
}

void HelpWindow::followLink(const QUrl& link) {
    // Resolved against the current page, so a relative link such as #rules or news.htm becomes a
    // file beside it.
    const QUrl target = browser_->source().resolved(link);
    // Local files and links with no scheme open in place and join the Back history; web and mail
    // links go to the desktop.
    if (target.isLocalFile() || target.scheme().isEmpty())
        browser_->setSource(target);
    else
        QDesktopServices::openUrl(target);
}

}  // namespace quellion::ui
