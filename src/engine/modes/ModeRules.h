// The rules of a mode: how its tiles are dealt, look when aimed and land,
// how a line of them is read and scored, and its part of a new game. Every
// rule is pure virtual, so a mode cannot leave one out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/Board.h"
#include "engine/PlayState.h"

namespace quellion {

class Evaluator;
class GameSetup;

// What a mode says of the line read so far.
enum class LineVerdict : uint8_t { Continue, NoMatch, Matched };

// A line being read from a start cell outward: its text so far (a face
// character or a value byte a cell), the match group of each cell, the
// start and the step, and the first cell past the line.
struct LineRead {
    std::string text;
    int groups[12] = {};
    int sx = 0, sy = 0, dx = 0, dy = 0;
    int stopX = 0, stopY = 0;
    // A count a mode carries from one cell of the line to the next (the set
    // count of rummy).
    int carry = 0;
};

// How a mode reads a line: which cell ends it, what each cell adds to its
// text, and whether the mode looks at the line after every cell.
struct LineReading {
    // A cell whose kind differs from the start cell's ends the line.
    enum class Kind : uint8_t { Any, TileColour, BlockColour };
    // What a cell adds to the text: its face's first character, its value
    // as one byte, or a space (only the length counts).
    enum class Char : uint8_t { Face, Value, Space };
    Kind kind = Kind::Any;
    Char chars = Char::Face;
    // Release markers end a line.
    bool markersEnd = false;
    // readStep is asked after every cell.
    bool checksSteps = false;
};

class ModeRules : public TileDealer {
  public:
    explicit ModeRules(Context& ctx) : ctx_(ctx) {}

    virtual Mode mode() const = 0;

    // ---- tiles ----
    // Plain tiles take their role's colour; blocks keep the colour dealt.
    virtual bool plainTiles() const = 0;
    // The cell pitch for a tile size: square, or 24 x 27 for cards.
    virtual void cellPitch(uint16_t cellWH, uint16_t& w, uint16_t& h) const = 0;
    // What a shooter shows while aimed, and again once released.
    virtual void highlight(Cell& c) const = 0;
    virtual void unhighlight(Cell& c) const = 0;
    // The tile a fired shooter leaves in its landing cell.
    virtual void land(const Cell& shooter, Cell& target) const = 0;
    // A fresh tile for the outermost ring cell behind a fired shooter.
    virtual void dealRefill(int x, int y) = 0;
    // A click on an empty field cell may drop a blank target.
    virtual bool takesBlankTargets() const = 0;

    // ---- matching ----
    // True when matches are groups of touching tiles found over the whole
    // board (adjacent blocks) instead of lines read from a start cell.
    virtual bool findsGroups() const = 0;
    // Marks every group of touching tiles large enough to match.
    virtual void findGroups(Evaluator& ev) = 0;
    // How lines are read, asked once for each start cell so that reading
    // cell by cell needs no further question of the mode.
    virtual LineReading lineReading() const = 0;
    // Asked after each cell when the reading checks steps; a verdict other
    // than Continue ends the reading.
    virtual LineVerdict readStep(LineRead& line, Evaluator& ev) = 0;
    // The line ended without a verdict.
    virtual void lineEnded(const LineRead& line, Evaluator& ev) = 0;
    // A matched tile waits 250 ms before its removal (blocks go at once).
    virtual bool matchesWait() const = 0;
    // Words are scored when the player removes them by hand (marking only
    // shows them); the other modes score a match once, when it is marked.
    virtual bool scoresAtRemoval() const = 0;

    // ---- scoring ----
    virtual int points(const std::string& matchText) const = 0;
    // Why the match scores, in the mode's words, for the banner: the word
    // and its meaning, the equation or sum, the card combination, the size
    // of the block line. The points are the banner's to add.
    virtual std::string reason(const std::string& matchText) const = 0;
    virtual bool hasBonusWord() const = 0;

    // ---- new game ----
    // The mode's part of a new game: labels, caption, rule text, the board.
    virtual void setup(GameSetup& setup) = 0;

  protected:
    Context& ctx_;
};

// The rules of a mode (Block Release is the block rules with the release flag).
std::unique_ptr<ModeRules> MakeRules(Mode mode, Context& ctx);

}  // namespace quellion
