// The platform as the game sees it: a clock, the message pump, the three
// window-message timers and the idle handler. Qt implements it once; tests
// implement it with a fake clock and scripted messages.
#pragma once

#include <cstdint>

namespace quellion {

// The three window-message timers of the main window.
enum class TimerId : uint8_t {
    Clock,     // gTimer: the time limit's clock, 500 ms
    Periodic,  // mTimer: the periodic events, 1..20 s
    Banner,    // bTimer: the scrolling banner, 100 ms
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Milliseconds since an arbitrary start; 32 bits that wrap.
    virtual uint32_t tickCount() = 0;
    // Lets pending window messages (timers, clicks, paints) run, without
    // waiting when there are none.
    virtual void processMessages() = 0;
    // Waits up to maxMs for a message to arrive, then lets pending messages
    // run; the game's waiting loops use it so they do not spin.
    virtual void waitForMessages(uint32_t maxMs) = 0;

    virtual void startTimer(TimerId t, int intervalMs) = 0;
    virtual void stopTimer(TimerId t) = 0;
    // A running timer's schedule: the milliseconds until it next falls due
    // and its interval; false when it does not run. A pause keeps it, so the
    // periodic events go on where they stopped.
    virtual bool timerSchedule(TimerId t, uint32_t& dueInMs, uint32_t& intervalMs) {
        (void)t;
        dueInMs = intervalMs = 0;
        return false;
    }
    // Starts a timer whose first tick falls due after firstMs, then one
    // every intervalMs.
    virtual void startTimerAfter(TimerId t, int firstMs, int intervalMs) {
        (void)firstMs;
        startTimer(t, intervalMs);
    }
    // The game tick runs whenever the message queue empties while installed.
    virtual void setIdleHandler(bool installed) = 0;
};

}  // namespace quellion
