// The panel that hides the board while the game is paused, so a pause
// cannot be used to study it; a click on it goes on with the game.
#pragma once

#include <QWidget>

namespace quellion::ui {

class PauseOverlay : public QWidget {
    Q_OBJECT
  public:
    // Lies over the whole of area, above everything on it.
    explicit PauseOverlay(QWidget* area);

    // Shown while paused, sized to the area it covers.
    void showPaused(bool paused);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace quellion::ui
