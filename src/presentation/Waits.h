// The waits of the game: a delay that lets messages run, the flashing
// message panel and the hint bubble. The play area takes no mouse meanwhile.
#pragma once

#include <cstdint>
#include <string>

#include "base/FrameView.h"
#include "base/Platform.h"
#include "board/Board.h"
#include "presentation/FrameModel.h"

namespace quellion {

class Waits {
  public:
    Waits(Platform& platform, FrameView& view, FrameModel& frame)
        : platform_(platform), view_(view), frame_(frame) {}

    // Lets messages run until ms have passed.
    void delay(uint32_t ms);
    // Shows text in the message panel, blinking green and yellow six times.
    void flashMessage(const std::string& text);
    // Shows the summary panel with text until ms have passed or the player
    // dismisses it, whichever comes first.
    void showSummary(const std::string& text, uint32_t ms);
    // The player clicked the summary away.
    void dismissSummary() { summaryDismissed_ = true; }
    // Shows the hint bubble with three lines near cell (x, y) for a second.
    void showHintBubble(const Board& board, int x, int y, const std::string& l1,
                        const std::string& l2, const std::string& l3);

  private:
    Platform& platform_;
    FrameView& view_;
    FrameModel& frame_;
    bool summaryDismissed_ = false;
};

}  // namespace quellion
