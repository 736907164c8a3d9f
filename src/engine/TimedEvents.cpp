// The periodic-event handler and the refilling of a cell.
#include "engine/TimedEvents.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Ticks.h"
#include "engine/GameSetup.h"
#include "engine/Scoring.h"
#include "engine/Tick.h"
#include "engine/modes/ModeRules.h"

namespace quellion {

namespace {

// Clears a flag when the handler returns, however it returns.
class RunningFlag {
  public:
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

  private:
    bool& flag_;
};

}  // namespace

void TimedEvents::dropTarget(int x, int y) {
    if (!Board::InArray(x, y)) return;
    Board& b = ctx_.board;
    Cell& c = b.Cells[x][y];
    if (ctx_.rng.random(10) == 0) {
        b.ClearCell(x, y);
        ctx_.boardView.eraseCell(x, y);
        ctx_.state.BoardChanged = true;
        return;
    }
    // A matched tile keeps its face until it is removed.
    switch (ctx_.state.mode) {
        case Mode::Math:
            if (!c.Matched) {
                c.Face = ctx_.gen.RandomNumberText();
                c.Value = std::stoi(c.Face);
            }
            break;
        case Mode::Card:
            if (!c.Matched) {
                c.Face = std::string(1, ctx_.gen.DealCard());
                ctx_.gen.CardValue(c);
            }
            break;
        case Mode::Word:
            c.Expiry = 0;
            if (!c.Matched) {
                // Any letter, not one of the weighted bag.
                c.Face = std::string(1, static_cast<char>('A' + ctx_.rng.random(26)));
                c.Value = LetterValue(c.Face[0]);
            }
            break;
        case Mode::Block:
        case Mode::BlockRelease:
            c.Expiry = 0;
            c.Face = " ";
            if (!c.Matched) {
                if (ctx_.options.checked(Opt::BlockSolid)) {
                    const auto& colours = ctx_.gen.BlockColors();
                    if (!colours.empty())
                        c.TileColor = colours[static_cast<size_t>(
                            ctx_.rng.random(static_cast<int>(colours.size())))];
                } else {
                    c.BlockColor = 1 + ctx_.rng.random(ctx_.options.value(Opt::Colors));
                }
                c.BaseColor = c.TileColor;
            }
            // A block is worth its one point whatever was in the cell.
            c.Value = 1;
            break;
    }
    ctx_.boardView.drawTile(x, y);
    ctx_.state.BoardChanged = true;
}

void TimedEvents::morphShooter() {
    Board& b = ctx_.board;
    // Random cells are drawn until one is a free shooter; the draws are
    // bounded, and a board without one (never built normally) morphs none.
    std::vector<std::pair<int, int>> free;
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++)
            if (b.Cells[x][y].Shootable && !b.Cells[x][y].Selected) free.emplace_back(x, y);
    if (free.empty()) return;
    int x = 0, y = 0;
    bool found = false;
    for (int draw = 0; draw < 1000 && !found; draw++) {
        x = 1 + ctx_.rng.random(b.MaxX);
        y = 1 + ctx_.rng.random(b.MaxY);
        found = b.Cells[x][y].Shootable && !b.Cells[x][y].Selected;
    }
    if (!found) {
        const auto& pick =
            free[static_cast<size_t>(ctx_.rng.random(static_cast<int>(free.size())))];
        x = pick.first;
        y = pick.second;
    }
    const TileStyle& st = ctx_.style;
    const Mode mode = ctx_.state.mode;
    if (mode == Mode::Word || mode == Mode::Math) {
        // A short flash in inverted colours shows which shooter changes.
        Cell& c = b.Cells[x][y];
        c.FontColor = st.pTileColor;
        c.TileColor = st.pTileFontColor;
        const std::string face = c.Face;
        c.Face.clear();
        c.Value = 0;
        ctx_.boardView.drawTile(x, y);
        ctx_.waits.delay(200);
        Cell& after = b.Cells[x][y];
        if (!after.Shootable) {
            // The board was rebuilt or reset during the flash (a new game,
            // Quit): this cell is no shooter any more and is left as it is.
            return;
        }
        after.TileColor = st.pTileColor;
        after.FontColor = st.pTileFontColor;
        // The pointer may have come to rest on it meanwhile.
        if (after.Selected) ctx_.rules->highlight(after);
        // A face is given below and the face keeps the shooter whole
        // meanwhile; the value stays 0, as a fresh ring tile's (Math sets
        // its number's value below).
        after.Face = face;
    }
    Cell& c = b.Cells[x][y];
    switch (mode) {
        case Mode::Card:
            c.Face = std::string(1, ctx_.gen.DealCard());
            ctx_.gen.CardValue(c);
            break;
        case Mode::Word: {
            const std::string& bag = TileGenerators::LetterBag();
            c.Face = std::string(
                1, bag[static_cast<size_t>(ctx_.rng.random(static_cast<int>(bag.size())))]);
            break;
        }
        case Mode::Math:
            c.Face = ctx_.gen.RandomNumberText();
            c.Value = std::stoi(c.Face);
            break;
        case Mode::Block:
        case Mode::BlockRelease:
            if (ctx_.options.checked(Opt::BlockSolid)) {
                // A colour other than the block's own; when the player gave
                // every block colour the same value there is none, and the
                // block keeps its colour.
                std::vector<Colour> others;
                for (Colour col : ctx_.gen.BlockColors())
                    if (col != c.TileColor) others.push_back(col);
                if (!others.empty())
                    c.TileColor = others[static_cast<size_t>(
                        ctx_.rng.random(static_cast<int>(others.size())))];
            } else {
                c.BlockColor = 1 + ctx_.rng.random(ctx_.options.value(Opt::Colors));
            }
            c.BaseColor = c.TileColor;
            break;
    }
    ctx_.boardView.drawTile(x, y);
}

