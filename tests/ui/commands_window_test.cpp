// The main window's commands as a player meets them: the enabling table
// driven by real key presses, F7 and the options' New Game, the dialogs of
// the Help menu, start-up with no settings file and what the close writes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "shell/Addresses.h"
#include "ui/AboutBox.h"
#include "ui/DialogSupport.h"
#include "ui/GuiSupport.h"
#include "ui/NewsWindow.h"
#include "ui/OptionsDialog.h"
#include "ui/PlayArea.h"

using namespace quellion;
using namespace quellion::test;

namespace {

// Holds the six enabled states that the tests compare, one field per control, in the same order as
// the brace lists passed to ExpectEnabling; ruleGroups is the options dialog's "gSettings" box
// rather than a window action.
struct Enabling {
    bool newGame, quit, modeMenu, settings, saveGame, ruleGroups;
};

// Refreshes the options dialog before reading it, so the "gSettings" box shows the current phase
// and not the state it had when the dialog was last refreshed; the other five values come straight
// from the window's actions and the "mMode" menu.
Enabling Shown(Session& s) {
    ui::MainWindow& w = *s.window;
    w.optionsDialog()->refresh();
    return {w.action(CommandId::NewGame)->isEnabled(),
            w.action(CommandId::Quit)->isEnabled(),
            w.menu("mMode")->menuAction()->isEnabled(),
            w.action(CommandId::Settings)->isEnabled(),
            w.action(CommandId::SaveGame)->isEnabled(),
            w.optionsDialog()->box("gSettings")->isEnabled()};
}

// Sends the key to the main window rather than the play area, so it goes through the window's
// shortcuts; processEvents lets the results of that key settle before the caller reads the phase.
void Press(Session& s, Qt::Key key) {
    QTest::keyClick(s.window.get(), key);
    QApplication::processEvents();
}

// Compares each field on its own so that a failure names the control that differs; the callers'
// SCOPED_TRACE adds the stage of play.
void ExpectEnabling(Session& s, Enabling e) {
    const Enabling got = Shown(s);
    EXPECT_EQ(got.newGame, e.newGame);
    EXPECT_EQ(got.quit, e.quit);
    EXPECT_EQ(got.modeMenu, e.modeMenu);
    EXPECT_EQ(got.settings, e.settings);
    EXPECT_EQ(got.saveGame, e.saveGame);
    EXPECT_EQ(got.ruleGroups, e.ruleGroups);
}

// Walks the enabling table through idle, a game, Quit and a second game by keys alone; Save Game
// stays on after Quit, which is the one difference between "idle" and "after Quit".
TEST(CommandEnabling, IdleGameQuitAndGameAgainByKeys) {
    AppFolder folder(true, true);
    Session s(folder);
    // Key clicks reach the window's shortcuts only once the window is active, so the test waits
    // for that before pressing anything.
    s.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
    {
        SCOPED_TRACE("idle");
        ExpectEnabling(s, {true, false, true, true, false, true});
    }
    Press(s, Qt::Key_F12);  // Quit is disabled: nothing happens
    EXPECT_EQ(s.game().phase(), Phase::Idle);
    Press(s, Qt::Key_F2);
    ASSERT_EQ(s.game().phase(), Phase::Playing);
    {
        SCOPED_TRACE("during a game");
        ExpectEnabling(s, {true, true, false, true, true, false});
    }
    Press(s, Qt::Key_F12);
    ASSERT_EQ(s.game().phase(), Phase::Idle);
    {
        SCOPED_TRACE("after Quit");
        ExpectEnabling(s, {true, false, true, true, true, true});
    }
    EXPECT_EQ(s.game().score(), 0);
    // After Quit, either the widget or the game's frame must report the play area as disabled.
    EXPECT_FALSE(s.window->playArea()->isEnabled() && s.game().frame().playAreaEnabled);
    Press(s, Qt::Key_F2);
    ASSERT_EQ(s.game().phase(), Phase::Playing);
    {
        SCOPED_TRACE("a game again");
        ExpectEnabling(s, {true, true, false, true, true, false});
    }
}

// The settings file starts nRings at 2; one Up press in the spin box makes it 3, and the New Words
// button both stores the option and starts a game whose board has three rings.
TEST(CommandSettings, F7OpensTheOptionsAndTheirNewGamePlaysTheChange) {
    AppFolder folder(true, true);
    folder.writeSettings("[Options]\nnRings=2\n");
    Session s(folder);
    s.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
    // Starts as true so that the check after F7 fails if the modal callback never ran.
    bool sawQuitNotice = true;
    // The callback is registered before the key press that opens the dialog, because that dialog
    // is modal and Press returns only once it has closed.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<ui::OptionsDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        sawQuitNotice = dialog->quitNotice()->isVisible();
        auto* rings = static_cast<QSpinBox*>(dialog->control(Opt::nRings));
        rings->setFocus();
        QTest::keyClick(rings, Qt::Key_Up);
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("bNewWords"), Qt::LeftButton);
    });
    Press(s, Qt::Key_F7);
    EXPECT_FALSE(sawQuitNotice);
    EXPECT_EQ(s.options.value(Opt::nRings), 3);
    ASSERT_EQ(s.game().phase(), Phase::Playing);
    EXPECT_EQ(s.game().board().Rings, 3);

    // During a game the dialog says to quit first; OK starts nothing new.
    WhenModal([&](QWidget* modal) {
        auto* dialog = static_cast<ui::OptionsDialog*>(modal);
        sawQuitNotice = dialog->quitNotice()->isVisible();
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("OK"), Qt::LeftButton);
    });
    // The score is taken before F7 so the test can show that OK during a game did not start a new
    // one.
    const int score = s.game().score();
    Press(s, Qt::Key_F7);
    EXPECT_TRUE(sawQuitNotice);
    EXPECT_EQ(s.game().score(), score);
}

