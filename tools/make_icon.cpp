// Generates the program icon "quellion.png" (256 x 256): a ring of blue
// shooter tiles around green targets, with a Q on the centre tile. The about
// box, the window and the desktop's menu all use it.
//
// Usage: make_icon [output-folder]   (default: data/qn/ of the source tree)

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <filesystem>

namespace {

constexpr int kSize = 256;

void Tile(QPainter& p, QRectF r, const QColor& colour) {
    QLinearGradient shade(r.topLeft(), r.bottomRight());
    shade.setColorAt(0, colour.lighter(140));
    shade.setColorAt(1, colour.darker(130));
    p.setPen(QPen(colour.darker(170), 2));
    p.setBrush(shade);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 6, 6);
}

// tools/make_icon.cpp -> <source tree>/data/qn
QString DefaultFolder() {
    const std::filesystem::path source(__FILE__);
    if (source.is_absolute())
        return QString::fromStdString(
            (source.parent_path().parent_path() / "data" / "qn").string());
    return QStringLiteral("data/qn");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : DefaultFolder();
    QDir().mkpath(folder);

    QImage icon(kSize, kSize, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);

    // The board: a navy rounded square.
    QPainterPath board;
    board.addRoundedRect(QRectF(4, 4, kSize - 8, kSize - 8), 36, 36);
    QLinearGradient back(0, 0, 0, kSize);
    back.setColorAt(0, QColor(40, 40, 150));
    back.setColorAt(1, QColor(10, 10, 70));
    p.fillPath(board, back);

    // A 5 x 5 grid: the border ring blue shooters, the inner 3 x 3 green targets.
    const double cell = (kSize - 40) / 5.0;
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 5; x++) {
            const bool ring = x == 0 || y == 0 || x == 4 || y == 4;
            const bool corner = (x == 0 || x == 4) && (y == 0 || y == 4);
            if (corner) continue;
            const QRectF r(20 + x * cell, 20 + y * cell, cell, cell);
            Tile(p, r, ring ? QColor(30, 90, 230) : QColor(0, 150, 60));
        }
    // The centre tile, marked red as a match, carries the Q.
    const QRectF centre(20 + 2 * cell, 20 + 2 * cell, cell, cell);
    Tile(p, centre, QColor(210, 30, 30));
    QFont font("DejaVu Sans", 1, QFont::Bold);
    font.setPixelSize(static_cast<int>(cell * 0.7));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(centre, Qt::AlignCenter, "Q");
    p.end();

    const QString path = folder + "/quellion.png";
    if (!icon.save(path, "PNG")) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
