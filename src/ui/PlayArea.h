// xGame: the play area. It keeps the retained image the game paints into and
// its hidden twin xGameBG holding the background alone, both in device
// pixels; painting the widget only copies the image to the screen. The
// pointer reaches the game in board pixels, through the area's scale.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "presentation/PlayScale.h"

namespace quellion::ui {

class PlayArea : public QWidget {
    Q_OBJECT
  public:
    explicit PlayArea(QWidget* parent = nullptr);

    QImage& image() { return image_; }
    QImage& background() { return background_; }
    const QImage& image() const { return image_; }
    const QImage& background() const { return background_; }

    // Gives both images a new size, keeping what they show in the part that
    // remains; new parts take the window colour. Without keep they are
    // left unpainted, for a caller that paints them whole.
    void resizeImages(QSize size, bool keep = true);

    // The area's size in device pixels, which the images take.
    QSize deviceSize() const;
    // The mapping between board pixels and the images' device pixels.
    const PlayScale& scale() const { return scale_; }
    void setScale(const PlayScale& scale) { scale_ = scale; }
    // Repaints the part of the widget showing a rectangle of board pixels.
    void updateBoardRect(const QRect& board);

    // Painted over the image at every repaint and never into it (the shot's
    // preview, the hints).
    void setOverlay(std::function<void(QPainter&)> overlay) { overlay_ = std::move(overlay); }

  signals:
    // Pointer position in pixels of the play area.
    void mouseMoved(int x, int y);
    // A left click (press and release over the area).
    void clicked();
    // The pointer left the area.
    void mouseLeft();
    // The area has a new size.
    void resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QImage image_;
    QImage background_;
    QPoint lastMove_{-1, -1};
    bool pressed_ = false;
    PlayScale scale_;
    std::function<void(QPainter&)> overlay_;
};

// The window's own colour, under anything not yet painted.
QColor WindowColour();

}  // namespace quellion::ui
