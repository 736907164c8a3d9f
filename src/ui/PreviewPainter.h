// Paints what the game previews over the play area, above the retained image:
// a faint copy of the aimed shooter's tile where its shot comes to rest, the
// lines it would match outlined with their points, a bomb's blast, and the
// shooters a hint named, numbered in order.
#pragma once

#include <QImage>

#include "presentation/PlayScale.h"
#include "shell/Game.h"

class QPainter;

namespace quellion::ui {

class PreviewPainter {
  public:
    explicit PreviewPainter(const Game& game) : game_(game) {}

    // image is the play area's retained image, where the shooter's tile
    // is copied from.
    void paint(QPainter& p, const QImage& image, const PlayScale& scale) const;

  private:
    void paintShot(QPainter& p, const QImage& image, const PlayScale& scale,
                   const ShotForecast& f) const;
    void paintHints(QPainter& p) const;

    const Game& game_;
};

}  // namespace quellion::ui
