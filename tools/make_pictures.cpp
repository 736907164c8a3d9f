// Generates the pictures and the letter-pattern file the game loads from its
// "qn" data folder: the option toggles, the card suits, the block textures,
// the hint bubble, the splash picture and the 6 x 5 letter glyphs.
//
// Usage: make_pictures [output-folder]   (default: data/qn/ of the source tree)
//
// Everything is drawn from code with fixed seeds, so running the tool again
// gives the same files (the splash title depends on the installed fonts).

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Small helpers

// A reproducible generator (splitmix64), so the textures never depend on the
// standard library's distributions.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

bool failed = false;

void save(const QImage& image, const QString& folder, const QString& name) {
    // RGB32 is written by Qt as a plain 24-bit BMP.
    const QString path = QDir(folder).filePath(name);
    if (!image.convertToFormat(QImage::Format_RGB32).save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        failed = true;
        return;
    }
    std::printf("%s  %dx%d\n", qPrintable(path), image.width(), image.height());
}

struct Ink {
    char key;
    QColor color;
};

// Paints a pixel-art map (one string per row) at (x, y); '.' is left alone.
void paintMap(QImage& image, int x, int y, const std::vector<std::string_view>& rows,
              const std::vector<Ink>& inks) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            const char k = rows[r][c];
            if (k == '.') continue;
            auto it = std::find_if(inks.begin(), inks.end(),
                                   [k](const Ink& ink) { return ink.key == k; });
            if (it != inks.end()) image.setPixelColor(x + c, y + r, it->color);
        }
    }
}

// ---------------------------------------------------------------------------
// Option toggles, 43 x 15. The pictogram sits on the left; the game writes its
// caption ("ON", "OFF", a track letter or an arrow) from x = 18 on, so that
// part stays plain.

struct Pictogram {
    const char* name;
    int x, y;
    std::vector<std::string_view> rows;
    std::vector<Ink> inks;
};

const std::vector<Pictogram>& pictograms() {
    static const std::vector<Pictogram> all = {
        {"Magnet",
         2,
         1,
         {
             "....oooooo....",
             "..ooRRRRRRoo..",
             ".oRhhRRRRRRRo.",
             ".oRhoooooooRo.",
             "oRho......oRRo",
             "oRho......oRRo",
             "oRRo......oRRo",
             "oRRo......oRRo",
             "gggg......gggg",
             "gSwg......gSwg",
             "gSwg......gSwg",
             "gSSg......gSSg",
             "gggg......gggg",
         },
         {{'o', QColor(110, 0, 0)},
          {'R', QColor(220, 30, 30)},
          {'h', QColor(255, 150, 150)},
          {'g', QColor(80, 80, 92)},
          {'S', QColor(190, 190, 200)},
          {'w', QColor(245, 245, 250)}}},
        {"Gravity",
         3,
         1,
         {
             ".....b..ll.",
             ".....b.llL.",
             "..ooobooo..",
             ".oRRRoRRRo.",
             "oRhRRRRRRRo",
             "oRhRRRRRRRo",
             "oRhRRRRRRRo",
             "oRRRRRRRRRo",
             "oRRRRRRRRRo",
             ".oRRRRRRRo.",
             "..oRRoRRo..",
             "...oo.oo...",
             ".sssssssss.",
         },
         {{'o', QColor(100, 0, 0)},
          {'R', QColor(215, 25, 25)},
          {'h', QColor(255, 150, 150)},
          {'b', QColor(110, 60, 20)},
          {'l', QColor(60, 180, 60)},
          {'L', QColor(20, 100, 20)},
          {'s', QColor(185, 185, 175)}}},
        {"Deflections",
         1,
         1,
         {
             "................",
             "..........pppppp",
             "pp.........ppppp",
             ".pp.........pppp",
             "..pp.......ppppp",
             "...pp.....pp..pp",
             "....pp...pp....p",
             ".....pp.pp......",
             "......ppp.......",
             ".......p........",
             "wwwwwwwwwwwwwwww",
             "wWwWwWwWwWwWwWwW",
             "wwwwwwwwwwwwwwww",
         },
         {{'p', QColor(128, 0, 128)}, {'w', QColor(90, 90, 100)}, {'W', QColor(170, 170, 180)}}},
        {"Music",
         3,
         1,
         {
             "....kkkkkkkk",
             "....kkkkkkkk",
             "....k......k",
             "....k......k",
             "....k......k",
             "....k......k",
             "....k......k",
             ".kkkk...kkkk",
             "kkhkk..kkhkk",
             "kkkkk..kkkkk",
             "kkkk...kkkk.",
             ".kk.....kk..",
             "............",
         },
         {{'k', QColor(0, 0, 140)}, {'h', QColor(110, 110, 230)}}},
    };
    return all;
}

