// The copy of the game a shot is played on, what is read off it, the hints'
// ranking and the preview kept for the aimed shooter.
#include "engine/ShotPreview.h"

#include <algorithm>

#include "board/TileGenerators.h"
#include "engine/Aim.h"
#include "engine/Evaluator.h"
#include "engine/GameSetup.h"
#include "engine/Scoring.h"
#include "engine/Shot.h"
#include "engine/Switches.h"
#include "engine/Tick.h"
#include "engine/modes/ModeRules.h"
#include "presentation/Banner.h"
#include "presentation/Waits.h"

namespace quellion {

namespace {

// A font colour no tile has (colours stay below 0x01000000): the copy's shot
// tile carries it, so it can be found wherever gravity or gliding move its
// whole record.
constexpr Colour kTracer = 0x7E5A17C3;
// The window's idle handler runs the game tick every 10 ms; the copy ticks
// the same way, for at most five seconds of play.
constexpr uint32_t kTickMs = 10;
constexpr int kMostTicks = 500;

// Thrown by the copy's game-ended record: a won level ends the play there
// (the copy never lays out the next level).
struct LevelEnded {};

// A clock that moves only when the copy waits or ticks, no timers and no
// messages: nothing of the copy reaches the window.
class QuietPlatform : public Platform {
  public:
    uint32_t now = 0;
    uint32_t tickCount() override { return now; }
    void processMessages() override {}
    // A wait lasts as the headless hosts' does: 10 ms steps.
    void waitForMessages(uint32_t maxMs) override { now += maxMs < kTickMs ? maxMs : kTickMs; }
    void startTimer(TimerId, int) override {}
    void stopTimer(TimerId) override {}
    void setIdleHandler(bool) override {}
};

// What the copy marks and scores, as its views are told: each matched tile
// drawn joins its group's line, each change of the score counts for the
// group marked last.
struct MatchNotes {
    const Board* board = nullptr;
    const FrameModel* frame = nullptr;
    bool recording = false;
    bool matchedBefore[kGridSize][kGridSize] = {};
    struct Group {
        int id;
        ForecastLine line;
    };
    std::vector<Group> groups;
    int lastGroup = -1;
    int counter = 0;
    CellPos lastErased{-1, -1};

    void begin(int counterNow) {
        for (int x = 0; x < kGridSize; x++)
            for (int y = 0; y < kGridSize; y++)
                matchedBefore[x][y] = board->Cells[x][y].Matched;
        groups.clear();
        lastGroup = -1;
        counter = counterNow;
        lastErased = {-1, -1};
        recording = true;
    }

    void tileDrawn(int x, int y) {
        // Gravity and gliding erase a tile's new cell just before drawing it
        // there: a moved tile is no new match.
        const bool moved = lastErased == CellPos{x, y};
        lastErased = {-1, -1};
        if (!recording || moved || !Board::InArray(x, y) || matchedBefore[x][y]) return;
        const Cell& c = board->Cells[x][y];
        if (!c.Matched) return;
        auto g = std::find_if(groups.begin(), groups.end(),
                              [&](const Group& k) { return k.id == c.GroupId; });
        if (g == groups.end()) {
            groups.push_back({c.GroupId, {}});
            g = groups.end() - 1;
        }
        lastGroup = static_cast<int>(g - groups.begin());
        std::vector<CellPos>& cells = g->line.cells;
        if (std::find(cells.begin(), cells.end(), CellPos{x, y}) == cells.end())
            cells.emplace_back(x, y);
        g->line.text = c.MatchText;
    }

    void scoreChanged() {
        const int delta = frame->counter - counter;
        counter = frame->counter;
        if (recording && lastGroup >= 0)
            groups[static_cast<size_t>(lastGroup)].line.points += delta;
    }
};

class NotingBoardView : public BoardView {
  public:
    explicit NotingBoardView(MatchNotes& notes) : notes_(notes) {}
    void drawTile(int x, int y) override { notes_.tileDrawn(x, y); }
    void eraseCell(int x, int y) override { notes_.lastErased = {x, y}; }
    void drawField() override {}
    void paintBackground(int) override {}
    void drawLandingMark(int, int) override {}
    void setBusyCursor(bool) override {}

