// Playing on any screen with any hand: the window scales and aims through
// the same mapping, the keys walk the aim around the ring and fire, the
// shapes tell blocks and suits apart without colour, and the play area
// tells a screen reader what is aimed.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QPainter>
#include <QTest>
#include <regex>

#include "engine/Aim.h"
#include "presentation/PlayScale.h"
#include "ui/AimSpeech.h"
#include "ui/BoardCanvas.h"
#include "ui/Canvas.h"
#include "ui/Glyphs.h"
#include "ui/GuiSupport.h"
#include "ui/KeyboardAim.h"
#include "ui/PlayArea.h"

using namespace quellion;
using namespace quellion::test;

namespace {

void StartGame(Session& s, Mode mode) {
    s.window->action(CommandOfMode(mode))->trigger();
    ASSERT_EQ(s.game().phase(), Phase::Playing);
}

void Press(Session& s, Qt::Key key) {
    QTest::keyClick(s.window->playArea(), key);
}

std::pair<int, int> Aimed(const Game& g) {
    return {g.aimedX(), g.aimedY()};
}

class KeyboardAiming : public testing::TestWithParam<Mode> {};

// In every mode the arrows reach each shooter that can fire, clockwise and
// back, with its highlight and landing mark; Enter fires it.
TEST_P(KeyboardAiming, ArrowsWalkTheRingAndEnterFires) {
    AppFolder folder(true, true);
    Session s(folder);
    s.options.setChecked(Opt::MarkTarget, true);
    StartGame(s, GetParam());
    Game& g = s.game();
    const ui::ShooterRing ring(g);
    ASSERT_FALSE(ring.all.empty());

    Press(s, Qt::Key_Right);
    EXPECT_EQ(Aimed(g), std::make_pair(ring.all.front().x, ring.all.front().y));
    for (size_t i = 1; i < ring.all.size(); i++) {
        Press(s, Qt::Key_Right);
        ASSERT_EQ(Aimed(g), std::make_pair(ring.all[i].x, ring.all[i].y)) << "step " << i;
        EXPECT_TRUE(g.board().at(ring.all[i].x, ring.all[i].y).Selected);
        int lx, ly;
        ASSERT_TRUE(g.landingOf(ring.all[i].x, ring.all[i].y, lx, ly));
        EXPECT_EQ(std::make_pair(g.markX(), g.markY()), std::make_pair(lx, ly));
    }
    Press(s, Qt::Key_Right);  // round the corner to the first again
    EXPECT_EQ(Aimed(g), std::make_pair(ring.all.front().x, ring.all.front().y));
    Press(s, Qt::Key_Left);
    EXPECT_EQ(Aimed(g), std::make_pair(ring.all.back().x, ring.all.back().y));

    // Up goes to the next side clockwise, Home and End to its ends.
    Press(s, Qt::Key_Up);
    const ui::RingSide side = ring.sideOf(g.aimedX(), g.aimedY());
    EXPECT_EQ(side, ui::RingSide::Top);
    Press(s, Qt::Key_End);
    const auto& top = ring.sides[static_cast<size_t>(ui::RingSide::Top)];
    EXPECT_EQ(Aimed(g), std::make_pair(top.back().x, top.back().y));
    Press(s, Qt::Key_Home);
    EXPECT_EQ(Aimed(g), std::make_pair(top.front().x, top.front().y));

    const auto shooter = Aimed(g);
    const int lx = g.markX(), ly = g.markY();
    ASSERT_GT(lx, 0);
    EXPECT_FALSE(g.board().at(lx, ly).Occupied);
    const int score = g.score();
    Press(s, Qt::Key_Return);
    EXPECT_NE(g.score(), score);
    EXPECT_TRUE(g.board().at(lx, ly).Occupied || g.board().at(lx, ly).Face.empty())
        << "the shot landed (or matched away at once)";
    // The refilled shooter stays aimed when it can fire again.
    int nx, ny;
    if (g.landingOf(shooter.first, shooter.second, nx, ny)) {
        EXPECT_EQ(Aimed(g), shooter);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, KeyboardAiming,
                         testing::Values(Mode::Word, Mode::Math, Mode::Card, Mode::Block,
                                         Mode::BlockRelease));

// A side whose every lane is stopped at once has no shooter that can fire:
// the keys pass it over.
TEST(KeyboardAim, ASideWithNoShooterThatCanFireIsPassedOver) {
    AppFolder folder(true, true);
    Session s(folder);
    StartGame(s, Mode::Math);
    Game& g = s.game();
    ui::ShooterRing before(g);
    const auto& top = before.sides[static_cast<size_t>(ui::RingSide::Top)];
    ASSERT_FALSE(top.empty());
    // A tile right under every top shooter.
    Board& b = g.editBoard();
    for (const ui::Shooter& t : top) {
        Cell& c = b.Cells[t.x][t.y + 1];
        c.Occupied = true;
        c.Face = "\x05";
    }
    g.evaluateBoard();
    const ui::ShooterRing ring(g);
    ASSERT_TRUE(ring.sides[static_cast<size_t>(ui::RingSide::Top)].empty());
    const auto& left = ring.sides[static_cast<size_t>(ui::RingSide::Left)];
    const auto& right = ring.sides[static_cast<size_t>(ui::RingSide::Right)];
    ASSERT_FALSE(left.empty());
    ASSERT_FALSE(right.empty());
    // Down from nothing aimed goes back to the left side; Up from there
    // passes the top and lands on the right.
    Press(s, Qt::Key_Down);
    EXPECT_EQ(ring.sideOf(g.aimedX(), g.aimedY()), ui::RingSide::Left);
    Press(s, Qt::Key_Up);
    EXPECT_EQ(Aimed(g), std::make_pair(right.front().x, right.front().y));
    // Walking clockwise from the left side's last never stops on the top.
    Press(s, Qt::Key_Down);
    Press(s, Qt::Key_End);
    Press(s, Qt::Key_Right);
    EXPECT_NE(ring.sideOf(g.aimedX(), g.aimedY()), ui::RingSide::Top);
    EXPECT_EQ(ring.sideOf(g.aimedX(), g.aimedY()), ui::RingSide::Right);
}

// Pointer and keys share one aim: the keys go on from where the mouse left
// it, and the mouse takes it back.
TEST(KeyboardAim, PointerAndKeysShareOneAim) {
    AppFolder folder(true, true);
    Session s(folder);
    StartGame(s, Mode::Math);
    Game& g = s.game();
    const ui::ShooterRing ring(g);
    ASSERT_GE(ring.all.size(), 4u);
    const ui::Shooter second = ring.all[2];
    const PlayScale& scale = s.window->playArea()->scale();
    QTest::mouseMove(s.window->playArea(), QPoint(1, 1));
    QTest::mouseMove(s.window->playArea(),
                     QPoint(scale.centreX(second.x), scale.centreY(second.y)));
    EXPECT_EQ(Aimed(g), std::make_pair(second.x, second.y));
    Press(s, Qt::Key_Right);
    EXPECT_EQ(Aimed(g), std::make_pair(ring.all[3].x, ring.all[3].y));
    QTest::mouseMove(s.window->playArea(),
                     QPoint(scale.centreX(second.x), scale.centreY(second.y) + 1));
    EXPECT_EQ(Aimed(g), std::make_pair(second.x, second.y));
}

// A window twice its own size shows tiles twice as large, and a pointer
// over a shooter's scaled rectangle aims at that shooter.
TEST(WindowScale, AGrownWindowDrawsAndAimsThroughTheSameScale) {
    AppFolder folder(true, true);
    Session s(folder);
    StartGame(s, Mode::Math);
    ui::PlayArea* area = s.window->playArea();
    const QSize own = area->size();
    s.window->resize(s.window->size() + own);
    QCoreApplication::processEvents();
    ASSERT_EQ(area->size(), own * 2);
    const Board& b = s.game().board();
    const PlayScale& scale = area->scale();
    EXPECT_EQ(scale.tileWidth(), b.TileW * 2);
    EXPECT_EQ(area->image().size(), own * 2);
    const ui::ShooterRing ring(s.game());
    for (const ui::Shooter& t : {ring.all.front(), ring.all.back()}) {
        const PlayScale::Rect r = scale.cellRect(t.x, t.y);
        for (QPoint p :
             {QPoint(r.left, r.top), QPoint(r.left + r.width - 1, r.top + r.height - 1)}) {
            QTest::mouseMove(area, QPoint(1, 1));
            QTest::mouseMove(area, p);
            EXPECT_EQ(Aimed(s.game()), std::make_pair(t.x, t.y));
        }
    }
    // The aimed shooter's scaled rectangle shows its highlight colour.
    const QColor selected = ui::ToQColor(s.game().style().sTileColor);
    const PlayScale::Rect r = scale.cellRect(ring.all.back().x, ring.all.back().y);
    EXPECT_EQ(area->image().pixelColor(r.left + r.width / 2, r.top + 6), selected);
}

// Block shapes and suits stay apart at the smallest tile: their masks
// differ in a good share of their pixels, not in one or two.
QImage Mask(const QPainterPath& shape, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(shape, Qt::black);
    return image;
}

int Difference(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); y++)
        for (int x = 0; x < a.width(); x++)
            n += (qAlpha(a.pixel(x, y)) > 127) != (qAlpha(b.pixel(x, y)) > 127);
    return n;
}

