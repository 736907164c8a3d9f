// The options dialog driven through its widgets: the gravity picture's nine
// regions and the Gravity box, the type radios' enabling, Format setting the
// level, the size and colour panels, the word lists and their viewer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "ui/GuiSupport.h"
#include "ui/OptionWidgets.h"
#include "ui/OptionsDialog.h"

using namespace quellion;
using namespace quellion::test;
using quellion::ui::ColourPanel;
using quellion::ui::OptionsDialog;

namespace {

// Returns the session window's own options dialog after showing it; the last test closes and
// reshows this same object, so state set through it stays with the session.
OptionsDialog& Dialog(Session& s) {
    OptionsDialog& d = *s.window->optionsDialog();
    d.show();
    return d;
}

// static_cast does no checking, so the caller must ask for the widget type that the control for
// this option really is.
template <typename T>
T* Control(OptionsDialog& d, Opt id) {
    return static_cast<T*>(d.control(id));
}

// Chooses the next entry of a combo box with the keyboard, as a player does.
void ChooseNext(QComboBox* box) {
    // The key press goes through the combo box's own handling, as a player's choice does, so the
    // signals that follow a user's choice are emitted; setCurrentIndex alone would not emit
    // activated.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
}

// Each case is a click point in the gravity picture, the region name it should give, the mark's
// new top-left and the hot spot it sets. For example (44, 3) gives "Top Right", the mark at (43,
// 0) and column 18, row 0, while (23, 16) gives "Center", the mark at (22, 14) and column 9, row
// 7.
TEST(OptionsDialogGravity, ClickingEachRegionMovesTheMarkAndTurnsGravityOn) {
    struct Case {
        int x, y;
        const char* name;
        int left, top, column, row;
    } cases[] = {{2, 2, "Top Left", 1, 0, 0, 0},       {44, 3, "Top Right", 43, 0, 18, 0},
                 {3, 30, "Bottom Left", 1, 27, 0, 13}, {45, 30, "Bottom Right", 43, 27, 18, 13},
                 {4, 16, "Left", 1, 13, 0, 6},         {40, 16, "Right", 42, 13, 18, 6},
                 {23, 4, "Up", 22, 0, 9, 0},           {23, 28, "Down", 22, 27, 9, 13},
                 {23, 16, "Center", 22, 14, 9, 7}};
    AppFolder folder;
    // The board size is fixed through the settings so that the expected hot-spot columns and rows
    // hold; the farthest cases reach column 18 and row 13.
    folder.writeSettings("[Options]\nMaxX=20\nMaxY=16\n");
    Session s(folder);
    OptionsDialog& d = Dialog(s);
    auto* picture = d.gravityPicture();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gravity is switched off before every click, so each case shows that the click itself
        // turns it on and sets the Gravity box to "On".
        s.game().setGravity(false);
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(c.x, c.y));
        EXPECT_EQ(Control<QLineEdit>(d, Opt::lGravity)->text(), c.name);
        EXPECT_EQ(s.options.text(Opt::lGravity), c.name);
        EXPECT_EQ(picture->mark()->pos(), QPoint(c.left, c.top));
        EXPECT_EQ(s.game().state().toggles.GravityTag, 1);
        EXPECT_EQ(Control<QComboBox>(d, Opt::Gravity)->currentText(), "On");
        int column, row;
        s.game().gravityHotSpot(column, row);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(row, c.row);
    }
}

// With no region ever clicked, switching the box to On falls back to Top Left, with the mark at
// (1, 0), the same place the Top Left click case gives. Switching it back off empties the region
// field and clears the tag.
TEST(OptionsDialogGravity, TheGravityBoxSwitchesOffAndOnAtTheTopLeftWhenNeverPointed) {
    AppFolder folder;
    Session s(folder);
    OptionsDialog& d = Dialog(s);
    auto* box = Control<QComboBox>(d, Opt::Gravity);
    ASSERT_EQ(box->currentText(), "Off");
    ChooseNext(box);
    EXPECT_EQ(s.options.text(Opt::Gravity), "On");
    EXPECT_EQ(s.options.text(Opt::lGravity), "Top Left");
    EXPECT_EQ(d.gravityPicture()->mark()->pos(), QPoint(1, 0));
    EXPECT_EQ(s.game().state().toggles.GravityTag, 1);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(s.options.text(Opt::Gravity), "Off");
    EXPECT_EQ(Control<QLineEdit>(d, Opt::lGravity)->text(), "");
    EXPECT_EQ(s.game().state().toggles.GravityTag, 0);
}

