// The statistics dialog and its chart.
#include "ui/StatisticsDialog.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "records/TextFile.h"

namespace quellion::ui {

namespace {

// These are the paint box's size in pixels. Bars are at most 100 pixels tall, so they fit in the
// 101-pixel height.
constexpr int kBoxWidth = 604;
constexpr int kBoxHeight = 101;
constexpr int kMargin = 8;

// Today's date, in the same text form as the one refresh() builds, is what CountStats counts days
// back from.
QString Today() {
    return QDate::currentDate().toString("yyyy-MM-dd");
}

// This is the caption under the chart for each view; a value outside the three gives an empty
// caption.
QString Meaning(StatsView view) {
    switch (view) {
        case StatsView::Last100:
            return StatisticsDialog::tr(
                "Each bar is one game, the oldest of the last 100 at the left: green for a "
                "completed level, red for a game quit or out of time.");
        case StatsView::TimeLimit:
            return StatisticsDialog::tr(
                "Each pair of bars is one of the last 30 days, today at the right: green "
                "counts completed levels, red games quit or out of time.");
        case StatsView::Tiles:
            return StatisticsDialog::tr(
                "Each pair of bars is a grid size, bar n for grids of up to 5 x n cells: "
                "green counts completed levels, red games quit or out of time.");
    }
    return QString();
}

}  // namespace

// The size is fixed so the bar positions in DrawStatsBars and the axis label positions in
// applyScale line up with the box.
StatsChartBox::StatsChartBox(QWidget* parent) : QWidget(parent) {
    setObjectName("H");
    setFixedSize(kBoxWidth, kBoxHeight);
}

void StatsChartBox::setView(StatsView view, StatsFilter filter) {
    view_ = view;
    filter_ = filter;
    // The repaint this schedules recounts the file with the new view and filter.
    update();
}

// The file is reread and parsed at every call, so games written since the last paint are counted.
const StatsChart& StatsChartBox::recount(const QString& today) {
    std::string text;
    ReadTextFile(path_, text);
    chart_ = CountStats(ParseStats(text), view_, filter_, today.toStdString());
    return chart_;
}

void DrawStatsBars(QImage& image, const StatsChart& chart, StatsView view) {
    image.fill(Qt::white);
    // With no games counted, the image stays blank white; this also keeps the division below from
    // being by zero.
    if (chart.grandTotal <= 0) return;
    const StatsScale scale = ScaleOf(view);
    const int w = scale.barWidth();
    const int bottom = image.height();
    // Each bucket holds a green and a red bar side by side, a third of its
    // width each, so neighbouring buckets stay apart.
    const int pen = std::max(1, w / 3);
    QPainter g(&image);
    auto bar = [&](int x, int count, const QColor& colour) {
        if (count <= 0) return;
        // The height is the count as a percentage of the grand total, one pixel per percent. For
        // example, 25 of 200 gives 12 pixels. The multiplication is done in long long so a large
        // count cannot overflow int.
        const int h = static_cast<int>(static_cast<long long>(count) * 100 / chart.grandTotal);
        g.fillRect(x, bottom - h, pen, h, colour);
    };
    // Buckets are numbered from 1, so the arrays are read at 1 .. buckets.
    for (int i = 1; i <= scale.buckets; i++) {
        const int x = (i - 1) * w;
        bar(x, chart.green[static_cast<size_t>(i)], QColor(0, 128, 0));
        bar(x + pen, chart.red[static_cast<size_t>(i)], QColor(255, 0, 0));
    }
}

void StatsChartBox::draw(QImage& image) const {
    DrawStatsBars(image, chart_, view_);
}

void StatsChartBox::paintEvent(QPaintEvent*) {
    // The count comes first and counted() is emitted, so the totals labels match the bars about to
    // be drawn.
    recount(Today());
    emit counted();
    QImage image(size(), QImage::Format_RGB32);
    draw(image);
    QPainter(this).drawImage(0, 0, image);
}

StatisticsDialog::StatisticsDialog(std::string statsPath, QWidget* parent)
    : QDialog(parent),
      zzTop_(new QLabel("0 -", this)),
      meaning_(new QLabel(this)),
      Last100_(new QRadioButton(tr("Last 100"), this)),
      TimeLimit_(new QRadioButton(tr("Time Limit"), this)),
      Tiles_(new QRadioButton(tr("# of Tiles"), this)),
      nLost_(new QLabel("0", this)),
      nCompleted_(new QLabel("0", this)),
      nPlayed_(new QLabel("0", this)),
      Success_(new QLabel("0%", this)) {
    setWindowTitle(tr("Statistics"));
    setObjectName("frmStats");

    // The chart: the paint box, its axis captions and the full-height mark.
    auto* chartArea = new QWidget(this);
    // The area is the paint box with a margin on each side, plus 30 pixels to the right for the
    // grand-total caption and 22 below for the axis labels.
    chartArea->setFixedSize(kBoxWidth + 2 * kMargin + 30, kBoxHeight + kMargin + 22);
    H_ = new StatsChartBox(chartArea);
    H_->setSource(std::move(statsPath));
    H_->move(kMargin, kMargin);
    // There are 11 names, one per entry of axis_.
    const char* names[] = {"x1",  "x10", "x20", "x30", "x40", "x50",
                           "x60", "x70", "x80", "x90", "x100"};
    for (size_t i = 0; i < axis_.size(); i++) {
        axis_[i] = new QLabel(chartArea);
        axis_[i]->setObjectName(names[i]);
    }
    // The label is built with the dialog as parent and moved into the chart area, beside the top
    // edge of the box, where full bar height is.
    zzTop_->setParent(chartArea);
    zzTop_->setObjectName("zzTop");
    zzTop_->move(kMargin + kBoxWidth + 2, kMargin - 6);
    // The connection is made before the first paint, so the first count already fills the totals.
    connect(H_, &StatsChartBox::counted, this, &StatisticsDialog::showTotals);

    auto* showBy = new QGroupBox(tr("Show By:"), this);
    auto* showByRow = new QVBoxLayout(showBy);
    Last100_->setObjectName("Last100");
    TimeLimit_->setObjectName("TimeLimit");
    Tiles_->setObjectName("Tiles");
    for (QRadioButton* b : {Last100_, TimeLimit_, Tiles_}) {
        showByRow->addWidget(b);
        // toggled also fires for the button being switched off; only the one switched on reapplies
        // the scale.
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) applyScale();
        });
    }
    // This already calls applyScale() while games_ is still null, which is why applyScale() skips
    // null entries.
    Last100_->setChecked(true);

    auto* byGame = new QGroupBox(tr("By Game:"), this);
    auto* byGameRow = new QVBoxLayout(byGame);
    const std::pair<const char*, QString> games[] = {{"All", tr("All")},
                                                     {"Words", tr("Words")},
                                                     {"Math", tr("Math")},
                                                     {"Cards", tr("Cards")},
                                                     {"Blocks", tr("Blocks")}};
    for (size_t i = 0; i < games_.size(); i++) {
        games_[i] = new QRadioButton(games[i].second, byGame);
        games_[i]->setObjectName(games[i].first);
        byGameRow->addWidget(games_[i]);
        connect(games_[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) applyScale();
        });
    }
    games_[0]->setChecked(true);
    auto* byOptions = new QGroupBox(tr("By Options:"), this);
    byOptions->setMinimumWidth(120);

    auto* totals = new QGridLayout;
    const std::pair<QString, QLabel*> rows[] = {{tr("# Incomplete:"), nLost_},
                                                {tr("# Completed:"), nCompleted_},
                                                {tr("Games Played:"), nPlayed_},
                                                {tr("Success Rate:"), Success_}};
    const char* rowNames[] = {"nLost", "nCompleted", "nPlayed", "Success"};
    for (int r = 0; r < 4; r++) {
        totals->addWidget(new QLabel(rows[r].first, this), r, 0);
        rows[r].second->setObjectName(rowNames[r]);
        rows[r].second->setMinimumWidth(60);
        rows[r].second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addWidget(rows[r].second, r, 1);
    }
    Success_->setFont(QFont("DejaVu Sans Mono"));

    auto* hint =
        new QLabel(tr("Display your statistics by selecting any combination of filters."), this);
    hint->setWordWrap(true);
    meaning_->setObjectName("meaning");
    meaning_->setWordWrap(true);
    auto* done = new QPushButton(tr("Done"), this);
    done->setObjectName("Done");
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    auto* filters = new QHBoxLayout;
    filters->addWidget(showBy);
    filters->addWidget(byGame);
    filters->addWidget(byOptions);
    filters->addLayout(totals);
    auto* side = new QVBoxLayout;
    side->addWidget(hint);
    side->addStretch();
    side->addWidget(done, 0, Qt::AlignRight);
    filters->addLayout(side, 1);

    auto* all = new QVBoxLayout(this);
    all->addWidget(chartArea);
    all->addWidget(meaning_);
    all->addLayout(filters);
    // The scale is applied again now that the game buttons exist, so the filter matches the
    // checked game. The dialog is then fixed at its natural size.
    applyScale();
    setFixedSize(sizeHint());
}

