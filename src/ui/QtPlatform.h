// The platform on Qt: the uptime clock, the message pump, the three
// window-message timers and the idle handler, each forwarded to the game.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "base/Platform.h"

namespace quellion {
class Game;
}

namespace quellion::ui {

class QtPlatform : public QObject, public Platform {
    Q_OBJECT
  public:
    explicit QtPlatform(QObject* parent = nullptr);

    // The game the timers and the idle handler drive.
    void attach(Game& game);
    // The window closes: no timer starts again and the idle handler stops.
    void shutDown();
    bool closing() const { return closing_; }

    uint32_t tickCount() override;
    void processMessages() override;
    void waitForMessages(uint32_t maxMs) override;
    void startTimer(TimerId t, int intervalMs) override;
    void stopTimer(TimerId t) override;
    bool timerSchedule(TimerId t, uint32_t& dueInMs, uint32_t& intervalMs) override;
    void startTimerAfter(TimerId t, int firstMs, int intervalMs) override;
    void setIdleHandler(bool installed) override;

    bool timerActive(TimerId t);
    int timerInterval(TimerId t);

  private:
    QTimer& timer(TimerId t);
    void runIdle();

    Game* game_ = nullptr;
    QElapsedTimer clock_;
    // gTimer the clock, mTimer the periodic events, bTimer the banner, and
    // the idle handler's poll.
    QTimer gTimer_, mTimer_, bTimer_, idle_;
    // Wakes a wait for messages when nothing else arrives.
    QTimer wake_;
    // A timer started with a first tick of its own gets its interval back
    // at that tick.
    int periodicInterval_ = 0;
    int pumpDepth_ = 0;    // message pumps running inside a handler
    bool inTick_ = false;  // the idle handler's game tick is running
    bool closing_ = false;
};

}  // namespace quellion::ui
