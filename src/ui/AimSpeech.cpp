// Accessible texts of the play area.
#include "ui/AimSpeech.h"

#include <QAccessible>
#include <QEvent>

#include "ui/Canvas.h"
#include "ui/KeyboardAim.h"
#include "ui/PlayArea.h"

namespace quellion::ui {

namespace {
const char* const kSideNames[] = {"Top", "Right", "Bottom", "Left"};
const char* const kSuitNames[] = {"clubs", "spades", "hearts", "diamonds"};
const char* const kShapeNames[] = {"circle", "square", "triangle",      "diamond", "plus",
                                   "star",   "ring",   "down triangle", "cross"};
}  // namespace

QString TileText(const Game& game, const Cell& c) {
    if (c.Face.empty()) return QString();
    switch (game.mode()) {
        case Mode::Card: {
            const int code = static_cast<unsigned char>(c.Face[0]);
            const char rank = CardRankChar(code);
            const QString r = rank == 'T' ? QString("10") : QString(QChar(rank));
            return r + " of " + kSuitNames[(code % 52) / 13];
        }
        case Mode::Block:
        case Mode::BlockRelease:
            if (c.BlockColor >= 1 && c.BlockColor <= 9)
                return QString("block %1, %2").arg(c.BlockColor).arg(kShapeNames[c.BlockColor - 1]);
            return QString("block");
        case Mode::Math:
            // Numbers are kept as bytes 1..99; operators as their characters.
            if (c.Face.size() == 1 && static_cast<unsigned char>(c.Face[0]) < 100)
                return QString::number(static_cast<unsigned char>(c.Face[0]));
            return Latin1(c.Face).trimmed();
        case Mode::Word:
            break;
    }
    return Latin1(c.Face).trimmed();
}

QString AimedShooterText(const Game& game) {
    const int x = game.aimedX(), y = game.aimedY();
    if (x == 0) return QString();
    const ShooterRing ring(game);
    const RingSide side = ring.sideOf(x, y);
    const bool across = side == RingSide::Top || side == RingSide::Bottom;
    const QString where = side == RingSide::None
                              ? QString("Shooter at column %1, row %2").arg(x).arg(y)
                              : QString("%1 shooter, %2 %3")
                                    .arg(kSideNames[static_cast<int>(side)])
                                    .arg(across ? "column" : "row")
                                    .arg(across ? x : y);
    return where + ": " + TileText(game, game.board().at(x, y));
}

QString LandingText(const Game& game) {
    int lx, ly;
    if (game.aimedX() == 0 || !game.landingOf(game.aimedX(), game.aimedY(), lx, ly))
        return QString();
    return QString("lands at column %1, row %2").arg(lx).arg(ly);
}

QString MatchText(const Game& game) {
    const FrameModel::Match& m = game.frame().lastMatch;
    if (m.count == 0) return QString();
    return QString("%1, %2 points").arg(Latin1(m.summary).trimmed()).arg(m.points);
}

AimSpeech::AimSpeech(const Game& game, PlayArea* area) : QObject(area), game_(game), area_(area) {
    area_->setAccessibleName("Play area");
    area_->installEventFilter(this);
}

// Every change of the board reaches the screen as a repaint of the area:
// that is when the texts are read again.
bool AimSpeech::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Paint) update();
    return false;
}

void AimSpeech::update() {
    const QString shooter = AimedShooterText(game_);
    const QString landing = LandingText(game_);
    const int matches = game_.frame().lastMatch.count;
    if (shooter == shooter_ && landing == landing_ && matches == matches_) return;
    const bool matched = matches != matches_;
    shooter_ = shooter;
    landing_ = landing;
    matches_ = matches;
    QString name = shooter.isEmpty() ? QString("Play area, nothing aimed") : shooter;
    if (matched && matches > 0) name = MatchText(game_) + ". " + name;
    // Setting them tells the accessibility bus of the change.
    area_->setAccessibleName(name);
    area_->setAccessibleDescription(landing);
}

}  // namespace quellion::ui
