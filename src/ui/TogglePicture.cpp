// Toggle pictures: bitmap, caption and arrow.
#include "ui/TogglePicture.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include "ui/Canvas.h"
#include "ui/Symbols.h"

namespace quellion::ui {

namespace {

struct Look {
    const char* file;
    QString caption;
    QPoint at;
    QColor colour;
};

const QColor kGrey(128, 128, 128);

// The captions drawn on the switches, in the window's language.
QString On() {
    return QCoreApplication::translate("Toggle", "ON");
}
QString Off() {
    return QCoreApplication::translate("Toggle", "OFF");
}

Look LookOf(Toggle toggle, int state) {
    switch (toggle) {
        case Toggle::Deflections:
            return state == 1 ? Look{"DeflectionsON.bmp", On(), {24, 1}, QColor(128, 0, 128)}
                              : Look{"DeflectionsOFF.bmp", Off(), {22, 1}, kGrey};
        case Toggle::Magnetic:
            return state == 1 ? Look{"MagnetON.bmp", On(), {22, 1}, QColor(255, 0, 0)}
                              : Look{"MagnetOFF.bmp", Off(), {20, 1}, kGrey};
        case Toggle::Gravity:
            return state == 1 ? Look{"GravityON.bmp", QString(), {25, 1}, QColor(0, 128, 0)}
                              : Look{"GravityOFF.bmp", Off(), {20, 1}, kGrey};
        case Toggle::Musik:
            return state >= 0
                       ? Look{"MusicON.bmp", QString(QChar(65 + state)), {23, 1}, QColor(0, 0, 255)}
                       : Look{"MusicOFF.bmp", Off(), {18, 1}, kGrey};
    }
    return {};
}

}  // namespace

QImage TogglePicture(const QString& qnFolder, Toggle toggle, int state, const QString& gravityDir) {
    const Look look = LookOf(toggle, state);
    QImage picture = LoadPicture(qnFolder, look.file);
    if (picture.isNull()) {
        picture = QImage(kToggleWidth, kToggleHeight, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
    }
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (toggle == Toggle::Gravity && state == 1) {
        // The arrow stands where a 10-point glyph written at (25, 1) would.
        const int size = PointsToPixels(10);
        DrawArrow(p, QRectF(look.at.x(), look.at.y() + 1, size - 2, size - 1), gravityDir,
                  look.colour, true);
        return picture;
    }
    QString caption = look.caption;
    QPoint at = look.at;
    int smallest = 7;
    if (toggle == Toggle::Musik && state >= 0 && !gravityDir.isEmpty()) {
        // A title has the room right of the note, in a smaller face if need be.
        caption = gravityDir;
        at = QPoint(17, 1);
        smallest = 6;
    }
    // Captions are Tahoma bold 8 points; a stand-in face that would run past
    // the right edge is made smaller until the caption fits, and a title
    // still too long is cut short.
    int pixels = PointsToPixels(8);
    QFont font = ScreenFontPx("Tahoma", pixels, true);
    while (pixels > smallest &&
           at.x() + QFontMetrics(font).horizontalAdvance(caption) > picture.width()) {
        font = ScreenFontPx("Tahoma", --pixels, true);
    }
    caption = QFontMetrics(font).elidedText(caption, Qt::ElideRight, picture.width() - at.x());
    p.setFont(font);
    p.setPen(look.colour);
    p.drawText(QPoint(at.x(), at.y() + QFontMetrics(font).ascent()), caption);
    return picture;
}

}  // namespace quellion::ui
