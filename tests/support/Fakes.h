// Fakes of the platform roles for headless tests: they record what the game
// drew and showed, keep a fake clock, and run scripted "messages" inside
// processMessages().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Audio.h"
#include "base/BoardView.h"
#include "base/FrameView.h"
#include "base/Platform.h"
#include "shell/Game.h"

namespace quellion::test {

class FakePlatform : public Platform {
  public:
    uint32_t now = 1000;
    // Milliseconds the clock advances at each processMessages() call.
    uint32_t msPerMessage = 0;
    std::vector<std::function<void()>> scripted;  // run once each, in order
    int messagesProcessed = 0;
    std::map<TimerId, int> timers;  // running timers and their intervals
    bool idleInstalled = false;

    uint32_t tickCount() override { return now; }
    void processMessages() override {
        messagesProcessed++;
        now += msPerMessage;
        if (!scripted.empty()) {
            auto f = scripted.front();
            scripted.erase(scripted.begin());
            f();
        }
    }
    void waitForMessages(uint32_t maxMs) override {
        now += maxMs < 10 ? maxMs : 10;
        processMessages();
    }
    void startTimer(TimerId t, int ms) override {
        timers[t] = ms;
        firstTicks.erase(t);
    }
    void stopTimer(TimerId t) override { timers.erase(t); }
    // A timer runs from when it starts; its first tick may come sooner.
    std::map<TimerId, int> firstTicks;
    bool timerSchedule(TimerId t, uint32_t& dueInMs, uint32_t& intervalMs) override {
        dueInMs = intervalMs = 0;
        const auto it = timers.find(t);
        if (it == timers.end()) return false;
        const auto first = firstTicks.find(t);
        intervalMs = static_cast<uint32_t>(it->second);
        dueInMs = first != firstTicks.end() ? static_cast<uint32_t>(first->second) : intervalMs;
        return true;
    }
    void startTimerAfter(TimerId t, int firstMs, int intervalMs) override {
        timers[t] = intervalMs;
        firstTicks[t] = firstMs;
    }
    void setIdleHandler(bool on) override { idleInstalled = on; }
};

class FakeBoardView : public BoardView {
  public:
    std::vector<std::pair<int, int>> drawn, erased, marks;
    int fieldDraws = 0;
    std::vector<int> backgrounds;
    int busy = 0;

    void drawTile(int x, int y) override { drawn.emplace_back(x, y); }
    void eraseCell(int x, int y) override { erased.emplace_back(x, y); }
    void drawField() override { fieldDraws++; }
    void paintBackground(int mode) override { backgrounds.push_back(mode); }
    void drawLandingMark(int x, int y) override { marks.emplace_back(x, y); }
    void setBusyCursor(bool b) override { busy = b ? 1 : 0; }
};

class FakeFrameView : public FrameView {
  public:
    std::vector<FramePart> changes;
    std::vector<std::string> traces, flashes;
    std::vector<std::vector<std::string>> bubbles;
    int width = 0, height = 0;
    int thinkingShown = 0;

    void frameChanged(FramePart part) override { changes.push_back(part); }
    void showFlash(const std::string& text, bool, uint32_t) override {
        if (flashes.empty() || flashes.back() != text) flashes.push_back(text);
    }
    void hideFlash() override {}
    std::vector<std::string> summaries;
    void showSummary(const std::string& text) override { summaries.push_back(text); }
    void showHintBubble(int, int, const std::string& a, const std::string& b,
                        const std::string& c) override {
        bubbles.push_back({a, b, c});
    }
    void hideHintBubble() override {}
    void showThinking(bool visible, int) override {
        if (visible) thinkingShown++;
    }
    void advanceThinking(int) override {}
    void setTrace(const std::string& t) override { traces.push_back(t); }
    void layoutWindow(int w, int h) override {
        width = w;
        height = h;
    }
};

// A game with its fakes, generator and options, ready for a test.
struct GameFixture {
    FakePlatform platform;
    FakeBoardView view;
    FakeFrameView frameView;
    Random rng{12345};
    Options options;
    Game game{platform, view, frameView, rng, options};
};

// A sound service that records what it was asked to play; play() fails when
// deviceMissing is set, as on a machine without sound.
class FakeAudio : public Audio {
  public:
    std::vector<std::string> played;  // the images, in order
    int stops = 0;
    bool playing = false;
    bool deviceMissing = false;
    uint16_t level = 0xC000;

    bool play(const std::string& image) override {
        if (deviceMissing) return false;
        played.push_back(image);
        playing = true;
        return true;
    }
    void stop() override {
        stops++;
        playing = false;
    }
    void setVolume(uint16_t l) override { level = l; }
    uint16_t volume() const override { return level; }

    std::vector<std::string> effects;  // the effect images, in order
    uint16_t effectsLevel = 0;
    void playEffect(const std::string& image) override {
        if (!deviceMissing) effects.push_back(image);
    }
    void setEffectsVolume(uint16_t l) override { effectsLevel = l; }
};

}  // namespace quellion::test
