// The waits of the game.
#include "presentation/Waits.h"

#include <algorithm>

#include "base/Ticks.h"

namespace quellion {

void Waits::delay(uint32_t ms) {
    const uint32_t start = platform_.tickCount();
    for (;;) {
        // The difference is taken modulo 2^32, so a wait across the
        // counter's wrap lasts as long as any other.
        const uint32_t elapsed = TicksSince(platform_.tickCount(), start);
        // Strictly greater, so the wait lasts at least ms + 1 ticks, and delay(0) still waits for
        // the counter to move.
        if (elapsed > ms) return;
        // Each wait asks for the rest of the time plus one tick; messages arriving earlier wake it
        // and the loop measures again.
        platform_.waitForMessages(ms - elapsed + 1);
    }
}

void Waits::flashMessage(const std::string& text) {
    // The earlier state is put back afterwards, so a wait made while the play area was already
    // disabled leaves it disabled.
    const bool wasEnabled = frame_.playAreaEnabled;
    frame_.playAreaEnabled = false;
    // Texts of up to 20 characters are shown bold.
    const bool bold = text.size() <= 20;
    const uint32_t green = static_cast<uint32_t>(RGB(0, 128, 0));
    const uint32_t yellow = static_cast<uint32_t>(RGB(255, 255, 0));
    uint32_t colour = green;
    view_.showFlash(text, bold, colour);
    // Six 200 ms delays, each followed by a colour swap: about 1.2 seconds, ending on green after
    // an even number of swaps.
    for (int blink = 0; blink < 6; blink++) {
        delay(200);
        colour = colour == green ? yellow : green;
        view_.showFlash(text, bold, colour);
    }
    view_.hideFlash();
    frame_.playAreaEnabled = wasEnabled;
}

void Waits::showSummary(const std::string& text, uint32_t ms) {
    const bool wasEnabled = frame_.playAreaEnabled;
    frame_.playAreaEnabled = false;
    // Cleared first, so a dismissal from an earlier summary does not cut this one short.
    summaryDismissed_ = false;
    view_.showSummary(text);
    const uint32_t start = platform_.tickCount();
    while (!summaryDismissed_) {
        const uint32_t elapsed = TicksSince(platform_.tickCount(), start);
        if (elapsed >= ms) break;
        // Slices of at most 50 ms, so a dismissSummary made while messages run ends the wait
        // within about 50 ms.
        platform_.waitForMessages(std::min<uint32_t>(ms - elapsed, 50));
    }
    view_.hideSummary();
    frame_.playAreaEnabled = wasEnabled;
}

void Waits::showHintBubble(const Board& board, int x, int y, const std::string& l1,
                           const std::string& l2, const std::string& l3) {
    // The play area is enabled again afterwards whatever it was before.
    frame_.playAreaEnabled = false;
    // One cell right of x and one row above y, clamped so the bubble stays on the board, in board
    // pixels with the 10-pixel margin: TileW 26, MaxX 20, x 18 gives 26 * min(19, 15) + 10 = 400.
    const int left = board.TileW * std::min(x + 1, board.MaxX - 5) + 10;
    const int top = board.TileH * std::min(y - 1, board.MaxY - 2) + 10;
    view_.showHintBubble(left, top, l1, l2, l3);
    delay(1000);
    view_.hideHintBubble();
    frame_.playAreaEnabled = true;
}

}  // namespace quellion