TEST(OptionsDialogChoices, TypeRadiosEnableTheirTargetsBothWays) {
    struct Case {
        // Each case names a type radio, its rival in the same group, and the two controls that
        // only the first one enables.
        Opt arithmetic, other, target, variable;
    } cases[] = {{Opt::MathAddItUp, Opt::MathEquations, Opt::MathTarget, Opt::VariableTarget},
                 {Opt::CardMath, Opt::Rummy, Opt::CardTarget, Opt::CardVariableTarget}};
    AppFolder folder;
    Session s(folder);
    OptionsDialog& d = Dialog(s);
    for (const auto& c : cases) {
        SCOPED_TRACE(Options::entry(c.arithmetic).name);
        // The page that holds the group is made current before clicking: 2 for the math radios and
        // 3 for the card radios.
        d.tabs()->setCurrentIndex(c.arithmetic == Opt::MathAddItUp ? 2 : 3);
        EXPECT_FALSE(d.control(c.target)->isEnabled());
        QTest::mouseClick(Control<QRadioButton>(d, c.arithmetic), Qt::LeftButton);
        EXPECT_TRUE(s.options.checked(c.arithmetic));
        EXPECT_FALSE(s.options.checked(c.other));
        EXPECT_FALSE(Control<QRadioButton>(d, c.other)->isChecked());
        EXPECT_TRUE(d.control(c.target)->isEnabled());
        EXPECT_TRUE(d.control(c.variable)->isEnabled());
        // Clicking the rival checks it and disables both controls again, so enabling is tested in
        // both directions.
        QTest::mouseClick(Control<QRadioButton>(d, c.other), Qt::LeftButton);
        EXPECT_TRUE(s.options.checked(c.other));
        EXPECT_FALSE(d.control(c.target)->isEnabled());
        EXPECT_FALSE(d.control(c.variable)->isEnabled());
    }
    // A radio of another group leaves these alone.
    QTest::mouseClick(Control<QRadioButton>(d, Opt::Ace15), Qt::LeftButton);
    EXPECT_TRUE(s.options.checked(Opt::Ace15));
    EXPECT_FALSE(s.options.checked(Opt::Ace1));
    // Rummy is the card choice that the last loop case left checked, and picking an ace value does
    // not change it.
    EXPECT_TRUE(s.options.checked(Opt::Rummy));
}

