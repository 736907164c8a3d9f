// Generates the program icon: a ring of blue shooter tiles around green
// targets, with a Q on the red centre tile. The about box and the window use
// "quellion.png" (256 x 256) of the data folder; the desktop's menu and the
// software centre use the hicolor theme's set of sizes and its SVG.
//
// Usage: make_icon [output-folder]   quellion.png (default: data/qn/ of the
//                                    source tree)
//        make_icon --theme [folder]  <N>x<N>/apps/quellion.png for every
//                                    size and scalable/apps/quellion.svg
//                                    (default: dist/icons/hicolor/)

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

// The design is drawn on a 256-unit square and scaled to each size.
constexpr double kUnits = 256;
constexpr int kThemeSizes[] = {16, 24, 32, 48, 64, 128, 256};
// Below this the letter is a smudge of two pixels: the red tile alone reads better.
constexpr int kSmallestWithLetter = 48;

const QColor kShooter(30, 90, 230);
const QColor kTarget(0, 150, 60);
const QColor kMatch(210, 30, 30);

// One tile of the icon's 5 x 5 grid: its square and its colour.
struct IconTile {
    QRectF square;
    QColor colour;
};

// The border ring is blue shooters without corners, the inner 3 x 3 green
// targets, the centre red as a match.
std::vector<IconTile> Tiles() {
    std::vector<IconTile> tiles;
    const double cell = (kUnits - 40) / 5.0;
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 5; x++) {
            const bool ring = x == 0 || y == 0 || x == 4 || y == 4;
            const bool corner = (x == 0 || x == 4) && (y == 0 || y == 4);
            if (corner) continue;
            const bool centre = x == 2 && y == 2;
            tiles.push_back({QRectF(20 + x * cell, 20 + y * cell, cell, cell), centre ? kMatch
                                                                               : ring ? kShooter
                                                                                      : kTarget});
        }
    return tiles;
}

QRectF CentreTile() {
    const double cell = (kUnits - 40) / 5.0;
    return QRectF(20 + 2 * cell, 20 + 2 * cell, cell, cell);
}

// The Q as an outline, centred on the centre tile, so the SVG needs no font.
QPainterPath Letter() {
    const QRectF centre = CentreTile();
    QFont font("DejaVu Sans", 1, QFont::Bold);
    font.setPixelSize(static_cast<int>(centre.height() * 0.7));
    QPainterPath q;
    q.addText(0, 0, font, "Q");
    const QRectF box = q.boundingRect();
    return q.translated(centre.center() - box.center());
}

QImage Draw(int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kUnits, size / kUnits);

    // The board: a navy rounded square.
    QPainterPath board;
    board.addRoundedRect(QRectF(4, 4, kUnits - 8, kUnits - 8), 36, 36);
    QLinearGradient back(0, 0, 0, kUnits);
    back.setColorAt(0, QColor(40, 40, 150));
    back.setColorAt(1, QColor(10, 10, 70));
    p.fillPath(board, back);

    for (const IconTile& t : Tiles()) {
        QLinearGradient shade(t.square.topLeft(), t.square.bottomRight());
        shade.setColorAt(0, t.colour.lighter(140));
        shade.setColorAt(1, t.colour.darker(130));
        p.setPen(QPen(t.colour.darker(170), 2));
        p.setBrush(shade);
        p.drawRoundedRect(t.square.adjusted(2, 2, -2, -2), 6, 6);
    }
    if (size >= kSmallestWithLetter) p.fillPath(Letter(), Qt::white);
    p.end();
    return icon;
}

QString Number(double v) {
    return QString::number(v, 'f', 2);
}

QString PathData(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); i++) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            d += "M" + Number(e.x) + "," + Number(e.y);
        } else if (e.type == QPainterPath::LineToElement) {
            d += "L" + Number(e.x) + "," + Number(e.y);
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            d += "C" + Number(e.x) + "," + Number(e.y) + " " + Number(c2.x) + "," + Number(c2.y) +
                 " " + Number(end.x) + "," + Number(end.y);
            i += 2;
        }
    }
    return d + "Z";
}

// The same drawing as an SVG document, one gradient for each tile colour.
QString Svg() {
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n<defs>\n"
        << "<linearGradient id=\"board\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
        << "<stop offset=\"0\" stop-color=\"" << QColor(40, 40, 150).name() << "\"/>"
        << "<stop offset=\"1\" stop-color=\"" << QColor(10, 10, 70).name() << "\"/>"
        << "</linearGradient>\n";
    const std::pair<const char*, QColor> shades[] = {
        {"shooter", kShooter}, {"target", kTarget}, {"match", kMatch}};
    for (const auto& [id, colour] : shades)
        out << "<linearGradient id=\"" << id << "\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
            << "<stop offset=\"0\" stop-color=\"" << colour.lighter(140).name() << "\"/>"
            << "<stop offset=\"1\" stop-color=\"" << colour.darker(130).name() << "\"/>"
            << "</linearGradient>\n";
    out << "</defs>\n"
        << "<rect x=\"4\" y=\"4\" width=\"248\" height=\"248\" rx=\"36\" "
           "fill=\"url(#board)\"/>\n";
    for (const IconTile& t : Tiles()) {
        const char* id = t.colour == kShooter  ? "shooter"
                         : t.colour == kTarget ? "target"
                                               : "match";
        const QRectF r = t.square.adjusted(2, 2, -2, -2);
        out << "<rect x=\"" << Number(r.x()) << "\" y=\"" << Number(r.y()) << "\" width=\""
            << Number(r.width()) << "\" height=\"" << Number(r.height())
            << "\" rx=\"6\" fill=\"url(#" << id << ")\" stroke=\"" << t.colour.darker(170).name()
            << "\" stroke-width=\"2\"/>\n";
    }
    out << "<path fill=\"#ffffff\" d=\"" << PathData(Letter()) << "\"/>\n</svg>\n";
    return svg;
}

// <source tree>/<relative>, from the tool's own source path.
QString SourceFolder(const char* relative) {
    const std::filesystem::path source(__FILE__);
    if (source.is_absolute())
        return QString::fromStdString((source.parent_path().parent_path() / relative).string());
    return QString::fromLatin1(relative);
}

bool Save(const QImage& image, const QString& folder) {
    QDir().mkpath(folder);
    const QString path = folder + "/quellion.png";
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(path));
    return false;
}

bool WriteTheme(const QString& theme) {
    for (int size : kThemeSizes)
        if (!Save(Draw(size), theme + QString("/%1x%1/apps").arg(size))) return false;
    const QString folder = theme + "/scalable/apps";
    QDir().mkpath(folder);
    QFile svg(folder + "/quellion.svg");
    if (!svg.open(QIODevice::WriteOnly) || svg.write(Svg().toUtf8()) < 0) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(svg.fileName()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool theme = argc > 1 && QString(argv[1]) == "--theme";
    const int folderArg = theme ? 2 : 1;
    if (theme) {
        const QString folder = argc > folderArg ? QString::fromLocal8Bit(argv[folderArg])
                                                : SourceFolder("dist/icons/hicolor");
        return WriteTheme(folder) ? 0 : 1;
    }
    const QString folder =
        argc > folderArg ? QString::fromLocal8Bit(argv[folderArg]) : SourceFolder("data/qn");
    return Save(Draw(256), folder) ? 0 : 1;
}
