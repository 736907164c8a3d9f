// The window in German: the translation chosen by the locale unless the
// settings keep English, the core's texts translated at the edge with their
// numbers, names and padding kept, settings stored in English whatever is
// shown, unique access keys, and dialogs wide enough for the German texts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <set>
#include <vector>

#include "records/BestScores.h"
#include "ui/AboutBox.h"
#include "ui/BestScoresDialog.h"
#include "ui/GuiSupport.h"
#include "ui/Language.h"
#include "ui/OptionWidgets.h"
#include "ui/OptionsDialog.h"
#include "ui/StatisticsDialog.h"
#include "ui/TileManager.h"
#include "ui/TipsDialog.h"
#include "ui/WindowFrame.h"

using namespace quellion;
using namespace quellion::test;

namespace {

// The German translation of the build, put in place for one test.
class German : public ::testing::Test {
  protected:
    // App() comes first so that an application exists before a translator is installed. The
    // settings file is never written, so it holds no KeepEnglish entry and the German locale alone
    // must give "de". If it does not, the assertion stops the test before its body runs.
    void SetUp() override {
        App();
        SettingsFile none(folder_.path() + "QTX_QN.INI");
        ASSERT_EQ(ui::InstallTranslation(QUELLION_BUILD_DIR, none, QLocale("de_DE")), "de");
    }
    // Taking the translators down after each test means tests without this fixture see the core's
    // untranslated texts.
    void TearDown() override { ui::RemoveTranslations(); }
    // The folder that SetUp's settings path and each test's Session and written files all point
    // into.
    AppFolder folder_;
};

// Each case is a settings text, a locale and the language InstallTranslation must return. Any de_
// locale gives "de" unless KeepEnglish=1; other locales give an empty string. KeepEnglish=0 counts
// as not keeping English.
TEST(Language, TheLocaleChoosesUnlessEnglishIsKept) {
    App();
    struct Case {
        const char* settings;
        const char* locale;
        const char* language;
    } cases[] = {{"", "de_DE", "de"},
                 {"", "de_AT", "de"},
                 {"[Language]\nKeepEnglish=1\n", "de_DE", ""},
                 {"[Language]\nKeepEnglish=0\n", "de_CH", "de"},
                 {"", "fr_FR", ""},
                 {"", "en_US", ""}};
    for (const Case& c : cases) {
        // A fresh folder per case keeps one case's settings from reaching the next.
        AppFolder folder(false);
        folder.writeSettings(c.settings);
        SettingsFile settings(folder.path() + "QTX_QN.INI");
        EXPECT_EQ(ui::InstallTranslation(QUELLION_BUILD_DIR, settings, QLocale(c.locale)),
                  c.language)
            << c.settings << c.locale;
        EXPECT_EQ(ui::CurrentLanguage(), c.language);
        // An empty expected language stands for English, so its first character being 0 selects
        // the untranslated text for TrCore.
        const bool german = *c.language != 0;
        EXPECT_EQ(ui::TrCore("Advance to next level"),
                  german ? "Weiter zum nächsten Level" : "Advance to next level");
        // Each case then starts with no translation in place, so a German case cannot leak into
        // the English ones after it.
        ui::RemoveTranslations();
    }
    // After the last removal the core text is back in English, which shows RemoveTranslations left
    // no translator behind.
    EXPECT_EQ(ui::TrCore("Advance to next level"), "Advance to next level");
}

// Each pair is a text as the core produces it and what TrCore must return. Numbers, paths, names,
// access-key ampersands and leading or trailing spaces pass through unchanged while the words
// around them are translated. For example, "Target is now 12" becomes "Das Ziel ist jetzt 12".
TEST_F(German, CoreTextsKeepTheirNumbersNamesAndPadding) {
    const struct {
        const char* core;
        const char* shown;
    } cases[] = {
        {"Time's up - Game is Over !", "Die Zeit ist um – Spiel vorbei!"},
        {"Target is now 12", "Das Ziel ist jetzt 12"},
        {"Line up at least 2 cards that will form 15",
         "Reihen Sie mindestens 2 Karten mit der Summe 15"},
        {"     Shoot letters to form words               ",
         "     Schießen Sie Buchstaben, um Wörter zu bilden               "},
        {"Scattered 10", "Verstreut 10"},
        {"Unable to write to /tmp/x12/QTX_QN.INI", "Schreiben nicht möglich: /tmp/x12/QTX_QN.INI"},
        {"E&xit", "B&eenden"},
        // Texts the core builds from others, translated part by part.
        {"       Three kings, 39 points", "       Drei Könige, 39 Punkte"},
        {"Run of hearts A-2-3, 6 points + 30 for the bonus word",
         "Folge in Herz A-2-3, 6 Punkte + 30 für das Bonuswort"},
        {"Line of 4 blocks, 8 points", "Reihe aus 4 Blöcken, 8 Punkte"},
        {"2nd best in Math on Corners", "2. Platz in Mathe auf Ecken"},
        // A text whose translation is itself still translates its places.
        {"Level 1 - Corners", "Level 1 - Ecken"},
        {"Level 3 cleared", "Level 3 geschafft"},
        {"Music: Jazz Walk - click for no music", "Musik: Jazz Walk – Klick für keine Musik"},
        // A found word and its meaning stay as the word list has them.
        {"CAT - a small animal, 5 points", "CAT - a small animal, 5 Punkte"},
        // Texts the translation does not know stay as they are.
        {"CAT", "CAT"},
        {"Target is now", "Target is now"},
        {"", ""},
    };
    // The core text goes into the failure message, so a failing case names its input.
    for (const auto& c : cases)
        EXPECT_EQ(ui::TrCore(c.core), QString::fromUtf8(c.shown)) << c.core;
    // The core's messages: the most particular text wins, a reason of the
    // core inside is translated, the system's reason after ": " is kept.
    const struct {
        const char* core;
        const char* shown;
    } messages[] = {
        {"Cannot read /m/a.wav: it is not a regular file.",
         "/m/a.wav kann nicht gelesen werden: Es ist keine gewöhnliche Datei."},
        {"Cannot read /m/b.wav: No such file or directory",
         "/m/b.wav kann nicht gelesen werden: No such file or directory"},
        {"Unable to write \"x=1\" to /s/QTX_QN.INI: a key name may not hold \"=\".",
         "„x=1“ kann nicht nach /s/QTX_QN.INI geschrieben werden: ein Schlüsselname darf kein "
         "„=“ enthalten."},
        {"Something else: entirely", "Something else: entirely"},
    };
    // In the message cases the path before the colon moves into the German sentence, and a reason
    // written by the core is translated. A system reason such as "No such file or directory" stays
    // as it came. A message matching no known pattern comes back whole.
    for (const auto& m : messages)
        EXPECT_EQ(ui::TrCoreMessage(m.core), QString::fromUtf8(m.shown)) << m.core;
    // A match's summary in the banner: the combination's words are
    // translated, the points and spaces kept.
    EXPECT_EQ(ui::TrCore("       Hearts Same Run   <12>"), "       Herz Satz Folge   <12>");
    // A found word in the banner is not a combination word, so it stays as it is, with its spaces
    // and points.
    EXPECT_EQ(ui::TrCore("       CAT  <5>"), "       CAT  <5>");
}

// The menu bar titles must be German and in this order. Within the bar and within each menu, no
// two entries may share an access key.
TEST_F(German, MenusAreGermanWithUniqueAccessKeys) {
    Session s(folder_);
    QStringList titles;
    for (QAction* m : s.window->menuBar()->actions())
        titles << m->text();
    EXPECT_EQ(titles, QStringList({"&Datei", "&Modus", "&Spiel", "&Optionen", "&Hilfe"}));
    // The bar's own actions form one list and each menu adds its own, since keys need only differ
    // among entries shown together.
    std::vector<QList<QAction*>> lists = {s.window->menuBar()->actions()};
    for (QMenu* menu : s.window->menuBar()->findChildren<QMenu*>())
        lists.push_back(menu->actions());
    for (const QList<QAction*>& actions : lists) {
        std::set<QChar> keys;
        for (QAction* a : actions) {
            // A doubled ampersand shows a literal "&" and marks no key, so it is removed first.
            // "Foo && &Bar" becomes "Foo  &Bar", whose key is "B".
            const QString text = QString(a->text()).replace("&&", "");
            const qsizetype amp = text.indexOf('&');
            // Entries with no ampersand, or with one as the last character, have no key to
            // compare.
            if (amp < 0 || amp + 1 >= text.size()) continue;
            // Keys are compared in lower case; a failed insert means the same key is already used
            // in that list.
            EXPECT_TRUE(keys.insert(text[amp + 1].toLower()).second) << a->text().toStdString();
        }
    }
    // The window title is a name and stays the same in German.
    EXPECT_EQ(s.window->windowTitle(), "Quellion");
}

// The options dialog shows German labels and items, while the stored options keep the English
// values that the settings file holds.
TEST_F(German, OptionsShowGermanAndStoreEnglish) {
    Session s(folder_);
    ui::OptionsDialog& d = *s.window->optionsDialog();
    d.show();
    EXPECT_EQ(d.findChild<QTabWidget*>()->tabText(0), "Einstellungen");
    EXPECT_EQ(d.keepEnglish()->text(), "Englisch beibehalten");
    EXPECT_EQ(static_cast<QCheckBox*>(d.control(Opt::AutoMatch))->text(), "Automatisches Quellion");
    auto* format = static_cast<QComboBox*>(d.control(Opt::Format));
    EXPECT_EQ(format->itemText(0), "Zufall");
    // Item 2 carries a number, which must survive translation as in the core texts.
    EXPECT_EQ(format->itemText(2), "Verstreut 4");
    // Choosing shows German and keeps the English item in the store, as the
    // settings file holds it.
    format->setFocus();
    // The Down key moves the choice off index 0, so the chosen item is German text with an English
    // name at the same index in FormatNames.
    QTest::keyClick(format, Qt::Key_Down);
    const int chosen = format->currentIndex();
    ASSERT_GT(chosen, 0);
    // The shown text differing from the English name proves it is translated, while the store must
    // hold exactly that English name.
    EXPECT_NE(format->currentText(), QString::fromStdString(FormatNames()[chosen]));
    EXPECT_EQ(s.options.text(Opt::Format), FormatNames()[chosen]);
    auto* gravity = d.gravityPicture();
    // The pointer is moved to (2, 2), near the picture's top left corner, before clicking there.
    // The click must store the English "Top Left" and "On" while the controls show "Oben links"
    // and "An".
    QTest::mouseMove(gravity, QPoint(2, 2));
    QTest::mouseClick(gravity, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(s.options.text(Opt::lGravity), "Top Left");
    EXPECT_EQ(s.options.text(Opt::Gravity), "On");
    EXPECT_EQ(static_cast<QLineEdit*>(d.control(Opt::lGravity))->text(), "Oben links");
    EXPECT_EQ(static_cast<QComboBox*>(d.control(Opt::Gravity))->currentText(), "An");
}

// Every text of a dialog fits its widget: a label, button or box title
// narrower than its text would cut the longer German words off.
void ExpectNothingClipped(QWidget* dialog) {
    // Showing the dialog and processing events lets the layouts give the widgets their sizes
    // before those sizes are compared with the hints.
    dialog->show();
    QApplication::processEvents();
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // isVisibleTo asks about visibility within the dialog, so widgets on another tab's page
        // are skipped.
        if (!w->isVisibleTo(dialog)) continue;
        const char* name = w->metaObject()->className();
        const QString what =
            QString("%1 %2 in %3").arg(name, w->objectName(), dialog->objectName());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Empty labels are skipped, and so are labels showing a picture; a pixmap cache key of
            // 0 means no picture.
            if (label->text().isEmpty() || label->pixmap().cacheKey() != 0) continue;
            // A wrapping label may be narrower than its text but must be as tall as its wrapped
            // lines need at its width. Any other label must be as wide as its minimum size hint.
            if (label->wordWrap())
                EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                    << what.toStdString() << ": " << label->text().toStdString();
            else
                EXPECT_GE(label->width(), label->minimumSizeHint().width())
                    << what.toStdString() << ": " << label->text().toStdString();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            // A button is held to its full size hint, since anything narrower could cut its text.
            EXPECT_GE(button->width(), button->sizeHint().width())
                << what.toStdString() << ": " << button->text().toStdString();
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            EXPECT_GE(box->width(), box->minimumSizeHint().width())
                << what.toStdString() << ": " << box->title().toStdString();
        }
    }
    // Hiding it again lets the next call show the next tab or dialog on its own.
    dialog->hide();
}

