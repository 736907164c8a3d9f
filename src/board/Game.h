// The one game: the board, the game-wide values and every operation on them,
// from a new game to shots, evaluation, scoring and the tick. The platform is
// reached only through Host; options come from the option store.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/Host.h"
#include "board/Random.h"
#include "shell/Options.h"

namespace quellion {

class tDictionary;
class SettingsFile;

enum class Mode : uint8_t { Word, Math, Card, Block, BlockRelease };

// Colours and texture flags of the current tile style (loading defaults).
struct TileStyle {
    Colour pTileColor = 0x00FF0000;
    Colour tTileColor = 0x00008000;
    Colour mTileColor = 0x000000FF;
    Colour sTileColor = 0x00008000;
    Colour pTileFontColor = kWhite;
    Colour tTileFontColor = kWhite;
    Colour mTileFontColor = kWhite;
    Colour sTileFontColor = kWhite;
    int16_t pTile = 0, tTile = 0, mTile = 0, sTile = 0;
};

// A label of the control strip as the game last set it.
struct LabelState {
    std::string caption;
    std::string hint;
    bool visible = true;
    bool enabled = true;
    bool bold = false;
    Colour fontColour = kBlack;
    Colour background = kWhite;
    int tag = 0;
};

// The scrolling banner (label lb) and its help-text counter.
struct BannerState {
    std::string caption;
    bool bold = false;
    bool italic = true;
    Colour colour = kNavy;
    uint16_t index = 0;   // BannerIndex
    bool checked = true;  // the Banner menu entry
};

// What the control strip under the grid shows.
struct StatusStrip {
    bool togglesVisible = false;  // Magnetic, Deflections, Gravity, Auto, Musik
    bool stylesVisible = false;   // the Styles label
    bool clockVisible = false;    // the clock label Timer instead of Counter
    std::string counterHint;
    Colour counterColour = kNavy;
};

constexpr int kGridSize = 27;

// Columns are kept within 16..26 whenever they are read; rows within 10..26
// (the array holds 26 rows and three rings need ten to leave a field).
int ClampColumns(int maxX);
int ClampRows(int maxY);

class Game {
  public:
    Game(Host& host, Random& rng, Options& options);

    // ---- collaborators (set by the application; may be null in tests) ----
    tDictionary* Dictionary = nullptr;
    SettingsFile* Settings = nullptr;
    std::string AppDir;  // program folder with a trailing "/"
    // Called with "W" when a level is won by the tick; the statistics file fills it.
    std::function<void(const std::string& result)> RecordGame;

    // ---- the board ----
    tCell Cells[kGridSize][kGridSize];
    uint16_t MaxX = 20, MaxY = 16;
    uint16_t CellWH = 26, TileW = 26, TileH = 26;

    // A cell or, for any index outside the array, an empty cell.
    const tCell& at(int x, int y) const;
    static bool InArray(int x, int y) { return x >= 0 && y >= 0 && x < kGridSize && y < kGridSize; }
    bool InGrid(int x, int y) const { return x >= 1 && y >= 1 && x <= MaxX && y <= MaxY; }

    void ClearCell(int x, int y);
    void ResetGrid();
    void BuildRings();
    bool NoSameNeighbour(int x, int y) const;
    struct Rect {
        int left, top, width, height;
    };
    Rect CellRect(int x, int y) const;
    // The cell under a pixel of the play area (may lie outside the grid).
    void CellAt(int px, int py, int& x, int& y) const;
    // The grid cell under a pixel; false (and 0, 0) in the margin or beyond.
    bool CellUnder(int px, int py, int& x, int& y) const;
    int Rings() const { return options.value(Opt::nRings); }
    bool InCornerSquare(int x, int y) const;
    // The board as text, one line per row: see Board.cpp for the legend.
    std::string Print() const;

    // ---- tile generators ----
    static const std::string& LetterBag();
    char DrawLetter();
    std::string RandomNumberText();
    void NewDeck();
    char DealCard();
    void CardValue(int x, int y);
    void PlaceTarget(int x, int y);
    void FillPerimeterCell(int x, int y);
    std::string CardDeck;
    std::vector<Colour> BlockColors;
    static constexpr Colour PerimeterColor = kWhite;

    // ---- layouts ----
    void LayOutPattern();
    // Lays the cells of a named pattern (one of FormatNames() or "BP").
    void LayOutNamed(const std::string& name);
    int MinAdvance = 20;
    int CellCount = 0;
    std::string LayoutName;  // the name actually laid out ("Random" resolved)

    // ---- new game ----
    void New1Click();
    void SetupWordMode();
    void SetupMathMode();
    void SetupCardMode();
    void SetupBlockMode();
    bool NewGameBusy = false;
    bool GameStarted = false;
    Mode mode = Mode::Word;
    char BlockKind = ' ';
    std::string RuleText;
    uint32_t TimeLimitMs = 0;
    uint32_t GameStartTick = 0;
    int Level = 1;
    // Checks of the word-list box kblist, by list index.
    std::vector<bool> WordListChecked;
    // The indexes passed to SelectLists by word-mode setup.
    std::vector<int> CheckedWordLists() const;

