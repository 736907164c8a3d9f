// The background colour rule.
#include "presentation/Gradient.h"

#include <algorithm>

namespace quellion {

// The second colour's channel gets 128 added exactly when the first colour's channel is below 128.
GradientPair RandomGradientColors(Random& rng) {
    int a[3], b[3];
    for (int i = 0; i < 3; i++) {
        int r = rng.random(2);
        a[i] = rng.random(64) + (r == 0 ? 128 : 0);
    }
    for (int i = 0; i < 3; i++)
        b[i] = rng.random(64) + (a[i] < 128 ? 128 : 0);
    return {RGB(a[0], a[1], a[2]), RGB(b[0], b[1], b[2])};
}

// The colour moves by (second - first) / span for each 2-pixel band. For example, with top 0 and
// bottom 10, the bands are at 0, 2, 4 and 6. After the band at 6, pos becomes 8, and 8 + 2 >= 10
// ends the loop, leaving pixels 8 and 9 unpainted. An empty or inverted span gives no bands.
std::vector<GradientBand> GradientBands(Colour first, Colour second, int direction, int left,
                                        int top, int right, int bottom) {
    const bool horizontal = direction == 0 || direction == 1;
    const int start = horizontal ? top : left;
    const int end = horizontal ? bottom : right;
    const int span = end - start;
    std::vector<GradientBand> bands;
    if (span <= 0) return bands;
    double c[3] = {double(RedOf(first)), double(GreenOf(first)), double(BlueOf(first))};
    const double to[3] = {double(RedOf(second)), double(GreenOf(second)), double(BlueOf(second))};
    double step[3];
    for (int i = 0; i < 3; i++)
        step[i] = (to[i] - c[i]) / span;
    int pos = start;
    // The first band is always painted; the loop stops when the next band
    // would reach the far edge.
    for (int n = 0; n < 256; n++) {
        int v[3];
        for (int i = 0; i < 3; i++) {
            c[i] = std::clamp(c[i], -1.0, 255.0);
            v[i] = static_cast<int>(c[i]) & 0xFF;
        }
        bands.push_back({pos, RGB(v[0], v[1], v[2])});
        for (int i = 0; i < 3; i++)
            c[i] += step[i];
        pos += 2;
        if (pos + 2 >= end) break;
    }
    return bands;
}

// Any text other than the three named ones, including an empty one, gives 1, a horizontal gradient
// like "Up".
int GradientDirection(const std::string& g) {
    if (g == "Up") return 0;
    if (g == "Left") return 3;
    if (g == "Right") return 2;
    return 1;
}

}  // namespace quellion
