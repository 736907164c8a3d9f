// Printing two texts side by side.
#include "SideBySide.h"

#include <algorithm>

#include "base/FieldText.h"

namespace quellion::play {

std::string SideBySide(const std::string& expected, const std::string& actual) {
    const auto left = SplitLines(expected);
    const auto right = SplitLines(actual);
    // The left column is as wide as the longest expected line, at least 8 (the length of
    // "expected") and at most 60.
    size_t width = 8;
    for (const auto& l : left)
        width = std::max(width, l.size());
    width = std::min<size_t>(width, 60);
    auto pad = [width](std::string s) {
        // A longer line is cut to width-1 characters followed by ">"; at width 60, a 75-character
        // line shows 59 characters and ">". The right column is never padded or cut.
        if (s.size() > width) s = s.substr(0, width - 1) + ">";
        return s + std::string(width - s.size(), ' ');
    };
    std::string out = "  " + pad("expected") + " | actual\n";
    for (size_t i = 0; i < std::max(left.size(), right.size()); i++) {
        const std::string l = i < left.size() ? left[i] : "";
        const std::string r = i < right.size() ? right[i] : "";
        // A line present on only one side is printed as empty on the other and marked "!".
        const bool same = i < left.size() && i < right.size() && l == r;
        out += (same ? "  " : "! ") + pad(l) + " | " + r + "\n";
    }
    return out;
}

}  // namespace quellion::play