    // ---- aiming and shots ----
    void xGameMouseMove(int px, int py);
    void xGameClick();
    bool ComputeShotPath(int x, int y, int& landX, int& landY) const;
    void ShowLandingMark(int x, int y);
    void BlastCell(int x, int y);
    void RefillPerimeter(int x, int y);
    int MouseX = 0, MouseY = 0;
    int HoverX = 0, HoverY = 0;
    int MarkX = 0, MarkY = 0;
    bool xGameEnabled = true;  // the play area accepts clicks

    // ---- evaluation ----
    // What a mode's check says of the line read so far.
    enum class LineVerdict : uint8_t { Continue, NoMatch, Matched };
    // The matching rules of math, card and block modes hook in here: the
    // numeric check (math, and card arithmetic), the rummy check (card lines
    // of three or more) and the adjacent-group search of block mode. Each is
    // given the line text so far, the start cell and the step; a Matched
    // verdict means the check has marked and scored the match itself.
    std::function<LineVerdict(const std::string&, int, int, int, int)> NumericCheck;
    std::function<LineVerdict(const std::string&, int, int, int, int)> RummyCheck;
    std::function<void(int, int)> FindAdjacentGroups;
    // Gravity hooks into the tick here: the gliding of isolated tiles (run
    // first, while "Isolated Tiles Gravitate" is on) and the gravity pass
    // (run after removal while gravity is on).
    std::function<void()> GlideIsolatedTiles;
    std::function<void()> GravityPass;

    void EvaluateAt(int x, int y);
    void EvaluateBoard();
    void EvaluateLine(int x, int y, int dx, int dy);
    void MarkMatch(const std::string& text, int x, int y, int dx, int dy);
    bool IsWord(const std::string& candidate) const;
    int MatchGroup = 0;
    char WildLetter = 0;
    bool EvalSuspended = false;

    // ---- scoring, tick, levels ----
    void ScoreMatch(const std::string& text);
    void UpdateCounter(int delta);
    void BonusClick(bool clicked);
    void RemoveExpired();
    // True when a matched tile's removal time has come.
    bool MatchesDue() const;
    bool BoardCleared();
    void GameTick();
    void AdvanceLevel();
    // Level := the next layout, wrapping past the last, selected in Format.
    void StepLevel();
    // Quit (F12): ends the running game and leaves an empty board.
    void mQuitClick();
    // Next level (F3): the next layout, wrapping past the last, in a new game.
    void NextLevel1Click();
    void UpdateBlocked();
    int Score = 0;
    std::string BonusWord;
    std::string ResultText;
    bool BoardChanged = false;

    // The clock handler of the time limit (each gTimer tick).
    void gTimerTimer();
    bool ModeMenuEnabled = true;  // the Mode menu; disabled while a game is played

    // ---- switches (the tags of the toggle images) ----
    int GravityTag = 0, MagneticTag = 0, DeflectionsTag = 0, MusikTag = 0;
    std::string GravityDir = "Down";
    void GravityClick();
    void MagneticClick();
    void DeflectionsClick();

    // ---- presentation state the window shows ----
    TileStyle style;
    std::string StyleSection = "Style-Classic";
    // Makes the named style current: its section, colours and texture flags
    // (the textures themselves are the window's).
    void LoadStyleColours(std::string name);
    LabelState Bonus;
    BannerState banner;
    StatusStrip strip;
    std::string ClockText = "00:00";
    std::string Caption = "Quellion";
    void ApplyTileRole(int x, int y);
    void ApplyTileRoles();
    void ShowNextBanner();
    void bTimerTimer();
    void BannerClick();
    void FlashMessage(const std::string& text);
    void ShowHintBubble(int x, int y, const std::string& l1, const std::string& l2,
                        const std::string& l3);
    void Delay(uint32_t ms);
    // Shows the time left on the clock label (the clock handler's display).
    void ShowTimeLeft();

    Host& host;
    Random& rng;
    Options& options;

  private:
    void unhighlight_();
    void drawBlockColour_(int x, int y, int maxDraws);
    void buildBoard_(bool applyRoles = true);
    void rehover_();
    void placeCells_(int row, std::initializer_list<int> cols);
    void placeRange_(int row, int from, int to);
    void scattered_(int count);
    void randomLine_();
    void letterGlyph_(char letter);
    void wordSearch_(const std::string& text, int x, int y, int dx, int dy, int stopX, int stopY);
    void resetForNewGame_();
    int readSettingInt_(const char* key, int def) const;

    static const tCell kEmptyCell;
};

}  // namespace quellion
