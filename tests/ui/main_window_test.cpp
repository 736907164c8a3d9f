// The main window as a player meets it: start-up from the settings file,
// aiming and shooting seen in the play area's pixels, tiles of each kind,
// the toggles, F2, the message panels and what closing writes.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QSplashScreen>
#include <QTest>
#include <QTimer>

#include "engine/Aim.h"
#include "ui/BoardCanvas.h"
#include "ui/Canvas.h"
#include "ui/GuiSupport.h"
#include "ui/PlayArea.h"
#include "ui/StripWidgets.h"
#include "ui/WindowFrame.h"

using namespace quellion;
using namespace quellion::test;

namespace {

// Cells are counted from 1 and sit behind a 10-pixel margin, so cell (1,1) starts at (10,10). With
// TileW 26, cell (3,2) starts at (62,36).
QRect CellBox(const Board& g, int x, int y) {
    return QRect((x - 1) * g.TileW + 10, (y - 1) * g.TileH + 10, g.TileW, g.TileH);
}
// The face rectangle of a solid tile, inside its one-pixel gap.
QRect SolidRect(const Board& g, int x, int y) {
    // The left and top edges move in by two pixels and the right and bottom edges by one. A 26x26
    // box therefore becomes 23x23, starting at offset (2,2).
    return CellBox(g, x, y).adjusted(2, 2, -1, -1);
}
QPoint CellCentre(const Board& g, int x, int y) {
    return CellBox(g, x, y).center();
}

// Points at a cell. The pointer first visits the corner, since a move to
// where it already is reaches no widget.
void PointAt(QWidget* area, const Board& g, int x, int y) {
    // (1,1) lies inside the 10-pixel margin, outside every CellBox, so the second move always
    // reaches a cell from outside it.
    QTest::mouseMove(area, QPoint(1, 1));
    QTest::mouseMove(area, CellCentre(g, x, y));
}

// The first shooter of the innermost ring whose shot lands, and where.
bool FindShot(const Game& game, int& sx, int& sy, int& lx, int& ly) {
    // The scan reads the game's current magnetic and deflection toggles, so the landing cell it
    // predicts is the one a click would produce. Shooters with an empty face are skipped.
    const Board& g = game.board();
    const Toggles& t = game.state().toggles;
    // The loop variables are the caller's sx and sy. On success they already hold the shooter,
    // with no extra copy needed.
    for (sy = 1; sy <= g.MaxY; sy++)
        for (sx = 1; sx <= g.MaxX; sx++)
            if (g.at(sx, sy).Shootable && !g.at(sx, sy).Face.empty() &&
                ShotPath(g, sx, sy, t.MagneticTag == 1, t.DeflectionsTag == 1, lx, ly))
                return true;
    return false;
}

// The highlighted shooter, 0 and 0 when none is.
std::pair<int, int> Highlighted(const Board& g) {
    // The scan goes row by row and returns the first Selected cell it finds.
    for (int y = 1; y <= g.MaxY; y++)
        for (int x = 1; x <= g.MaxX; x++)
            if (g.at(x, y).Selected) return {x, y};
    // Cells start at 1, so (0,0) can never be a real cell.
    return {0, 0};
}

// kSilver is the colour the tests below expect for the dotted landing mark and for a bevel's
// highlight on mid-tone tiles. kCream is the corner colour expected on unoccupied cards.
const QColor kSilver(192, 192, 192);
const QColor kCream(253, 255, 202);

// Role colours no gradient or other role can produce, so a pixel tells
// which role painted it.
void UseTestStyle(Session& s) {
    // All four role colours go into the "Style-Test" section between BeginBatch and EndBatch, and
    // only then is style "Test" loaded. Each role gets a distinct pure-channel colour.
    s.settings.BeginBatch();
    s.settings.WriteInteger("Style-Test", "pTileColor", RGB(0, 0, 200));
    s.settings.WriteInteger("Style-Test", "sTileColor", RGB(200, 0, 200));
    s.settings.WriteInteger("Style-Test", "tTileColor", RGB(0, 150, 0));
    s.settings.WriteInteger("Style-Test", "mTileColor", RGB(220, 0, 0));
    s.settings.EndBatch();
    s.window->loadStyle("Test");
}

// Starting goes through the window's mode command rather than the game directly. The phase and the
// mode are both checked, so a command that starts the wrong mode fails here.
void StartGame(Session& s, Mode mode) {
    s.window->action(CommandOfMode(mode))->trigger();
    ASSERT_EQ(s.game().phase(), Phase::Playing);
    ASSERT_EQ(s.game().mode(), mode);
}

// ---------------------------------------------------------------------------

TEST(MainWindowStartUp, SizesThePlayAreaFromTheSettings) {
    // Each case gives settings text and the cell size, columns and rows the window is expected to
    // end up with.
    struct Case {
        const char* ini;
        int cellWH, columns, rows;
    };
    // With the defaults, the width is 26*20+24 = 544 and the play area is 538x453. A MaxX of 40
    // comes out as 26 columns, and a MaxX of 3 comes out as 16 columns.
    const Case cases[] = {
        {"", 26, 20, 16},
        {"[Options]\nMaxX=40\nMaxY=12\nCellWH=18\n", 18, 26, 12},
        {"[Options]\nMaxX=3\n", 26, 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        AppFolder folder;
        folder.writeSettings(c.ini);
        Session s(folder);
        // The play area is 6 pixels narrower than the width; its height is the rows plus 37
        // pixels.
        const int width = c.cellWH * c.columns + 24;
        const QSize area(width - 6, c.cellWH * c.rows + 37);
        EXPECT_EQ(s.window->playArea()->size(), area);
        EXPECT_EQ(s.window->playArea()->image().size(), area);
        EXPECT_EQ(s.window->playArea()->background().size(), area);
        auto* gravity = s.window->findChild<QLabel*>("Gravity");
        ASSERT_NE(gravity, nullptr);
        // The Gravity label sits at two sevenths of the width, using integer division, and 18
        // pixels above the area's bottom. For the default case: 544/7 = 77, so x = 154, and y =
        // 453-18 = 435.
        EXPECT_EQ(gravity->pos(), QPoint(2 * (width / 7), area.height() - 18));
    }
}

// The splash shows "Splash.bmp" from the window's making until the stored
// settings have been applied.
TEST(MainWindowStartUp, TheSplashShowsItsPictureUntilStartUpIsDone) {
    AppFolder folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 90));
    // The picture is one flat colour, so its centre pixel alone shows the file was used.
    WriteBmp(picture, folder.qn("Splash.bmp"));
    SettingsFile settings(folder.path() + "QTX_QN.INI");
    Options options;
    Random rng(3);
    App();
    // The window is built directly, not through Session, so the splash can be checked before
    // applyStartupSettings runs.
    ui::MainWindow window(folder.path(), settings, options, rng);
    // The lambda looks for a visible top-level splash. The cast gives the null return the same
    // type as the found one.
    auto visibleSplash = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* splash = qobject_cast<QSplashScreen*>(w); splash && splash->isVisible())
                return splash;
        return static_cast<QSplashScreen*>(nullptr);
    };
    QSplashScreen* splash = visibleSplash();
    ASSERT_NE(splash, nullptr);
    const QImage shown = splash->pixmap().toImage();
    EXPECT_EQ(shown.size(), QSize(40, 30));
    EXPECT_EQ(shown.pixelColor(20, 15).rgb(), QColor(200, 40, 90).rgb());

    // The splash must still be up after the window is constructed and must be gone once the
    // start-up settings have been applied.
    window.show();
    window.applyStartupSettings();
    EXPECT_EQ(visibleSplash(), nullptr);
    window.close();
}

