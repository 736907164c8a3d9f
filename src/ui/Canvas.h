// What the Qt painters of the main window share: colour conversion, the free
// faces that stand in for the fonts the game was designed with, point sizes
// in pixels, and loading the pictures of the data folder.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>

#include "base/Cell.h"

namespace quellion::ui {

// 0x00BBGGRR to QColor.
inline QColor ToQColor(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// Latin-1 game text to a QString.
inline QString Latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// The pixel height of a point size on the 96-dpi screens the game's layout
// was made for (14 points are 19 pixels, 8 points 11).
int PointsToPixels(int points);

// The face drawn for a font name: "Arial", "Tahoma" and "Courier New" become
// their free stand-ins; any other name is kept.
QString ScreenFamily(const QString& name);

// A font by its design name and point size. Tahoma's stand-in is about a
// sixth wider than Tahoma, so it is narrowed to keep captions and card ranks
// inside the space laid out for them.
QFont ScreenFont(const QString& name, int points, bool bold = false);
// The same at a pixel size.
QFont ScreenFontPx(const QString& name, int pixels, bool bold = false);

// The path of a file in a folder, its name matched without regard to case;
// the exact path when nothing matches.
QString FindNoCase(const QString& folder, const QString& name);

// A bitmap of the data folder, or a null image when it is missing or
// unreadable.
QImage LoadPicture(const QString& folder, const QString& name);
// A picture read from the file at path; null when it is no regular file (a
// FIFO would block the window) or cannot be read.
QImage ReadPictureFile(const QString& path);
// The picture with every pixel of the key colour made transparent.
QImage KeyedOut(const QImage& picture, QRgb key);

// Copies rect of src into the same place of dst (both RGB32), clipped to
// both images.
void CopyRect(QImage& dst, const QImage& src, QRect rect);

}  // namespace quellion::ui
