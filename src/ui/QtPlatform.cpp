// The platform on Qt.
#include "ui/QtPlatform.h"

#include <QCoreApplication>
#include <algorithm>

#include "shell/Game.h"

namespace quellion::ui {

QtPlatform::QtPlatform(QObject* parent) : QObject(parent) {
    clock_.start();
    // The wake-up timer only has to fire once per wait to make the blocked event pump return.
    wake_.setSingleShot(true);
}

void QtPlatform::attach(Game& game) {
    game_ = &game;
    // Each timer is connected to the game only here, so a timer started before attach() ticks
    // without reaching the game.
    connect(&gTimer_, &QTimer::timeout, this, [this] { game_->clockTick(); });
    connect(&mTimer_, &QTimer::timeout, this, [this] {
        // After startTimerAfter() gives the periodic timer a shorter first delay, its first
        // timeout restores the full interval and forgets it. For example, a first delay of 300
        // with an interval of 1000 ticks at 300 ms, then every 1000 ms.
        if (periodicInterval_ > 0) {
            mTimer_.setInterval(periodicInterval_);
            periodicInterval_ = 0;
        }
        game_->periodicTick();
    });
    connect(&bTimer_, &QTimer::timeout, this, [this] { game_->bannerTick(); });
    connect(&idle_, &QTimer::timeout, this, &QtPlatform::runIdle);
}

void QtPlatform::shutDown() {
    closing_ = true;
    // The wake-up timer is left alone, since waitForMessages() stops it itself; closing_ keeps the
    // others from being started again.
    for (QTimer* t : {&bTimer_, &gTimer_, &mTimer_, &idle_})
        t->stop();
}

uint32_t QtPlatform::tickCount() {
    // The elapsed milliseconds are truncated to 32 bits, so the count wraps to zero after 2^32 ms.
    return static_cast<uint32_t>(clock_.elapsed());
}

void QtPlatform::processMessages() {
    // The depth counts pumps nested inside handlers, so runIdle() can refuse to tick during them.
    ++pumpDepth_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --pumpDepth_;
}

void QtPlatform::waitForMessages(uint32_t maxMs) {
    ++pumpDepth_;
    // The wake-up timer bounds the wait when no other message arrives.
    wake_.start(static_cast<int>(std::min<uint32_t>(maxMs, 1000)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // The wait may end on another event, so the wake-up is stopped to keep a leftover timeout from
    // arriving after the wait.
    wake_.stop();
    --pumpDepth_;
}

QTimer& QtPlatform::timer(TimerId t) {
    switch (t) {
        case TimerId::Clock:
            return gTimer_;
        case TimerId::Periodic:
            return mTimer_;
        case TimerId::Banner:
            return bTimer_;
    }
    // This is reached only for a value outside the three enumerators.
    return bTimer_;
}

bool QtPlatform::timerActive(TimerId t) {
    return timer(t).isActive();
}

int QtPlatform::timerInterval(TimerId t) {
    return timer(t).interval();
}

void QtPlatform::startTimer(TimerId t, int intervalMs) {
    if (closing_) return;
    // Starting whole drops any pending first-tick interval, which would otherwise reset the
    // interval at the next timeout.
    if (t == TimerId::Periodic) periodicInterval_ = 0;
    timer(t).start(intervalMs);
}

void QtPlatform::stopTimer(TimerId t) {
    if (t == TimerId::Periodic) periodicInterval_ = 0;
    timer(t).stop();
}

bool QtPlatform::timerSchedule(TimerId t, uint32_t& dueInMs, uint32_t& intervalMs) {
    QTimer& q = timer(t);
    dueInMs = intervalMs = 0;
    if (!q.isActive()) return false;
    dueInMs = static_cast<uint32_t>(std::max(q.remainingTime(), 0));
    intervalMs = static_cast<uint32_t>(
        t == TimerId::Periodic && periodicInterval_ > 0 ? periodicInterval_ : q.interval());
    return true;
}

void QtPlatform::startTimerAfter(TimerId t, int firstMs, int intervalMs) {
    if (closing_) return;
    // Only the periodic timer is ever resumed part way; the others start whole.
    if (t != TimerId::Periodic || firstMs == intervalMs) {
        startTimer(t, intervalMs);
        return;
    }
    periodicInterval_ = intervalMs;
    // A negative first delay is clamped to 0, so the first tick comes at once.
    mTimer_.start(std::max(firstMs, 0));
}

void QtPlatform::setIdleHandler(bool installed) {
    if (installed && !closing_)
        idle_.start(10);
    else
        idle_.stop();
}

void QtPlatform::runIdle() {
    // The game tick runs from the main loop only, never inside a handler that
    // is letting messages run, and never inside itself.
    if (pumpDepth_ > 0 || inTick_ || closing_ || !game_) return;
    // The flag is set around the call, so an idle poll that fires inside the game's tick returns
    // early.
    inTick_ = true;
    game_->idle();
    inTick_ = false;
}

}  // namespace quellion::ui
