// The coordinator: wiring of the engine units and the operations the window
// and the tests drive.
#include "shell/Game.h"

#include "board/Layouts.h"
#include "board/TileGenerators.h"
#include "engine/Aim.h"
#include "engine/Evaluator.h"
#include "engine/GameSetup.h"
#include "engine/Gravity.h"
#include "engine/Scoring.h"
#include "engine/Shot.h"
#include "engine/Switches.h"
#include "engine/Tick.h"
#include "engine/TimedEvents.h"
#include "engine/modes/ModeRules.h"
#include "presentation/Banner.h"
#include "presentation/Style.h"
#include "presentation/Waits.h"
#include "shell/PositionText.h"
#include "shell/SavedGame.h"

namespace quellion {

// The engine units, built once in an order where each finds the ones it uses.
struct Game::Units {
    // ctx is filled with references to gen, banner and waits, which are built before it, and every
    // unit after it takes the ctx and the units built before it.
    Units(Game& g, Platform& platform, BoardView& boardView, FrameView& frameView, Random& rng,
          Options& options)
        : gen(rng, options),
          banner(g.frame_, platform, frameView),
          waits(platform, frameView, g.frame_),
          ctx{g.board_,  g.style_,  options,  rng,    gen,   platform,
              boardView, frameView, g.frame_, banner, waits, g.state_},
          scoring(ctx),
          aim(ctx),
          evaluator(ctx, scoring),
          switches(ctx),
          setup(ctx, aim, scoring, switches),
          tick(ctx, evaluator, setup),
          shot(ctx, aim, evaluator, scoring, tick),
          timed(ctx, setup, scoring) {
        // tick is built after setup and takes setup, so setup cannot receive tick through its
        // constructor and gets it here.
        setup.setClock(tick);
    }

    // Members are built in this declaration order, not the initializer list's. gen, banner and
    // waits must stay above ctx, and each unit must stay below those it takes.
    TileGenerators gen;
    Banner banner;
    Waits waits;
    Context ctx;
    // Empty until selectMode fills it. ctx.rules holds the same raw pointer, so the two are set
    // together.
    std::unique_ptr<ModeRules> rules;
    Scoring scoring;
    Aim aim;
    Evaluator evaluator;
    Switches switches;
    GameSetup setup;
    Tick tick;
    Shot shot;
    TimedEvents timed;
    ShotPreview preview;
    // Handlers that change the board (a click, the clock, the periodic
    // events, the game tick) let window messages run in their middle; one
    // of them arriving there is dropped, so no board is changed halfway
    // and no second new game starts.
    int handlersRunning = 0;
};

namespace {

// Raises the handler count for one handler's run and lowers it on every way out, including early
// returns. Copying is deleted so the count is not lowered twice.
class HandlerScope {
  public:
    explicit HandlerScope(int& depth) : depth_(depth) { ++depth_; }
    ~HandlerScope() { --depth_; }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