TEST(Glyphs, ShapesDifferAtTheSmallestTile) {
    // Tiles of 18 pixels: a block's shape is 62 % of the face, a suit 10 pixels.
    const int blockSide = static_cast<int>((18 - 3) * 0.62);
    std::vector<QImage> blocks;
    for (int n = 1; n <= 9; n++)
        blocks.push_back(Mask(ui::BlockShape(n, QRectF(0, 0, blockSide, blockSide)),
                              QSize(blockSide, blockSide)));
    const int area = blockSide * blockSide;
    for (size_t i = 0; i < blocks.size(); i++)
        for (size_t j = i + 1; j < blocks.size(); j++)
            EXPECT_GE(Difference(blocks[i], blocks[j]), area / 8)
                << "block shapes " << i + 1 << " and " << j + 1;
    std::vector<QImage> suits;
    for (int suit = 0; suit < 4; suit++)
        suits.push_back(Mask(ui::SuitShape(suit, QRectF(0, 0, 10, 10)), QSize(10, 10)));
    for (size_t i = 0; i < suits.size(); i++)
        for (size_t j = i + 1; j < suits.size(); j++)
            EXPECT_GE(Difference(suits[i], suits[j]), 100 / 8) << "suits " << i << " and " << j;
}

// With shapes on, a block tile carries its shape in the ink that reads on
// its colour.
TEST(Glyphs, ShapesOnBlocksAreDrawnAndKept) {
    AppFolder folder(true, true);
    {
        Session s(folder);
        StartGame(s, Mode::Block);
        const QImage plain = s.window->playArea()->image().copy();
        s.window->action(CommandId::ShapesOnBlocks)->trigger();
        EXPECT_NE(s.window->playArea()->image(), plain);
        s.window->close();
    }
    Session again(folder);
    EXPECT_TRUE(again.window->action(CommandId::ShapesOnBlocks)->isChecked());
    EXPECT_TRUE(again.settings.ReadBool("Display", "ShapesOnBlocks", false));
}

