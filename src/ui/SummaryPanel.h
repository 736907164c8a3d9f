// The panel that sums up a cleared level or an ended game over the board
// (level, score, time taken, what comes next); a click takes it away early.
#pragma once

#include <QLabel>
#include <string>

namespace quellion::ui {

class SummaryPanel : public QLabel {
    Q_OBJECT
  public:
    explicit SummaryPanel(QWidget* area);

    // text is UTF-8, one line a "\n".
    void showSummary(const std::string& text);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace quellion::ui
