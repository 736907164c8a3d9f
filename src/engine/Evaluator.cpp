// Reading lines, the group rule and marking matches.
#include "engine/Evaluator.h"

#include "engine/Scoring.h"
#include "engine/modes/ModeRules.h"

namespace quellion {

bool Evaluator::isWord(const std::string& candidate) const {
    return ctx_.dictionary != nullptr && ctx_.dictionary->IsWord(candidate);
}

void Evaluator::scoreMatch(const std::string& text) {
    scoring_.scoreMatch(text);
}

void Evaluator::groupMarked(int size) {
    scoring_.groupMarked(size);
}

// The cells are marked first and ResultText is stored next, so the result text is already in place
// when scoreMatch runs for the line's text.
void Evaluator::matchFound(const LineRead& line, const std::string& result) {
    markMatch(line.text, line.sx, line.sy, line.dx, line.dy);
    ctx_.state.ResultText = result;
    scoreMatch(line.text);
}

void Evaluator::evaluateAt(int x, int y) {
    // Gravity::moveTile sets EvalSuspended while a tile record is being copied, so no line is read
    // from a half-moved tile.
    if (ctx_.state.EvalSuspended) return;
    const Options& o = ctx_.options;
    const bool lr = o.checked(Opt::MatchLR), rl = o.checked(Opt::MatchRL);
    const bool down = o.checked(Opt::MatchDown), up = o.checked(Opt::MatchUp);
    const bool diag = o.checked(Opt::MatchDiag);
    // Groups are searched over the whole board, which reads the same from
    // every start cell and direction: one search stands for all of them, and
    // with no direction to read there is none.
    if (ctx_.rules->findsGroups()) {
        if (lr || rl || down || up) ctx_.rules->findGroups(*this);
        return;
    }
    if (lr) evaluateLine(x, y, 1, 0);
    if (rl) evaluateLine(x, y, -1, 0);
    if (down) evaluateLine(x, y, 0, 1);
    if (up) evaluateLine(x, y, 0, -1);
    // A diagonal is read only when both of its directions are enabled.
    if (diag && lr && down) evaluateLine(x, y, 1, 1);
    if (diag && rl && down) evaluateLine(x, y, -1, -1);
    if (diag && lr && up) evaluateLine(x, y, 1, -1);
    if (diag && rl && up) evaluateLine(x, y, -1, 1);
}

void Evaluator::evaluateBoard() {
    Board& b = ctx_.board;
    ctx_.frameView.showThinking(true, b.MaxX * b.MaxY);
    int position = 0;
    const bool groups = ctx_.rules->findsGroups();
    bool occupied = false;
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++) {
            ctx_.platform.processMessages();
            ctx_.frameView.advanceThinking(++position);
            if (!b.Cells[x][y].Occupied) continue;
            // Only whether any tile exists is recorded here; an empty board runs no group search
            // at all.
            occupied = true;
            if (!groups) evaluateAt(x, y);
        }
    // The group search renumbers the whole board; once is enough.
    if (groups && occupied) evaluateAt(1, 1);
    ctx_.frameView.showThinking(false, 0);
}

