// The end of a game as the best scores see it: the score entered in the
// tables and their file, and a note over the play area for a few seconds
// with its rank ("Quit with 212 points: 3rd best in Math"); a click on the
// note opens the tables with the new entry's name ready to change.
#pragma once

#include <QLabel>
#include <QTimer>
#include <memory>
#include <string>

#include "records/BestScores.h"

namespace quellion::ui {

class BestScoresDialog;

// The player's name for a new entry: the login name.
QString LoginName();

class GameEndNote : public QLabel {
    Q_OBJECT
  public:
    // path is the best-score file, read now.
    GameEndNote(QWidget* playArea, std::string path);
    ~GameEndNote() override;

    // A game ended ("W" level won, "F" time up, "Q" quit): its score is
    // entered and its rank shown. Returns the rank text.
    QString gameEnded(const BestScore& score, const std::string& outcome);
    // File > Best Scores: the tables, modally, at mode and layout.
    void showScores(const std::string& mode, const std::string& layout = {});

    BestScores& scores() { return scores_; }
    BestScoresDialog& dialog();
    // How long the note stays.
    static constexpr int kShownMs = 8000;

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    const std::string path_;
    BestScores scores_;
    BestScoresDialog* dialog_ = nullptr;
    QTimer hide_;
    BestScore last_;
    int lastEntry_ = -1;
};

// The "−1" a click that cost a point and did nothing shows at the pointer
// for half a second.
class CostMark : public QLabel {
    Q_OBJECT
  public:
    explicit CostMark(QWidget* playArea);
    void showAt(QPoint where);
    static constexpr int kShownMs = 500;

  private:
    QTimer hide_;
};

}  // namespace quellion::ui
