// The best score of an ended game, its note, and the mark of a wasted click.
#include "ui/GameEndNote.h"

#include <QMouseEvent>

#include "ui/BestScoresDialog.h"
#include "ui/Language.h"

namespace quellion::ui {

// The first of USER, LOGNAME and USERNAME that is set and not empty gives the name; when none is,
// the translated word Player is used.
QString LoginName() {
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) return name;
    }
    return GameEndNote::tr("Player");
}

GameEndNote::GameEndNote(QWidget* playArea, std::string path)
    : QLabel(playArea), path_(std::move(path)), scores_(BestScores::load(path_)) {
    setObjectName("lBestScore");
    setStyleSheet(
        "QLabel { background: #FFFFE0; color: navy; border: 1px solid navy; padding: 4px; "
        "font-weight: bold; }");
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Click to see the best scores"));
    // The note starts hidden and shows only through gameEnded; the single-shot timer hides it
    // again.
    hide();
    hide_.setSingleShot(true);
    connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
}

GameEndNote::~GameEndNote() = default;

BestScoresDialog& GameEndNote::dialog() {
    // Made on first use as a child of the top window, so Qt deletes it with that window; later
    // calls return the same dialog.
    if (!dialog_) dialog_ = new BestScoresDialog(scores_, path_, window());
    return *dialog_;
}

QString GameEndNote::gameEnded(const BestScore& score, const std::string& outcome) {
    // placing.entry is the entry's index in its table, or below zero when the score placed
    // nowhere, and then the file is left alone.
    const Placing placing = scores_.enter(score);
    // Only a score that entered a table changes the file.
    if (placing.entry >= 0) scores_.save(path_);
    // Kept for a later click on the note, which opens the tables at this mode with this entry
    // ready.
    last_ = score;
    lastEntry_ = placing.entry;
    const QString rank =
        TrCore(RankText(placing, score.mode, score.layout, scores_.best(score.mode)));
    // Any outcome other than W or F reads as Quit.
    const QString how = outcome == "W"   ? tr("Level cleared")
                        : outcome == "F" ? tr("Time's up")
                                         : tr("Quit");
    QString text = tr("%1 with %2 points").arg(how).arg(score.score);
    if (!rank.isEmpty()) text += ": " + rank;
    setText(text);
    // Sized to the text before placing, so the width and height below are the note's own: on an
    // 800 by 600 area a 300 by 30 note goes to (250, 530).
    adjustSize();
    const QWidget* area = parentWidget();
    move((area->width() - width()) / 2, area->height() - height() - 40);
    raise();
    show();
    // A note shown while another is still up restarts the full eight seconds.
    hide_.start(kShownMs);
    return rank;
}

void GameEndNote::showScores(const std::string& mode, const std::string& layout) {
    dialog().runScores(mode, layout);
}

void GameEndNote::mousePressEvent(QMouseEvent* event) {
    // Accepted so the press does not also reach the play area beneath.
    event->accept();
    hide();
    // lastEntry_ stays -1 until a game ends, and after any score that placed nowhere.
    dialog().runScores(last_.mode, {}, lastEntry_);
}

CostMark::CostMark(QWidget* playArea) : QLabel(QString::fromUtf8("\u22121"), playArea) {
    setObjectName("lCost");
    setStyleSheet("QLabel { color: red; font-weight: bold; background: transparent; }");
    // Presses pass through the mark to the play area, so it never takes the next click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    adjustSize();
    hide();
    hide_.setSingleShot(true);
    connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
}

void CostMark::showAt(QPoint where) {
    // Just above and right of the pointer, clear of the cursor itself.
    move(where + QPoint(8, -height()));
    raise();
    show();
    hide_.start(kShownMs);
}

}  // namespace quellion::ui
