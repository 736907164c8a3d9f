// xGame: the play area. It keeps the retained image the game paints into and
// its hidden twin xGameBG holding the background alone; painting the widget
// only copies the image to the screen.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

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
    // remains; new parts take the window colour.
    void resizeImages(QSize size);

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

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QImage image_;
    QImage background_;
    QPoint lastMove_{-1, -1};
    bool pressed_ = false;
    std::function<void(QPainter&)> overlay_;
};

// The window's own colour, under anything not yet painted.
QColor WindowColour();

}  // namespace quellion::ui