// A Word level from its first shot to the next level's layout, with keys
// alone: Down aims at the left side, Enter fires the C that makes CAT, and
// the cleared field advances the level.
TEST(KeyboardAim, AWordLevelIsWonWithTheKeysAlone) {
    AppFolder folder(true, true);
    Session s(folder);
    s.options.setChecked(Opt::AutoMatch, true);
    s.options.setChecked(Opt::MatchLR, true);
    s.options.setValue(Opt::minAccept, 3);
    s.game().setWordListChecks({true});
    StartGame(s, Mode::Word);
    Game& g = s.game();
    const int level = g.state().Level;
    // The level's field holds A and T in front of the left side's first
    // shooter, whose tile is a C; nothing else.
    const ui::ShooterRing before(g);
    const auto& side = before.sides[static_cast<size_t>(ui::RingSide::Left)];
    ASSERT_FALSE(side.empty());
    const ui::Shooter shooter = side.front();
    Board& b = g.editBoard();
    for (int x = b.Rings + 1; x <= b.MaxX - b.Rings; x++)
        for (int y = b.Rings + 1; y <= b.MaxY - b.Rings; y++)
            b.ClearCell(x, y);
    for (int i = 0; i < 2; i++) {
        Cell& c = b.Cells[shooter.x + 2 + i][shooter.y];
        c.Face = std::string(1, "AT"[i]);
        c.Value = LetterValue("AT"[i]);
        c.Occupied = true;
    }
    b.Cells[shooter.x][shooter.y].Face = "C";
    s.window->playArea()->update();

    Press(s, Qt::Key_Down);
    ASSERT_EQ(Aimed(g), std::make_pair(shooter.x, shooter.y));
    Press(s, Qt::Key_Return);
    // The match goes a quarter second later, the summary stands for three.
    for (int waited = 0; waited < 8000 && g.state().Level == level; waited += 50)
        QTest::qWait(50);
    EXPECT_NE(g.state().Level, level);
    EXPECT_EQ(g.phase(), Phase::Playing);
}