TEST(MainWindowStartUp, ModeComesFromTheSettingsAndNeedsWordListsForWords) {
    struct Case {
        const char* ini;
        bool lists;
        Mode mode;
    };
    // From the table: Card wins over Math, and Math wins over Block. Without word lists, the
    // default Word and even a stored Card both come out as Math.
    const Case cases[] = {
        {"", true, Mode::Word},
        {"[Options]\nModeCard=1\n", true, Mode::Card},
        {"[Options]\nModeMath=1\nModeCard=1\n", true, Mode::Card},
        {"[Options]\nModeBlock=1\nModeMath=1\n", true, Mode::Math},
        {"", false, Mode::Math},
        {"[Options]\nModeCard=1\n", false, Mode::Math},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ini) + (c.lists ? " with lists" : " without lists"));
        // The second AppFolder argument follows c.lists, so the folder has word lists only in the
        // "with lists" cases.
        AppFolder folder(true, c.lists);
        folder.writeSettings(c.ini);
        Session s(folder);
        EXPECT_EQ(s.game().mode(), c.mode);
        EXPECT_TRUE(s.window->action(CommandOfMode(c.mode))->isChecked());
        // The Word command is enabled exactly when word lists exist.
        EXPECT_EQ(s.window->action(CommandId::ModeWord)->isEnabled(), c.lists);
    }
}

