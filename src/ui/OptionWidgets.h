// Small widgets of the options dialog: a clickable colour panel (tile sizes,
// block colours) and the gravity picture with its hot-spot mark.
#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace quellion::ui {

// A square of one colour that reports clicks.
class ColourPanel : public QWidget {
    Q_OBJECT
  public:
    ColourPanel(int side, QWidget* parent = nullptr);
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QColor colour_;
};

// The 47 x 33 picture of the field on which the player points at the centre
// of gravity; the white "*" label gSpot marks the chosen spot.
class GravityPicture : public QLabel {
    Q_OBJECT
  public:
    explicit GravityPicture(QWidget* parent = nullptr);
    void placeMark(int left, int top);
    QLabel* mark() const { return spot_; }

  signals:
    void pointerMoved(int x, int y);
    void clicked();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QLabel* spot_;
};

}  // namespace quellion::ui
