// The news window.
#include "ui/NewsWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace quellion::ui {

// The Close button accepts the dialog, so exec() returns QDialog::Accepted and the window hides;
// the browser and its page stay as they were for the next showing.
NewsWindow::NewsWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
    setObjectName("frmNews");
    setWindowTitle("Quellion");
    resize(501, 244);
    browser_->setObjectName("WebBrowser");
    // Links to the web leave the game's window for the desktop's browser.
    browser_->setOpenExternalLinks(true);
    auto* column = new QVBoxLayout(this);
    column->addWidget(browser_);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* close = new QPushButton(tr("Close"), this);
    row->addWidget(close);
    column->addLayout(row);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void NewsWindow::showPage(const QString& path) {
    // setSource is given a file URL, so relative links inside the page resolve against that page's
    // own folder. The note for a missing page is HTML-escaped, so a translation cannot add markup
    // of its own.
    if (QFileInfo::exists(path))
        browser_->setSource(QUrl::fromLocalFile(path));
    else
        browser_->setHtml("<p>" + tr("This page is not installed.").toHtmlEscaped() + "</p>");
}

}  // namespace quellion::ui
