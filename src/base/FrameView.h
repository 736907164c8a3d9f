// What the window frame is told: which part of the frame model changed, the
// flashing message panel, the hint bubble, the "Thinking" gauge, the trace
// label and the window's size. The frame reads the model itself.
#pragma once

#include <cstdint>
#include <string>

namespace quellion {

enum class FramePart : uint8_t {
    Score,     // the counter's value, colour and hint
    Clock,     // the time label's text
    Bonus,     // the Bonus label
    Banner,    // the banner and the Banner entry's check mark
    Strip,     // what the control strip shows, and the switches
    Caption,   // the window caption
    Commands,  // the phase changed: commands and option groups follow it
};

class FrameView {
  public:
    virtual ~FrameView() = default;

    virtual void frameChanged(FramePart part) = 0;

    // The panel pWrong and the hint bubble; the waits around them are the game's.
    virtual void showFlash(const std::string& text, bool bold, uint32_t colour) = 0;
    virtual void hideFlash() = 0;
    virtual void showHintBubble(int left, int top, const std::string& l1, const std::string& l2,
                                const std::string& l3) = 0;
    virtual void hideHintBubble() = 0;

    // The "Thinking" label and gauge of a full-board evaluation.
    virtual void showThinking(bool visible, int maximum) = 0;
    virtual void advanceThinking(int position) = 0;

    // The panel that sums up a level or a game at its end, over the board;
    // the wait around it is the game's.
    virtual void showSummary(const std::string& text) { (void)text; }
    virtual void hideSummary() {}

    virtual void setTrace(const std::string& text) = 0;
    // Sizes the window to width x height, centres it in the work area and
    // lays out the play area and the control strip under the grid.
    virtual void layoutWindow(int width, int height) = 0;
};

}  // namespace quellion
