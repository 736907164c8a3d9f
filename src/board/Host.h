// The one interface through which the game reaches the platform: clock,
// message pump, drawing notifications, labels, timers and message panels.
// The desktop window implements it with Qt; tests implement it with fakes.
#pragma once

#include <cstdint>
#include <string>

namespace quellion {

// The three window-message timers of the main window.
enum class TimerId : uint8_t {
    Clock,     // gTimer: the time limit's clock, 500 ms
    Periodic,  // mTimer: the periodic events, 1..20 s
    Banner,    // bTimer: the scrolling banner, 100 ms
};

// Menu commands whose enabled state the game changes.
enum class Command : uint8_t {
    NewGame,   // Game1, "New Game"
    Settings,  // mSettings
    Mode,      // mMode, the Mode menu
    Quit,      // mQuit
    Save,      // mSave, "Save Game"
};

class Host {
  public:
    virtual ~Host() = default;

    // Milliseconds since an arbitrary start; 32 bits that wrap.
    virtual uint32_t tickCount() = 0;
    // Lets pending window messages (timers, clicks, paints) run, without
    // waiting when there are none.
    virtual void processMessages() = 0;
    // Waits up to maxMs for a message to arrive, then lets pending messages
    // run; the game's waiting loops use it so they do not spin.
    virtual void waitForMessages(uint32_t maxMs) {
        (void)maxMs;
        processMessages();
    }

    // Drawing: the game has changed something, the view paints it now.
    virtual void drawTile(int x, int y) = 0;
    virtual void eraseCell(int x, int y) = 0;
    virtual void drawField() = 0;
    virtual void formPaint(int mode) = 0;
    // Draws the dotted landing mark on cell (x, y).
    virtual void drawLandingMark(int x, int y) = 0;

    // Labels and captions. The game keeps their state; these say it changed.
    virtual void scoreChanged() = 0;        // Counter caption and colour
    virtual void clockChanged() = 0;        // the Timer label's text
    virtual void bonusChanged() = 0;        // the Bonus label
    virtual void bannerChanged() = 0;       // the banner label lb
    virtual void statusStripChanged() = 0;  // visibility of the control strip
    virtual void setWindowCaption(const std::string& caption) = 0;
    virtual void setTrace(const std::string& text) = 0;
    virtual void setCommandEnabled(Command c, bool on) = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // Sizes the window to width x height, centres it in the work area and
    // lays out the play area and the control strip under the grid.
    virtual void layoutWindow(int width, int height) = 0;

    // The "Thinking" label and gauge of a full-board evaluation.
    virtual void showThinking(bool visible, int maximum) = 0;
    virtual void advanceThinking(int position) = 0;

    // Message panel pWrong and the hint bubble; the waits are the game's.
    virtual void showFlash(const std::string& text, bool bold, uint32_t colour) = 0;
    virtual void hideFlash() = 0;
    virtual void showHintBubble(int left, int top, const std::string& l1, const std::string& l2,
                                const std::string& l3) = 0;
    virtual void hideHintBubble() = 0;

    // Timers and the idle handler.
    virtual void startTimer(TimerId t, int intervalMs) = 0;
    virtual void stopTimer(TimerId t) = 0;
    virtual void setIdleHandler(bool installed) = 0;
    // False only while the main window closes.
    virtual bool mainWindowEnabled() = 0;
};

}  // namespace quellion