TEST(OptionsDialogChoices, FormatSetsTheLevelTheNextGamePlays) {
    // The last pattern is a level like the others.
    struct Case {
        // The stored Level is also the Format box's index, so the next entry is index stored + 1.
        // Level 3 moves to "Center" and level 4, and Level 54 moves to "Almost Full" and level 55.
        int stored;
        const char* chosen;
    } cases[] = {{3, "Center"}, {54, "Almost Full"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        AppFolder folder;
        // The stored Format names a different pattern, and the assertion below shows that the
        // box's starting index comes from Level, not from that name.
        folder.writeSettings("[Options]\nLevel=" + QByteArray::number(c.stored) +
                             "\nFormat=Scattered 5\n");
        Session s(folder);
        OptionsDialog& d = Dialog(s);
        auto* format = Control<QComboBox>(d, Opt::Format);
        ASSERT_EQ(format->currentIndex(), c.stored);
        ChooseNext(format);
        EXPECT_EQ(s.options.text(Opt::Format), c.chosen);
        EXPECT_EQ(s.game().state().Level, c.stored + 1);
        // The dialog is closed before the new game, and the new game's layout then follows the
        // chosen level.
        d.close();
        s.game().newGame();
        EXPECT_EQ(s.game().state().LayoutName, c.chosen);
    }
}

// Clicking the Size4 panel sets a tile size of 26 and writes all four size colours to the file at
// once. Size4's 32768 is 128 × 256, the green byte of QColor(0, 128, 0) with red in the low byte,
// and the other three store one shared value.
TEST(OptionsDialogPanels, ASizePanelIsTheOnlyGreenOneAndIsStoredAtOnce) {
    AppFolder folder;
    Session s(folder);
    OptionsDialog& d = Dialog(s);
    QTest::mouseClick(Control<ColourPanel>(d, Opt::Size4), Qt::LeftButton);
    EXPECT_EQ(s.options.tileSize(), 26);
    EXPECT_EQ(Control<ColourPanel>(d, Opt::Size4)->colour(), QColor(0, 128, 0));
    EXPECT_NE(Control<ColourPanel>(d, Opt::Size2)->colour(), QColor(0, 128, 0));
    SettingsFile ini(folder.path() + "QTX_QN.INI");
    EXPECT_EQ(ini.ReadString("Options", "Size1", ""), "8563455");
    EXPECT_EQ(ini.ReadString("Options", "Size2", ""), "8563455");
    EXPECT_EQ(ini.ReadString("Options", "Size3", ""), "8563455");
    EXPECT_EQ(ini.ReadString("Options", "Size4", ""), "32768");
}

TEST(OptionsDialogPanels, ABlockColourIsStoredWhenChosenAndNothingWhenCancelled) {
    AppFolder folder;
    Session s(folder);
    OptionsDialog& d = Dialog(s);
    // Page 4 holds the block colour panels.
    d.tabs()->setCurrentIndex(4);
    // A chooser that returns an invalid QColor acts as a cancel: nothing is written, so the read
    // falls back to its "none" default.
    d.setColourChooser([](const QColor&) { return QColor(); });
    QTest::mouseClick(Control<ColourPanel>(d, Opt::BlockColor1), Qt::LeftButton);
    EXPECT_EQ(
        SettingsFile(folder.path() + "QTX_QN.INI").ReadString("Options", "Block1Color", "none"),
        "none");
    QColor offered;
    d.setColourChooser([&offered](const QColor& start) {
        offered = start;
        return QColor(1, 2, 3);
    });
    QTest::mouseClick(Control<ColourPanel>(d, Opt::BlockColor1), Qt::LeftButton);
    // The chooser is offered the panel's current colour, blue, as its start.
    EXPECT_EQ(offered, QColor(0, 0, 255));
    // The colour is stored with red in the low byte, so (1, 2, 3) becomes 0x00030201.
    EXPECT_EQ(s.options.value(Opt::BlockColor1), 0x00030201);
    SettingsFile ini(folder.path() + "QTX_QN.INI");
    EXPECT_EQ(ini.ReadInteger("Options", "Block1Color", 0), 0x00030201);
    // Choosing one block colour also writes the others: Block9 is in the file with 0x808080.
    EXPECT_EQ(ini.ReadInteger("Options", "Block9Color", 0), 0x00808080);
}

TEST(OptionsDialogWords, CheckedListsMakeTheWordsTheViewerShows) {
    AppFolder folder(true, true);
    Session s(folder);
    OptionsDialog& d = Dialog(s);
    QListWidget* lists = d.wordLists();
    ASSERT_EQ(lists->count(), 1);
    EXPECT_EQ(lists->item(0)->text(), "Test Words");
    // The View button is found by its object name.
    auto* view = d.findChild<QPushButton*>("View");

    // Nothing checked yet: nothing to view, though the lists are read.
    QTest::mouseClick(view, Qt::LeftButton);
    EXPECT_EQ(d.status()->text(), "0 words.");
    EXPECT_TRUE(d.viewer()->toPlainText().isEmpty());

    // Checking the item updates the game's checked flags at once, one flag per list.
    lists->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(s.game().state().WordListChecked, std::vector<bool>{true});
    QTest::mouseClick(view, Qt::LeftButton);
    // With the six-word list checked the status shows the count, the viewer lists the words one
    // per line, and the dialog moves to page 1.
    EXPECT_EQ(d.status()->text(), "6 words.");
    EXPECT_TRUE(d.viewer()->toPlainText().startsWith("CAT\nDOG"));
    EXPECT_EQ(d.tabs()->currentIndex(), 1);

    // Copy only collapses the selection.
    d.viewer()->selectAll();
    QTest::keyClick(d.viewer(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(d.viewer()->textCursor().hasSelection());
    // The text length is unchanged after Ctrl+C.
    EXPECT_EQ(d.viewer()->toPlainText().size(), QString("CAT\nDOG\nTEN\nNET\nONE\nTWO").size());

    // Unchecking the list and viewing again empties the viewer and shows zero words.
    lists->item(0)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(view, Qt::LeftButton);
    EXPECT_EQ(d.status()->text(), "0 words.");
    EXPECT_TRUE(d.viewer()->toPlainText().isEmpty());
}

TEST(OptionsDialogShow, AdditionIsOnAndTheRuleGroupsFollowThePhase) {
    AppFolder folder;
    Session s(folder);
    // Addition is cleared before the dialog is shown, so the next check shows that showing the
    // dialog turns it back on.
    s.options.setChecked(Opt::Add, false);
    OptionsDialog& d = Dialog(s);
    EXPECT_TRUE(s.options.checked(Opt::Add));
    EXPECT_TRUE(d.box("gSettings")->isEnabled());
    EXPECT_TRUE(d.box("gMatch")->isEnabled());
    d.close();
    // The dialog is closed before the phase changes and then reshown. In math mode the settings
    // and match groups are disabled while the gravity group stays enabled.
    s.window->action(CommandId::ModeMath)->trigger();
    d.show();
    EXPECT_FALSE(d.box("gSettings")->isEnabled());
    EXPECT_FALSE(d.box("gMatch")->isEnabled());
    EXPECT_TRUE(d.box("gGravity")->isEnabled());
}

}  // namespace