void StatisticsDialog::applyScale() {
    const StatsView view = TimeLimit_->isChecked() ? StatsView::TimeLimit
                           : Tiles_->isChecked()   ? StatsView::Tiles
                                                   : StatsView::Last100;
    StatsFilter filter = StatsFilter::All;
    const StatsFilter filters[] = {StatsFilter::All, StatsFilter::Words, StatsFilter::Math,
                                   StatsFilter::Cards, StatsFilter::Blocks};
    // The order of filters matches the order of games_, so index i maps button to filter.
    for (size_t i = 0; i < games_.size(); i++)
        if (games_[i] && games_[i]->isChecked()) filter = filters[i];
    const StatsScale scale = ScaleOf(view);
    for (size_t k = 0; k < axis_.size(); k++) {
        // The first label is bucket 1, the last is the bucket count, and the others are k × step.
        // With a step of 10 and 100 buckets, this gives 1, 10, 20, ..., 90, 100. Each label is
        // centred on its bucket's left edge and held at 0 or more.
        const int bucket = k == 0 ? 1 : k == 10 ? scale.buckets : static_cast<int>(k) * scale.step;
        axis_[k]->setText(QString::number(bucket));
        axis_[k]->adjustSize();
        const int x = kMargin + (bucket - 1) * scale.barWidth();
        axis_[k]->move(std::max(0, x - axis_[k]->width() / 2 + 2), kMargin + kBoxHeight + 3);
    }
    meaning_->setText(Meaning(view));
    H_->setView(view, filter);
}

void StatisticsDialog::refresh() {
    applyScale();
    // Recounting here rather than waiting for a paint makes the totals right before the dialog is
    // shown.
    H_->recount(QDate::currentDate().toString("yyyy-MM-dd"));
    showTotals();
}

void StatisticsDialog::showTotals() {
    const StatsChart& c = H_->chart();
    // The caption shows the grand total, the count that a full-height bar stands for.
    zzTop_->setText(QString("%1 -").arg(c.grandTotal));
    zzTop_->adjustSize();
    nPlayed_->setText(QString::number(c.played));
    // Helped games are counted apart without changing the chart's layout.
    nPlayed_->setToolTip(tr("%1 of them with help (an undo or a hint)").arg(c.helped));
    nCompleted_->setText(QString::number(c.completed));
    nLost_->setText(QString::number(c.incomplete));
    // SuccessRate makes the percentage text from games played and completed.
    Success_->setText(QString::fromStdString(SuccessRate(c.played, c.completed)));
}

void StatisticsDialog::showStatistics() {
    // The refresh happens first, so the modal dialog opens with current counts.
    refresh();
    exec();
}

}  // namespace quellion::ui
