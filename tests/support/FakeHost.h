// A host for headless tests: records what the game drew and showed, keeps a
// fake clock, and runs scripted "messages" inside processMessages().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/Game.h"
#include "board/Host.h"

namespace quellion::test {

// Implements Host by recording calls in public members that a test reads after driving the game;
// its clock moves only when processMessages or waitForMessages runs.
class FakeHost : public Host {
  public:
    // tickCount returns this value as it stands, so time passes only through the message calls or
    // through a test setting it directly.
    uint32_t now = 1000;
    // Milliseconds the clock advances at each processMessages() call.
    uint32_t msPerMessage = 0;
    // Each processMessages call runs at most one of these, front first.
    std::vector<std::function<void()>> scripted;  // run once each, in order
    int messagesProcessed = 0;

    std::vector<std::pair<int, int>> drawn, erased;
    std::vector<std::pair<int, int>> marks;
    int fieldDraws = 0;
    std::vector<int> formPaints;
    std::vector<std::string> captions, traces, flashes;
    std::vector<std::vector<std::string>> bubbles;
    std::map<Command, bool> commands;
    std::map<TimerId, int> timers;  // running timers and their intervals
    bool idleInstalled = false;
    bool windowEnabled = true;
    int width = 0, height = 0;
    int thinkingShown = 0;
    int busy = 0;

    uint32_t tickCount() override { return now; }
    void processMessages() override {
        messagesProcessed++;
        now += msPerMessage;
        if (!scripted.empty()) {
            // The callable is copied before it is erased, so it stays alive while it runs, even if
            // it appends to scripted or calls processMessages again.
            auto f = scripted.front();
            scripted.erase(scripted.begin());
            f();
        }
    }
    void waitForMessages(uint32_t maxMs) override {
        // Each wait adds at most 10 ms, and processMessages then adds msPerMessage on top; with
        // maxMs 50 and msPerMessage 5, now advances by 15.
        now += maxMs < 10 ? maxMs : 10;
        processMessages();
    }
    void drawTile(int x, int y) override { drawn.emplace_back(x, y); }
    void eraseCell(int x, int y) override { erased.emplace_back(x, y); }
    void drawField() override { fieldDraws++; }
    void formPaint(int mode) override { formPaints.push_back(mode); }
    void drawLandingMark(int x, int y) override { marks.emplace_back(x, y); }
    void scoreChanged() override {}
    void clockChanged() override {}
    void bonusChanged() override {}
    void bannerChanged() override {}
    void statusStripChanged() override {}
    void setWindowCaption(const std::string& c) override { captions.push_back(c); }
    void setTrace(const std::string& t) override { traces.push_back(t); }
    void setCommandEnabled(Command c, bool on) override { commands[c] = on; }
    // Holds only the last state asked for, not a count of nested requests.
    void setBusyCursor(bool b) override { busy = b ? 1 : 0; }
    void layoutWindow(int w, int h) override {
        width = w;
        height = h;
    }
    void showThinking(bool visible, int) override {
        // Counts only the times it is shown; hiding is not recorded.
        if (visible) thinkingShown++;
    }
    void advanceThinking(int) override {}
    void showFlash(const std::string& text, bool, uint32_t) override {
        // Repeats in a row of the same text are kept once; "A", "A", "B", "A" records A, B, A.
        if (flashes.empty() || flashes.back() != text) flashes.push_back(text);
    }
    void hideFlash() override {}
    void showHintBubble(int, int, const std::string& a, const std::string& b,
                        const std::string& c) override {
        bubbles.push_back({a, b, c});
    }
    void hideHintBubble() override {}
    // Starting a timer that is already running replaces its interval.
    void startTimer(TimerId t, int ms) override { timers[t] = ms; }
    void stopTimer(TimerId t) override { timers.erase(t); }
    void setIdleHandler(bool on) override { idleInstalled = on; }
    bool mainWindowEnabled() override { return windowEnabled; }
};

// A game with its host, generator and options, ready for a test.
struct GameFixture {
    FakeHost host;
    Random rng{12345};
    Options options;
    // Declared last so that host, rng and options are built before game receives them.
    Game game{host, rng, options};
};

}  // namespace quellion::test
