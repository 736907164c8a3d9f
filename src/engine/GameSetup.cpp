// A new game: window sizing, the clocks and the score, the mode's set-up,
// the level's goals and the timers.
#include "engine/GameSetup.h"

#include <algorithm>
#include <cstdio>

#include "board/Layouts.h"
#include "engine/Aim.h"
#include "engine/Scoring.h"
#include "engine/Switches.h"
#include "engine/Tick.h"
#include "engine/modes/ModeRules.h"
#include "presentation/Style.h"

namespace quellion {

int GameSetup::readSettingInt(const char* key, int def) const {
    return ctx_.settings ? ctx_.settings->ReadInteger("Options", key, def) : def;
}

std::vector<int> GameSetup::checkedWordLists() const {
    std::vector<int> lists;
    const std::vector<bool>& checked = ctx_.state.WordListChecked;
    for (size_t i = 0; i < checked.size(); i++)
        if (checked[i]) lists.push_back(static_cast<int>(i));
    // The selection passed to the word lists holds at most 100 indexes.
    if (lists.size() > 100) lists.resize(100);
    if (lists.empty()) lists.push_back(0);
    return lists;
}

void GameSetup::setPhase(Phase phase) {
    ctx_.state.phase = phase;
    ctx_.frameView.frameChanged(FramePart::Commands);
}

void GameSetup::setCaption(const std::string& caption) {
    ctx_.frame.caption = caption;
    ctx_.frameView.frameChanged(FramePart::Caption);
}

void GameSetup::applyTileRoles() {
    ApplyTileRoles(ctx_.board, ctx_.style, ctx_.rules->plainTiles());
}

void GameSetup::drawBonusWord() {
    scoring_.drawBonusWord();
}

void GameSetup::toggleGravity() {
    switches_.toggleGravity();
}

void GameSetup::switchGravityOn() {
    switches_.switchGravityOn();
}

void GameSetup::buildBoard(bool applyRoles) {
    Board& b = ctx_.board;
    b.Rings = ctx_.options.value(Opt::nRings);
    b.ResetGrid();
    ctx_.boardView.drawField();
    b.BuildRings(*ctx_.rules);

    if (ctx_.options.text(Opt::Format).empty()) ctx_.options.setText(Opt::Format, "Random");
    Layouts layouts(b, *ctx_.rules, ctx_.rng, ctx_.appDir + "qn/A-Z");
    PlayState& s = ctx_.state;
    s.LayoutName = layouts.ChoosePattern(ctx_.options.text(Opt::Format),
                                         ctx_.rules->mode() == Mode::BlockRelease);
    layouts.LayOut(s.LayoutName);
    if (!layouts.problem().empty()) ctx_.frameView.showFlash(layouts.problem(), false, 0);
    ctx_.frame.strip.levelText = "Level " + std::to_string(s.Level) + " - " + s.LayoutName;
    ctx_.frameView.frameChanged(FramePart::Strip);
    // Five points a target, twenty at least, advance to the next level.
    s.MinAdvance = std::max(20, 5 * b.CountOccupied());
    s.CellCount = b.MaxX * b.MaxY;

    if (applyRoles) applyTileRoles();
}

void GameSetup::startNewGame() {
    Context& c = ctx_;
    PlayState& s = c.state;
    FrameModel& f = c.frame;
    if (s.phase == Phase::Busy) return;
    // Commands and the option groups wait while the game is built.
    setPhase(Phase::Busy);
    gamesStarted_++;
    s.Helped = false;

    c.banner.clear();
    c.platform.stopTimer(TimerId::Clock);
    scoring_.updateCounter(0);
    s.Helped = false;
    f.clockText = "00:00";
    c.frameView.frameChanged(FramePart::Clock);

    // The style's texture flags may have been edited since the last game.
    ReadTextureFlags(c.settings, s.StyleSection, c.style);

    // The tile size chosen in the options; with none chosen it stays.
    if (const int size = c.options.tileSize(); size > 0)
        c.board.CellWH = static_cast<uint16_t>(size);

    f.strip.clockVisible = c.options.checked(Opt::Timer);
    c.frameView.frameChanged(FramePart::Strip);
    c.platform.stopTimer(TimerId::Banner);
    c.platform.stopTimer(TimerId::Periodic);

    Board& b = c.board;
    b.MaxX = static_cast<uint16_t>(ClampColumns(readSettingInt("MaxX", 19)));
    b.MaxY = static_cast<uint16_t>(ClampRows(readSettingInt("MaxY", 15)));
    c.rules->cellPitch(b.CellWH, b.TileW, b.TileH);
    c.frameView.layoutWindow(b.TileW * b.MaxX + 24, b.TileH * b.MaxY + 104);

    c.boardView.setBusyCursor(true);
    f.strip.counterColour = kNavy;
    c.frameView.frameChanged(FramePart::Score);
    f.playAreaEnabled = false;
    c.platform.processMessages();
    c.banner.showNext();

    f.bonus.bold = false;
    f.bonus.background = kWhite;
    f.bonus.fontColour = kRed;
    f.bonus.visible = true;
    f.bonus.enabled = false;
    f.strip.stylesVisible = false;
    c.frameView.frameChanged(FramePart::Bonus);
    c.frameView.frameChanged(FramePart::Strip);

    c.rules->setup(*this);

    scoring_.updateCounter(0);
    c.frameView.hideFlash();
    c.banner.clear();
    c.platform.processMessages();
    c.platform.processMessages();

    c.boardView.paintBackground(0);
    c.boardView.drawField();
    c.boardView.setBusyCursor(true);
    c.platform.startTimer(TimerId::Banner, 100);

    f.strip.counterColour = kNavy;
    f.strip.counterHint =
        "Minimum score to advance to next level is " + std::to_string(s.MinAdvance);
    c.frameView.frameChanged(FramePart::Score);
    c.platform.processMessages();

    aim_.forgetMark();
    const int occupied = b.CountOccupied();
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++)
            b.Cells[x][y].Matched = false;
    c.platform.processMessages();

    aim_.forgetHighlight();
    f.strip.togglesVisible = true;
    f.strip.stylesVisible = true;
    c.frameView.frameChanged(FramePart::Strip);

    // A minute for every four targets, four to thirty minutes in all.
    const int minutes = std::clamp(occupied / 4, 4, 30);
    s.TimeLimitMs = static_cast<uint32_t>(minutes) * 60000u;
    s.GameStartTick = c.platform.tickCount();
    // The first clock tick takes half a second off at once, so a four-minute
    // game opens at 03:59.
    s.ClockTick = s.GameStartTick - 500u;
    if (tick_) tick_->clockTick();

    // A saved game goes once a new game starts (before the commands follow
    // the new phase, so Load Game goes grey); a failure to delete it is
    // harmless.
    if (!c.savedGamePath.empty())
        std::remove(c.savedGamePath.c_str());
    else if (c.appFolder)
        c.appFolder->remove("qn/saved.game");
    else if (!c.appDir.empty())
        std::remove((c.appDir + "qn/saved.game").c_str());

    s.everPlayed = true;
    f.playAreaEnabled = true;
    setPhase(Phase::Playing);

    if (c.options.checked(Opt::Timer))
        c.platform.startTimer(TimerId::Clock, 500);
    else
        c.platform.stopTimer(TimerId::Clock);
    c.platform.startTimer(TimerId::Periodic, (c.rng.random(20) + 1) * 1000);

    c.boardView.setBusyCursor(false);
    c.platform.setIdleHandler(true);
}

}  // namespace quellion