  private:
    MatchNotes& notes_;
};

class NotingFrameView : public FrameView {
  public:
    explicit NotingFrameView(MatchNotes& notes) : notes_(notes) {}
    void frameChanged(FramePart part) override {
        if (part == FramePart::Score) notes_.scoreChanged();
    }
    void showFlash(const std::string&, bool, uint32_t) override {}
    void hideFlash() override {}
    void showHintBubble(int, int, const std::string&, const std::string&,
                        const std::string&) override {}
    void hideHintBubble() override {}
    void showThinking(bool, int) override {}
    void advanceThinking(int) override {}
    void setTrace(const std::string&) override {}
    void layoutWindow(int, int) override {}

  private:
    MatchNotes& notes_;
};

std::string CellText(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

int ShotForecast::worth() const {
    int w = points;
    for (const ForecastLine& l : lines)
        w += l.pointsAtRemoval;
    return w;
}

std::string DescribeForecast(const ShotForecast& f) {
    std::string s = "preview " + CellText(f.shooterX, f.shooterY);
    if (!f.fires) return s + " fires nothing";
    if (f.bomb) {
        s += " bomb at " + CellText(f.landX, f.landY) + " blasts";
        for (const CellPos& c : f.blasted)
            s += " " + CellText(c.first, c.second);
        if (f.blasted.empty()) s += " nothing";
    } else {
        s += " lands " + CellText(f.landX, f.landY) + " rests " + CellText(f.restX, f.restY);
        if (f.removed) s += " (removed)";
    }
    s += (f.points >= 0 ? " +" : " ") + std::to_string(f.points);
    for (const ForecastLine& l : f.lines) {
        s += " | line";
        for (const CellPos& c : l.cells)
            s += " " + CellText(c.first, c.second);
        // Faces of cards and numbers are bytes; the cells name the line.
        s += " +" + std::to_string(l.shownPoints());
        if (l.points == 0 && l.pointsAtRemoval != 0) s += " at removal";
    }
    if (f.levelWon) s += " | level won";
    return s;
}

// ---------------------------------------------------------------------------
// The copy

struct ShotSandbox::Copy {
    Copy()
        : board(style),
          gen(rng, options),
          banner(frame, platform, frameView),
          waits(platform, frameView, frame),
          ctx{board,     style,     options, rng,    gen,   platform,
              boardView, frameView, frame,   banner, waits, state},
          scoring(ctx),
          aim(ctx),
          evaluator(ctx, scoring),
          switches(ctx),
          setup(ctx, aim, scoring, switches),
          tick(ctx, evaluator, setup),
          shot(ctx, aim, evaluator, scoring, tick) {
        setup.setClock(tick);
        ctx.recordGame = [](const std::string& result) {
            if (result == "W") throw LevelEnded{};
        };
        notes.board = &board;
        notes.frame = &frame;
    }

    // Everything the play reads, copied from the game.
    void load(const Context& real, const Aim& realAim) {
        const Board& b = real.board;
        board.CopyGrid(b);
        style = real.style;
        options = real.options;
        rng = real.rng;
        gen.copyDealt(real.gen);
        frame = real.frame;
        state = real.state;
        platform.now = real.platform.tickCount();
        ctx.dictionary = real.dictionary;
        const Mode mode = real.rules ? real.rules->mode() : state.mode;
        if (!rules || rules->mode() != mode) {
            rules = MakeRules(mode, ctx);
            ctx.rules = rules.get();
        }
        aim.takeOver(realAim);
        notes.recording = false;
    }

    bool pendingMatches() const {
        if (!options.checked(Opt::AutoMatch)) return false;
        for (int x = 1; x <= board.MaxX; x++)
            for (int y = 1; y <= board.MaxY; y++)
                if (board.Cells[x][y].Matched) return true;
        return false;
    }

    // The shot tile's cell: where it was, or wherever its record went.
    bool follow(int& x, int& y) const {
        const Cell& c = board.Cells[x][y];
        if (c.Occupied && c.FontColor == kTracer) return true;
        for (int cx = 1; cx <= board.MaxX; cx++)
            for (int cy = 1; cy <= board.MaxY; cy++) {
                const Cell& k = board.Cells[cx][cy];
                if (k.Occupied && k.FontColor == kTracer) {
                    x = cx;
                    y = cy;
                    return true;
                }
            }
        return false;
    }

    TileStyle style;
    Board board;
    Options options;
    Random rng;
    TileGenerators gen;
    QuietPlatform platform;
    MatchNotes notes;
    NotingBoardView boardView{notes};
    NotingFrameView frameView{notes};
    FrameModel frame;
    Banner banner;
    Waits waits;
    PlayState state;
    Context ctx;
    std::unique_ptr<ModeRules> rules;
    Scoring scoring;
    Aim aim;
    Evaluator evaluator;
    Switches switches;
    GameSetup setup;
    Tick tick;
    Shot shot;
};

ShotSandbox::ShotSandbox() : copy_(std::make_unique<Copy>()) {}
ShotSandbox::~ShotSandbox() = default;

const Board& ShotSandbox::settledBoard() const {
    return copy_->board;
}

const PlayState& ShotSandbox::settledState() const {
    return copy_->state;
}

ShotForecast ShotSandbox::forecast(const Context& real, const Aim& realAim, int sx, int sy) {
    ShotForecast f;
    f.shooterX = sx;
    f.shooterY = sy;
    Copy& k = *copy_;
    k.load(real, realAim);
    Board& b = k.board;
    if (!Board::InArray(sx, sy) || !b.Cells[sx][sy].Shootable) return f;
    int lx = 0, ly = 0;
    if (!k.aim.landingOf(sx, sy, lx, ly)) return f;
    f.fires = true;
    f.face = b.Cells[sx][sy].Face;
    f.bomb = f.face == "@";
    f.landX = lx;
    f.landY = ly;

    bool occupiedBefore[kGridSize][kGridSize];
    for (int x = 0; x < kGridSize; x++)
        for (int y = 0; y < kGridSize; y++)
            occupiedBefore[x][y] = b.Cells[x][y].Occupied;
    const int scoreBefore = k.state.Score;
    k.notes.begin(k.frame.counter);

    // The copy clicks as the game does: the pointer over the shooter, the
    // aim following it, then the click on the pointed cell.
    const Board::Rect r = b.CellRect(sx, sy);
    k.aim.movePointer(r.left + r.width / 2, r.top + r.height / 2);
    int tx = lx, ty = ly;
    bool tracked = false;
    Colour fontColour = 0;
    try {
        k.aim.follow();
        k.shot.clickCell(sx, sy);
        k.aim.follow();
        if (f.bomb) {
            for (int x = 1; x <= b.MaxX; x++)
                for (int y = 1; y <= b.MaxY; y++)
                    if (occupiedBefore[x][y] && !b.Cells[x][y].Occupied)
                        f.blasted.emplace_back(x, y);
        } else if (b.Cells[lx][ly].Occupied) {
            fontColour = b.Cells[lx][ly].FontColor;
            b.Cells[lx][ly].FontColor = kTracer;
            tracked = true;
        }
        // The game ticks until nothing moves, changes or waits for removal.
        for (int i = 0; i < kMostTicks; i++) {
            k.platform.now += kTickMs;
            k.tick.gameTick();
            k.aim.follow();
            if (tracked && !k.follow(tx, ty)) tracked = false, f.removed = true;
            if (!k.state.BoardChanged && !k.state.EvalSuspended && !k.pendingMatches()) break;
        }
    } catch (const LevelEnded&) {
        f.levelWon = true;
        if (tracked && !k.follow(tx, ty)) f.removed = true;
    }
    k.notes.recording = false;
    if (!f.bomb) {
        f.restX = tx;
        f.restY = ty;
    }
    // The copy's board reads as the game's will: the tracer colour goes.
    for (auto& column : b.Cells)
        for (Cell& c : column)
            if (c.FontColor == kTracer) c.FontColor = fontColour;

    f.points = k.state.Score - scoreBefore + 1;
    f.tilesLeft = b.CountOccupied();
    const bool handRemoval = k.rules->scoresAtRemoval() && !k.options.checked(Opt::AutoMatch);
    for (MatchNotes::Group& g : k.notes.groups) {
        if (handRemoval && g.line.points == 0)
            g.line.pointsAtRemoval = k.rules->points(g.line.text);
        f.lines.push_back(std::move(g.line));
    }
    return f;
}

// ---------------------------------------------------------------------------
// Hints

std::vector<CellPos> ReadyShooters(const Context& ctx) {
    std::vector<CellPos> found;
    const Board& b = ctx.board;
    const Toggles& t = ctx.state.toggles;
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++) {
            int lx, ly;
            if (b.Cells[x][y].Shootable &&
                ShotPath(b, x, y, t.MagneticTag == 1, t.DeflectionsTag == 1, lx, ly))
                found.emplace_back(x, y);
        }
    return found;
}

std::vector<ShotForecast> BestShots(ShotSandbox& sandbox, const Context& real, const Aim& aim,
                                    int count) {
    std::vector<ShotForecast> worthy;
    for (const auto& [x, y] : ReadyShooters(real)) {
        ShotForecast f = sandbox.forecast(real, aim, x, y);
        if (f.fires && f.worth() > 0) worthy.push_back(std::move(f));
    }
    // A stable sort keeps board order among equals.
    std::stable_sort(worthy.begin(), worthy.end(),
                     [](const ShotForecast& a, const ShotForecast& b) {
                         if (a.worth() != b.worth()) return a.worth() > b.worth();
                         return a.tilesLeft < b.tilesLeft;
                     });
    if (static_cast<int>(worthy.size()) > count) worthy.resize(static_cast<size_t>(count));
    return worthy;
}

// ---------------------------------------------------------------------------
// The preview of the aimed shooter

struct ShotPreview::Inputs {
    Cell cells[kGridSize][kGridSize];
    int maxX = 0, maxY = 0, rings = 0;
    PlayState state;
    Random rng;
    Options options;
    std::string deck;
    std::vector<Colour> blockColours;
    int hoverX = 0, hoverY = 0, markX = 0, markY = 0, sx = 0, sy = 0;
    Mode mode = Mode::Word;
    // A match waiting for its removal falls due as time passes: then the
    // time counts too.
    bool timed = false;
    uint32_t now = 0;
};

ShotPreview::ShotPreview() : inputs_(std::make_unique<Inputs>()) {}
ShotPreview::~ShotPreview() = default;

bool ShotPreview::sameInputs(const Context& real, const Aim& aim, int sx, int sy) const {
    const Inputs& in = *inputs_;
    const Board& b = real.board;
    if (in.sx != sx || in.sy != sy || in.maxX != b.MaxX || in.maxY != b.MaxY ||
        in.rings != b.Rings || in.hoverX != aim.highlightedX() || in.hoverY != aim.highlightedY() ||
        in.markX != aim.markX() || in.markY != aim.markY() || in.mode != real.rules->mode())
        return false;
    if (in.timed && in.now != real.platform.tickCount()) return false;
    for (int x = 0; x < kGridSize; x++)
        for (int y = 0; y < kGridSize; y++)
            if (!(in.cells[x][y] == b.Cells[x][y])) return false;
    return in.state == real.state && in.rng == real.rng && in.options == real.options &&
           in.deck == real.gen.CardDeck() && in.blockColours == real.gen.BlockColors();
}

void ShotPreview::keepInputs(const Context& real, const Aim& aim, int sx, int sy) {
    Inputs& in = *inputs_;
    const Board& b = real.board;
    in.timed = false;
    for (int x = 0; x < kGridSize; x++)
        for (int y = 0; y < kGridSize; y++) {
            in.cells[x][y] = b.Cells[x][y];
            if (b.Cells[x][y].Matched) in.timed = true;
        }
    in.maxX = b.MaxX;
    in.maxY = b.MaxY;
    in.rings = b.Rings;
    in.state = real.state;
    in.rng = real.rng;
    in.options = real.options;
    in.deck = real.gen.CardDeck();
    in.blockColours = real.gen.BlockColors();
    in.hoverX = aim.highlightedX();
    in.hoverY = aim.highlightedY();
    in.markX = aim.markX();
    in.markY = aim.markY();
    in.sx = sx;
    in.sy = sy;
    in.mode = real.rules->mode();
    in.now = real.platform.tickCount();
}

bool ShotPreview::update(const Context& real, const Aim& aim, int sx, int sy) {
    if (held_ && sameInputs(real, aim, sx, sy)) return false;
    ShotForecast f = sandbox_.forecast(real, aim, sx, sy);
    keepInputs(real, aim, sx, sy);
    const bool changed = !held_ || !(f == forecast_);
    forecast_ = std::move(f);
    held_ = true;
    return changed;
}

bool ShotPreview::clear() {
    const bool was = held_;
    held_ = false;
    return was;
}

}  // namespace quellion
