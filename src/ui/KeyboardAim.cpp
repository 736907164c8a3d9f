// The keyboard's aim: which shooter each key goes to, and firing.
#include "ui/KeyboardAim.h"

#include <QKeyEvent>
#include <algorithm>

#include "ui/PlayArea.h"

namespace quellion::ui {

ShooterRing::ShooterRing(const Game& game) {
    const Board& b = game.board();
    std::vector<Shooter> shooters;
    // Shootable cells are collected row by row across the whole board, before any is checked for a
    // landing.
    for (int y = 1; y <= b.MaxY; y++)
        for (int x = 1; x <= b.MaxX; x++)
            if (b.at(x, y).Shootable) shooters.push_back({x, y});
    if (shooters.empty()) return;
    // The ring's bounds come from every shootable cell, even those with no landing now.
    minX_ = maxX_ = shooters.front().x;
    minY_ = maxY_ = shooters.front().y;
    for (const Shooter& s : shooters) {
        minX_ = std::min(minX_, s.x);
        maxX_ = std::max(maxX_, s.x);
        minY_ = std::min(minY_, s.y);
        maxY_ = std::max(maxY_, s.y);
    }
    for (const Shooter& s : shooters) {
        int lx, ly;
        // A shooter with no landing has nowhere to shoot and is left out of the ring.
        if (!game.landingOf(s.x, s.y, lx, ly)) continue;
        all.push_back(s);
    }
    // Sorted by place, all runs clockwise from the top-left corner; each side's list keeps that
    // order.
    std::sort(all.begin(), all.end(), [this](const Shooter& a, const Shooter& b) {
        return placeOf(a.x, a.y) < placeOf(b.x, b.y);
    });
    for (const Shooter& s : all)
        sides[static_cast<size_t>(sideOf(s.x, s.y))].push_back(s);
}

RingSide ShooterRing::sideOf(int x, int y) const {
    // Top and bottom are checked first, so the corners belong to them.
    if (y == minY_) return RingSide::Top;
    if (y == maxY_) return RingSide::Bottom;
    if (x == maxX_) return RingSide::Right;
    if (x == minX_) return RingSide::Left;
    return RingSide::None;
}

int ShooterRing::placeOf(int x, int y) const {
    // Example: bounds 1..10 by 1..8 give w 9 and h 7: top (4,1) is 3, right (10,5) is 13, bottom
    // (1,8) is 25, left (1,7) is 26.
    const int w = maxX_ - minX_, h = maxY_ - minY_;
    switch (sideOf(x, y)) {
        case RingSide::Top:
            return x - minX_;
        case RingSide::Right:
            return w + (y - minY_);
        case RingSide::Bottom:
            return w + h + (maxX_ - x);
        case RingSide::Left:
            return 2 * w + h + (maxY_ - y);
        case RingSide::None:
            break;
    }
    // A cell inside the bounds but on no edge gets -1.
    return -1;
}

KeyboardAim::KeyboardAim(Game& game, PlayArea* area) : QObject(area), game_(game), area_(area) {
    // Strong focus lets the play area take keys after a click or Tab, and it takes the focus at
    // once.
    area_->setFocusPolicy(Qt::StrongFocus);
    area_->setFocus();
    area_->installEventFilter(this);
}

bool KeyboardAim::eventFilter(QObject* watched, QEvent* event) {
    // Returning false passes the event on unchanged.
    if (watched != area_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Keys held with Ctrl or Alt belong to the menus and their shortcuts.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // Outside play the keys reach the area as usual.
    if (game_.phase() != Phase::Playing) return false;
    switch (key->key()) {
        case Qt::Key_Right:
            step(1);
            return true;
        case Qt::Key_Left:
            step(-1);
            return true;
        case Qt::Key_Up:
            nextSide(1);
            return true;
        case Qt::Key_Down:
            nextSide(-1);
            return true;
        case Qt::Key_Home:
            sideEnd(false);
            return true;
        case Qt::Key_End:
            sideEnd(true);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            game_.click();
            return true;
        case Qt::Key_Backspace:
            removeMarkedGroup();
            return true;
        case Qt::Key_B:
            // B is taken even when no bonus word can be asked.
            if (game_.frame().bonus.enabled && game_.frame().bonus.visible) game_.askBonusWord();
            return true;
        default:
            return false;
    }
}

bool KeyboardAim::current(Shooter& s) const {
    // An aimedX of 0 means no shooter is aimed.
    if (game_.aimedX() == 0) return false;
    s = {game_.aimedX(), game_.aimedY()};
    return true;
}

// The game's pointer goes to the shooter's centre, in board pixels, as if
// the mouse had moved there.
void KeyboardAim::aimAt(const Shooter& s) {
    const Board& b = game_.board();
    // The board starts 10 pixels in: with TileW 32, column 3 maps to 10 + 64 + 16 = 90.
    game_.pointerMoved(10 + (s.x - 1) * b.TileW + b.TileW / 2,
                       10 + (s.y - 1) * b.TileH + b.TileH / 2);
}

void KeyboardAim::step(int direction) {
    // The ring is rebuilt at each key, so it follows the board as it changes.
    const ShooterRing ring(game_);
    if (ring.all.empty()) return;
    Shooter at;
    if (!current(at)) {
        // With no aim, Right starts at the first shooter clockwise and Left at the last.
        aimAt(direction > 0 ? ring.all.front() : ring.all.back());
        return;
    }
    const int place = ring.placeOf(at.x, at.y);
    if (direction > 0) {
        for (const Shooter& s : ring.all)
            if (ring.placeOf(s.x, s.y) > place) return aimAt(s);
        aimAt(ring.all.front());
    } else {
        for (auto it = ring.all.rbegin(); it != ring.all.rend(); ++it)
            if (ring.placeOf(it->x, it->y) < place) return aimAt(*it);
        aimAt(ring.all.back());
    }
}

// The next side clockwise (or back) that has a shooter that can fire;
// sides with none are passed over.
void KeyboardAim::nextSide(int direction) {
    const ShooterRing ring(game_);
    if (ring.all.empty()) return;
    Shooter at;
    // Sides are indices wrapped modulo 4: with no aim, Up starts at index 0 and Down at index 3.
    int side = direction > 0 ? -1 : 0;
    if (current(at)) side = static_cast<int>(ring.sideOf(at.x, at.y));
    for (int k = 1; k <= 4; k++) {
        // Adding 4 before the second modulo keeps the index non-negative when stepping back: side
        // 0 with direction -1 gives 3.
        const int next = ((side + direction * k) % 4 + 4) % 4;
        const auto& shooters = ring.sides[static_cast<size_t>(next)];
        if (!shooters.empty()) return aimAt(shooters.front());
    }
}

void KeyboardAim::sideEnd(bool last) {
    const ShooterRing ring(game_);
    Shooter at;
    // With no aim, Home acts as Right and End as Left, aiming the first or last shooter of the
    // whole ring.
    if (!current(at)) return step(last ? -1 : 1);
    const auto& shooters = ring.sides[static_cast<size_t>(ring.sideOf(at.x, at.y))];
    if (!shooters.empty()) aimAt(last ? shooters.back() : shooters.front());
}

// The marked group the aimed shooter's lane runs into is removed the way a
// click on it would; the aim then goes back to the shooter.
void KeyboardAim::removeMarkedGroup() {
    Shooter at;
    if (!current(at)) return;
    const Board& b = game_.board();
    int dx = 0, dy = 0;
    // A heading with no step leaves nothing to remove.
    if (!HeadingStep(b.at(at.x, at.y).Heading, dx, dy)) return;
    for (int x = at.x + dx, y = at.y + dy; b.InGrid(x, y); x += dx, y += dy) {
        const Cell& c = b.at(x, y);
        // Empty cells are passed over; the first occupied cell ends the walk unless it is marked.
        if (!c.Occupied && !c.Matched) continue;
        if (!c.Matched) return;
        // Aiming at the group's cell and clicking removes it as the mouse would; the aim is then
        // put back on the shooter.
        aimAt({x, y});
        game_.click();
        aimAt(at);
        return;
    }
}

}  // namespace quellion::ui
