// The banner's texts and its scrolling.
#include "presentation/Banner.h"

namespace quellion {

namespace {
// Twelve entries, the last one empty. The showNext method reads entry index - 1 for index 1 to 12.
// The empty twelfth gives a five-space caption, and the next empty caption ends the run.
const char* const kHelpTexts[] = {
    "Press [F1] for help, [F7] for options or [F2] to start a new game.",
    "Eliminate all target letters from the center field by forming words.",
    "Shoot letters from the inner perimeter into the target letters.",
    "Click on a letter to shoot it into a target.",
    "Words may be formed in any direction including diagonally and backwards.",
    "Limit minimum word lengths in the options menu.",
    "Use bombs to blast away trouble spots.",
    "Visualize a target's \"hot spot\" with the Hot Spot option.",
    "Turn on gravity for field-altering effects.",
    "Turn on magnetism to make letters stick to sides of targets.",
    "Turn on deflections to bounce letters from target corners.",
    "",
};
}  // namespace

void Banner::clear() {
    frame_.banner.caption.clear();
    view_.frameChanged(FramePart::Banner);
}

// The index goes up even when a rule text is shown, so a rule text takes the place of one help
// text in the count.
void Banner::showNext() {
    BannerState& banner = frame_.banner;
    const std::string& rule = frame_.ruleText;
    if (rule.empty() && !banner.checked) {
        platform_.stopTimer(TimerId::Banner);
        clear();
        return;
    }
    platform_.stopTimer(TimerId::Banner);
    banner.index++;
    std::string text;
    if (rule.empty()) {
        // Index 13 ends the run. The timer was already stopped above and is not started again, so
        // ticks stop until the next toggle.
        if (banner.index < 1 || banner.index > 12) {
            banner.index = 0;
            banner.checked = false;
            view_.frameChanged(FramePart::Banner);
            return;
        }
        text = kHelpTexts[banner.index - 1];
    }
    banner.colour = RGB(0, 0, 128);
    banner.italic = true;
    banner.bold = false;
    if (!rule.empty()) text = rule;
    // The leading space and the 15 trailing spaces let the text scroll fully off. For example,
    // help text 1 has 66 characters, so its caption is 82 characters and lasts 82 ticks of 100 ms.
    banner.caption = " " + text + std::string(15, ' ');
    // Short texts stand still in bold maroon rather than scroll past.
    if (text.size() < 30) {
        banner.colour = RGB(128, 0, 0);
        banner.bold = true;
        banner.italic = false;
        banner.caption = std::string(5, ' ') + text;
    }
    view_.frameChanged(FramePart::Banner);
    platform_.startTimer(TimerId::Banner, 100);
}

// The rule text is cleared at the end of every tick, so only a showNext within the same tick can
// pick it up.
void Banner::tick() {
    if (!frame_.banner.caption.empty()) {
        frame_.banner.caption.erase(0, 1);
        view_.frameChanged(FramePart::Banner);
    } else {
        showNext();
    }
    frame_.ruleText.clear();
}

// Switching off only empties the caption. The next tick then finds it empty, and showNext, with no
// rule text and the banner off, stops the timer.
void Banner::toggle() {
    BannerState& banner = frame_.banner;
    banner.checked = !banner.checked;
    banner.index = 0;
    if (banner.checked) {
        platform_.startTimer(TimerId::Banner, 100);
        showNext();
    } else {
        clear();
    }
    frame_.ruleText.clear();
}

}  // namespace quellion
