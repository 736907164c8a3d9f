// The play area as a screen reader sees it: its accessible name tells the
// aimed shooter (and, after a shot, the match and its points), its
// description where the shooter's tile would land.
#pragma once

#include <QObject>
#include <QString>

#include "shell/Game.h"

namespace quellion::ui {

class PlayArea;

// "Left shooter, row 8: C"; empty when no shooter is aimed.
QString AimedShooterText(const Game& game);
// "lands at column 4, row 8"; empty when nothing is aimed.
QString LandingText(const Game& game);
// "CATS, 6 points"; empty before the first match.
QString MatchText(const Game& game);
// What a tile shows, in words: its letter or number, a card's rank and
// suit, a block's shape.
QString TileText(const Game& game, const Cell& cell);

class AimSpeech : public QObject {
    Q_OBJECT
  public:
    AimSpeech(const Game& game, PlayArea* area);
    // Reads the game again and tells the screen reader what changed.
    void update();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const Game& game_;
    PlayArea* area_;
    QString shooter_, landing_;
    int matches_ = 0;
};

}  // namespace quellion::ui
