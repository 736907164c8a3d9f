// Scoring of matches, the bonus word, removal of due tiles, the game tick
// with its shooter visibility pass, the clock of the time limit and the
// advance to the next level.
#include <cstdio>

#include "board/Game.h"
#include "dictionary/Dictionary.h"

namespace quellion {

void Game::UpdateCounter(int delta) {
    Score = delta == 0 ? 0 : Score + delta;
    host.scoreChanged();
    host.processMessages();
}

void Game::ScoreMatch(const std::string& matchText) {
    std::string T = matchText;
    const int m = static_cast<int>(T.size());
    int p = 0;
    if (BlockKind != ' ') {
        p = 2 * m;
    } else if (mode == Mode::Word) {
        for (int k = 1; k <= m; k++) {
            const int v = LetterValue(T[static_cast<size_t>(k - 1)]);
            p += k >= 5 ? v * k : v;
        }
    } else if (mode == Mode::Math) {
        for (char c : T)
            p += static_cast<unsigned char>(c);
    } else if (mode == Mode::Card) {
        for (char c : T)
            p += CardRank(static_cast<unsigned char>(c));
    }
    UpdateCounter(p);
    TimeLimitMs += static_cast<uint32_t>(m) * 2000u;
    if (mode == Mode::Math || mode == Mode::Card) T += ResultText;
    RuleText = "       " + T + "  <" + std::to_string(p) + ">";
    ShowNextBanner();
    if (mode == Mode::Word && !BonusWord.empty() && T == BonusWord) {
        UpdateCounter(m * 10);
        TimeLimitMs += static_cast<uint32_t>(m) * 10000u;
        ShowHintBubble(7, 8, "Bonus", BonusWord, "matched");
        BonusClick(false);
    }
}

void Game::BonusClick(bool clicked) {
    if (mode != Mode::Word) return;
    // A word text with no entry of three to six letters would keep this loop
    // drawing for ever; after this many draws the label is left empty.
    constexpr int kMaxDraws = 2000;
    std::string word;
    bool found = false;
    if (Dictionary) {
        for (int draw = 0; draw < kMaxDraws; draw++) {
            word = Dictionary->RandomWord(rng);
            const size_t eq = word.find('=');
            if (eq != std::string::npos) word.resize(eq);
            // An empty draw means the word text holds no usable entry at all.
            if (word.empty()) break;
            if (word.size() >= 3 && word.size() <= 6) {
                found = true;
                break;
            }
        }
    }
    BonusWord = found ? word : std::string();
    size_t b = BonusWord.find_first_not_of(' '), e = BonusWord.find_last_not_of(' ');
    Bonus.caption = b == std::string::npos ? std::string() : BonusWord.substr(b, e - b + 1);
    Bonus.tag = 1;
    Bonus.fontColour = RGB(0, 0, 128);
    host.bonusChanged();
    if (clicked) UpdateCounter(-5);
}

namespace {
// A matched tile is due once its removal time has passed. A time that reads
// negative as a signed value is due at once, which also lets tiles through
// when the tick counter wraps.
bool IsDue(const tCell& c, uint32_t now) {
    return c.Matched && (c.Expiry < now || static_cast<int32_t>(c.Expiry) < 0);
}
}  // namespace

void Game::RemoveExpired() {
    const uint32_t now = host.tickCount();
    for (int x = 1; x <= MaxX; x++)
        for (int y = 1; y <= MaxY; y++) {
            tCell& c = Cells[x][y];
            if (IsDue(c, now)) {
                ClearCell(x, y);
                host.eraseCell(x, y);
                BoardChanged = true;
            }
        }
}

bool Game::BoardCleared() {
    for (int x = 1; x <= MaxX; x++)
        for (int y = 1; y <= MaxY; y++)
            if (Cells[x][y].Occupied) return false;
    BoardChanged = false;
    return true;
}

void Game::UpdateBlocked() {
    const int R = Rings();
    for (int x = 1; x <= MaxX; x++)
        for (int y = 1; y <= MaxY; y++) {
            if (x != R && y != R && x != MaxX - R + 1 && y != MaxY - R + 1) continue;
            tCell& c = Cells[x][y];
            const bool blocked = at(x - 1, y).Occupied || at(x + 1, y).Occupied ||
                                 at(x, y - 1).Occupied || at(x, y + 1).Occupied;
            if (blocked == c.Blocked) continue;
            c.Blocked = blocked;
            host.eraseCell(x, y);
            if (!blocked) host.drawTile(x, y);
        }
}

bool Game::MatchesDue() const {
    const uint32_t now = host.tickCount();
    for (int x = 1; x <= MaxX; x++)
        for (int y = 1; y <= MaxY; y++) {
            if (IsDue(Cells[x][y], now)) return true;
        }
    return false;
}

void Game::GameTick() {
    if (EvalSuspended) return;
    if (options.checked(Opt::MoveSingles) && GlideIsolatedTiles) GlideIsolatedTiles();
    // Matched tiles fall due a quarter second after the shot, usually after
    // the tick that followed it; a due match counts as a change so that it
    // is removed (and a cleared field advances) at the next tick.
    if (!BoardChanged && options.checked(Opt::AutoMatch) && MatchesDue()) BoardChanged = true;
    if (!BoardChanged || !host.mainWindowEnabled()) return;
    BoardChanged = false;
    for (auto& column : Cells)
        for (auto& c : column)
            c.LockDX = c.LockDY = 99;
    EvaluateBoard();
    if (options.checked(Opt::AutoMatch)) {
        RemoveExpired();
        if (BoardCleared()) {
            if (RecordGame) RecordGame("W");
            AdvanceLevel();
        }
    }
    if (options.text(Opt::Gravity) == "On" && GravityPass) GravityPass();
    UpdateBlocked();
}

void Game::StepLevel() {
    Level++;
    if (Level >= static_cast<int>(FormatNames().size()) || Level < 0) Level = 0;
    options.selectItem(Opt::Format, Level);
}

void Game::AdvanceLevel() {
    GameStarted = false;
    StepLevel();
    FlashMessage("Advance to next level");
    New1Click();
}

void Game::ShowTimeLeft() {
    const uint32_t m = TimeLimitMs / 60000u;
    const uint32_t s = (TimeLimitMs - m * 60000u) / 1000u;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u:%02u", static_cast<unsigned>(m), static_cast<unsigned>(s));
    ClockText = buf;
    host.clockChanged();
}

void Game::gTimerTimer() {
    if (ModeMenuEnabled) return;
    // The clock stops at zero rather than wrapping round to 71582 minutes.
    TimeLimitMs = TimeLimitMs > 500 ? TimeLimitMs - 500 : 0;
    ShowTimeLeft();
    host.processMessages();
    if (ClockText == "00:00") {
        host.stopTimer(TimerId::Clock);
        FlashMessage("Time's up - Game is Over !");
        if (RecordGame) RecordGame("F");
        New1Click();
    }
    if (options.checked(Opt::AutoMatch)) RemoveExpired();
    GameTick();
}

}  // namespace quellion
