// The tips of the day from "qn/TIPS.TXT": tip n is a line "-n", a title
// line, and body lines up to and including the first empty line.
#pragma once

#include <cstdint>
#include <string>

namespace quellion {

enum class TipOutcome : uint8_t {
    Shown,   // the next tip was found; title and body hold it
    RanOut,  // no tip of that number: the count starts again at 0
    NoFile,  // the file cannot be read: as RanOut, and the dialog closes
};

struct Tip {
    std::string title;
    // Each body line follows a blank, so the body starts with one and ends
    // with one when the tip is closed by an empty line.
    std::string body;
};

// Steps tipNumber on and reads that tip. When it runs out, tipNumber becomes
// 0 and tip keeps what it held. The marker must match a whole line, so
// "- 2" or "-02" never stand for tip 2.
TipOutcome LoadNextTip(const std::string& path, int16_t& tipNumber, Tip& tip);

}  // namespace quellion