QImage toggle(const Pictogram& p, bool on) {
    const QColor face = on ? QColor(244, 244, 236) : QColor(226, 226, 226);
    QImage image(43, 15, QImage::Format_RGB32);
    image.fill(face);

    // Raised frame when on, sunken when off.
    const QColor light(255, 255, 255);
    const QColor dark(150, 150, 150);
    const QColor topLeft = on ? light : dark;
    const QColor bottomRight = on ? dark : light;
    for (int x = 0; x < 43; ++x) {
        image.setPixelColor(x, 0, topLeft);
        image.setPixelColor(x, 14, bottomRight);
    }
    for (int y = 0; y < 15; ++y) {
        image.setPixelColor(0, y, topLeft);
        image.setPixelColor(42, y, bottomRight);
    }

    std::vector<Ink> inks = p.inks;
    if (!on) {
        // Dimmed: grey by luminance, then faded toward the face.
        for (Ink& ink : inks) {
            const int g = qGray(ink.color.rgb());
            ink.color = mix(QColor(g, g, g), face, 0.5);
        }
    }
    paintMap(image, p.x, p.y, p.rows, inks);
    return image;
}

// ---------------------------------------------------------------------------
// Card suits, 12 x 12 on white (white is the transparent colour).

QImage suit(const std::vector<std::string_view>& rows, const QColor& ink) {
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    paintMap(image, 0, 0, rows, {{'k', ink}});
    return image;
}

// ---------------------------------------------------------------------------
// Block textures: marbled stone, 100 x 100, one colour per block kind. A tile
// shows a random window of the top-left part, so the pattern is even all over.

class ValueNoise {
  public:
    explicit ValueNoise(std::uint64_t seed) {
        Rng rng(seed);
        for (double& v : lattice_)
            v = rng.unit();
    }
    double at(double x, double y) const {
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const double fx = smooth(x - x0);
        const double fy = smooth(y - y0);
        const double a = cell(x0, y0), b = cell(x0 + 1, y0);
        const double c = cell(x0, y0 + 1), d = cell(x0 + 1, y0 + 1);
        return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
    }
    // Sum of octaves, roughly in 0..1.
    double fractal(double x, double y, int octaves) const {
        double sum = 0, amp = 0.5, norm = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += amp * at(x, y);
            norm += amp;
            x = x * 2.0 + 17.3;
            y = y * 2.0 + 5.1;
            amp *= 0.5;
        }
        return sum / norm;
    }

  private:
    static constexpr int kSize = 64;
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    double cell(int x, int y) const {
        return lattice_[((y & (kSize - 1)) * kSize) + (x & (kSize - 1))];
    }
    std::array<double, kSize * kSize> lattice_{};
};

struct BlockStyle {
    QColor deep, pale, vein;
};

