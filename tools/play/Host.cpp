// The headless clock and timers.
#include "Host.h"

#include <algorithm>

#include "base/Ticks.h"

namespace quellion::play {

namespace {
// A single command that lets more messages run than this is stuck in a loop
// that waits for something that never comes.
constexpr uint64_t kMessageLimit = 5'000'000;
// The game tick runs whenever the queue is empty; a window's idle timer
// runs it every 10 ms.
constexpr uint32_t kIdleInterval = 10;

Slot SlotOf(TimerId t) {
    switch (t) {
        case TimerId::Clock:
            return Slot::Clock;
        case TimerId::Periodic:
            return Slot::Periodic;
        case TimerId::Banner:
            return Slot::Banner;
    }
    return Slot::Banner;
}
}  // namespace

void HeadlessPlatform::processMessages() {
    if (++messages_ > kMessageLimit)
        throw RunawayError("the game let messages run " + std::to_string(kMessageLimit) +
                           " times in one command without settling");
    runDue(false);
}

void HeadlessPlatform::waitForMessages(uint32_t maxMs) {
    now_ += maxMs < kIdleInterval ? maxMs : kIdleInterval;
    processMessages();
}

void HeadlessPlatform::startTimer(TimerId t, int intervalMs) {
    Timer& timer = timers_[static_cast<size_t>(SlotOf(t))];
    timer.running = true;
    timer.interval = intervalMs < 1 ? 1u : static_cast<uint32_t>(intervalMs);
    timer.due = now_ + timer.interval;
}

bool HeadlessPlatform::timerSchedule(TimerId t, uint32_t& dueInMs, uint32_t& intervalMs) {
    const Timer& timer = timers_[static_cast<size_t>(SlotOf(t))];
    dueInMs = intervalMs = 0;
    if (!timer.running) return false;
    dueInMs = TickPassed(timer.due, now_) ? timer.due - now_ : 0;
    intervalMs = timer.interval;
    return true;
}

void HeadlessPlatform::startTimerAfter(TimerId t, int firstMs, int intervalMs) {
    startTimer(t, intervalMs);
    timers_[static_cast<size_t>(SlotOf(t))].due =
        now_ + static_cast<uint32_t>(std::max(firstMs, 0));
}

void HeadlessPlatform::stopTimer(TimerId t) {
    timers_[static_cast<size_t>(SlotOf(t))].running = false;
}

void HeadlessPlatform::setIdleHandler(bool installed) {
    Timer& idle = timers_[static_cast<size_t>(Slot::GameTick)];
    if (installed && idle.running) return;
    idle.running = installed;
    idle.interval = kIdleInterval;
    idle.due = now_ + kIdleInterval;
}

void HeadlessPlatform::advance(uint32_t ms) {
    const uint32_t end = now_ + ms;
    for (;;) {
        // The earliest timer due by the end; at one moment the lower slot first.
        int next = -1;
        for (size_t s = 0; s < timers_.size(); s++) {
            const Timer& t = timers_[s];
            if (!t.running || !TickReached(end, t.due)) continue;
            if (next < 0 || TickPassed(timers_[static_cast<size_t>(next)].due, t.due))
                next = static_cast<int>(s);
        }
        if (next < 0) break;
        Timer& t = timers_[static_cast<size_t>(next)];
        if (TickPassed(t.due, now_)) now_ = t.due;
        t.due = now_ + t.interval;
        fire(static_cast<Slot>(next));
    }
    now_ = end;
}

void HeadlessPlatform::run(Slot s) {
    fire(s);
}

void HeadlessPlatform::runDue(bool mainLoop) {
    // A handler that lets messages run does not start timers inside itself.
    if (depth_ > 0) return;
    for (size_t s = 0; s < timers_.size(); s++) {
        Timer& t = timers_[s];
        if (!t.running || !TickReached(now_, t.due)) continue;
        if (static_cast<Slot>(s) == Slot::GameTick && !mainLoop) continue;
        t.due = now_ + t.interval;
        fire(static_cast<Slot>(s));
    }
}

void HeadlessPlatform::fire(Slot s) {
    const auto& handler = handlers[static_cast<size_t>(s)];
    if (!handler) return;
    depth_++;
    try {
        handler();
    } catch (...) {
        depth_--;
        throw;
    }
    depth_--;
}

}  // namespace quellion::play