  private:
    int& depth_;
};

}  // namespace

Game::Game(Platform& platform, BoardView& boardView, FrameView& frameView, Random& rng,
           Options& options)
    : options_(options),
      board_(style_),
      units_(std::make_unique<Units>(*this, platform, boardView, frameView, rng, options)) {
    // The rules object is made here, so every later operation finds u.rules and ctx.rules set.
    selectMode(Mode::Word);
}

Game::~Game() = default;

void Game::setDictionary(Dictionary* dictionary) {
    units_->ctx.dictionary = dictionary;
}

void Game::setSettings(SettingsFile* settings) {
    units_->ctx.settings = settings;
}

void Game::setAppDir(const std::string& appDir, std::shared_ptr<Folder> folder) {
    units_->ctx.appDir = appDir;
    units_->ctx.appFolder = std::move(folder);
}

void Game::onGameEnded(std::function<void(const std::string& result)> record) {
    units_->ctx.recordGame = std::move(record);
}

void Game::setSoundEffects(SoundEffects* sounds) {
    units_->ctx.sounds = sounds;
}

void Game::setWordListChecks(std::vector<bool> checked) {
    state_.WordListChecked = std::move(checked);
}

void Game::newGame() {
    pause_ = {};
    undoSteps_.clear();
    // In Block Release the player's gravity and board options are saved before the game is built,
    // so givePlayerChoicesBack can restore them when the mode is left or the game closes.
    if (state_.mode == Mode::BlockRelease) holdPlayerChoices();
    forgetHints();
    units_->setup.startNewGame();
    aimAfterChange();
}

void Game::nextLevel() {
    pause_ = {};
    undoSteps_.clear();
    if (state_.mode == Mode::BlockRelease) holdPlayerChoices();
    forgetHints();
    // The level is stepped before the new game is set up, so that game is built for the next
    // level.
    units_->tick.stepLevel();
    units_->setup.startNewGame();
    aimAfterChange();
}

void Game::quit() {
    Context& c = units_->ctx;
    pause_ = {};
    undoSteps_.clear();
    // With the play area off, clicks are ignored and pointer moves only record the position.
    frame_.playAreaEnabled = false;
    state_.phase = Phase::Idle;
    c.frameView.frameChanged(FramePart::Commands);
    c.platform.stopTimer(TimerId::Clock);
    // The clock timer is already stopped, so nothing overwrites this reset display.
    frame_.clockText = "00:00";
    c.frameView.frameChanged(FramePart::Clock);
    // Recorded while the score still stands: the best scores keep it.
    c.record("Q");
    units_->scoring.updateCounter(0);
    // After the score is recorded, the counter is zeroed and the grid, highlight, mark, hints and
    // preview are cleared, then the empty field is drawn.
    board_.ResetGrid();
    units_->aim.forgetHighlight();
    units_->aim.forgetMark();
    forgetHints();
    showPreview();
    c.boardView.paintBackground(0);
    c.boardView.drawField();
}

void Game::selectMode(Mode mode) {
    // Leaving Block Release gives back the options held when its game started. Choosing Block
    // Release again keeps what is held.
    if (mode != Mode::BlockRelease) givePlayerChoicesBack();
    Units& u = *units_;
    // The old rules object is destroyed when replaced, so ctx.rules is pointed at the new one on
    // the next line.
    u.rules = MakeRules(mode, u.ctx);
    u.ctx.rules = u.rules.get();
    state_.mode = mode;
}

void Game::changeMode(Mode mode) {
    selectMode(mode);
    newGame();
}

void Game::close() {
    // In the Closing phase loadSavedGame refuses to load, and the held options are written back
    // before the window goes.
    state_.phase = Phase::Closing;
    givePlayerChoicesBack();
}

void Game::holdPlayerChoices() {
    // Only the first call after a give-back records anything. Later new games in Block Release
    // keep the player's own values, not ones changed meanwhile.
    if (heldChoices_) return;
    PlayerChoices& c = heldChoices_.emplace();
    c.lGravity = options_.text(Opt::lGravity);
    c.FullGravity = options_.checked(Opt::FullGravity);
    c.PerimeterMorphing = options_.checked(Opt::PerimeterMorphing);
    c.RandomAdditions = options_.checked(Opt::RandomAdditions);
    c.Colors = options_.value(Opt::Colors);
    c.MinBlocks = options_.value(Opt::MinBlocks);
    c.nRings = options_.value(Opt::nRings);
    c.GravityTag = state_.toggles.GravityTag;
}

void Game::givePlayerChoicesBack() {
    if (!heldChoices_) return;
    // Copied out and cleared first, so the optional is already empty while the options are written
    // back.
    const PlayerChoices c = *heldChoices_;
    heldChoices_.reset();
    options_.setText(Opt::lGravity, c.lGravity);
    options_.setChecked(Opt::FullGravity, c.FullGravity);
    options_.setChecked(Opt::PerimeterMorphing, c.PerimeterMorphing);
    options_.setChecked(Opt::RandomAdditions, c.RandomAdditions);
    options_.setValue(Opt::Colors, c.Colors);
    options_.setValue(Opt::MinBlocks, c.MinBlocks);
    options_.setValue(Opt::nRings, c.nRings);
    // The switch and the options' Gravity box go back together, picture and all.
    setGravity(c.GravityTag == 1);
}

void Game::toggleGravity() {
    // Nothing of the board changes while the game is paused.
    if (pause_.paused) return;
    units_->switches.toggleGravity();
    aimAfterChange();
}

void Game::setGravity(bool on) {
    // The tag is set to the opposite of the wanted state and then toggled. For on=true: the tag
    // becomes 0, and the toggle turns it to 1.
    state_.toggles.GravityTag = on ? 0 : 1;
    toggleGravity();
}

// HotSpot writes the column and row for the current gravity direction on a MaxX by MaxY board.
void Game::gravityHotSpot(int& column, int& row) const {
    HotSpot(state_.toggles.GravityDir, board_.MaxX, board_.MaxY, column, row);
}

void Game::toggleMagnetism() {
    if (pause_.paused) return;
    units_->switches.toggleMagnetism();
    aimAfterChange();
}

void Game::toggleDeflections() {
    if (pause_.paused) return;
    units_->switches.toggleDeflections();
    aimAfterChange();
}

void Game::toggleBanner() {
    units_->banner.toggle();
}

void Game::toggleAutoMatch() {
    if (pause_.paused) return;
    const bool on = !options_.checked(Opt::AutoMatch);
    options_.setChecked(Opt::AutoMatch, on);
    // The strip shows AutoMatch green when on and grey when off.
    frame_.strip.autoColour = on ? kGreen : RGB(128, 128, 128);
    units_->ctx.frameView.frameChanged(FramePart::Strip);
}

void Game::askBonusWord() {
    if (pause_.paused) return;
    units_->scoring.bonusClicked();
}

void Game::loadStyle(const std::string& name) {
    // The section name is kept in the state because saved() writes it out.
    state_.StyleSection = StyleSection(name);
    style_ = ReadStyle(units_->ctx.settings, state_.StyleSection);
}

void Game::setMusicChoice(int choice) {
    state_.toggles.MusikTag = choice;
    units_->ctx.frameView.frameChanged(FramePart::Strip);
}

void Game::pointerMoved(int px, int py) {
    // A disabled play area (messages, the hint bubble, a new game's set-up)
    // aims at nothing meanwhile; where the pointer is counts once it is
    // enabled again.
    if (!frame_.playAreaEnabled) {
        // Only the position is recorded; no highlight or preview is drawn until the play area is
        // enabled again.
        units_->aim.movePointer(px, py);
        return;
    }
    units_->aim.pointerMoved(px, py);
    showPreview();
}

void Game::pointerLeft() {
    // (-1, -1) is off the board, so the follow that comes next leaves no cell highlighted.
    units_->aim.movePointer(-1, -1);
    units_->aim.follow();
    showPreview();
}

ClickOutcome Game::click() {
    // A click is dropped while the play area is off, while paused, or while another handler is
    // running in the middle of its work.
    if (!frame_.playAreaEnabled || pause_.paused || units_->handlersRunning > 0)
        return ClickOutcome::Ignored;
    HandlerScope scope(units_->handlersRunning);
    // The click aims from its own position: the board may have changed under
    // a pointer that has not moved since.
    units_->aim.follow();
    int x, y;
    // Ignored when the pointer is on no cell the aim can shoot from.
    if (!units_->aim.pointedCell(x, y)) return ClickOutcome::Ignored;
    // The position before the move, kept when the click turns out to be one.
    std::string before = PrintPosition(board_, state_);
    // A count of games started. If the shot wins a level or loses the game, a new game starts and
    // this count moves on.
    const uint32_t game = units_->setup.gamesStarted();
    forgetHints();
    const ClickOutcome outcome = units_->shot.clickCell(x, y);
    if (outcome == ClickOutcome::Nothing) units_->ctx.sound(Effect::WastedClick);
    // An undo step is kept only when the click did something and no new game began, since the kept
    // position belongs to the game that just ended.
    if (outcome != ClickOutcome::Nothing && game == units_->setup.gamesStarted()) {
        keepUndoStep(std::move(before));
        units_->ctx.frameView.frameChanged(FramePart::Commands);
    }
    aimAfterChange();
    return outcome;
}

void Game::clockTick() {
    // A tick arriving during another handler or while paused is dropped, not queued.
    if (units_->handlersRunning > 0 || pause_.paused) return;
    HandlerScope scope(units_->handlersRunning);
    units_->tick.clockTick();
    aimAfterChange();
}

void Game::periodicTick() {
    if (units_->handlersRunning > 0 || pause_.paused) return;
    HandlerScope scope(units_->handlersRunning);
    units_->timed.periodicTick();
    aimAfterChange();
}

void Game::aimAfterChange() {
    // Re-aims only while the game is playable. The preview is still refreshed in any phase, which
    // clears it when not playing.
    if (frame_.playAreaEnabled && state_.phase == Phase::Playing) units_->aim.follow();
    showPreview();
}

void Game::showPreview() {
    Units& u = *units_;
    // Cells are counted from 1, so a highlighted column of 0 or less means nothing is aimed at.
    const bool wanted = options_.checked(Opt::ShowShot) && state_.phase == Phase::Playing &&
                        u.aim.highlightedX() > 0;
    // update and clear report whether the preview changed, so the board is redrawn only then.
    const bool changed =
        wanted ? u.preview.update(u.ctx, u.aim, u.aim.highlightedX(), u.aim.highlightedY())
               : u.preview.clear();
    if (changed) u.ctx.boardView.previewChanged();
}

void Game::toggleShowShot() {
    // Flipped by reading and writing the option, then the strip switch and the preview follow it.
    options_.setChecked(Opt::ShowShot, !options_.checked(Opt::ShowShot));
    units_->ctx.frameView.frameChanged(FramePart::Strip);
    showPreview();
}

const ShotForecast* Game::preview() const {
    return units_->preview.current();
}

ShotForecast Game::forecast(int x, int y) {
    Units& u = *units_;
    return u.preview.sandbox().forecast(u.ctx, u.aim, x, y);
}

const ShotSandbox& Game::sandbox() const {
    return units_->preview.sandbox();
}

void Game::hint() {
    Units& u = *units_;
    // Hints are given only in a playable game with no handler running.
    if (state_.phase != Phase::Playing || !frame_.playAreaEnabled || u.handlersRunning > 0) return;
    HandlerScope scope(u.handlersRunning);
    hints_ = BestShots(u.preview.sandbox(), u.ctx, u.aim, 3);
    state_.Helped = true;
    // The five points are charged even when no scoring shot is found.
    u.scoring.updateCounter(-5);
    u.ctx.boardView.previewChanged();
    if (hints_.empty()) u.waits.showHintBubble(board_, 7, 8, "Hint", "No shot", "scores now");
}

void Game::forgetHints() {
    // The board is asked to redraw only when hints were showing.
    if (hints_.empty()) return;
    hints_.clear();
    units_->ctx.boardView.previewChanged();
}

bool Game::landingOf(int sx, int sy, int& landX, int& landY) const {
    // The board check comes first, so the aim is asked only about a cell in the grid that is a
    // shooter.
    if (!board_.InGrid(sx, sy) || !board_.at(sx, sy).Shootable) return false;
    return units_->aim.landingOf(sx, sy, landX, landY);
}

int Game::aimedX() const {
    return units_->aim.highlightedX();
}

int Game::aimedY() const {
    return units_->aim.highlightedY();
}

int Game::markX() const {
    return units_->aim.markX();
}

int Game::markY() const {
    return units_->aim.markY();
}

void Game::bannerTick() {
    units_->banner.tick();
}

void Game::idle() {
    if (units_->handlersRunning > 0 || pause_.paused) return;
    HandlerScope scope(units_->handlersRunning);
    units_->tick.gameTick();
    aimAfterChange();
}

void Game::delay(uint32_t ms) {
    units_->waits.delay(ms);
}

void Game::showNextBanner() {
    units_->banner.showNext();
}

void Game::restore(const SavedState& s) {
    Context& c = units_->ctx;
    state_.MinAdvance = s.MinAdvance;
    board_.CellWH = static_cast<uint16_t>(s.CellWH);
    // The stored size is clamped before use, so a settings file with an out-of-range size still
    // gives a usable board.
    board_.MaxX = static_cast<uint16_t>(ClampColumns(s.MaxX));
    board_.MaxY = static_cast<uint16_t>(ClampRows(s.MaxY));
    // Tiles are square and as big as the cells.
    board_.TileW = board_.TileH = board_.CellWH;
    c.frameView.layoutWindow(board_.CellWH * board_.MaxX + 24, board_.CellWH * board_.MaxY + 104);
    c.platform.processMessages();

    // No music plays until the player clicks the music switch, and a close
    // before that click stores "off".
    state_.toggles.MusikTag = -1;
    totd_ = s.totd;
    lastTip_ = s.lastTip;
    frame_.banner.checked = s.banner;
    c.frameView.frameChanged(FramePart::Banner);
    // The Format box shows the current level, so the first game plays the
    // stored level's layout, not the "Random" an empty box would give.
    state_.Level = s.Level;
    // Selecting the stored level in the Format box follows from the comment above.
    options_.selectItem(Opt::Format, state_.Level);
    // The mode is chosen after the level is set and before the switches are restored, so their
    // toggles act under that mode's rules.
    selectMode(s.mode);

    // Each switch is set to the opposite of its stored state and toggled
    // once, so it ends in that state with its picture drawn.
    Toggles& t = state_.toggles;
    t.GravityTag = s.gravity == 1 ? 0 : 1;
    toggleGravity();
    t.DeflectionsTag = s.deflections == 1 ? 0 : 1;
    toggleDeflections();
    t.MagneticTag = s.magnetic == 1 ? 0 : 1;
    toggleMagnetism();

    loadStyle(s.style);
}

SavedState Game::saved() const {
    SavedState s;
    s.MinAdvance = state_.MinAdvance;
    s.CellWH = board_.CellWH;
    s.MaxX = board_.MaxX;
    s.MaxY = board_.MaxY;
    s.banner = frame_.banner.checked;
    s.Level = state_.Level;
    s.mode = state_.mode;
    s.gravity = state_.toggles.GravityTag;
    s.deflections = state_.toggles.DeflectionsTag;
    s.magnetic = state_.toggles.MagneticTag;
    s.music = state_.toggles.MusikTag;
    s.totd = totd_;
    s.lastTip = lastTip_;
    // The first six characters of the section name are left out of the stored style.
    s.style = state_.StyleSection.substr(6);
    return s;
}

void Game::setLevel(int level) {
    // Any level outside the Format list becomes 0. With five names, last is 4: level 7 or -1 gives
    // 0, and 3 stays 3.
    const int last = static_cast<int>(FormatNames().size()) - 1;
    state_.Level = level < 0 || level > last ? 0 : level;
}

void Game::setTips(bool showAtStartup, int lastTip) {
    totd_ = showAtStartup;
    lastTip_ = lastTip;
}

void Game::layPattern(const std::string& name) {
    Units& u = *units_;
    // Pattern files are read from qn/A-Z under the program folder. Any problem the layout reports
    // is shown as a flash.
    Layouts layouts(board_, *u.rules, u.ctx.rng, u.ctx.appDir + "qn/A-Z");
    layouts.LayOut(name);
    if (!layouts.problem().empty()) u.ctx.frameView.showFlash(layouts.problem(), false, 0);
}

void Game::evaluateBoard() {
    units_->evaluator.evaluateBoard();
}

void Game::layRings() {
    Units& u = *units_;
    // The ring count comes from the nRings option at the time of the call. The grid is cleared
    // before the rings are built and the tile roles applied.
    board_.Rings = options_.value(Opt::nRings);
    board_.ResetGrid();
    board_.BuildRings(*u.rules);
    ApplyTileRoles(board_, style_, u.rules->plainTiles());
}

void Game::setPosition(const Board& board, const PlayState& values) {
    Units& u = *units_;
    board_.CopyGrid(board);

    // The word-list checks and style section belong to the window, not the position, so they are
    // saved here and put back after the state is copied.
    std::vector<bool> checks = std::move(state_.WordListChecked);
    std::string style = std::move(state_.StyleSection);
    // Rules are rebuilt only when the mode changes. This happens before state_ is overwritten,
    // since selectMode writes state_.mode and may give held options back.
    if (values.mode != state_.mode || !u.rules) selectMode(values.mode);
    state_ = values;
    state_.WordListChecked = std::move(checks);
    state_.StyleSection = std::move(style);

    u.aim.forgetHighlight();
    u.aim.forgetMark();
    forgetHints();
    showPreview();
    frame_.counter = state_.Score;
    u.ctx.frameView.frameChanged(FramePart::Score);
    if (state_.mode == Mode::Word) {
        frame_.bonus.caption = state_.BonusWord;
        u.ctx.frameView.frameChanged(FramePart::Bonus);
    }
    // The play area and the idle tick follow the position's phase, so a position that is not
    // playing takes no clicks.
    frame_.playAreaEnabled = state_.phase == Phase::Playing;
    // A running game's tick runs whenever the queue empties.
    u.ctx.platform.setIdleHandler(state_.phase == Phase::Playing);
    u.ctx.frameView.frameChanged(FramePart::Commands);
    u.ctx.boardView.drawField();
}

// ---------------------------------------------------------------------------
// Pause, saved games and undo

void Game::setSavedGamePath(const std::string& path) {
    units_->ctx.savedGamePath = path;
}

PauseState Game::schedule() const {
    // While paused, the schedule frozen at pausing is returned, so a save made during a pause
    // keeps the times as they were.
    if (pause_.paused) return pause_;
    Platform& p = units_->ctx.platform;
    PauseState s;
    s.at = p.tickCount();
    // The clock's due and every values are read into the same variables and then overwritten. Only
    // the periodic timer's values are kept, and only whether the clock runs.
    uint32_t due = 0, every = 0;
    s.clockRunning = p.timerSchedule(TimerId::Clock, due, every);
    if (p.timerSchedule(TimerId::Periodic, due, every)) {
        s.periodicDueMs = due;
        s.periodicEveryMs = every;
    }
    return s;
}

bool Game::pause() {
    // Pausing needs a running game and no handler in progress. A second pause returns false.
    if (pause_.paused || state_.phase != Phase::Playing || units_->handlersRunning > 0)
        return false;
    Context& c = units_->ctx;
    // The timer schedule is captured before the timers are stopped, since stopped timers have no
    // schedule to read.
    pause_ = schedule();
    pause_.paused = true;
    c.platform.stopTimer(TimerId::Clock);
    c.platform.stopTimer(TimerId::Periodic);
    c.platform.setIdleHandler(false);
    frame_.playAreaEnabled = false;
    units_->aim.forgetHighlight();
    units_->aim.forgetMark();
    c.frameView.frameChanged(FramePart::Commands);
    return true;
}

void Game::resume() {
    if (!pause_.paused) return;
    Context& c = units_->ctx;
    const uint32_t now = c.platform.tickCount();
    // Unsigned subtraction gives the right span even when the tick count wraps. Paused at 1000 and
    // resumed at 6000: away is 5000, and an Expiry of 3000 becomes 8000.
    const uint32_t away = now - pause_.at;
    // Every reading of the clock the game keeps moves on by the time away,
    // so nothing falls due and no time is charged for it.
    state_.GameStartTick += away;
    state_.ClockTick = now;
    // An Expiry of 0 marks a cell with no expiry and is left at 0.
    for (auto& column : board_.Cells)
        for (Cell& cell : column)
            if (cell.Expiry != 0) cell.Expiry += away;
    const PauseState was = pause_;
    pause_ = {};
    // The clock restarts at a fixed 500 ms period. The periodic timer first waits out what was
    // left of its period, then repeats at its own period.
    if (was.clockRunning) c.platform.startTimer(TimerId::Clock, 500);
    if (was.periodicEveryMs > 0)
        c.platform.startTimerAfter(TimerId::Periodic, static_cast<int>(was.periodicDueMs),
                                   static_cast<int>(was.periodicEveryMs));
    frame_.playAreaEnabled = true;
    c.platform.setIdleHandler(true);
    c.frameView.frameChanged(FramePart::Commands);
    aimAfterChange();
}

std::string Game::savedGameText() const {
    // Only a game being played can be saved; in any other phase the text is empty.
    if (state_.phase != Phase::Playing) return {};
    const PauseState now = schedule();
    SavedGame g;
    // Playing time is kept as a span, because tick counts mean nothing in another session.
    g.playedMs = now.at - state_.GameStartTick;
    g.clockRunning = now.clockRunning;
    g.periodicDueMs = now.periodicDueMs;
    g.periodicEveryMs = now.periodicEveryMs;
    g.random = units_->ctx.rng.state();
    g.options = options_;
    // The whole kGridSize square is copied, not just MaxX by MaxY, so cells outside the board are
    // saved too.
    for (int x = 0; x < kGridSize; x++)
        for (int y = 0; y < kGridSize; y++)
            g.board.Cells[x][y] = board_.Cells[x][y];
    g.board.MaxX = board_.MaxX;
    g.board.MaxY = board_.MaxY;
    g.board.Rings = board_.Rings;
    g.board.CellWH = board_.CellWH;
    g.board.TileW = board_.TileW;
    g.board.TileH = board_.TileH;
    for (auto& column : g.board.Cells)
        for (Cell& cell : column)
            if (cell.Expiry != 0) {
                // Expiry is stored as time left. Expiry 900 at now 1000 wraps to just under 2^32,
                // which is above 0x80000000, so it becomes 1, not 0, which would mean no expiry.
                const uint32_t left = cell.Expiry - now.at;
                // Already due (or due this moment): due at once after a load.
                cell.Expiry = left == 0 || left > 0x80000000u ? 1 : left;
            }
    // The pointer's highlight is no part of the game.
    releaseHighlight(g.board);
    g.values = state_;
    // Absolute ticks are zeroed; loadSavedGame rebuilds them from playedMs.
    g.values.GameStartTick = 0;
    g.values.ClockTick = 0;
    return PrintSavedGame(g);
}

bool Game::loadSavedGame(const std::string& text, std::string& fault) {
    // Loading is refused while a new game is being built, while closing, or while a handler runs.
    // The fault text then says why.
    if (state_.phase == Phase::Busy || state_.phase == Phase::Closing ||
        units_->handlersRunning > 0) {
        fault = "the game is busy; try again in a moment";
        return false;
    }
    SavedGame g;
    if (!ParseSavedGame(text, g, fault)) return false;
    Context& c = units_->ctx;
    c.platform.stopTimer(TimerId::Clock);
    c.platform.stopTimer(TimerId::Periodic);
    undoSteps_.clear();

    // The options that shaped the saved game are the player's again.
    for (const OptionSpec& entry : Options::table()) {
        switch (entry.kind) {
            case OptionKind::Check:
            case OptionKind::Radio:
                // A radio button is set by checking the one of its group.
                if (entry.kind == OptionKind::Check || g.options.checked(entry.id))
                    options_.setChecked(entry.id, g.options.checked(entry.id));
                break;
            case OptionKind::Combo:
            case OptionKind::Edit:
                options_.setText(entry.id, g.options.text(entry.id));
                break;
            case OptionKind::Spin:
            case OptionKind::Colour:
                options_.setValue(entry.id, g.options.value(entry.id));
                break;
            // Sliders are not taken from the save; they keep their current values.
            case OptionKind::Slider:
                break;
        }
    }
    const uint32_t now = c.platform.tickCount();
    for (auto& column : g.board.Cells)
        for (Cell& cell : column)
            if (cell.Expiry != 0) cell.Expiry += now;
    // Elapsed time carries on. With playedMs 90000 loaded at tick 500000, the game counts as
    // started at 410000, and a stored Expiry of 1 falls due at 500001.
    g.values.GameStartTick = now - g.playedMs;
    g.values.ClockTick = now;
    releaseHighlight(g.board);
    setPosition(g.board, g.values);
    showLoadedFrame();
    // Last: a window's new background draws colours from the generator too.
    c.rng.setState(g.random);

    // It comes back paused: the player says when it goes on.
    c.platform.setIdleHandler(false);
    // The pause state starts at the load tick, so resume counts time away from the load and
    // restarts the timers the save recorded.
    pause_ = {true, now, g.clockRunning, g.periodicDueMs, g.periodicEveryMs};
    frame_.playAreaEnabled = false;
    c.frameView.frameChanged(FramePart::Commands);
    return true;
}

// The frame around a loaded board: the window's size, the clock, the
// caption and the labels a new game of the mode would show.
void Game::showLoadedFrame() {
    Context& c = units_->ctx;
    // The window is sized from the tile size, while restore sizes it from the cell size; both
    // sizes are set equal there.
    c.frameView.layoutWindow(board_.TileW * board_.MaxX + 24, board_.TileH * board_.MaxY + 104);
    // The clock shows when the saved game's clock was running or the Timer option is on.
    frame_.strip.clockVisible = pause_.clockRunning || options_.checked(Opt::Timer);
    frame_.strip.togglesVisible = true;
    frame_.strip.stylesVisible = state_.mode != Mode::Card;
    units_->tick.showTimeLeft();
    // Indexed by the Mode value, so this list must stay in the order of Mode's members.
    static const char* const kCaptions[] = {"Word Quellion", "Math Quellion", "Card Quellion",
                                            "Block Quellion", "Block Release"};
    frame_.caption = kCaptions[static_cast<int>(state_.mode)];
    c.frameView.frameChanged(FramePart::Caption);
    LabelState& bonus = frame_.bonus;
    bonus.visible = state_.mode != Mode::Block && state_.mode != Mode::BlockRelease;
    bonus.enabled = bonus.visible;
    // Word games show the bonus word and other modes their nonzero target. A target of 0 leaves
    // the caption as it was.
    if (state_.mode == Mode::Word)
        bonus.caption = state_.BonusWord;
    else if (state_.Target != 0)
        bonus.caption = std::to_string(state_.Target);
    c.frameView.frameChanged(FramePart::Bonus);
    c.frameView.frameChanged(FramePart::Strip);
    c.boardView.paintBackground(0);
    c.boardView.drawField();
}

// A position kept while the pointer was on a shooter holds that shooter
// highlighted; the aim highlights again whatever the pointer is on now.
void Game::releaseHighlight(Board& board) const {
    // Each selected cell is unhighlighted by the current rules, given the plain tile font colour
    // and unselected.
    for (auto& column : board.Cells)
        for (Cell& cell : column)
            if (cell.Selected) {
                units_->rules->unhighlight(cell);
                cell.FontColor = style_.pTileFontColor;
                cell.Selected = false;
            }
}

void Game::keepUndoStep(std::string position) {
    dropStaleUndoSteps();
    undoSteps_.push_back({units_->setup.gamesStarted(), std::move(position)});
    // The step list holds at most kUndoSteps positions; the oldest is dropped once it grows past
    // that.
    while (undoSteps_.size() > kUndoSteps)
        undoSteps_.pop_front();
}

void Game::dropStaleUndoSteps() {
    // A level won or a game lost since started a new game: its steps are gone.
    const uint32_t game = units_->setup.gamesStarted();
    // Looking at the newest step is enough, since every step is cleared whenever a new game's step
    // would be added.
    if (!undoSteps_.empty() && undoSteps_.back().game != game) undoSteps_.clear();
}

bool Game::canUndo() const {
    // Undo needs a playable, unpaused game whose newest step was kept in the game now running.
    return state_.phase == Phase::Playing && !pause_.paused && !undoSteps_.empty() &&
           undoSteps_.back().game == units_->setup.gamesStarted();
}

bool Game::undo() {
    dropStaleUndoSteps();
    if (!canUndo() || units_->handlersRunning > 0) return false;
    HandlerScope scope(units_->handlersRunning);
    // The step is taken off before parsing, so a position that fails to parse is dropped and undo
    // returns false.
    const std::string position = std::move(undoSteps_.back().position);
    undoSteps_.pop_back();
    Board board(style_);
    PlayState values = state_;
    TextError err;
    if (!ParsePosition(position, board, values, err)) return false;
    // The clock is not taken back.
    values.TimeLimitMs = state_.TimeLimitMs;
    values.GameStartTick = state_.GameStartTick;
    values.ClockTick = state_.ClockTick;
    // A game with an undo is marked as helped, like one with a hint.
    values.Helped = true;
    releaseHighlight(board);
    setPosition(board, values);
    // Drawing the field paints its tiles only: a cell the move filled is
    // emptied on the screen too.
    for (int x = 1; x <= board_.MaxX; x++)
        for (int y = 1; y <= board_.MaxY; y++) {
            const Cell& c = board_.Cells[x][y];
            if (c.Face.empty() && !c.Occupied) units_->ctx.boardView.eraseCell(x, y);
        }
    // An undo costs five points, as a hint does.
    units_->scoring.updateCounter(-5);
    aimAfterChange();
    return true;
}

void Game::dismissSummary() {
    units_->waits.dismissSummary();
}

}  // namespace quellion