QImage block(int index, const BlockStyle& style) {
    constexpr int kSide = 100;
    const ValueNoise noise(0x5EED0000u + static_cast<std::uint64_t>(index) * 7919u);
    Rng grain(0xB10C0000u + static_cast<std::uint64_t>(index));
    // Each block gets its own vein direction.
    const double angle = 0.35 + index * 0.61;
    const double dx = std::cos(angle), dy = std::sin(angle);

    QImage image(kSide, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const double turb = noise.fractal(x / 24.0, y / 24.0, 4);
            const double clouds = noise.fractal(x / 11.0 + 31.0, y / 11.0 + 11.0, 3);
            const double along = (x * dx + y * dy) / 5.0 + turb * 9.0;
            const double band = 0.5 + 0.5 * std::sin(along);
            const double vein = std::pow(1.0 - std::abs(std::sin(along * 0.5)), 4.0);
            QColor c = mix(style.deep, style.pale, 0.2 + 0.35 * band + 0.9 * (clouds - 0.5));
            c = mix(c, style.vein, vein * 0.8);
            const int g = grain.below(9) - 4;
            c.setRgb(std::clamp(c.red() + g, 0, 255), std::clamp(c.green() + g, 0, 255),
                     std::clamp(c.blue() + g, 0, 255));
            image.setPixelColor(x, y, c);
        }
    }
    return image;
}

// ---------------------------------------------------------------------------
// Hint bubble, 121 x 67 on magenta (the transparent colour). Drawn without
// anti-aliasing so no pinkish fringe pixels survive around the outline. The
// game puts three text lines at y = 10, 26 and 42, from x = 6.

QImage hintBubble() {
    QImage image(121, 67, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));

    QPainterPath body;
    body.addRoundedRect(QRectF(1, 1, 118, 57), 14, 14);
    QPainterPath tail;
    tail.addPolygon(QPolygonF({QPointF(14, 50), QPointF(40, 50), QPointF(4, 66)}));
    tail.closeSubpath();
    const QPainterPath shape = body.united(tail).simplified();

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(60, 60, 40), 1));
    p.setBrush(QColor(255, 255, 200));
    p.drawPath(shape);
    p.end();
    return image;
}

// ---------------------------------------------------------------------------
// Splash picture, 199 x 88: the title over a gradient, with a few tiles.

void drawTile(QPainter& p, int x, int y, int side, const QColor& color, const QString& text,
              const QColor& ink) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(x, y, side, side, color);
    p.setPen(color.lighter(160));
    p.drawLine(x, y, x + side - 1, y);
    p.drawLine(x, y, x, y + side - 1);
    p.setPen(color.darker(170));
    p.drawLine(x + 1, y + side - 1, x + side - 1, y + side - 1);
    p.drawLine(x + side - 1, y + 1, x + side - 1, y + side - 1);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(side * 5 / 8);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QRect(x + 1, y + 1, side, side), Qt::AlignCenter, text);
    p.setPen(ink);
    p.drawText(QRect(x, y, side, side), Qt::AlignCenter, text);
    p.restore();
}