// ---------------------------------------------------------------------------

class MainWindowAiming : public testing::TestWithParam<Mode> {};

// Word tiles are bevelled and Math tiles are not; both show the roles' colours.
INSTANTIATE_TEST_SUITE_P(WordAndMath, MainWindowAiming, testing::Values(Mode::Word, Mode::Math));

TEST_P(MainWindowAiming, HighlightsTheShooterAndMarksWhereItLands) {
    AppFolder folder(true, true);
    Session s(folder);
    Game& game = s.game();
    const Board& g = game.board();
    const TileStyle& style = game.style();
    // MarkTarget is set before the style is loaded and the game started, so the first drawing
    // already includes the landing mark.
    s.options.setChecked(Opt::MarkTarget, true);
    UseTestStyle(s);
    StartGame(s, GetParam());
    // Starting a game must not leave an application-wide override cursor behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "busy cursor left set";

    int sx, sy, lx, ly;
    ASSERT_TRUE(FindShot(game, sx, sy, lx, ly));
    auto* area = s.window->playArea();
    const QImage& image = area->image();
    // The thresholds below use a third of the solid area, so the face's glyph pixels cannot make a
    // colour check fail.
    const int solid = SolidRect(g, sx, sy).width() * SolidRect(g, sx, sy).height();

    PointAt(area, g, sx, sy);
    ASSERT_EQ(Highlighted(g), std::make_pair(sx, sy));
    // Most of the tile shows the selected colour; the face covers the rest.
    EXPECT_GT(CountColour(image, SolidRect(g, sx, sy), ui::ToQColor(style.sTileColor)), solid / 3);

    // The dotted mark: silver on each side of its rectangle, never all along.
    const QRect box = CellBox(g, lx, ly);
    // The mark is inset three pixels on each side of the landing cell. With TileW 26 it is 20
    // pixels wide, and QRect's bottom() is top()+height-1.
    const QRect mark(box.left() + 3, box.top() + 3, g.TileW - 6, g.TileH - 6);
    // These are four one-pixel strips: top, bottom, left and right.
    const QRect sides[] = {{mark.left(), mark.top(), mark.width(), 1},
                           {mark.left(), mark.bottom(), mark.width(), 1},
                           {mark.left(), mark.top(), 1, mark.height()},
                           {mark.right(), mark.top(), 1, mark.height()}};
    for (const QRect& side : sides) {
        const int silver = CountColour(image, side, kSilver);
        EXPECT_GT(silver, 0);
        // Some silver but not a full strip means the edge is dotted.
        EXPECT_LT(silver, side.width() * side.height());
    }
    // The interior is the mark shrunk by one pixel on every side.
    EXPECT_EQ(CountColour(image, mark.adjusted(1, 1, -1, -1), kSilver), 0)
        << "the mark is an outline only";

    // Leaving the shooter takes the highlight and the mark away.
    QTest::mouseMove(area, QPoint(2, 2));
    // (2,2) is in the margin, so no shooter stays highlighted, the mark is erased and the shooter
    // returns to the plain role colour.
    EXPECT_EQ(Highlighted(g).first, 0);
    EXPECT_EQ(CountColour(image, box, kSilver), 0);
    EXPECT_GT(CountColour(image, SolidRect(g, sx, sy), ui::ToQColor(style.pTileColor)), solid / 3);

    // The shot: the landing cell shows a tile in its own colour with a face.
    const std::string face = g.at(sx, sy).Face;
    // Pointing again before clicking makes the shooter highlighted, which is the state the click
    // acts on.
    PointAt(area, g, sx, sy);
    QTest::mouseClick(area, Qt::LeftButton, {}, CellCentre(g, sx, sy));
    const Cell& landed = g.at(lx, ly);
    ASSERT_TRUE(landed.Occupied);
    EXPECT_EQ(landed.Face, face);
    // The landed tile is painted in its own TileColor. More than five FontColor pixels show that a
    // face was drawn on it.
    EXPECT_GT(CountColour(image, SolidRect(g, lx, ly), ui::ToQColor(landed.TileColor)), solid / 3);
    EXPECT_GT(CountColour(image, SolidRect(g, lx, ly), ui::ToQColor(landed.FontColor)), 5);
    // The tile covers the mark (a bevel's silver highlight lies outside it).
    for (const QRect& side : sides)
        EXPECT_EQ(CountColour(image, side, kSilver), 0);
}

