// Colour, font and picture helpers of the Qt painters.
#include "ui/Canvas.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <cstring>

namespace quellion::ui {

int PointsToPixels(int points) {
    // Adding 36, half of 72, rounds to the nearest pixel. For 10 points, 960/72 is 13.33, and (960
    // + 36) / 72 gives 13.
    return (points * 96 + 36) / 72;
}

QString ScreenFamily(const QString& name) {
    if (name.compare("Arial", Qt::CaseInsensitive) == 0) return "Liberation Sans";
    if (name.compare("Tahoma", Qt::CaseInsensitive) == 0) return "DejaVu Sans";
    if (name.compare("Courier New", Qt::CaseInsensitive) == 0) return "Liberation Mono";
    return name;
}

QFont ScreenFontPx(const QString& name, int pixels, bool bold) {
    QFont f(ScreenFamily(name));
    f.setPixelSize(pixels);
    f.setBold(bold);
    if (name.compare("Tahoma", Qt::CaseInsensitive) == 0) f.setStretch(86);
    return f;
}

QFont ScreenFont(const QString& name, int points, bool bold) {
    return ScreenFontPx(name, PointsToPixels(points), bold);
}

QString FindNoCase(const QString& folder, const QString& name) {
    const QString exact = QDir(folder).filePath(name);
    // The exact name is tried first, so the folder is listed only when that fails.
    if (QFileInfo::exists(exact)) return exact;
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return QDir(folder).filePath(e);
    // With no match the returned path does not exist, and ReadPictureFile turns it into a null
    // image.
    return exact;
}

QImage ReadPictureFile(const QString& path) {
    if (!QFileInfo(path).isFile()) return QImage();
    QImageReader reader(path);
    return reader.read();
}

QImage LoadPicture(const QString& folder, const QString& name) {
    QImage image = ReadPictureFile(FindNoCase(folder, name));
    if (image.isNull()) return image;
    // Alpha is dropped, and every loaded picture has the same 32-bit format.
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage KeyedOut(const QImage& picture, QRgb key) {
    if (picture.isNull()) return picture;
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    // The alpha is set on both sides, so a key with any alpha matches opaque pixels. Each match
    // becomes fully transparent zero.
    const QRgb opaqueKey = key | 0xFF000000u;
    for (int y = 0; y < out.height(); y++) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); x++)
            if ((line[x] | 0xFF000000u) == opaqueKey) line[x] = 0;
    }
    return out;
}

void CopyRect(QImage& dst, const QImage& src, QRect rect) {
    rect &= dst.rect();
    rect &= src.rect();
    if (rect.isEmpty()) return;
    // Differing formats, or a depth other than 32, fall back to per-pixel pixel and setPixel,
    // which convert between formats.
    if (dst.format() != src.format() || dst.depth() != 32) {
        for (int y = rect.top(); y <= rect.bottom(); y++)
            for (int x = rect.left(); x <= rect.right(); x++)
                dst.setPixel(x, y, src.pixel(x, y));
        return;
    }
    // Four bytes per pixel: a rect 10 wide at left 3 copies 40 bytes from byte offset 12 of each
    // row.
    const size_t bytes = static_cast<size_t>(rect.width()) * 4;
    for (int y = rect.top(); y <= rect.bottom(); y++)
        std::memcpy(dst.scanLine(y) + rect.left() * 4, src.constScanLine(y) + rect.left() * 4,
                    bytes);
}

}  // namespace quellion::ui