TEST(CommandHelp, AboutAndNewsShowTheirWindows) {
    AppFolder folder;
    Session s(folder);
    QString caption, version;
    // Reads the About box's title and its "Version" label, if there is one, then accepts it so
    // that trigger returns.
    WhenModal([&](QWidget* modal) {
        caption = modal->windowTitle();
        if (auto* v = modal->findChild<QLabel*>("Version")) version = v->text();
        static_cast<QDialog*>(modal)->accept();
    });
    s.window->action(CommandId::About)->trigger();
    EXPECT_EQ(caption, "About Quellion");
    EXPECT_EQ(version, "Version 1.0");

    if (!HasAddress(kNewsAddress)) {
        // With no news address the news page shipped with the game shows
        // at once: nothing is fetched, so nothing is asked.
        bool news = false;
        WhenModal([&](QWidget* window) {
            news = window == s.window->newsWindow();
            static_cast<QDialog*>(window)->accept();
        });
        s.window->action(CommandId::NewsAndNewGames)->trigger();
        EXPECT_TRUE(news);
        return;
    }
    // Answering No to the question opens nothing; Yes opens the address.
    std::vector<QString> opened;
    // Collects every address the window asks to open, so the test can check that only the Yes
    // answer opened one.
    s.window->openAddressHook = [&](const QString& a) { opened.push_back(a); };
    // Answers No first, then Yes; each pass rejects any dialog that is not a message box, so
    // exactly one address is expected in opened at the end.
    for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString question;
        WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return static_cast<QDialog*>(modal)->reject();
            question = box->text();
            box->button(answer)->click();
        });
        s.window->action(CommandId::NewsAndNewGames)->trigger();
        EXPECT_EQ(question, "Check our website via the internet for new announcements?");
    }
    EXPECT_EQ(opened, std::vector<QString>{QString(kNewsAddress)});
    EXPECT_FALSE(s.window->newsWindow()->isVisible());
}