TEST(MainWindowPlay, BlockedShooterLeavesTheBackgroundUntilItClears) {
    AppFolder folder;
    Session s(folder);
    Game& game = s.game();
    Board& g = game.editBoard();
    StartGame(s, Mode::Math);
    int sx, sy, lx, ly;
    ASSERT_TRUE(FindShot(game, sx, sy, lx, ly));
    const QImage& image = s.window->playArea()->image();
    const QImage& background = s.window->playArea()->background();
    const QRect box = CellBox(g, sx, sy);
    // The comparison covers the cell plus one extra row of pixels below it.
    auto sameAsBackground = [&] {
        return image.copy(box.adjusted(0, 0, 0, 1)) == background.copy(box.adjusted(0, 0, 0, 1));
    };
    // Before being blocked, the shooter's tile differs from the background.
    ASSERT_FALSE(sameAsBackground());

    // What the tick does when a shooter comes to touch a target.
    g.Cells[sx][sy].Blocked = true;
    s.window->canvas().eraseCell(sx, sy);
    s.window->canvas().drawTile(sx, sy);
    EXPECT_TRUE(sameAsBackground());
    s.window->canvas().drawField();
    EXPECT_TRUE(sameAsBackground());

    // Once Blocked is cleared, drawing the cell again puts the tile back.
    g.Cells[sx][sy].Blocked = false;
    s.window->canvas().drawTile(sx, sy);
    EXPECT_FALSE(sameAsBackground());
}

TEST(MainWindowTiles, CardsShowTheirSuitPictureOnWhiteOrCream) {
    AppFolder folder;
    Session s(folder);
    const Board& g = s.game().board();
    StartGame(s, Mode::Card);
    const QImage& image = s.window->playArea()->image();
    int cards = 0;
    bool suitSeen[4] = {};
    for (int y = 1; y <= g.MaxY; y++)
        for (int x = 1; x <= g.MaxX; x++) {
            const Cell& c = g.at(x, y);
            if (c.Face.empty() || c.Blocked) continue;
            // The suit comes from the first byte of the face: modulo 52, then divided by 13,
            // giving 0 to 3. For example, byte 65 gives 65%52 = 13, and 13/13 = 1.
            const int suit = (static_cast<unsigned char>(c.Face[0]) % 52) / 13;
            // The sample point is one pixel inside the cell box. The suit colour is read five
            // pixels further in.
            const QPoint corner = CellBox(g, x, y).topLeft() + QPoint(1, 1);
            SCOPED_TRACE(testing::Message() << "card at " << x << "," << y);
            EXPECT_EQ(image.pixelColor(corner + QPoint(5, 5)), SuitColour(suit));
            // The suit picture's white is transparent: the card shows through.
            EXPECT_EQ(image.pixelColor(corner), c.Occupied ? QColor(Qt::white) : kCream);
            suitSeen[suit] = true;
            cards++;
        }
    // More than 40 cards must be checked, and every one of the four suits must appear at least
    // once.
    EXPECT_GT(cards, 40);
    for (bool seen : suitSeen)
        EXPECT_TRUE(seen);
}

