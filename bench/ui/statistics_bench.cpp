// The statistics window's repaint with a long history: reading the file of
// 100,000 records, counting them for a view and drawing the bars.
#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>
#include <random>
#include <string>

#include "records/Statistics.h"
#include "records/TextFile.h"
#include "ui/StatisticsDialog.h"

using namespace quellion;

namespace {

// A statistics file of n records over about a year, in every mode.
std::string History(int n) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "quellion-bench-stats.qn").string();
    std::mt19937 gen(1);
    std::string text;
    const char modes[] = "WMCBP", outcomes[] = "WWQF";
    for (int i = 0; i < n; i++) {
        const int day = 1 + i * 365 / n;
        char date[16];
        std::snprintf(date, sizeof date, "2026-%02d-%02d", 1 + (day - 1) / 31 % 12, 1 + day % 28);
        text +=
            FormatStatsRecord({date, modes[gen() % 5], outcomes[gen() % 4],
                               static_cast<int>(256 + gen() % 420), static_cast<int32_t>(gen())});
    }
    WriteTextFile(path, text);
    return path;
}

void BM_StatisticsRepaint(benchmark::State& state) {
    const std::string path = History(static_cast<int>(state.range(0)));
    const StatsView view = static_cast<StatsView>(state.range(1));
    QImage image(604, 101, QImage::Format_RGB32);
    for (auto _ : state) {
        std::string text;
        ReadTextFile(path, text);
        const StatsChart chart = CountStats(ParseStats(text), view, StatsFilter::All, "2026-12-12");
        ui::DrawStatsBars(image, chart, view);
        benchmark::DoNotOptimize(image.constBits());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_StatisticsRepaint)
    ->Args({100000, static_cast<int>(StatsView::Last100)})
    ->Args({100000, static_cast<int>(StatsView::TimeLimit)})
    ->Args({100000, static_cast<int>(StatsView::Tiles)})
    ->Unit(benchmark::kMillisecond);

}  // namespace
