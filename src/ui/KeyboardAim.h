// Playing without a mouse: the arrow keys walk the aim around the shooters
// of the innermost ring, Enter or Space fires, Backspace removes the marked
// group in the aimed lane, B asks for a bonus word. The keys move the
// game's own pointer, so pointer and keys share one aim: whichever moved
// last owns it.
#pragma once

#include <QObject>
#include <array>
#include <vector>

#include "shell/Game.h"

namespace quellion::ui {

class PlayArea;

// The four sides of the innermost ring, clockwise from the top.
enum class RingSide { Top, Right, Bottom, Left, None };

struct Shooter {
    int x = 0, y = 0;
    bool operator==(const Shooter&) const = default;
};

// The shooters of the innermost ring that can fire now, side by side
// clockwise from the top, each side in clockwise order.
struct ShooterRing {
    explicit ShooterRing(const Game& game);
    RingSide sideOf(int x, int y) const;
    // The place of a ring cell going clockwise from the top left corner.
    int placeOf(int x, int y) const;
    std::array<std::vector<Shooter>, 4> sides;
    std::vector<Shooter> all;  // clockwise

  private:
    int minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

class KeyboardAim : public QObject {
    Q_OBJECT
  public:
    // Watches the keys that reach the play area, which takes the focus.
    KeyboardAim(Game& game, PlayArea* area);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Where the keys start from: the aimed shooter, whoever aimed it.
    bool current(Shooter& s) const;
    void aimAt(const Shooter& s);
    void step(int direction);
    void nextSide(int direction);
    void sideEnd(bool last);
    void removeMarkedGroup();

    Game& game_;
    PlayArea* area_;
};

}  // namespace quellion::ui