TEST(MainWindowTiles, TexturedBlocksCopyTheirBlockPicture) {
    AppFolder folder;
    Session s(folder);
    const Board& g = s.game().board();
    // BlockImage is turned on before the game starts, so the blocks are drawn from the block
    // picture.
    s.options.setChecked(Opt::BlockImage, true);
    StartGame(s, Mode::Block);
    const QImage& image = s.window->playArea()->image();
    int blocks = 0;
    for (int y = 1; y <= g.MaxY; y++)
        for (int x = 1; x <= g.MaxX; x++) {
            const Cell& c = g.at(x, y);
            if (c.Face.empty() || c.Blocked || !c.Textured) continue;
            SCOPED_TRACE(testing::Message() << "block at " << x << "," << y);
            // A textured block's colour index must lie between 1 and 9.
            ASSERT_TRUE(c.BlockColor >= 1 && c.BlockColor <= 9);
            // Every pixel of the cell, inset one pixel at the top and left and two at the right
            // and bottom, must equal BlockColour.
            const QRect r = CellBox(g, x, y).adjusted(1, 1, -2, -2);
            EXPECT_EQ(CountColour(image, r, BlockColour(c.BlockColor)), r.width() * r.height());
            blocks++;
        }
    EXPECT_GT(blocks, 40);
}

TEST(MainWindowTiles, BevelHighlightFollowsTheTileColour) {
    struct Case {
        Colour tile;
        QColor highlight;
    };
    // The highlight depends on the tile colour: black gives grey 128, white and brown give white,
    // and dark red and navy give silver.
    const Case cases[] = {
        {RGB(0, 0, 0), QColor(128, 128, 128)},     {RGB(255, 255, 255), QColor(255, 255, 255)},
        {RGB(200, 10, 10), QColor(192, 192, 192)}, {RGB(0, 0, 128), QColor(192, 192, 192)},
        {RGB(100, 50, 0), QColor(255, 255, 255)},
    };
    AppFolder folder;
    Session s(folder);
    // Word is selected without starting a game; per the note above the aiming tests, Word tiles
    // are bevelled.
    s.game().selectMode(Mode::Word);
    Board& g = s.game().editBoard();
    const QImage& image = s.window->playArea()->image();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.tile);
        Cell& cell = g.Cells[3][3];
        cell.TileColor = c.tile;
        // Textured is cleared so the tile is painted as a solid bevelled face in TileColor.
        cell.Textured = false;
        s.window->canvas().drawTile(3, 3);
        const QPoint o = CellBox(g, 3, 3).topLeft();
        const int S = g.CellWH;
        // The left edge (2,8) and the top edge (8,2) carry the highlight. The rightmost column is
        // black, and the column inside it holds each channel halved. For example, (200,10,10)
        // gives (100,5,5), and white gives (127,127,127).
        EXPECT_EQ(image.pixelColor(o + QPoint(2, 8)), c.highlight);
        EXPECT_EQ(image.pixelColor(o + QPoint(8, 2)), c.highlight);
        EXPECT_EQ(image.pixelColor(o + QPoint(S - 2, 8)), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(o + QPoint(S - 3, 8)),
                  QColor(RedOf(c.tile) / 2, GreenOf(c.tile) / 2, BlueOf(c.tile) / 2));
        EXPECT_EQ(image.pixelColor(o + QPoint(8, 8)), ui::ToQColor(c.tile));
    }
}