// With the DICT folder removed and the download dialog accepted, Word is no longer offered, the
// mode falls back to Math, the options list no word lists, and New Game still starts play.
TEST(CommandDownload, WithNoListsLeftWordIsDisabledAndMathChosen) {
    AppFolder folder(true, true);
    Session s(folder);
    ASSERT_TRUE(s.window->action(CommandId::ModeWord)->isEnabled());
    std::filesystem::remove_all(folder.path() + "DICT");
    WhenModal([](QWidget* window) { static_cast<QDialog*>(window)->accept(); });
    s.window->action(CommandId::DownloadExtras)->trigger();
    EXPECT_FALSE(s.window->action(CommandId::ModeWord)->isEnabled());
    EXPECT_EQ(s.game().mode(), Mode::Math);
    EXPECT_EQ(s.window->optionsDialog()->wordLists()->count(), 0);
    s.window->action(CommandId::NewGame)->trigger();
    EXPECT_EQ(s.game().phase(), Phase::Playing);
}

TEST(StartUp, NoSettingsFileGivesTheDefaults) {
    AppFolder folder(true, true);
    Session s(folder);
    // Expected size is 26*20+24-6 = 538 wide by 26*16+104-67 = 453 high.
    EXPECT_EQ(s.window->playArea()->size(), QSize(26 * 20 + 24 - 6, 26 * 16 + 104 - 67));
    EXPECT_EQ(s.game().mode(), Mode::Word);
    EXPECT_TRUE(s.window->action(CommandId::Banner)->isChecked());
    EXPECT_TRUE(s.game().showTipsAtStartup());
    const Toggles& t = s.game().state().toggles;
    // The three tags must add up to zero.
    EXPECT_EQ(t.GravityTag + t.MagneticTag + t.DeflectionsTag, 0);
    EXPECT_EQ(t.MusikTag, -1);
    EXPECT_EQ(s.game().styleSection(), "Style-Classic");
    EXPECT_EQ(s.game().phase(), Phase::Idle);
    EXPECT_FALSE(s.window->action(CommandId::LoadGame)->isEnabled());
    // Missing keys keep the dialog's built-in values: a playable first game.
    EXPECT_TRUE(s.options.checked(Opt::MatchLR));
    EXPECT_TRUE(s.options.checked(Opt::MatchDown));
    EXPECT_FALSE(s.options.checked(Opt::AutoMatch));
    EXPECT_EQ(s.options.tileSize(), 22);
    EXPECT_EQ(s.options.text(Opt::Format), "Corners");
}

// Goes through every entry of the options table after a plain open and close. Colours are skipped;
// an entry with a section of its own must be present there, sliders included, while a slider
// without one is not required under "Options".
TEST(Shutdown, ClosingWritesEveryGenericKeyAndMusic) {
    AppFolder folder(true, true);
    {
        Session s(folder);
        s.window->close();
    }
    SettingsFile ini(folder.path() + "QTX_QN.INI");
    for (const OptionSpec& e : Options::table()) {
        if (e.kind == OptionKind::Colour) continue;
        // Controls added later keep a section of their own, sliders and all.
        if (*e.section) {
            // "\x01" is a default that no written value matches, so inequality means the key was
            // written.
            EXPECT_NE(ini.ReadString(e.section, e.name, "\x01"), "\x01") << e.name;
            continue;
        }
        if (e.kind == OptionKind::Slider) continue;
        EXPECT_NE(ini.ReadString("Options", e.name, "\x01"), "\x01") << e.name;
    }
    // Music is written as -1, matching the MusikTag of -1 seen at start-up.
    EXPECT_EQ(ini.ReadInteger("Options", "Music", 0), -1);
    for (const char* key : {"MinAdvance", "TOTD", "LastTip", "Banner", "Level", "ModeWord",
                            "ModeCard", "ModeMath", "ModeBlock", "ModeBlockPenetration"})
        EXPECT_NE(ini.ReadString("Options", key, "\x01"), "\x01") << key;
    for (const char* key : {"Gravity", "Deflections", "Magnetic"})
        EXPECT_NE(ini.ReadString("State", key, "\x01"), "\x01") << key;
}

