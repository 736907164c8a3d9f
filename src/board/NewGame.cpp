// A new game: window sizing through the host, the clocks and the score, the
// five mode setups, the level's goals and the timers.
#include <algorithm>
#include <cstdio>

#include "board/Game.h"
#include "dictionary/Dictionary.h"
#include "shell/SettingsFile.h"

namespace quellion {

namespace {
// The tile size panels and the pixel size each selects.
constexpr Opt kSizePanels[] = {Opt::Size1, Opt::Size2, Opt::Size3, Opt::Size4};
// Index i of this table is the pixel size of panel i in kSizePanels.
constexpr int kSizePixels[] = {18, 22, 24, 26};
}  // namespace

// Columns are kept within 16..26: a setting of 30 gives 26, and one of 12 gives 16.
int ClampColumns(int maxX) {
    return std::clamp(maxX, 16, 26);
}

// Rows are not bounded by the settings file. The grid array holds 26 rows,
// and three rings need ten rows to leave an inner field for the scattered
// layouts, so rows are kept within 10..26.
int ClampRows(int maxY) {
    return std::clamp(maxY, 10, 26);
}

// Without a settings file, every read falls back to its default.
int Game::readSettingInt_(const char* key, int def) const {
    return Settings ? Settings->ReadInteger("Options", key, def) : def;
}

// Returns the indexes of the checked word lists in order, cut to the first 100; with none checked,
// list 0 is selected, so the selection is never empty.
std::vector<int> Game::CheckedWordLists() const {
    std::vector<int> lists;
    for (size_t i = 0; i < WordListChecked.size(); i++)
        if (WordListChecked[i]) lists.push_back(static_cast<int>(i));
    // The selection passed to the word lists holds at most 100 indexes.
    if (lists.size() > 100) lists.resize(100);
    if (lists.empty()) lists.push_back(0);
    return lists;
}

// The processMessages calls below let clicks run in the middle of setup; NewGameBusy is set before
// the first of them and cleared near the end, so a second New Game click returns at once.
void Game::New1Click() {
    if (NewGameBusy) return;

    // 2.
    banner.caption.clear();
    host.bannerChanged();
    host.stopTimer(TimerId::Clock);
    UpdateCounter(0);
    ClockText = "00:00";
    host.clockChanged();

    // 3. The style's texture flags may have been edited since the last game.
    if (Settings) {
        const std::string section = StyleSection;
        style.mTile = static_cast<int16_t>(Settings->ReadInteger(section, "mTile", 0));
        style.tTile = static_cast<int16_t>(Settings->ReadInteger(section, "tTile", 0));
        style.pTile = static_cast<int16_t>(Settings->ReadInteger(section, "pTile", 0));
        style.sTile = static_cast<int16_t>(Settings->ReadInteger(section, "sTile", 0));
    }

    // 4. The last green size panel decides; with none green the size stays.
    for (int i = 0; i < 4; i++)
        if (options.value(kSizePanels[i]) == kGreen) CellWH = static_cast<uint16_t>(kSizePixels[i]);

    // 5.
    strip.clockVisible = options.checked(Opt::Timer);
    host.statusStripChanged();

    // 6.
    host.setCommandEnabled(Command::Settings, false);
    host.setCommandEnabled(Command::NewGame, false);
    host.stopTimer(TimerId::Banner);
    host.stopTimer(TimerId::Periodic);

    // 7. and 8.
    MaxX = static_cast<uint16_t>(ClampColumns(readSettingInt_("MaxX", 19)));
    MaxY = static_cast<uint16_t>(ClampRows(readSettingInt_("MaxY", 15)));
    TileW = TileH = CellWH;
    // Card mode uses fixed 24 by 27 tiles, whatever size panel is green.
    if (mode == Mode::Card) {
        TileW = 24;
        TileH = 27;
    }

    // 9. to 11.
    host.layoutWindow(TileW * MaxX + 24, TileH * MaxY + 104);

    // 12. and 13.
    host.setBusyCursor(true);
    strip.counterColour = kNavy;
    host.scoreChanged();
    NewGameBusy = true;
    xGameEnabled = false;
    host.processMessages();
    host.setCommandEnabled(Command::NewGame, false);
    ShowNextBanner();

    // 14.
    Bonus.bold = false;
    Bonus.background = kWhite;
    Bonus.fontColour = kRed;
    Bonus.visible = true;
    Bonus.enabled = false;
    strip.stylesVisible = false;
    host.bonusChanged();
    host.statusStripChanged();

    // 15. and 16.
    BlockKind = ' ';
    // BlockKind was just reset to a space; only the block setup sets it again, and
    // FillPerimeterCell chooses block colours by it.
    switch (mode) {
        case Mode::Word:
            SetupWordMode();
            break;
        case Mode::Block:
        case Mode::BlockRelease:
            SetupBlockMode();
            break;
        case Mode::Math:
            SetupMathMode();
            break;
        case Mode::Card:
            SetupCardMode();
            break;
    }

    // 17.
    UpdateCounter(0);
    host.hideFlash();
    banner.caption.clear();
    host.bannerChanged();
    host.processMessages();
    host.processMessages();

    // 18. and 19.
    host.formPaint(0);
    host.drawField();
    host.setBusyCursor(true);
    host.startTimer(TimerId::Banner, 100);

    // 20.
    strip.counterColour = kNavy;
    strip.counterHint = "Minimum score to advance to next level is " + std::to_string(MinAdvance);
    host.scoreChanged();
    host.processMessages();

    // 21. and 22.
    MarkX = 0;
    // Every occupied grid cell is counted after setup; the count sets the time limit below.
    int occupied = 0;
    for (int x = 1; x <= MaxX; x++)
        for (int y = 1; y <= MaxY; y++) {
            if (Cells[x][y].Occupied) occupied++;
            Cells[x][y].Matched = false;
        }
    host.processMessages();

    // 23. to 25.
    HoverX = HoverY = 0;
    strip.togglesVisible = true;
    strip.stylesVisible = true;
    host.statusStripChanged();
    ModeMenuEnabled = false;
    host.setCommandEnabled(Command::Mode, false);
    host.setCommandEnabled(Command::Quit, true);
    host.setCommandEnabled(Command::Settings, false);
    options.setBoxEnabled("gSettings", false);
    options.setBoxEnabled("gMatch", false);

    // 26. to 28.
    int minutes = std::clamp(occupied / 4, 4, 30);
    // The limit is one minute per four occupied cells, clamped to 4..30 minutes: 60 cells give 15
    // minutes (900000 ms), 10 cells give 4, and 200 give 30.
    TimeLimitMs = static_cast<uint32_t>(minutes) * 60000u;
    // The start tick is taken first, and the clock handler then runs once right away rather than
    // waiting for the timer.
    GameStartTick = host.tickCount();
    gTimerTimer();

    // 29. and 30.
    host.setCommandEnabled(Command::NewGame, true);
    host.setCommandEnabled(Command::Save, true);
    // Setup is done, and New Game clicks are handled again.
    NewGameBusy = false;
    xGameEnabled = true;
    host.setCommandEnabled(Command::Settings, true);

    // 31.
    if (options.checked(Opt::Timer))
        host.startTimer(TimerId::Clock, 500);
    else
        host.stopTimer(TimerId::Clock);
    // The first periodic event comes after 1 to 20 whole seconds.
    host.startTimer(TimerId::Periodic, (rng.random(20) + 1) * 1000);

    // 32. A stale saved-game marker goes; a failure to delete it is harmless.
    if (!AppDir.empty()) std::remove((AppDir + "qn/saved.game").c_str());

    // 33.
    GameStarted = true;
    host.setCommandEnabled(Command::Quit, true);
    host.setBusyCursor(false);
    // The idle handler goes in last, once the board and the timers are ready.
    host.setIdleHandler(true);
}

// Empties the grid, deals the rings and lays out the level; the role
// colours follow unless the caller still has cells to change first.
void Game::buildBoard_(bool applyRoles) {
    // The rings are built before the pattern is laid, because layouts skip perimeter cells and
    // need them marked; drawField in between shows the emptied grid.
    ResetGrid();
    host.drawField();
    BuildRings();
    LayOutPattern();
    if (applyRoles) ApplyTileRoles();
}

void Game::SetupWordMode() {
    // The checked lists are selected before the board is dealt.
    if (Dictionary) Dictionary->SelectLists(CheckedWordLists());
    strip.stylesVisible = true;
    Bonus.enabled = true;
    host.statusStripChanged();

    buildBoard_();

    BonusWord.clear();
    BonusClick(false);
    Bonus.hint = "Bonus word to match";
    host.bonusChanged();

    Caption = "Word Quellion";
    host.setWindowCaption(Caption);
    RuleText = "Shoot letters to form words";
    ShowNextBanner();
}

void Game::SetupMathMode() {
    Bonus.visible = true;
    Bonus.enabled = true;
    Bonus.bold = true;
    Bonus.background = kSilver;
    if (options.checked(Opt::MathEquations)) {
        Bonus.caption = "+ - \xD7 \xF7";
        Bonus.hint = "Line up 3 numbers into valid equation";
    } else {
        // The tag holds the target number, and the caption shows it.
        Bonus.tag = options.value(Opt::MathTarget);
        Bonus.caption = std::to_string(Bonus.tag);
        Bonus.hint = "Line up at least 2 numbers that will add up to " + Bonus.caption;
    }
    host.bonusChanged();
    RuleText = Bonus.hint;
    ShowNextBanner();
    strip.stylesVisible = true;
    host.statusStripChanged();

    buildBoard_();

    Caption = "Math Quellion";
    host.setWindowCaption(Caption);
}

void Game::SetupCardMode() {
    strip.stylesVisible = false;
    host.statusStripChanged();
    Bonus.visible = true;
    Bonus.enabled = true;
    Bonus.bold = true;
    Bonus.background = kSilver;

    // A fresh deck is shuffled before dealing, so cards left over from the last game are not dealt
    // again.
    NewDeck();
    buildBoard_();

    if (options.checked(Opt::Rummy)) {
        Caption = "Rummy Quellion";
        Bonus.caption.clear();
        Bonus.hint.clear();
    } else {
        Caption = "Card Quellion";
        Bonus.tag = options.value(Opt::CardTarget);
        Bonus.caption = std::to_string(Bonus.tag);
        Bonus.hint = "Line up at least 2 cards that will form " + Bonus.caption;
    }
    host.setWindowCaption(Caption);
    host.bonusChanged();
    RuleText = "Shoot cards to match target value";
    ShowNextBanner();
}

void Game::SetupBlockMode() {
    BlockKind = 'B';
    Bonus.visible = false;
    host.bonusChanged();

    // Block textures follow BlockSolid, overriding the pTile and tTile values that New1Click read
    // from the style section.
    const int16_t textured = options.checked(Opt::BlockSolid) ? 0 : 1;
    style.pTile = style.tTile = textured;

    if (mode == Mode::BlockRelease) {
        // Block Release plays with fixed options whatever was chosen before.
        options.setText(Opt::lGravity, "Down");
        options.setChecked(Opt::FullGravity, true);
        options.selectItem(Opt::Gravity, 0);
        // This is called after the gravity controls are set, so it acts on the new values.
        GravityClick();
        options.setValue(Opt::Colors, 5);
        options.setValue(Opt::MinBlocks, 3);
        options.setChecked(Opt::PerimeterMorphing, true);
        options.setChecked(Opt::RandomAdditions, true);
        options.setValue(Opt::nRings, 2);
        // BlockKind 'P' marks Block Release; plain Block keeps 'B'.
        BlockKind = 'P';
    }

    static constexpr Opt kSwatches[] = {Opt::BlockColor1, Opt::BlockColor2, Opt::BlockColor3,
                                        Opt::BlockColor4, Opt::BlockColor5, Opt::BlockColor6,
                                        Opt::BlockColor7, Opt::BlockColor8, Opt::BlockColor9};
    // The nine swatch values are read, then cut to the Colors option: with 5 colours, tiles draw
    // from the first five. The list is filled before the board is built, because block tiles draw
    // their colours from it.
    BlockColors.clear();
    for (Opt o : kSwatches)
        BlockColors.push_back(options.value(o));
    BlockColors.resize(static_cast<size_t>(options.value(Opt::Colors)));

    // Roles wait so that the release markers below are placed first and then take their role
    // colours with the rest.
    buildBoard_(false);

    if (mode == Mode::BlockRelease) {
        // The four release markers go in row Rings()+2, at columns 7, 9, 11 and 13, replacing
        // whatever the layout put there.
        const int row = Rings() + 2;
        for (int x : {7, 9, 11, 13}) {
            tCell& c = Cells[x][row];
            c.TileColor = kNoColour;
            c.BaseColor = kNoColour;
            c.FontColor = 255;
            c.Face = std::string(1, kReleaseMarker);
        }
    }

    ApplyTileRoles();
    Caption = "Block Quellion";
    host.setWindowCaption(Caption);
    RuleText = "Shoot blocks to eliminate adjacent blocks";
    ShowNextBanner();
}

}  // namespace quellion