// ---------------------------------------------------------------------------

TEST(MainWindowFrame, TogglesFlipAndShowTheirCaptionEvenWithoutPictures) {
    // AppFolder(false) gives a folder in which, per the test's name, the toggles have no pictures
    // and must draw their own caption.
    AppFolder folder(false);
    Session s(folder);
    const Toggles& t = s.game().state().toggles;
    StartGame(s, Mode::Math);
    auto* magnetic = s.window->findChild<QLabel*>("Magnetic");
    ASSERT_NE(magnetic, nullptr);
    ASSERT_TRUE(magnetic->isVisible());
    // The pixmap is converted to ARGB32 so that pixelColor reports a real alpha value.
    auto picture = [&] {
        return magnetic->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    auto reddish = [](const QImage& im) {
        int n = 0;
        for (int y = 0; y < im.height(); y++)
            for (int x = 0; x < im.width(); x++) {
                const QColor c = im.pixelColor(x, y);
                // A pixel counts as red when it is mostly opaque, has red above 150 and has green
                // below 80.
                if (c.alpha() > 128 && c.red() > 150 && c.green() < 80) n++;
            }
        return n;
    };
    // MagneticTag holds 0 or 1, so 1-before is the flipped value after the first click.
    const int before = t.MagneticTag;
    QTest::mouseClick(magnetic, Qt::LeftButton);
    EXPECT_EQ(t.MagneticTag, 1 - before);
    ASSERT_FALSE(magnetic->pixmap().isNull());
    // "ON" is written in red; "OFF" in grey.
    EXPECT_EQ(reddish(picture()) > 0, t.MagneticTag == 1);
    QTest::mouseClick(magnetic, Qt::LeftButton);
    EXPECT_EQ(t.MagneticTag, before);
    EXPECT_EQ(reddish(picture()) > 0, t.MagneticTag == 1);
}

TEST(MainWindowFrame, EveryModePlaysWithoutAnyPictures) {
    // Each mode gets a fresh picture-less folder. BlockImage is turned on so that Block mode would
    // ask for its block picture.
    for (Mode mode : {Mode::Math, Mode::Card, Mode::Block}) {
        SCOPED_TRACE(static_cast<int>(mode));
        AppFolder folder(false);
        Session s(folder);
        s.options.setChecked(Opt::BlockImage, true);
        StartGame(s, mode);
        const Board& g = s.game().board();
        int sx, sy, lx, ly;
        ASSERT_TRUE(FindShot(s.game(), sx, sy, lx, ly));
        PointAt(s.window->playArea(), g, sx, sy);
        QTest::mouseClick(s.window->playArea(), Qt::LeftButton, {}, CellCentre(g, sx, sy));
        // Reading g after the click shows the board the shot changed, with the landing cell now
        // occupied.
        EXPECT_TRUE(g.at(lx, ly).Occupied);
    }
}

TEST(MainWindowFrame, F2StartsAGameEvenWhileNewGameIsDisabled) {
    AppFolder folder;
    folder.writeSettings("[Options]\nModeMath=1\n");
    Session s(folder);
    // Only the menu command is disabled; the key press must still start the game.
    s.window->action(CommandId::NewGame)->setEnabled(false);
    ASSERT_EQ(s.game().phase(), Phase::Idle);
    QTest::keyClick(s.window.get(), Qt::Key_F2);
    EXPECT_EQ(s.game().phase(), Phase::Playing);
    // The trace label names every key by its virtual-key code.
    EXPECT_EQ(s.window->findChild<QLabel*>("tracer")->text(), "VK113");
}

TEST(MainWindowFrame, FlashPanelAndHintBubbleShowAndHide) {
    AppFolder folder;
    Session s(folder);
    auto* panel = s.window->findChild<ui::FlashPanel*>("pWrong");
    auto* bubble = s.window->findChild<ui::HintBubble*>("iHint");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(bubble, nullptr);
    auto* frame = s.window->findChild<ui::WindowFrame*>();
    ASSERT_NE(frame, nullptr);

    // The colour is passed as a packed RGB value, and the panel must report the same colour as a
    // QColor.
    frame->showFlash("All full - Game Over !", false, static_cast<uint32_t>(RGB(0, 128, 0)));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->text(), "All full - Game Over !");
    EXPECT_EQ(panel->colour(), QColor(0, 128, 0));
    frame->hideFlash();
    EXPECT_FALSE(panel->isVisible());

    // The bubble is placed at the given point. The second of its text lines holds the middle
    // argument.
    frame->showHintBubble(40, 50, "Bonus", "CAT", "matched");
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->pos(), QPoint(40, 50));
    EXPECT_EQ(bubble->lines()[1], "CAT");
    frame->hideHintBubble();
    EXPECT_FALSE(bubble->isVisible());
}