// Only the current tab's widgets are visible, so each tab is made current and checked in turn. The
// quit notice is turned on first so that whatever it shows is measured too.
TEST_F(German, DialogsHoldTheGermanTexts) {
    Session s(folder_);
    ui::OptionsDialog& options = *s.window->optionsDialog();
    options.setQuitNotice(true);
    auto* tabs = options.findChild<QTabWidget*>();
    for (int t = 0; t < tabs->count(); t++) {
        tabs->setCurrentIndex(t);
        ExpectNothingClipped(&options);
    }
    ExpectNothingClipped(s.window->aboutBox());
    ExpectNothingClipped(&s.window->statistics());
    ExpectNothingClipped(&s.window->tileManager());
    ExpectNothingClipped(&s.window->tips());
    // An empty score table is enough, since labels and buttons are measured, not scores; the
    // object name makes failures say "best".
    BestScores scores;
    ui::BestScoresDialog best(scores, folder_.path() + "scores");
    best.setObjectName("best");
    best.showScores("Word");
    ExpectNothingClipped(&best);
}

// Tips come from TIPS.TXT until TIPS.de.TXT is written beside it, and then from that file while
// German is installed.
TEST_F(German, TipsComeFromTheGermanFileWhenItShips) {
    const auto write = [&](const char* name, const QByteArray& text) {
        QFile f(folder_.qn(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    // The tip layout used here: a first line, a title, the tip's text and an empty line, each
    // ending in CRLF.
    write("TIPS.TXT", "-1\r\nOne\r\nfirst\r\n\r\n");
    {
        // The block makes this dialog read the English file and be gone before the German file is
        // written.
        ui::TipsDialog tips(folder_.path() + "qn/");
        ASSERT_TRUE(tips.loadNextTip());
        EXPECT_EQ(tips.findChild<QLabel*>("lTitle")->text(), "One");
    }
    // The tips file is Latin-1, as the English one.
    write("TIPS.de.TXT",
          "-1\r\nEins\r\n\xFC"
          "berall\r\n\r\n");
    // A new dialog is made so that it reads the German file now present.
    ui::TipsDialog tips(folder_.path() + "qn/");
    ASSERT_TRUE(tips.loadNextTip());
    EXPECT_EQ(tips.findChild<QLabel*>("lTitle")->text(), "Eins");
    // Read as Latin-1, the tip's first byte must yield the ü of the expected text.
    EXPECT_EQ(tips.findChild<QLabel*>("lTip")->text(), QString::fromUtf8("überall"));
    // This folder has no German copy of qn.htm, so LocalizedFileName returns the plain name.
    EXPECT_EQ(ui::LocalizedFileName(QString::fromStdString(folder_.path()) + "qn/", "qn.htm"),
              "qn.htm");
    // The shipped help, news and word-list pages have their German copies.
    for (const char* page : {"qn", "news", "extras"})
        EXPECT_EQ(ui::LocalizedFileName(QUELLION_BUILD_DIR "qn/", QString(page) + ".htm"),
                  QString(page) + ".de.htm");
}

// Every shipped tip shows whole, in English and in German: a longer tip
// makes the box taller.
TEST(Tips, EveryShippedTipShowsWhole) {
    // Each locale gets a fresh folder and settings without KeepEnglish; for en_US
    // InstallTranslation installs no translation.
    App();
    for (const char* locale : {"en_US", "de_DE"}) {
        AppFolder folder(false);
        SettingsFile settings(folder.path() + "QTX_QN.INI");
        ui::InstallTranslation(QUELLION_BUILD_DIR, settings, QLocale(locale));
        ui::TipsDialog tips(QUELLION_BUILD_DIR "qn/");
        tips.show();
        auto* text = tips.findChild<QLabel*>("lTip");
        int shown = 0;
        // The loop stops once the tip number no longer rises, or when loading fails, so each tip
        // is checked once.
        while (tips.loadNextTip() && tips.tipNumber() > shown) {
            shown = tips.tipNumber();
            // Processing events lets the dialog resize to the new tip before its heights are
            // compared.
            QApplication::processEvents();
            EXPECT_GE(text->height(), text->heightForWidth(text->width()))
                << locale << " tip " << shown;
            EXPECT_GE(tips.height(), tips.sizeHint().height()) << locale << " tip " << shown;
        }
        // More than 30 tips must have been seen, so a file that failed to load or a loop that
        // ended early cannot pass.
        EXPECT_GT(shown, 30) << locale;
        ui::RemoveTranslations();
    }
}

// The box starts unchecked and has a tooltip. A click writes KeepEnglish at once, and a later
// start with a German locale must then install no translation.
TEST(KeepEnglish, TheBoxIsStoredAndReadAtTheNextStart) {
    AppFolder folder;
    {
        Session s(folder);
        ui::OptionsDialog& d = *s.window->optionsDialog();
        d.show();
        EXPECT_FALSE(d.keepEnglish()->isChecked());
        EXPECT_FALSE(d.keepEnglish()->toolTip().isEmpty());
        d.keepEnglish()->click();
        // The value is read while the session is still open, so the click alone must have stored
        // it.
        EXPECT_TRUE(s.settings.ReadBool("Language", "KeepEnglish", false));
    }
    // The session has closed with the block; this settings file is what the next start reads.
    SettingsFile settings(folder.path() + "QTX_QN.INI");
    EXPECT_EQ(ui::InstallTranslation(QUELLION_BUILD_DIR, settings, QLocale("de_DE")), "");
    ui::RemoveTranslations();
}

}  // namespace