int TimedEvents::refillExpired() {
    Board& b = ctx_.board;
    const uint32_t now = ctx_.platform.tickCount();
    int occupied = 0;
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++) {
            const Cell& c = b.Cells[x][y];
            if (c.Expiry > 0 && TickReached(now, c.Expiry)) dropTarget(x, y);
            if (b.Cells[x][y].Occupied) occupied++;
        }
    return occupied;
}

bool TimedEvents::addRandomTarget(int occupied) {
    if (!ctx_.options.checked(Opt::RandomAdditions)) return false;
    if (occupied >= 20 || occupied >= ctx_.state.MinAdvance || ctx_.rng.random(4) != 3)
        return false;
    Board& b = ctx_.board;
    const int x = 1 + ctx_.rng.random(b.MaxX), y = 1 + ctx_.rng.random(b.MaxY);
    Cell& c = b.Cells[x][y];
    if (!c.Face.empty() || c.Perimeter || c.Occupied) return false;
    c.Occupied = true;
    c.TileColor = ctx_.style.tTileColor;
    c.FontColor = ctx_.style.tTileFontColor;
    dropTarget(x, y);
    return true;
}

void TimedEvents::varyTarget() {
    const Options& o = ctx_.options;
    PlayState& s = ctx_.state;
    // The target is drawn within the range its option keeps, so the shown
    // target is the one matching reads; equation games have none to vary.
    int lo = 10, hi = 0;
    Opt target;
    if (s.mode == Mode::Math && o.checked(Opt::VariableTarget) && o.checked(Opt::MathAddItUp)) {
        if (ctx_.rng.random(15) != 4) return;
        hi = std::min(o.value(Opt::MaxNumber) - 1, Options::entry(Opt::MathTarget).maxValue);
        target = Opt::MathTarget;
    } else if (s.mode == Mode::Card && o.checked(Opt::CardMath) &&
               o.checked(Opt::CardVariableTarget)) {
        if (ctx_.rng.random(15) != 4) return;
        hi = 19;
        target = Opt::CardTarget;
    } else {
        return;
    }
    if (hi < lo) hi = lo;
    const int current = s.Target;
    const int count = hi - lo + 1 - (current >= lo && current <= hi ? 1 : 0);
    // With no other value in range the target stays as it is.
    if (count <= 0) return;
    int t = lo + ctx_.rng.random(count);
    if (current >= lo && current <= hi && t >= current) t++;
    s.Target = t;
    ctx_.options.setValue(target, t);
    LabelState& bonus = ctx_.frame.bonus;
    bonus.caption = std::to_string(t);
    bonus.hint = "Target is now " + std::to_string(t);
    ctx_.frameView.frameChanged(FramePart::Bonus);
    ctx_.frame.ruleText = bonus.hint;
    ctx_.banner.showNext();
    s.BoardChanged = true;
}

void TimedEvents::checkFullField() {
    if (ctx_.state.BoardChanged) return;
    const Board& b = ctx_.board;
    const int R = b.Rings;
    // The field is the part inside the rings; the corner squares outside it
    // never hold a tile and do not keep a full field open.
    for (int x = R + 1; x <= b.MaxX - R; x++)
        for (int y = R + 1; y <= b.MaxY - R; y++)
            if (!b.at(x, y).Perimeter && b.at(x, y).Face.empty()) return;
    ctx_.sound(Effect::TimeUp);
    ctx_.waits.flashMessage("All full - Game Over !");
    ctx_.waits.showSummary(
        GameOverSummary(ctx_.state, ctx_.platform.tickCount(), "The field is full"), kSummaryMs);
    scoring_.updateCounter(0);
    setup_.startNewGame();
    ctx_.platform.startTimer(TimerId::Periodic, (ctx_.rng.random(4) + 3) * 1000);
}

void TimedEvents::periodicTick() {
    // Nothing runs on a board being built for a new game or on a closing
    // window.
    const Phase phase = ctx_.state.phase;
    if (running_ || phase == Phase::Closing || phase == Phase::Busy) return;
    RunningFlag running(running_);
    ctx_.platform.processMessages();
    if (ctx_.frame.playAreaEnabled && ctx_.state.phase == Phase::Playing &&
        ctx_.options.checked(Opt::PerimeterMorphing))
        morphShooter();
    const int occupied = refillExpired();
    if (addRandomTarget(occupied)) return;
    gravity_.gravityPass();
    ctx_.platform.processMessages();
    varyTarget();
    checkFullField();
}

}  // namespace quellion