QImage splash() {
    constexpr int kW = 199, kH = 88;
    QImage image(kW, kH, QImage::Format_RGB32);
    QPainter p(&image);

    QLinearGradient sky(0, 0, kW, kH);
    sky.setColorAt(0.0, QColor(30, 40, 150));
    sky.setColorAt(0.45, QColor(140, 40, 160));
    sky.setColorAt(0.8, QColor(230, 90, 70));
    sky.setColorAt(1.0, QColor(250, 190, 60));
    p.fillRect(image.rect(), sky);

    // Faint grid lines, like the playing field.
    p.setPen(QColor(255, 255, 255, 28));
    for (int x = 5; x < kW; x += 16)
        p.drawLine(x, 0, x, kH);
    for (int y = 4; y < kH; y += 16)
        p.drawLine(0, y, kW, y);

    // A scatter of tiles along the edges.
    struct Deco {
        int x, y;
        QColor color;
        const char* text;
        QColor ink;
    };
    const QColor navy(0, 0, 128), white(255, 255, 255);
    const Deco decos[] = {
        {5, 4, QColor(80, 130, 255), "Q", white},    {21, 4, QColor(255, 230, 90), "U", navy},
        {160, 4, QColor(90, 220, 90), "7", navy},    {176, 4, QColor(255, 110, 90), "+", white},
        {5, 68, QColor(255, 230, 90), "?", navy},    {160, 68, QColor(80, 130, 255), "E", white},
        {176, 68, QColor(200, 90, 200), "K", white}, {176, 52, QColor(90, 200, 200), "3", navy},
    };
    for (const Deco& d : decos)
        drawTile(p, d.x, d.y, 16, d.color, d.text, d.ink);

    // A shot on its way: a tile with a dotted trail.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(30 + i * 9, 76), 1.4, 1.4);
    drawTile(p, 86, 68, 16, QColor(255, 150, 40), "L", white);

    // The title with a shadow.
    QFont title("DejaVu Sans");
    title.setBold(true);
    title.setPixelSize(31);
    p.setFont(title);
    const QRect band(0, 16, kW, 46);
    p.setPen(QColor(20, 0, 40, 160));
    p.drawText(band.translated(2, 2), Qt::AlignCenter, "Quellion");
    p.setPen(QColor(255, 250, 220));
    p.drawText(band, Qt::AlignCenter, "Quellion");
    p.end();
    return image;
}

// ---------------------------------------------------------------------------
// Letter glyphs: 6 columns by 5 rows each, laid into the middle of the board
// for the single-letter layouts. Stored as 26 records of five 6-character lines
// ending in CR LF; "*" is a tile, a space is empty.

constexpr std::array<std::array<std::string_view, 5>, 26> kGlyphs = {{
    {".****.", "*....*", "******", "*....*", "*....*"},  // A
    {"*****.", "*....*", "*****.", "*....*", "*****."},  // B
    {".*****", "*.....", "*.....", "*.....", ".*****"},  // C
    {"*****.", "*....*", "*....*", "*....*", "*****."},  // D
    {"******", "*.....", "****..", "*.....", "******"},  // E
    {"******", "*.....", "****..", "*.....", "*....."},  // F
    {".*****", "*.....", "*..***", "*....*", ".****."},  // G
    {"*....*", "*....*", "******", "*....*", "*....*"},  // H
    {"******", "..**..", "..**..", "..**..", "******"},  // I
    {".*****", ".....*", ".....*", "*....*", ".****."},  // J
    {"*....*", "*...*.", "****..", "*...*.", "*....*"},  // K
    {"*.....", "*.....", "*.....", "*.....", "******"},  // L
    {"*....*", "**..**", "*.**.*", "*....*", "*....*"},  // M
    {"*....*", "**...*", "*.*..*", "*..*.*", "*...**"},  // N
    {".****.", "*....*", "*....*", "*....*", ".****."},  // O
    {"*****.", "*....*", "*****.", "*.....", "*....."},  // P
    {".****.", "*....*", "*..*.*", "*...*.", ".***.*"},  // Q
    {"*****.", "*....*", "*****.", "*...*.", "*....*"},  // R
    {".*****", "*.....", ".****.", ".....*", "*****."},  // S
    {"******", "..**..", "..**..", "..**..", "..**.."},  // T
    {"*....*", "*....*", "*....*", "*....*", ".****."},  // U
    {"*....*", "*....*", "*....*", ".*..*.", "..**.."},  // V
    {"*....*", "*....*", "*.**.*", "**..**", "*....*"},  // W
    {"*....*", ".*..*.", "..**..", ".*..*.", "*....*"},  // X
    {"*....*", ".*..*.", "..**..", "..**..", "..**.."},  // Y
    {"******", "....*.", "..**..", ".*....", "******"},  // Z
}};

