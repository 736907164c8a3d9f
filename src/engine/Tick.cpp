// The game tick, the clock and the level's end.
#include "engine/Tick.h"

#include <cstdio>

#include "base/Ticks.h"
#include "engine/Evaluator.h"
#include "engine/GameSetup.h"

namespace quellion {

namespace {

std::string TimeTaken(const PlayState& s, uint32_t now) {
    const uint32_t ms = TicksSince(now, s.GameStartTick);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u:%02u", static_cast<unsigned>(ms / 60000u),
                  static_cast<unsigned>(ms / 1000u % 60u));
    return buf;
}

}  // namespace

std::string LevelSummary(const PlayState& s, uint32_t now, int cleared) {
    const auto& names = FormatNames();
    std::string text = "Level " + std::to_string(cleared) + " cleared\n";
    text += "Score " + std::to_string(s.Score) + "   Time " + TimeTaken(s, now);
    if (s.Level >= 0 && s.Level < static_cast<int>(names.size()))
        text += "\nNext: Level " + std::to_string(s.Level) + " \xE2\x80\x94 " +
                names[static_cast<size_t>(s.Level)];
    return text;
}

std::string GameOverSummary(const PlayState& s, uint32_t now, const std::string& why) {
    return why + "\nFinal score " + std::to_string(s.Score) + "   Time " + TimeTaken(s, now);
}

// A match without a removal time (blocks) is due at once; any other once the
// counter has passed its removal time, compared across the counter's wrap.
bool IsDue(const Cell& c, uint32_t now) {
    return c.Matched && (c.Expiry == 0 || TickPassed(now, c.Expiry));
}

void Tick::removeExpired() {
    Board& b = ctx_.board;
    const uint32_t now = ctx_.platform.tickCount();
    bool removed = false;
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++)
            if (IsDue(b.Cells[x][y], now)) {
                b.ClearCell(x, y);
                ctx_.boardView.eraseCell(x, y);
                ctx_.state.BoardChanged = true;
                removed = true;
            }
    if (removed) ctx_.sound(Effect::Removal);
}

bool Tick::boardCleared() {
    // Block Release markers never match, so they do not hold a level open.
    const Board& b = ctx_.board;
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++) {
            const Cell& c = b.Cells[x][y];
            if (c.Occupied && !(c.Face.size() == 1 && c.Face[0] == kReleaseMarker)) return false;
        }
    ctx_.state.BoardChanged = false;
    return true;
}

void Tick::updateBlocked() {
    Board& b = ctx_.board;
    const int R = b.Rings;
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++) {
            if (x != R && y != R && x != b.MaxX - R + 1 && y != b.MaxY - R + 1) continue;
            Cell& c = b.Cells[x][y];
            const bool blocked = b.at(x - 1, y).Occupied || b.at(x + 1, y).Occupied ||
                                 b.at(x, y - 1).Occupied || b.at(x, y + 1).Occupied;
            if (blocked == c.Blocked) continue;
            c.Blocked = blocked;
            ctx_.boardView.eraseCell(x, y);
            if (!blocked) ctx_.boardView.drawTile(x, y);
        }
}

bool Tick::matchesDue() const {
    const Board& b = ctx_.board;
    const uint32_t now = ctx_.platform.tickCount();
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++)
            if (IsDue(b.Cells[x][y], now)) return true;
    return false;
}

void Tick::gameTick() {
    PlayState& s = ctx_.state;
    if (s.EvalSuspended) return;
    // Isolated tiles glide on whether or not gravity is on.
    if (ctx_.options.checked(Opt::MoveSingles)) gravity_.glidingPass();
    // Matched tiles fall due a quarter second after the shot, usually after
    // the tick that followed it; a due match counts as a change so that it
    // is removed (and a cleared field advances) at the next tick.
    const bool autoMatch = ctx_.options.checked(Opt::AutoMatch);
    if (!s.BoardChanged && autoMatch && matchesDue()) s.BoardChanged = true;
    if (!s.BoardChanged || s.phase == Phase::Closing) return;
    s.BoardChanged = false;
    for (auto& column : ctx_.board.Cells)
        for (auto& c : column)
            c.LockDX = c.LockDY = 99;
    evaluator_.evaluateBoard();
    if (ctx_.options.checked(Opt::AutoMatch)) {
        removeExpired();
        if (boardCleared()) {
            ctx_.record("W");
            advanceLevel();
        }
    }
    if (gravity_.isOn()) gravity_.gravityPass();
    updateBlocked();
}

void Tick::stepLevel() {
    PlayState& s = ctx_.state;
    s.Level++;
    if (s.Level >= static_cast<int>(FormatNames().size()) || s.Level < 0) s.Level = 0;
    ctx_.options.selectItem(Opt::Format, s.Level);
}

void Tick::advanceLevel() {
    const int cleared = ctx_.state.Level;
    stepLevel();
    ctx_.sound(Effect::LevelWon);
    ctx_.waits.flashMessage("Advance to next level");
    ctx_.waits.showSummary(LevelSummary(ctx_.state, ctx_.platform.tickCount(), cleared),
                           kSummaryMs);
    setup_.startNewGame();
}

void Tick::showTimeLeft() {
    const uint32_t left = ctx_.state.TimeLimitMs;
    const uint32_t m = left / 60000u;
    const uint32_t s = (left - m * 60000u) / 1000u;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u:%02u", static_cast<unsigned>(m), static_cast<unsigned>(s));
    ctx_.frame.clockText = buf;
    ctx_.frameView.frameChanged(FramePart::Clock);
}

void Tick::clockTick() {
    PlayState& s = ctx_.state;
    if (s.phase == Phase::Idle || s.phase == Phase::Closing) return;
    // The timer asks for a tick every 500 ms, but a tick comes late whenever
    // a handler lets messages run, and one arriving inside another handler
    // is dropped: the clock charges the time that really passed. It stops at
    // zero rather than wrapping round to 71582 minutes.
    const uint32_t now = ctx_.platform.tickCount();
    const uint32_t passed = TicksSince(now, s.ClockTick);
    s.ClockTick = now;
    s.TimeLimitMs = s.TimeLimitMs > passed ? s.TimeLimitMs - passed : 0;
    showTimeLeft();
    ctx_.platform.processMessages();
    // The clock reads "00:00" once less than a second is left: time is up.
    if (s.TimeLimitMs < 1000) {
        ctx_.platform.stopTimer(TimerId::Clock);
        ctx_.sound(Effect::TimeUp);
        ctx_.waits.flashMessage("Time's up - Game is Over !");
        ctx_.record("F");
        ctx_.waits.showSummary(GameOverSummary(s, now, "Time's up"), kSummaryMs);
        setup_.startNewGame();
    }
    if (ctx_.options.checked(Opt::AutoMatch)) removeExpired();
    gameTick();
}

}  // namespace quellion
