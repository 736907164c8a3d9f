// Word mode: dealing letters, reading words from lines (wild tiles and the
// direction lock), letter points and the word game's set-up.
#include "engine/modes/WordRules.h"

#include "engine/Evaluator.h"
#include "engine/GameSetup.h"

namespace quellion {

namespace {
// Rarest letters first, so a wild tile prefers the word that is hardest to make.
constexpr const char* kWildTrialOrder = "ZXQKJVMNYBCPWFEUIOARTSDGHL";
}  // namespace

void WordRules::dealTarget(int x, int y) {
    if (!Board::InArray(x, y)) return;
    Cell& c = ctx_.board.Cells[x][y];
    // Targets are plain letters: no bombs, no wild tiles.
    char letter;
    do {
        letter = ctx_.gen.DrawLetter();
    } while (letter < 'A' || letter > 'Z');
    c.Face = std::string(1, letter);
    c.Value = LetterValue(letter);
    c.TileColor = ctx_.style.tTileColor;
    c.FontColor = ctx_.style.tTileFontColor;
    c.Occupied = true;
}

void WordRules::dealShooter(int x, int y) {
    if (!Board::InArray(x, y)) return;
    Cell& c = ctx_.board.Cells[x][y];
    c.Face = std::string(1, ctx_.gen.DrawLetter());
    c.TileColor = kWhite;
}

void WordRules::highlight(Cell& c) const {
    c.TileColor = ctx_.style.sTileColor;
}

void WordRules::unhighlight(Cell& c) const {
    c.TileColor = ctx_.style.pTileColor;
}

void WordRules::land(const Cell& shooter, Cell& target) const {
    target.Value = LetterValue(shooter.Face.empty() ? ' ' : shooter.Face[0]);
}

void WordRules::dealRefill(int x, int y) {
    ctx_.board.Cells[x][y].Face = std::string(1, ctx_.gen.DrawLetter());
}

bool WordRules::takesBlankTargets() const {
    return ctx_.options.checked(Opt::PermitTargets);
}

void WordRules::lineEnded(const LineRead& line, Evaluator& ev) {
    if (static_cast<int>(line.text.size()) < ctx_.options.value(Opt::minAccept)) return;
    int kept = 0;
    if (!ev.passesGroupRule(line, kept)) return;
    searchWords(line.text.substr(0, static_cast<size_t>(kept)), line, ev);
}

void WordRules::searchWords(const std::string& text, const LineRead& line, Evaluator& ev) {
    int L = static_cast<int>(text.size());
    if (L < 3) return;
    const bool autoMatch = ctx_.options.checked(Opt::AutoMatch);
    const int minAccept = ctx_.options.value(Opt::minAccept);
    for (;;) {
        std::string candidate = text.substr(0, static_cast<size_t>(L));
        bool word;
        const size_t wild = candidate.find('?');
        if (wild != std::string::npos) {
            word = false;
            for (const char* p = kWildTrialOrder; *p; p++) {
                candidate[wild] = *p;
                if (ev.isWord(candidate)) {
                    ctx_.state.WildLetter = *p;
                    word = true;
                    break;
                }
            }
        } else {
            word = ev.isWord(candidate);
        }
        if (word) {
            // A cell takes the direction of the first line it ended; a word in
            // another direction ending at the same cell is not counted again.
            if (Board::InArray(line.stopX, line.stopY)) {
                Cell& lock = ctx_.board.Cells[line.stopX][line.stopY];
                if (lock.LockDX == 99) {
                    lock.LockDX = line.dx;
                    lock.LockDY = line.dy;
                } else if (lock.LockDX != line.dx || lock.LockDY != line.dy) {
                    return;
                }
            }
            if (!autoMatch) {
                ev.markMatch(candidate, line.sx, line.sy, line.dx, line.dy);
            } else if (L >= minAccept) {
                ev.markMatch(candidate, line.sx, line.sy, line.dx, line.dy);
                ev.scoreMatch(candidate);
                return;
            }
        }
        if (--L <= 2) return;
    }
}

std::string WordRules::reason(const std::string& matchText) const {
    const std::string meaning = ctx_.dictionary ? ctx_.dictionary->Meaning(matchText) : "";
    if (meaning.empty()) return matchText;
    // The lists write their explanations in capitals; they read better small.
    std::string said = meaning;
    for (char& ch : said)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return matchText + " - " + said;
}

int WordRules::points(const std::string& matchText) const {
    // Letters from the fifth on count as many times as their position.
    const int m = static_cast<int>(matchText.size());
    int p = 0;
    for (int k = 1; k <= m; k++) {
        const int v = LetterValue(matchText[static_cast<size_t>(k - 1)]);
        p += k >= 5 ? v * k : v;
    }
    return p;
}

void WordRules::setup(GameSetup& setup) {
    Context& c = ctx_;
    if (c.dictionary) c.dictionary->SelectLists(setup.checkedWordLists());
    c.frame.strip.stylesVisible = true;
    c.frame.bonus.enabled = true;
    c.frameView.frameChanged(FramePart::Strip);

    setup.buildBoard();

    c.state.BonusWord.clear();
    setup.drawBonusWord();
    c.frame.bonus.hint = "Bonus word to match";
    c.frameView.frameChanged(FramePart::Bonus);

    setup.setCaption("Word Quellion");
    c.frame.ruleText = "Shoot letters to form words";
    c.banner.showNext();
}

}  // namespace quellion