void writeGlyphs(const QString& folder) {
    QByteArray bytes;
    for (const auto& glyph : kGlyphs) {
        for (std::string_view line : glyph) {
            for (char c : line)
                bytes.append(c == '*' ? '*' : ' ');
            bytes.append("\r\n");
        }
    }
    const QString path = QDir(folder).filePath("A-Z");
    QFile file(path);
    if (bytes.size() != 26 * 40 || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        failed = true;
        return;
    }
    std::printf("%s  %lld bytes\n", qPrintable(path), static_cast<long long>(bytes.size()));
}

QString defaultFolder() {
    // tools/make_pictures.cpp -> <source tree>/data/qn
    const std::filesystem::path source(__FILE__);
    if (source.is_absolute()) {
        return QString::fromStdString(
            (source.parent_path().parent_path() / "data" / "qn").string());
    }
    return QStringLiteral("data/qn");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : defaultFolder();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }

    for (const Pictogram& p : pictograms()) {
        save(toggle(p, true), folder, QString("%1ON.bmp").arg(p.name));
        save(toggle(p, false), folder, QString("%1OFF.bmp").arg(p.name));
    }

    const QColor black(30, 30, 30), red(210, 0, 0);
    save(suit({"....kkkk....", "...kkkkkk...", "...kkkkkk...", "...kkkkkk...", ".kk.kkkk.kk.",
               "kkkkkkkkkkkk", "kkkkkkkkkkkk", "kkkkkkkkkkkk", ".kk..kk..kk.", ".....kk.....",
               "....kkkk....", "...kkkkkk..."},
              black),
         folder, "Club.bmp");
    save(suit({".....kk.....", "....kkkk....", "...kkkkkk...", "..kkkkkkkk..", ".kkkkkkkkkk.",
               "kkkkkkkkkkkk", "kkkkkkkkkkkk", "kkkkkkkkkkkk", ".kkk.kk.kkk.", ".....kk.....",
               "....kkkk....", "...kkkkkk..."},
              black),
         folder, "Spade.bmp");
    save(suit({"............", ".kkk....kkk.", "kkkkk..kkkkk", "kkkkkkkkkkkk", "kkkkkkkkkkkk",
               "kkkkkkkkkkkk", ".kkkkkkkkkk.", "..kkkkkkkk..", "...kkkkkk...", "....kkkk....",
               ".....kk.....", "............"},
              red),
         folder, "Heart.bmp");
    save(suit({".....kk.....", "....kkkk....", "....kkkk....", "...kkkkkk...", "..kkkkkkkk..",
               ".kkkkkkkkkk.", ".kkkkkkkkkk.", "..kkkkkkkk..", "...kkkkkk...", "....kkkk....",
               "....kkkk....", ".....kk....."},
              red),
         folder, "Diamond.bmp");

    // Blue, red, lime, yellow, purple, teal, black, white, grey: the default
    // block colours, in order.
    const BlockStyle blocks[9] = {
        {QColor(10, 30, 160), QColor(90, 140, 255), QColor(200, 220, 255)},
        {QColor(140, 0, 0), QColor(255, 80, 70), QColor(255, 200, 190)},
        {QColor(0, 150, 0), QColor(120, 255, 100), QColor(220, 255, 210)},
        {QColor(200, 170, 0), QColor(255, 250, 110), QColor(255, 255, 225)},
        {QColor(80, 0, 80), QColor(180, 70, 180), QColor(235, 190, 235)},
        {QColor(0, 80, 80), QColor(60, 170, 170), QColor(190, 240, 240)},
        {QColor(28, 28, 32), QColor(80, 80, 90), QColor(150, 150, 165)},
        {QColor(200, 200, 206), QColor(255, 255, 255), QColor(160, 160, 172)},
        {QColor(90, 90, 92), QColor(165, 165, 168), QColor(215, 215, 220)},
    };
    for (int i = 0; i < 9; ++i) {
        save(block(i + 1, blocks[i]), folder, QString("Block%1.bmp").arg(i + 1));
    }

    save(hintBubble(), folder, "Hint.bmp");
    save(splash(), folder, "Splash.bmp");
    writeGlyphs(folder);

    return failed ? 1 : 0;
}