TEST(MainWindowShutdown, ClosingWritesLevelModeBannerAndSwitches) {
    AppFolder folder(true, true);
    folder.writeSettings("[Options]\nLevel=5\n");
    {
        Session s(folder);
        s.game().toggleMagnetism();
        s.window->action(CommandId::ModeCard)->trigger();
        s.window->close();
    }
    SettingsFile ini(folder.path() + "QTX_QN.INI");
    EXPECT_EQ(ini.ReadInteger("Options", "Level", -1), 5);
    // Magnetism was toggled once, so Magnetic is written as 1 and Gravity stays 0. Banner was
    // never set here and must still be written as true.
    EXPECT_EQ(ini.ReadInteger("State", "Magnetic", -1), 1);
    EXPECT_EQ(ini.ReadInteger("State", "Gravity", -1), 0);
    EXPECT_TRUE(ini.ReadBool("Options", "ModeCard", false));
    EXPECT_FALSE(ini.ReadBool("Options", "ModeWord", true));
    EXPECT_TRUE(ini.ReadBool("Options", "Banner", false));
}

}  // namespace

namespace {

// Asks the window to close at the n-th event the application handles, as a
// window manager's close request comes: queued, handled by whatever loop
// runs next (the word lists' load, a message pump, the tip of the day).
class CloseAtEvent : public QObject {
  public:
    // left_ counts down the events the filter sees. fired is public so the test can tell whether
    // the close was ever asked for.
    CloseAtEvent(QWidget* window, int n) : window_(window), left_(n) {}
    bool fired = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The n-th event is the one that takes left_ to zero. fired stops the later events that
        // drive left_ below zero from counting.
        if (!fired && --left_ == 0) {
            fired = true;
            // A zero-delay single shot queues the close instead of running it inside the event
            // being filtered. With window_ as context, it is dropped if the window is destroyed
            // first.
            QTimer::singleShot(0, window_, [w = window_] { w->close(); });
        }
        // The base filter returns false, so no event is swallowed and start-up sees every event it
        // would have seen anyway.
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* window_;
    int left_;
};

}  // namespace

