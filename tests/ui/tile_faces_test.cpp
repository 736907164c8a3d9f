// Faces that can be read: every face of every mode painted offscreen at every
// tile size stays inside its tile and fits its box, the hovered card shows a
// frame, and the shipped styles' faces stand out from their tiles.
#include <gtest/gtest.h>

#include <QImage>

#include "options/SettingsFile.h"
#include "presentation/Style.h"
#include "ui/Canvas.h"
#include "ui/GuiSupport.h"
#include "ui/TilePainter.h"

using namespace quellion;
using namespace quellion::test;

namespace {

// The canvas is filled with magenta, so any pixel outside the tile that is not magenta was painted
// by drawTile.
const QColor kOutside(255, 0, 255);

// The faces a mode deals: letters, the wild tile and the bomb; the numbers
// 1..99; the 52 card codes; blank, hovered and release-marker blocks.
std::vector<std::string> FacesOf(Mode mode) {
    std::vector<std::string> faces;
    switch (mode) {
        case Mode::Word:
            for (char c = 'A'; c <= 'Z'; c++)
                faces.emplace_back(1, c);
            faces.emplace_back("?");
            faces.emplace_back("@");
            break;
        case Mode::Math:
            for (int n = 1; n <= 99; n++)
                faces.push_back(std::to_string(n));
            break;
        case Mode::Card:
            // Card faces are single bytes holding the codes 1 to 52.
            for (int code = 1; code <= 52; code++)
                faces.emplace_back(1, static_cast<char>(code));
            break;
        default:
            faces = {" ", "+", std::string(1, kReleaseMarker)};
            break;
    }
    return faces;
}

// The WCAG contrast ratio of two colours.
double Luminance(const QColor& c) {
    // Each channel is linearized the sRGB way: values at or below 0.03928 are divided by 12.92,
    // and the rest go through the 2.4 power curve.
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double Contrast(double l1, double l2) {
    // The ratio runs from 1 to 21. White against black gives (1 + 0.05) / (0 + 0.05) = 21, and 4.5
    // is the bar used below.
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

// The mean luminance of a texture: what a face stands against on average.
double MeanLuminance(const QImage& image) {
    // This is the mean of each pixel's luminance, not the luminance of the mean colour.
    double sum = 0;
    for (int y = 0; y < image.height(); y++)
        for (int x = 0; x < image.width(); x++)
            sum += Luminance(image.pixelColor(x, y));
    return sum / (image.width() * image.height());
}

struct Painting {
    // The folder is declared first, so it is built before the session and the pictures that are
    // made from it.
    Painting() : session(folder), pictures(folder.qn("")) {}
    AppFolder folder;
    Session session;
    ui::TilePictures pictures;
};

}  // namespace

TEST(TileFaces, EveryFaceStaysInsideItsTileAtEveryTileSize) {
    Painting f;
    Game& game = f.session.game();
    // A fixed seed keeps the painter's random choices the same on every run.
    Random rng(3);
    for (Mode mode : {Mode::Word, Mode::Math, Mode::Card, Mode::Block}) {
        game.selectMode(mode);
        for (int size : {18, 22, 24, 26}) {
            Board& g = game.editBoard();
            g.CellWH = static_cast<uint16_t>(size);
            // Card tiles keep their own 24×27 size whatever the cell size is, while the other
            // modes use square tiles the size of the cell.
            g.TileW = mode == Mode::Card ? 24 : g.CellWH;
            g.TileH = mode == Mode::Card ? 27 : g.CellWH;
            ui::TilePainter painter(game, rng, f.pictures);
            painter.setFieldFontSize();
            const QRect tile = painter.tileRect(2, 2);
            const QRect box = painter.faceBox(2, 2);
            ASSERT_TRUE(tile.contains(box));
            for (const std::string& face : FacesOf(mode))
                for (bool marked : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << "mode " << static_cast<int>(mode) << " size " << size
                                 << " face " << int(static_cast<unsigned char>(face[0]))
                                 << (marked ? " matched" : ""));
                    Cell& c = g.Cells[2][2];
                    // The cell is reset on every pass so that no flag from the previous face
                    // carries over.
                    c = Cell();
                    c.Face = face;
                    c.Matched = marked;
                    c.Occupied = true;
                    c.TileColor = RGB(0, 0, 255);
                    c.FontColor = kWhite;
                    c.BlockColor = 1;
                    QImage canvas(4 * 30, 4 * 30, QImage::Format_RGB32);
                    canvas.fill(kOutside);
                    painter.drawTile(canvas, 2, 2);
                    int outside = 0;
                    for (int y = 0; y < canvas.height(); y++)
                        for (int x = 0; x < canvas.width(); x++)
                            if (!tile.contains(x, y) && canvas.pixelColor(x, y) != kOutside)
                                outside++;
                    EXPECT_EQ(outside, 0) << "pixels painted outside the tile";
                    // The wild tile and the three block faces are checked only for staying inside
                    // the tile, not for ink size.
                    if (face == "@" || face == " " || face == "+" || face[0] == kReleaseMarker)
                        continue;
                    std::string text = face;
                    const ui::FaceKind kind =
                        mode == Mode::Card ? ui::FaceKind::Card
                                           : (marked ? ui::FaceKind::Bold : ui::FaceKind::Regular);
                    if (mode == Mode::Card) {
                        // A card face is fitted as its rank, with 'T' written as "10".
                        const char rank = CardRankChar(static_cast<unsigned char>(face[0]));
                        text = rank == 'T' ? "10" : std::string(1, rank);
                    }
                    const ui::FaceFit& fit = painter.fitFace(text, kind, box.size());
                    // The ink rectangle is moved from face coordinates to canvas coordinates by
                    // the box's corner plus the fit's origin.
                    const QRect ink = fit.ink.translated(box.topLeft() + fit.origin);
                    EXPECT_TRUE(box.contains(ink)) << "ink " << ink.x() << "," << ink.y() << " "
                                                   << ink.width() << "x" << ink.height();
                    EXPECT_GE(fit.font.pixelSize(), ui::kMinFacePixels);
                    EXPECT_GT(ink.height(), box.height() / 3) << "a face too small to read";
                }
        }
    }
}

TEST(TileFaces, HoveredCardShowsAFrameAroundTheCard) {
    Painting f;
    Game& game = f.session.game();
    Random rng(3);
    game.selectMode(Mode::Card);
    Board& g = game.editBoard();
    g.CellWH = 22;
    g.TileW = 24;
    g.TileH = 27;
    ui::TilePainter painter(game, rng, f.pictures);
    painter.setFieldFontSize();
    Cell& c = g.Cells[2][2];
    c.Face = std::string(1, static_cast<char>(20));
    c.Perimeter = true;
    c.Textured = false;
    auto paint = [&](bool selected) {
        c.Selected = selected;
        QImage canvas(100, 100, QImage::Format_RGB32);
        canvas.fill(kOutside);
        painter.drawTile(canvas, 2, 2);
        return canvas;
    };
    const QImage plain = paint(false), hovered = paint(true);
    // The frame: most of the card's outermost two rings turn teal.
    const QRect card = painter.tileRect(2, 2).adjusted(0, 0, -1, -1);
    const QRect inner = card.adjusted(2, 2, -2, -2);
    const QColor teal = ui::CardRankColour(20, true, false);
    int ring = 0, tealRing = 0, tealBefore = 0;
    for (int y = card.top(); y <= card.bottom(); y++)
        for (int x = card.left(); x <= card.right(); x++) {
            if (inner.contains(x, y)) continue;
            ring++;
            if (hovered.pixelColor(x, y) == teal) tealRing++;
            if (plain.pixelColor(x, y) == teal) tealBefore++;
        }
    // No ring pixel is teal when the card is not hovered, and more than half of the ring is teal
    // when it is.
    EXPECT_EQ(tealBefore, 0);
    EXPECT_GT(tealRing, ring / 2);
}

TEST(TileFaces, ShippedStylesAndCardRanksStandOutFromTheirTiles) {
    App();
    // The styles checked are the shipped ones in the data directory.
    const std::string data = QUELLION_DATA_DIR;
    SettingsFile settings(data + "QTX_QN.INI");
    const std::vector<std::string> names = StyleNames(settings);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const TileStyle s = ReadStyle(&settings, StyleSection(name));
        struct Role {
            char letter;
            Colour tile, face;
            bool textured;
        };
        // The selected shooter is always painted in its solid colour.
        const Role roles[] = {{'p', s.pTileColor, s.pTileFontColor, s.pTile != 0},
                              {'t', s.tTileColor, s.tTileFontColor, s.tTile != 0},
                              {'m', s.mTileColor, s.mTileFontColor, s.mTile != 0},
                              {'s', s.sTileColor, s.sTileFontColor, false}};
        for (const Role& r : roles) {
            SCOPED_TRACE(name + " role " + r.letter);
            double tile = Luminance(ui::ToQColor(r.tile));
            // A textured role's face is compared with the texture's mean luminance rather than
            // with its solid colour.
            if (r.textured) {
                const QImage texture(
                    QString::fromStdString(data + StyleTextureFile(name, r.letter)));
                ASSERT_FALSE(texture.isNull());
                tile = MeanLuminance(texture);
            }
            EXPECT_GE(Contrast(Luminance(ui::ToQColor(r.face)), tile), 4.5);
        }
    }
    // Card ranks on white (in the field) and cream (on the rim).
    for (const QColor& card : {QColor(Qt::white), QColor(253, 255, 202)})
        for (int code = 1; code <= 52; code++)
            for (bool selected : {false, true})
                for (bool matched : {false, true})
                    EXPECT_GE(Contrast(Luminance(ui::CardRankColour(code, selected, matched)),
                                       Luminance(card)),
                              4.5)
                        << code << " " << selected << matched;
}