// The play area's accessible texts: the aimed shooter, its landing cell and
// the last match with its points.
TEST(AimSpeech, TellsTheAimedShooterItsLandingAndTheMatch) {
    AppFolder folder(true, true);
    Session s(folder);
    s.options.setChecked(Opt::AutoMatch, true);
    s.options.setChecked(Opt::MatchLR, true);
    s.options.setValue(Opt::minAccept, 3);
    s.game().setWordListChecks({true});
    StartGame(s, Mode::Word);
    Game& g = s.game();
    const ui::ShooterRing ring(g);
    const auto& left = ring.sides[static_cast<size_t>(ui::RingSide::Left)];
    ASSERT_FALSE(left.empty());
    Press(s, Qt::Key_Down);  // back from nothing aimed: the left side
    const ui::Shooter at = left.front();
    ASSERT_EQ(Aimed(g), std::make_pair(at.x, at.y));
    const std::string face = g.board().at(at.x, at.y).Face;
    EXPECT_EQ(ui::AimedShooterText(g).toStdString(),
              "Left shooter, row " + std::to_string(at.y) + ": " + face);
    int lx, ly;
    ASSERT_TRUE(g.landingOf(at.x, at.y, lx, ly));
    EXPECT_EQ(ui::LandingText(g).toStdString(),
              "lands at column " + std::to_string(lx) + ", row " + std::to_string(ly));

    // The screen reader reads the same through the accessibility interface.
    QCoreApplication::processEvents();
    s.window->playArea()->repaint();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s.window->playArea());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), ui::AimedShooterText(g));
    EXPECT_EQ(a->text(QAccessible::Description), ui::LandingText(g));

    // A word laid in the field and read: "CAT" scores.
    EXPECT_EQ(ui::MatchText(g), "");
    Board& b = g.editBoard();
    const int row = b.MaxY / 2, column = b.MaxX / 2 - 1;
    for (int i = 0; i < 3; i++) {
        Cell& c = b.Cells[column + i][row];
        c.Face = std::string(1, "CAT"[i]);
        c.Occupied = true;
    }
    for (int i = -1; i <= 3; i += 4)
        b.Cells[column + i][row] = Cell{};
    g.evaluateBoard();
    EXPECT_TRUE(
        std::regex_match(ui::MatchText(g).toStdString(), std::regex("CAT, -?[0-9]+ points")))
        << ui::MatchText(g).toStdString();
    s.window->playArea()->repaint();
    EXPECT_TRUE(a->text(QAccessible::Name).startsWith(ui::MatchText(g) + ". "));
}

}  // namespace