// Collects one character and one GroupId per cell, stepping by (dx, dy). It stops at a cell that
// is off the board, empty, matched or faceless, at a release marker when markers end lines, at a
// colour other than the start cell's, or after ten characters. The mode then judges the line
// through lineEnded, unless readStep ended the reading earlier.
void Evaluator::evaluateLine(int sx, int sy, int dx, int dy) {
    if (ctx_.state.EvalSuspended || !Board::InArray(sx, sy)) return;
    ModeRules& rules = *ctx_.rules;
    // Even a direct call defers to the board-wide group search when the mode finds groups.
    if (rules.findsGroups()) {
        rules.findGroups(*this);
        return;
    }
    Board& b = ctx_.board;
    const LineReading reading = rules.lineReading();
    // The colours are taken from the start cell once, so every later cell is compared with the
    // start and not with its neighbour.
    const Colour startTile = b.Cells[sx][sy].TileColor;
    const int32_t startBlock = b.Cells[sx][sy].BlockColor;

    LineRead line;
    line.sx = sx;
    line.sy = sy;
    line.dx = dx;
    line.dy = dy;
    int x = sx, y = sy;
    for (;;) {
        if (!Board::InArray(x, y) || !b.Cells[x][y].Occupied) break;
        ctx_.platform.processMessages();
        const Cell& c = b.Cells[x][y];
        if (c.Matched) break;
        // An occupied cell without a face ends the line like an empty one.
        if (c.Face.empty()) break;
        if (reading.markersEnd && c.Face[0] == kReleaseMarker) break;
        if (reading.kind == LineReading::Kind::TileColour && c.TileColor != startTile) break;
        if (reading.kind == LineReading::Kind::BlockColour && c.BlockColor != startBlock) break;
        // This is written before the character is appended, so groups[k] always belongs to
        // text[k], and the ten-character cap keeps the index from 0 to 9.
        line.groups[line.text.size()] = c.GroupId;
        switch (reading.chars) {
            case LineReading::Char::Face:
                line.text += c.Face[0];
                break;
            case LineReading::Char::Value:
                line.text += static_cast<char>(c.Value);
                break;
            case LineReading::Char::Space:
                line.text += ' ';
                break;
        }
        // Any verdict other than Continue ends the reading with no call to lineEnded.
        if (reading.checksSteps && rules.readStep(line, *this) != LineVerdict::Continue) return;
        x += dx;
        y += dy;
        // Lines are read ten cells deep at most.
        if (line.text.size() > 9) break;
    }
    // The stop cell is the first cell not taken, either the blocking cell or the one after the
    // tenth, and it may lie off the board.
    line.stopX = x;
    line.stopY = y;
    rules.lineEnded(line, *this);
}

// Examples: groups 0,0,0 pass with kept 3. Groups 0,0,5,5,5 pass with kept 5, since three cells of
// group 5 count. Groups 3,3,8 stop at the change to 8 with kept 2 and fail, since only two cells
// of group 3 were counted.
bool Evaluator::passesGroupRule(const LineRead& line, int& kept) {
    const int length = static_cast<int>(line.text.size());
    int first = 0, nonZero = 0, zero = 0;
    kept = 0;
    for (int k = 0; k < length; k++) {
        const int g = line.groups[k];
        kept++;
        if (g > 0 && first > 0 && g != first) {
            kept--;
            break;
        }
        if (g == 0 && nonZero == 1 && zero > 1) break;
        if (g > 0 && first == 0) {
            first = g;
            nonZero = 1;
            continue;
        }
        if (g == 0 && nonZero > 0 && zero > 0) break;
        if (g == 0)
            zero++;
        else
            nonZero++;
    }
    return !(nonZero >= 1 && nonZero <= 2);
}

void Evaluator::markMatch(const std::string& text, int sx, int sy, int dx, int dy) {
    Board& b = ctx_.board;
    PlayState& s = ctx_.state;
    // A start cell that already has a removal time marks nothing, so a line read again before its
    // removal is not marked twice.
    if (!Board::InArray(sx, sy) || b.Cells[sx][sy].Expiry >= 1) return;
    // A match starting on a matched tile joins that tile's group.
    if (b.Cells[sx][sy].Matched)
        s.MatchGroup = b.Cells[sx][sy].GroupId;
    else
        s.MatchGroup++;
    // Removal is due 250 ticks after now, and a sum that wraps to exactly 0 is moved to 1.
    uint32_t expiry = ctx_.platform.tickCount() + 250;
    if (expiry == 0) expiry = 1;  // 0 would read as "no removal time"
    const bool waits = ctx_.rules->matchesWait();
    for (size_t i = 0; i < text.size(); i++) {
        const int x = sx + static_cast<int>(i) * dx, y = sy + static_cast<int>(i) * dy;
        // Marking stops at the board edge, so a longer text marks only the cells that exist.
        if (!Board::InArray(x, y)) break;
        Cell& c = b.Cells[x][y];
        if (c.Face == "?") c.Face = std::string(1, s.WildLetter);
        c.Matched = true;
        // Only modes whose matches wait give their cells a removal time; in other modes the cells
        // keep their Expiry.
        if (waits) c.Expiry = expiry;
        // Every cell takes the group chosen above, so a match that starts on a matched tile joins
        // that tile's earlier group.
        c.GroupId = s.MatchGroup;
        c.MatchText = text;
        c.TileColor = ctx_.style.mTileColor;
        ctx_.boardView.drawTile(x, y);
    }
}

}  // namespace quellion
