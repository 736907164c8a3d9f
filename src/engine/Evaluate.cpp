// Evaluation: lines read from a start cell outward in the enabled
// directions, the rule on earlier match groups, the word search with wild
// tiles and direction locks, and the marking of a match.
#include <vector>

#include "board/Game.h"
#include "dictionary/Dictionary.h"

namespace quellion {

namespace {
// Rarest letters first, so a wild tile prefers the word that is hardest to make.
constexpr const char* kWildTrialOrder = "ZXQKJVMNYBCPWFEUIOARTSDGHL";
}  // namespace

bool Game::IsWord(const std::string& candidate) const {
    return Dictionary != nullptr && Dictionary->IsWord(candidate);
}

void Game::EvaluateAt(int x, int y) {
    const bool lr = options.checked(Opt::MatchLR), rl = options.checked(Opt::MatchRL);
    const bool down = options.checked(Opt::MatchDown), up = options.checked(Opt::MatchUp);
    const bool diag = options.checked(Opt::MatchDiag);
    if (lr) EvaluateLine(x, y, 1, 0);
    if (rl) EvaluateLine(x, y, -1, 0);
    if (down) EvaluateLine(x, y, 0, 1);
    if (up) EvaluateLine(x, y, 0, -1);
    if (diag && lr && down) EvaluateLine(x, y, 1, 1);
    if (diag && rl && down) EvaluateLine(x, y, -1, -1);
    if (diag && lr && up) EvaluateLine(x, y, 1, -1);
    if (diag && rl && up) EvaluateLine(x, y, -1, 1);
}

void Game::EvaluateBoard() {
    host.showThinking(true, MaxX * MaxY);
    int position = 0;
    for (int x = 1; x <= MaxX; x++)
        for (int y = 1; y <= MaxY; y++) {
            host.processMessages();
            host.advanceThinking(++position);
            if (Cells[x][y].Occupied) EvaluateAt(x, y);
        }
    host.showThinking(false, 0);
}

void Game::EvaluateLine(int sx, int sy, int dx, int dy) {
    if (EvalSuspended || !InArray(sx, sy)) return;
    const bool blockMode = BlockKind != ' ';
    if (blockMode && options.checked(Opt::AdjacentBlocks)) {
        if (FindAdjacentGroups) FindAdjacentGroups(sx, sy);
        return;
    }
    const Colour startColour = Cells[sx][sy].TileColor;
    const int32_t startBlock = Cells[sx][sy].BlockColor;
    const bool numeric =
        mode == Mode::Math || (mode == Mode::Card && options.checked(Opt::CardMath));
    const bool rummy = mode == Mode::Card && !options.checked(Opt::CardMath);
    const bool solid = options.checked(Opt::BlockSolid);

    std::string text;
    int groups[12];
    int x = sx, y = sy;
    for (;;) {
        if (!InArray(x, y) || !Cells[x][y].Occupied) break;
        host.processMessages();
        const tCell& c = Cells[x][y];
        if (c.Matched) break;
        // An occupied cell without a face ends the line like an empty one.
        if (c.Face.empty()) break;
        if (blockMode) {
            if (solid && c.TileColor != startColour) break;
            if (!solid && c.BlockColor != startBlock) break;
        }
        groups[text.size()] = c.GroupId;
        if (numeric)
            text += static_cast<char>(c.Value);
        else
            text += c.Face[0];
        if (numeric && NumericCheck) {
            LineVerdict v = NumericCheck(text, sx, sy, dx, dy);
            if (v != LineVerdict::Continue) return;
        }
        if (rummy && text.size() > 2 && RummyCheck) {
            if (RummyCheck(text, sx, sy, dx, dy) == LineVerdict::Matched) return;
        }
        x += dx;
        y += dy;
        if (text.size() > 9) break;
    }

    // End of the line with no match reported.
    if (mode == Mode::Math || mode == Mode::Card) return;
    const int length = static_cast<int>(text.size());
    if (blockMode && length < options.value(Opt::MinBlocks)) return;
    if (mode == Mode::Word && length < options.value(Opt::minAccept)) return;

    // A line may run into tiles of earlier matches: it keeps the cells up to
    // the first change of group, and one or two cells of a single earlier
    // group do not make a match of their own.
    int kept = 0, first = 0, nonZero = 0, zero = 0;
    for (int k = 0; k < length; k++) {
        const int g = groups[k];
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
    if (nonZero >= 1 && nonZero <= 2) return;

    if (blockMode) {
        MarkMatch(text, sx, sy, dx, dy);
        ScoreMatch(text);
        return;
    }
    if (mode == Mode::Word)
        wordSearch_(text.substr(0, static_cast<size_t>(kept)), sx, sy, dx, dy, x, y);
}

void Game::wordSearch_(const std::string& text, int sx, int sy, int dx, int dy, int stopX,
                       int stopY) {
    int L = static_cast<int>(text.size());
    if (L < 3) return;
    const bool autoMatch = options.checked(Opt::AutoMatch);
    const int minAccept = options.value(Opt::minAccept);
    for (;;) {
        std::string candidate = text.substr(0, static_cast<size_t>(L));
        bool word;
        const size_t wild = candidate.find('?');
        if (wild != std::string::npos) {
            word = false;
            for (const char* p = kWildTrialOrder; *p; p++) {
                candidate[wild] = *p;
                if (IsWord(candidate)) {
                    WildLetter = *p;
                    word = true;
                    break;
                }
            }
        } else {
            word = IsWord(candidate);
        }
        if (word) {
            // A cell takes the direction of the first line it ended; a word in
            // another direction ending at the same cell is not counted again.
            if (InArray(stopX, stopY)) {
                tCell& lock = Cells[stopX][stopY];
                if (lock.LockDX == 99) {
                    lock.LockDX = dx;
                    lock.LockDY = dy;
                } else if (lock.LockDX != dx || lock.LockDY != dy) {
                    return;
                }
            }
            if (!autoMatch) {
                MarkMatch(candidate, sx, sy, dx, dy);
            } else if (L >= minAccept) {
                MarkMatch(candidate, sx, sy, dx, dy);
                ScoreMatch(candidate);
                return;
            }
        }
        if (--L <= 2) return;
    }
}

void Game::MarkMatch(const std::string& text, int sx, int sy, int dx, int dy) {
    if (!InArray(sx, sy) || Cells[sx][sy].Expiry >= 1) return;
    if (Cells[sx][sy].Matched)
        MatchGroup = Cells[sx][sy].GroupId;
    else
        MatchGroup++;
    uint32_t expiry = host.tickCount() + 250;
    if (expiry == 0) expiry = 1;  // 0 would read as "no removal time"
    const bool blockMode = BlockKind != ' ';
    for (size_t i = 0; i < text.size(); i++) {
        const int x = sx + static_cast<int>(i) * dx, y = sy + static_cast<int>(i) * dy;
        if (!InArray(x, y)) break;
        tCell& c = Cells[x][y];
        if (c.Face == "?") c.Face = std::string(1, WildLetter);
        c.Matched = true;
        if (!blockMode) c.Expiry = expiry;
        c.GroupId = MatchGroup;
        c.MatchText = text;
        c.TileColor = style.mTileColor;
        host.drawTile(x, y);
    }
}

}  // namespace quellion
