// What the window tells a new player: the help page in a window of its own,
// entries only for addresses the build names, the dictionary search asking
// for its word, the status strip's level and no stale wait text, and the
// toggles' hints.
#include <gtest/gtest.h>

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "records/TextFile.h"
#include "shell/Addresses.h"
#include "ui/AboutBox.h"
#include "ui/GuiSupport.h"
#include "ui/HelpWindow.h"
#include "ui/StripWidgets.h"

using namespace quellion;
using namespace quellion::test;

namespace {

// ASSERT in a void helper returns only from the helper; the calling test goes on and fails at its
// own checks.
void WritePage(const QString& path, const QByteArray& html) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
}

// After recording a failure for a missing label, it returns an empty text so callers compare
// instead of dereferencing null.
QString StatusText(Session& s, const char* name) {
    auto* l = s.window->findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name;
    return l ? l->text() : QString();
}

// Answers the modal dialogs that come up while a command runs: the word
// box gets the word, a message box is read and closed.
struct ModalAnswers {
    // The timer looks for the active modal widget every 10 ms, since a command's dialog runs its
    // own event loop and blocks the test until answered.
    explicit ModalAnswers(QString word) : word(std::move(word)) {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // An input dialog gets the word and is accepted, and asked records that it came. A
            // message box has its text kept in message and is closed.
            if (auto* ask = qobject_cast<QInputDialog*>(w)) {
                asked = true;
                ask->setTextValue(this->word);
                ask->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                message = box->text();
                box->accept();
            }
        });
        // Polling starts with construction and stops when the object is destroyed, so a
        // ModalAnswers must exist before the command is triggered.
        timer.start();
    }
    QString word;
    QTimer timer;
    bool asked = false;
    QString message;
};

}  // namespace

// The pages go into the folder's qn directory before the session opens; F1 must show qn/qn.htm in
// the help window.
TEST(WindowHelp, F1ShowsTheHelpPageInTheGameWithItsLinksWorking) {
    AppFolder folder;
    WritePage(folder.qn("qn.htm"),
              "<html><body><p><a href=\"#end\">to the end</a> <a href=\"news.htm\">news</a></p>"
              "<h2 id=\"end\">The end</h2></body></html>");
    WritePage(folder.qn("news.htm"), "<html><body><p>Fresh news</p></body></html>");
    Session s(folder);
    s.window->action(CommandId::HowToPlay)->trigger();
    ui::HelpWindow* help = s.window->helpWindow();
    ASSERT_TRUE(help->isVisible());
    QTextBrowser* browser = help->browser();
    EXPECT_TRUE(browser->source().path().endsWith("qn/qn.htm"));
    EXPECT_TRUE(browser->toPlainText().contains("The end"));

    // A fragment-only link stays on qn.htm and sets the fragment "end". The relative link resolves
    // into qn/, and backward returns to qn.htm.
    help->followLink(QUrl("#end"));
    EXPECT_TRUE(browser->source().path().endsWith("qn/qn.htm"));
    EXPECT_EQ(browser->source().fragment(), "end");
    help->followLink(QUrl("news.htm"));
    EXPECT_TRUE(browser->source().path().endsWith("qn/news.htm"));
    EXPECT_TRUE(browser->toPlainText().contains("Fresh news"));
    browser->backward();
    EXPECT_TRUE(browser->source().path().endsWith("qn/qn.htm"));
    help->close();
}

TEST(WindowHelp, HelpPageNamesTheBombAsTheBoardShowsIt) {
    std::string page;
    // The page is read from the data directory, so it is the shipped help that is checked.
    ASSERT_TRUE(ReadTextFile(std::string(QUELLION_DATA_DIR) + "qn/qn.htm", page));
    // The board draws a bomb picture, never an "@".
    EXPECT_EQ(page.find("\"@\""), std::string::npos);
    EXPECT_EQ(page.find("<b>@</b>"), std::string::npos);
    EXPECT_NE(page.find("bomb"), std::string::npos);
}