TEST(MainWindowShutdown, ACloseAtAnyStepOfTheStartUpEndsIt) {
    AppFolder folder(true, true);
    // The tip of the day is a dialog of its own that opens at start-up.
    QFile tips(folder.qn("TIPS.TXT"));
    ASSERT_TRUE(tips.open(QIODevice::WriteOnly));
    tips.write("First tip\r\n\r\nSecond tip\r\n");
    tips.close();
    folder.writeSettings("[Options]\nTOTD=1\n");
    App();
    int closedInside = 0;
    // The close is aimed at events 1, 10, ... 397, which is 45 start-ups in all.
    for (int n = 1; n <= 400; n += 9) {
        SettingsFile settings(folder.path() + "QTX_QN.INI");
        Options options;
        Random rng(7);
        // Each round builds a fresh window with its own settings, options and generator. It is
        // freed through deleteLater below.
        auto* window = new ui::MainWindow(folder.path(), settings, options, rng);
        CloseAtEvent closer(window, n);
        // Filtering on qApp counts every event of every object, including those of dialogs opened
        // during start-up.
        qApp->installEventFilter(&closer);
        // A dialog still open after three seconds is a start-up that went on
        // after the close.
        bool stuck = false;
        QTimer guard;
        guard.setSingleShot(true);
        // After three seconds the guard marks the run as stuck and hides every modal dialog, so
        // their loops end and the test can go on.
        QObject::connect(&guard, &QTimer::timeout, [&] {
            stuck = true;
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->hide();
        });
        guard.start(3000);
        window->show();
        window->applyStartupSettings();
        // If start-up finished before the n-th event, up to 20 more rounds are pumped to let the
        // close arrive.
        for (int i = 0; i < 20 && !closer.fired; i++)
            QCoreApplication::processEvents();
        qApp->removeEventFilter(&closer);
        guard.stop();
        // Only runs whose close really happened are counted; the last check needs more than 10 of
        // them.
        if (closer.fired) closedInside++;
        // The window is closed again in any case, so every run ends with nothing shown.
        window->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(stuck) << "closed at event " << n;
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible())
                << "closed at event " << n << ": " << w->metaObject()->className();
        window->deleteLater();
        // Deferred deletes are flushed now, so the window is destroyed before the next round
        // builds another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    EXPECT_GT(closedInside, 10);
}

TEST(MainWindowClock, TheTimeLimitKeepsWallTimeWhilePlaying) {
    AppFolder folder(true, true);
    Session s(folder);
    // The timer option is switched on before the game starts.
    s.options.setChecked(Opt::Timer, true);
    // Shots that match nothing: a match would lengthen the time allowed.
    for (Opt d : {Opt::MatchLR, Opt::MatchRL, Opt::MatchDown, Opt::MatchUp, Opt::MatchDiag})
        s.options.setChecked(d, false);
    StartGame(s, Mode::Math);
    Game& game = s.game();
    QElapsedTimer wall;
    wall.start();
    // The starting limit is kept so the charge can be read off later as start minus what is left.
    const uint32_t start = game.state().TimeLimitMs;
    // Ten seconds of play: a shot every 150 ms, each followed by what its
    // evaluation and the window's timers do meanwhile.
    while (wall.elapsed() < 10000 && game.phase() == Phase::Playing) {
        int sx, sy, lx, ly;
        if (FindShot(game, sx, sy, lx, ly)) {
            const Board& b = game.board();
            // The pointer is moved to the shooter's centre before the click, as the click acts on
            // the shooter under the pointer.
            game.pointerMoved(CellCentre(b, sx, sy).x(), CellCentre(b, sx, sy).y());
            game.click();
        }
        // The wait runs the event loop, so the window's timers and the shot's evaluation proceed
        // while wall time passes.
        QTest::qWait(150);
    }
    // The game must still be playing, or the charge would stop counting partway through the ten
    // seconds.
    ASSERT_EQ(game.phase(), Phase::Playing);
    // One more tick charges the time since the last tick, so the limit matches the wall clock at
    // this moment.
    game.clockTick();
    const double charged = static_cast<double>(start - game.state().TimeLimitMs);
    const double played = static_cast<double>(wall.elapsed());
    // The charge must be within 1% of real time: for 10,050 ms played, the allowance is 100.5 ms.
    EXPECT_NEAR(charged, played, played * 0.01);
}

// Painting draws its texture offsets and background colours from a generator
// of its own: a new background leaves the game's stream where it was, so a
// previewed shot and a loaded game go on as the game would have.
TEST(MainWindowCanvas, PaintingLeavesTheGamesGeneratorAlone) {
    AppFolder folder;
    Session s(folder);
    StartGame(s, Mode::Math);
    // The generator's state is kept before a new background is chosen and painted.
    const auto before = s.rng.state();
    s.window->action(CommandId::Background)->trigger();
    // repaint paints at once, so any generator use by the painting happens before the comparison.
    s.window->playArea()->repaint();
    EXPECT_EQ(s.rng.state(), before);
}