// The tips dialog is made only when it is shown; what the settings say about
// it must still reach the player at start-up and go back at the close.
TEST(StartUp, TipsShowWhenAskedAndTheCloseWritesTheirSettingsBack) {
    // tipShown is the title of the tip shown at start-up, and totd and lastTip are the values the
    // close must write back.
    struct Case {
        const char* settings;
        const char* tipShown;  // empty: no dialog at start-up
        bool totd;
        int lastTip;
    };
    // In the first case TOTD is off, so no tip shows and LastTip stays 17. In the second, LastTip
    // 1 leads to the tip titled "Two", the second in the file, and the close writes LastTip 2.
    const Case cases[] = {
        {"[Options]\nTOTD=0\nLastTip=17\n", "", false, 17},
        {"[Options]\nTOTD=1\nLastTip=1\n", "Two", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        AppFolder folder(false);
        folder.writeSettings(c.settings);
        QFile tips(folder.qn("TIPS.TXT"));
        ASSERT_TRUE(tips.open(QIODevice::WriteOnly));
        tips.write("-1\r\nOne\r\nfirst\r\n\r\n-2\r\nTwo\r\nsecond\r\n");
        tips.close();
        // Answers the start-up dialog if one comes; it stops with the case.
        QString shown;
        // Polls every 5 ms for as long as the session lives, accepts any visible modal and records
        // its "lTitle" label. It is stopped after each case so it cannot answer a dialog from the
        // next.
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [&shown] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            if (auto* title = modal->findChild<QLabel*>("lTitle")) shown = title->text();
            static_cast<QDialog*>(modal)->accept();
        });
        answer.start();
        {
            Session s(folder);
            s.window->close();
        }
        answer.stop();
        EXPECT_EQ(shown, c.tipShown);
        SettingsFile ini(folder.path() + "QTX_QN.INI");
        EXPECT_EQ(ini.ReadBool("Options", "TOTD", !c.totd), c.totd);
        EXPECT_EQ(ini.ReadInteger("Options", "LastTip", -1), c.lastTip);
    }
}

// Closed before its stored state was read (the word lists were still
// loading), the window has nothing of the player's to write: the file keeps
// what it held, and the start-up steps do not run on the closed game.
TEST(Shutdown, ClosingBeforeTheStoredStateIsReadKeepsTheFile) {
    // The window is built directly from a settings file, options and a seeded Random rather than
    // through Session, and it is shown and closed at once. The checks then find the four stored
    // keys unchanged.
    AppFolder folder(false);
    const QByteArray stored = "[Options]\nTOTD=0\nLastTip=17\nLevel=5\nModeMath=1\n";
    folder.writeSettings(stored);
    App();
    SettingsFile settings(folder.path() + "QTX_QN.INI");
    Options options;
    Random rng(7);
    {
        ui::MainWindow window(folder.path(), settings, options, rng);
        window.show();
        window.close();
        QApplication::processEvents();
        EXPECT_FALSE(window.isVisible());
    }
    SettingsFile ini(folder.path() + "QTX_QN.INI");
    EXPECT_FALSE(ini.ReadBool("Options", "TOTD", true));
    EXPECT_EQ(ini.ReadInteger("Options", "LastTip", -1), 17);
    EXPECT_EQ(ini.ReadInteger("Options", "Level", -1), 5);
    EXPECT_EQ(ini.ReadInteger("Options", "ModeMath", -1), 1);
}

// A directory made at the settings file's path makes the close's write fail. The message box must
// name that path, the window must still hide with the game in Closing, and the directory must
// remain.
TEST(Shutdown, ARefusedWriteIsShownAndTheCloseStillFinishes) {
    AppFolder folder;
    std::filesystem::create_directories(folder.path() + "QTX_QN.INI");
    Session s(folder);
    QString shown;
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    s.window->close();
    EXPECT_EQ(shown, QString::fromStdString("Unable to write to " + folder.path() + "QTX_QN.INI"));
    EXPECT_FALSE(s.window->isVisible());
    EXPECT_EQ(s.game().phase(), Phase::Closing);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "QTX_QN.INI"));
}

}  // namespace
