// The "Statistics" dialog (TfrmStats): the finished games of the statistics
// file as a bar chart with totals, by view and by game.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <array>
#include <string>

#include "records/Statistics.h"

class QLabel;
class QRadioButton;

namespace quellion::ui {

// The bars of a chart as the view lays them out, into an image of the paint
// box's size (604 x 101): full height stands for the chart's grand total.
void DrawStatsBars(QImage& image, const StatsChart& chart, StatsView view);

// The paint box H: reads the file at every repaint and draws its bars.
class StatsChartBox : public QWidget {
    Q_OBJECT
  public:
    explicit StatsChartBox(QWidget* parent);
    void setSource(std::string path) { path_ = std::move(path); }
    void setView(StatsView view, StatsFilter filter);
    // Reads the file and counts it as the current view shows it.
    const StatsChart& recount(const QString& today);
    const StatsChart& chart() const { return chart_; }
    // The bars of the chart into an image of the box's size.
    void draw(QImage& image) const;

  signals:
    void counted();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::string path_;
    StatsView view_ = StatsView::Last100;
    StatsFilter filter_ = StatsFilter::All;
    StatsChart chart_;
};

class StatisticsDialog : public QDialog {
    Q_OBJECT
  public:
    StatisticsDialog(std::string statsPath, QWidget* parent = nullptr);

    // Shows the dialog modally until "Done".
    void showStatistics();
    // Reads the file and shows it as the checked buttons ask.
    void refresh();

  private:
    void applyScale();
    void showTotals();

    StatsChartBox* H_;
    std::array<QLabel*, 11> axis_{};
    QLabel* zzTop_;
    QLabel* meaning_;
    QRadioButton* Last100_;
    QRadioButton* TimeLimit_;
    QRadioButton* Tiles_;
    std::array<QRadioButton*, 5> games_{};  // All, Words, Math, Cards, Blocks
    QLabel* nLost_;
    QLabel* nCompleted_;
    QLabel* nPlayed_;
    QLabel* Success_;
};

}  // namespace quellion::ui
