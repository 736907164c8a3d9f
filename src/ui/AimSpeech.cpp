// Accessible texts of the play area.
#include "ui/AimSpeech.h"

#include <QAccessible>
#include <QEvent>

#include "ui/Canvas.h"
#include "ui/KeyboardAim.h"
#include "ui/Language.h"
#include "ui/PlayArea.h"

namespace quellion::ui {

namespace {
// clang-format off
// Where a shooter of each side of the ring stands (RingSide's order).
const char* const kSideTexts[] = {
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "Top shooter, column %1"),
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "Right shooter, row %1"),
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "Bottom shooter, column %1"),
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "Left shooter, row %1")};
// Indexed by (code % 52) / 13, so each run of 13 card codes shares a suit; for example, code 14
// gives 1, spades.
const char* const kSuitNames[] = {
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "clubs"),
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "spades"),
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "hearts"),
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "diamonds")};
// Indexed by block colour minus one, so only colours 1 to 9 have a shape name.
const char* const kShapeNames[] = {
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "circle"),
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "square"),
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "triangle"),
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "diamond"),
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "plus"),
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "star"),
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "ring"),
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "down triangle"),
    QT_TRANSLATE_NOOP("quellion::ui::AimSpeech", "cross")};
// clang-format on
}  // namespace

// An empty face gives empty text in every mode, which leaves the shooter line with nothing after
// its colon.
QString TileText(const Game& game, const Cell& c) {
    if (c.Face.empty()) return QString();
    switch (game.mode()) {
        case Mode::Card: {
            // The face byte is read as unsigned so codes above 127 stay positive before the modulo
            // and the rank lookup.
            const int code = static_cast<unsigned char>(c.Face[0]);
            const char rank = CardRankChar(code);
            // Rank 'T' is spoken as "10"; every other rank is its single character.
            const QString r = rank == 'T' ? QString("10") : QString(QChar(rank));
            return AimSpeech::tr("%1 of %2").arg(r, AimSpeech::tr(kSuitNames[(code % 52) / 13]));
        }
        case Mode::Block:
        case Mode::BlockRelease:
            // A colour outside 1 to 9 gets plain "block", so the shape table is never read out of
            // range.
            if (c.BlockColor >= 1 && c.BlockColor <= 9)
                return AimSpeech::tr("block %1, %2")
                    .arg(c.BlockColor)
                    .arg(AimSpeech::tr(kShapeNames[c.BlockColor - 1]));
            return AimSpeech::tr("block");
        case Mode::Math:
            // Numbers are kept as bytes 1..99; operators as their characters.
            if (c.Face.size() == 1 && static_cast<unsigned char>(c.Face[0]) < 100)
                return QString::number(static_cast<unsigned char>(c.Face[0]));
            return Latin1(c.Face).trimmed();
        // Word mode leaves the switch and uses the trimmed face text below.
        case Mode::Word:
            break;
    }
    return Latin1(c.Face).trimmed();
}

QString AimedShooterText(const Game& game) {
    const int x = game.aimedX(), y = game.aimedY();
    // An aimed column of 0 means nothing is aimed, and the empty result makes update use its
    // "nothing aimed" name.
    if (x == 0) return QString();
    const ShooterRing ring(game);
    const RingSide side = ring.sideOf(x, y);
    // Top and bottom shooters are named by their column, left and right ones by their row.
    const bool across = side == RingSide::Top || side == RingSide::Bottom;
    const QString where =
        side == RingSide::None
            ? AimSpeech::tr("Shooter at column %1, row %2").arg(x).arg(y)
            : AimSpeech::tr(kSideTexts[static_cast<int>(side)]).arg(across ? x : y);
    return where + ": " + TileText(game, game.board().at(x, y));
}

QString LandingText(const Game& game) {
    int lx, ly;
    // The text is empty both when nothing is aimed and when landingOf reports no landing cell.
    if (game.aimedX() == 0 || !game.landingOf(game.aimedX(), game.aimedY(), lx, ly))
        return QString();
    return AimSpeech::tr("lands at column %1, row %2").arg(lx).arg(ly);
}

QString MatchText(const Game& game) {
    const FrameModel::Match& m = game.frame().lastMatch;
    if (m.count == 0) return QString();
    // The summary names a card combination in the core's words.
    return AimSpeech::tr("%1, %2 points").arg(TrCore(m.summary).trimmed()).arg(m.points);
}

AimSpeech::AimSpeech(const Game& game, PlayArea* area) : QObject(area), game_(game), area_(area) {
    area_->setAccessibleName(tr("Play area"));
    area_->installEventFilter(this);
}

// Every change of the board reaches the screen as a repaint of the area:
// that is when the texts are read again.
bool AimSpeech::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets every paint reach the area as usual; the texts are only refreshed
    // alongside it.
    if (watched == area_ && event->type() == QEvent::Paint) update();
    return false;
}

void AimSpeech::update() {
    const QString shooter = AimedShooterText(game_);
    const QString landing = LandingText(game_);
    const int matches = game_.frame().lastMatch.count;
    // When texts and match count are unchanged, nothing is set, so no change is announced on the
    // accessibility bus for a plain repaint.
    if (shooter == shooter_ && landing == landing_ && matches == matches_) return;
    // The count is compared before the stored copy is overwritten.
    const bool matched = matches != matches_;
    shooter_ = shooter;
    landing_ = landing;
    matches_ = matches;
    QString name = shooter.isEmpty() ? tr("Play area, nothing aimed") : shooter;
    // The match summary is prefixed only on the update where the count changes to a nonzero value;
    // for example, going from 0 to 3 matches adds it, while a later change of aim with the count
    // still 3 drops it.
    if (matched && matches > 0) name = MatchText(game_) + ". " + name;
    // Setting them tells the accessibility bus of the change.
    area_->setAccessibleName(name);
    area_->setAccessibleDescription(landing);
}

}  // namespace quellion::ui