// Each address entry and the about box's Support label are visible exactly when HasAddress says
// the build names that address.
TEST(WindowAddresses, EntriesWithoutAnAddressAreHidden) {
    AppFolder folder;
    Session s(folder);
    EXPECT_EQ(s.window->action(CommandId::VisitWebSite)->isVisible(), HasAddress(kWebSite));
    EXPECT_EQ(s.window->action(CommandId::EmailSupport)->isVisible(), HasAddress(kSupportEmail));
    ui::AboutBox* about = s.window->aboutBox();
    about->show();
    auto* support = about->findChild<QLabel*>("Support");
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->isVisible(), HasAddress(kSupportEmail));
    // No visible label of the about box may show the placeholder domain.
    for (QLabel* l : about->findChildren<QLabel*>())
        EXPECT_FALSE(l->isVisible() && l->text().contains("example.org"))
            << l->text().toStdString();
    about->close();
}

// A blank word brings a message and opens nothing; a real word opens exactly one address ending in
// its search query.
TEST(WindowAddresses, DictionarySearchAsksForAWord) {
    AppFolder folder;
    Session s(folder);
    std::vector<QString> opened;
    // The test collects each address handed to the hook.
    s.window->openAddressHook = [&](const QString& a) { opened.push_back(a); };
    {
        // Two spaces must count as no word, bringing a message that asks for a word while nothing
        // opens.
        ModalAnswers answers("  ");
        s.window->action(CommandId::DictionaryLookup)->trigger();
        EXPECT_TRUE(answers.asked);
        EXPECT_TRUE(answers.message.contains("enter a word")) << answers.message.toStdString();
        EXPECT_TRUE(opened.empty());
    }
    {
        // A fresh ModalAnswers answers the second command's word box with "quell".
        ModalAnswers answers("quell");
        s.window->action(CommandId::DictionaryLookup)->trigger();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened[0].endsWith("/search?q=quell")) << opened[0].toStdString();
    }
}

TEST(WindowStrip, NoWaitTextStaysAndTheLevelIsShown) {
    AppFolder folder(true, true);
    Session s(folder);
    // The lists are read once the show is over.
    QTest::qWait(50);
    EXPECT_FALSE(StatusText(s, "lb").contains("Please wait"));
    s.window->action(CommandOfMode(Mode::Math))->trigger();
    ASSERT_EQ(s.game().phase(), Phase::Playing);
    // The level label must read "Level N - " followed by the layout name, both taken from the game
    // state once Math mode is playing.
    const QString level = StatusText(s, "Level");
    EXPECT_TRUE(level.startsWith(QString("Level %1 - ").arg(s.game().state().Level)))
        << level.toStdString();
    EXPECT_TRUE(level.endsWith(QString::fromStdString(s.game().state().LayoutName)));
}

// Each toggle's tooltip names its state and what a click does. Clicking Magnetic or Gravity must
// flip the wording.
TEST(WindowStrip, TogglesNameTheirState) {
    AppFolder folder;
    Session s(folder);
    s.window->action(CommandOfMode(Mode::Math))->trigger();
    auto hint = [&](const char* name) {
        auto* l = s.window->findChild<ui::ClickLabel*>(name);
        EXPECT_NE(l, nullptr) << name;
        return l ? l->toolTip() : QString();
    };
    EXPECT_EQ(hint("Magnetic"), "Magnet off (click to turn on)");
    EXPECT_EQ(hint("Deflections"), "Deflections off (click to turn on)");
    EXPECT_EQ(hint("Gravity"), "Gravity off (click to turn on)");
    // This folder holds no music: the toggle says so.
    EXPECT_TRUE(hint("Musik").startsWith("No music")) << hint("Musik").toStdString();
    // After the click the magnet's hint must name the on state and offer to turn it off.
    QTest::mouseClick(s.window->findChild<ui::ClickLabel*>("Magnetic"), Qt::LeftButton);
    EXPECT_EQ(hint("Magnetic"), "Magnet on (click to turn off)");
    QTest::mouseClick(s.window->findChild<ui::ClickLabel*>("Gravity"), Qt::LeftButton);
    EXPECT_TRUE(hint("Gravity").startsWith("Gravity on")) << hint("Gravity").toStdString();
}
