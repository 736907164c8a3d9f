// Generates the tile textures of the shipped styles: "Marble" and "Wood"
// (files "<style>-<role>TileBG.bmp" in the "qn" data folder), and a few more
// under "qn/textures", where the style editor's file browser starts.
//
// Usage: make_textures [qn-folder]   (default: data/qn/ of the source tree)
//
// Every picture is drawn from code with fixed seeds, so running the tool
// again gives the same files. A texture is 80 x 80 pixels: a tile shows a
// random tile-sized window of it, which needs the cell pitch plus 49 pixels.

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kSize = 80;

// Value noise on a wrapping lattice, so a texture tiles without seams.
class Noise {
  public:
    Noise(std::uint64_t seed, int cells)
        : cells_(cells), values_(static_cast<size_t>(cells * cells)) {
        std::uint64_t s = seed;
        for (double& v : values_) {
            s += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = s;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            v = static_cast<double>((z ^ (z >> 31)) >> 11) / 9007199254740992.0;
        }
    }
    // Smoothly interpolated noise at (x, y) in texture pixels, 0..1.
    double at(double x, double y) const {
        const double fx = x * cells_ / kSize, fy = y * cells_ / kSize;
        const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        const double tx = smooth(fx - x0), ty = smooth(fy - y0);
        const double a = value(x0, y0), b = value(x0 + 1, y0);
        const double c = value(x0, y0 + 1), d = value(x0 + 1, y0 + 1);
        return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
    }

  private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    double value(int x, int y) const {
        x = ((x % cells_) + cells_) % cells_;
        y = ((y % cells_) + cells_) % cells_;
        return values_[static_cast<size_t>(y * cells_ + x)];
    }
    int cells_;
    std::vector<double> values_;
};

// Several octaves of noise, 0..1.
double Turbulence(const std::vector<Noise>& octaves, double x, double y) {
    double sum = 0, weight = 0, w = 1;
    for (const Noise& n : octaves) {
        sum += n.at(x, y) * w;
        weight += w;
        w /= 2;
    }
    return sum / weight;
}

std::vector<Noise> Octaves(std::uint64_t seed) {
    return {Noise(seed, 4), Noise(seed + 1, 8), Noise(seed + 2, 16), Noise(seed + 3, 40)};
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(static_cast<int>(a.red() + (b.red() - a.red()) * t),
                  static_cast<int>(a.green() + (b.green() - a.green()) * t),
                  static_cast<int>(a.blue() + (b.blue() - a.blue()) * t));
}

QImage Draw(const std::function<QColor(int, int)>& pixel) {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; y++)
        for (int x = 0; x < kSize; x++)
            image.setPixelColor(x, y, pixel(x, y));
    return image;
}

// Marble: veins bent by turbulence between two tones.
QImage Marble(std::uint64_t seed, QColor base, QColor vein) {
    const auto o = Octaves(seed);
    return Draw([&](int x, int y) {
        const double t = Turbulence(o, x, y);
        const double v = std::abs(std::sin((x + y) * 2 * M_PI / kSize + t * 9));
        return Mix(vein, base, std::pow(v, 0.35));
    });
}

// Wood: rings around a centre far off the picture, with grain.
QImage Wood(std::uint64_t seed, QColor light, QColor dark) {
    const auto o = Octaves(seed);
    return Draw([&](int x, int y) {
        const double t = Turbulence(o, x, y);
        const double rings = std::sin((y * 4.0 * M_PI / kSize) + t * 7 + x * 0.02 * M_PI);
        const double grain = o[3].at(x * 3.0, y * 0.5) * 0.25;
        return Mix(light, dark, 0.5 + 0.4 * rings * 0.5 + grain);
    });
}

// Slate: flat stone with soft cloudy patches.
QImage Slate(std::uint64_t seed, QColor base, QColor cloud) {
    const auto o = Octaves(seed);
    return Draw([&](int x, int y) { return Mix(base, cloud, Turbulence(o, x, y) * 1.4 - 0.2); });
}

bool Save(const QImage& image, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    if (!image.save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QString DefaultFolder() {
    for (const char* candidate : {"data/qn", "../data/qn", "../../data/qn"})
        if (QDir(candidate).exists()) return candidate;
    return "data/qn";
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : DefaultFolder();
    const QString textures = QDir(folder).filePath("textures");
    if (!QDir().mkpath(textures)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(textures));
        return 1;
    }
    struct Named {
        QString name;
        QImage image;
    };
    const Named styles[] = {
        {"Marble-pTileBG.bmp", Marble(11, QColor(70, 80, 150), QColor(205, 210, 240))},
        {"Marble-tTileBG.bmp", Marble(23, QColor(40, 110, 80), QColor(200, 235, 215))},
        {"Marble-mTileBG.bmp", Marble(37, QColor(150, 40, 50), QColor(240, 200, 200))},
        {"Wood-pTileBG.bmp", Wood(5, QColor(150, 95, 45), QColor(90, 50, 20))},
        {"Wood-tTileBG.bmp", Wood(17, QColor(205, 160, 100), QColor(140, 95, 50))},
        {"Wood-mTileBG.bmp", Wood(29, QColor(190, 70, 40), QColor(110, 30, 15))},
    };
    const Named extra[] = {
        {"Slate Grey.bmp", Slate(41, QColor(60, 65, 75), QColor(120, 125, 135))},
        {"Slate Blue.bmp", Slate(43, QColor(30, 50, 95), QColor(90, 120, 170))},
        {"Sand.bmp", Slate(47, QColor(200, 175, 120), QColor(240, 220, 170))},
    };
    bool ok = true;
    for (const Named& n : styles) {
        ok = Save(n.image, folder, n.name) && ok;
    }
    for (const Named& n : extra)
        ok = Save(n.image, textures, n.name) && ok;
    return ok ? 0 : 1;
}
