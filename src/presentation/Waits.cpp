// The waits of the game.
#include "presentation/Waits.h"

#include <algorithm>

namespace quellion {

void Waits::delay(uint32_t ms) {
    const uint32_t start = platform_.tickCount();
    for (;;) {
        const uint32_t now = platform_.tickCount();
        // A counter that wrapped round reads as elapsed.
        if (now < start || now - start > ms) return;
        platform_.waitForMessages(ms - (now - start) + 1);
    }
}

void Waits::flashMessage(const std::string& text) {
    const bool wasEnabled = frame_.playAreaEnabled;
    frame_.playAreaEnabled = false;
    const bool bold = text.size() <= 20;
    const uint32_t green = static_cast<uint32_t>(RGB(0, 128, 0));
    const uint32_t yellow = static_cast<uint32_t>(RGB(255, 255, 0));
    uint32_t colour = green;
    view_.showFlash(text, bold, colour);
    for (int blink = 0; blink < 6; blink++) {
        delay(200);
        colour = colour == green ? yellow : green;
        view_.showFlash(text, bold, colour);
    }
    view_.hideFlash();
    frame_.playAreaEnabled = wasEnabled;
}

void Waits::showHintBubble(const Board& board, int x, int y, const std::string& l1,
                           const std::string& l2, const std::string& l3) {
    frame_.playAreaEnabled = false;
    const int left = board.TileW * std::min(x + 1, board.MaxX - 5) + 10;
    const int top = board.TileH * std::min(y - 1, board.MaxY - 2) + 10;
    view_.showHintBubble(left, top, l1, l2, l3);
    delay(1000);
    view_.hideHintBubble();
    frame_.playAreaEnabled = true;
}

}  // namespace quellion
