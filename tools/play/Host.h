// The platform and views of a game played without a window: a clock that
// moves only when told, the timers run in the order they fall due, and the
// messages and records the game shows kept for the script to print.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/BoardView.h"
#include "base/FieldText.h"
#include "base/FrameView.h"
#include "base/Platform.h"

namespace quellion::play {

// A game that lets messages run without end (it would hang a real window too).
class RunawayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The timers in the order they run when due at the same moment.
enum class Slot : uint8_t { Clock, Periodic, GameTick, Banner };

class HeadlessPlatform : public Platform {
  public:
    // The handler each slot runs.
    std::array<std::function<void()>, 4> handlers;

    uint32_t tickCount() override { return now_; }
    void processMessages() override;
    void waitForMessages(uint32_t maxMs) override;
    void startTimer(TimerId t, int intervalMs) override;
    void stopTimer(TimerId t) override;
    bool timerSchedule(TimerId t, uint32_t& dueInMs, uint32_t& intervalMs) override;
    void startTimerAfter(TimerId t, int firstMs, int intervalMs) override;
    void setIdleHandler(bool installed) override;

    // Moves the clock ms forward, running every timer that falls due on the
    // way, in time order and, at one moment, in slot order.
    void advance(uint32_t ms);
    // Runs one slot's handler now, as its timer would.
    void run(Slot s);
    uint32_t now() const { return now_; }
    // A new command begins: the count of messages it let run starts over.
    void beginCommand() { messages_ = 0; }

  private:
    struct Timer {
        bool running = false;
        uint32_t interval = 0;
        uint32_t due = 0;
    };
    // Runs the timers due by now_; the game tick only from the main loop.
    void runDue(bool mainLoop);
    void fire(Slot s);

    uint32_t now_ = 1000;
    std::array<Timer, 4> timers_{};
    int depth_ = 0;
    uint64_t messages_ = 0;
};

class QuietBoardView : public BoardView {
  public:
    void drawTile(int, int) override {}
    void eraseCell(int, int) override {}
    void drawField() override {}
    void paintBackground(int) override {}
    void drawLandingMark(int, int) override {}
    void setBusyCursor(bool) override {}
};

// Keeps the messages flashed and the hint bubbles shown until they are printed.
class NotingFrameView : public FrameView {
  public:
    std::vector<std::string> notes;

    void frameChanged(FramePart) override {}
    void showFlash(const std::string& text, bool, uint32_t) override {
        const std::string note = "flash " + QuoteLatin1(text);
        if (notes.empty() || notes.back() != note) notes.push_back(note);
    }
    void hideFlash() override {}
    void showSummary(const std::string& text) override {
        notes.push_back("summary " + QuoteLatin1(text));
    }
    void showHintBubble(int, int, const std::string& a, const std::string& b,
                        const std::string& c) override {
        notes.push_back("bubble " + QuoteLatin1(a) + " " + QuoteLatin1(b) + " " + QuoteLatin1(c));
    }
    void hideHintBubble() override {}
    void showThinking(bool, int) override {}
    void advanceThinking(int) override {}
    void setTrace(const std::string&) override {}
    void layoutWindow(int, int) override {}
};

}  // namespace quellion::play
