// Card mode: dealing cards, reading card lines, points and the card game's
// set-up.
#include "engine/modes/CardRules.h"

#include <algorithm>
#include <vector>

#include "engine/Evaluator.h"
#include "engine/GameSetup.h"
#include "engine/modes/MathRules.h"

namespace quellion {

// The face is the dealt card as one character, the card code that CheckRummy and DescribeCards
// read back; CardValue then fills in the cell's value.
void CardRules::dealCard(Cell& c) {
    c.Face = std::string(1, ctx_.gen.DealCard());
    ctx_.gen.CardValue(c);
}

// Unlike a shooter, a target is marked occupied and keeps its tile colour; a cell off the board is
// ignored.
void CardRules::dealTarget(int x, int y) {
    if (!Board::InArray(x, y)) return;
    Cell& c = ctx_.board.Cells[x][y];
    c.Face = std::string(1, ctx_.gen.DealCard());
    c.Occupied = true;
    ctx_.gen.CardValue(c);
}

void CardRules::dealShooter(int x, int y) {
    if (!Board::InArray(x, y)) return;
    Cell& c = ctx_.board.Cells[x][y];
    dealCard(c);
    c.TileColor = kWhite;
}

void CardRules::dealRefill(int x, int y) {
    dealCard(ctx_.board.Cells[x][y]);
}

LineReading CardRules::lineReading() const {
    LineReading r;
    // Card arithmetic reads each cell's value as one byte, rummy the face character, which is the
    // card code.
    r.chars =
        ctx_.options.checked(Opt::CardMath) ? LineReading::Char::Value : LineReading::Char::Face;
    // readStep runs after every cell, so a match is found as soon as the cards read so far form
    // one.
    r.checksSteps = true;
    return r;
}

namespace {

// The longest stretch of consecutive marked entries, walking first..last:
// the walk stops at the first gap after a stretch of three or more.
int RunLength(const bool* marked, int first, int last) {
    int count = 0;
    // Marked 1,2,3 then a gap returns 3 at the gap; marked 1,2, a gap, then 4,5,6 resets at the
    // gap and returns 3 at the end.
    for (int i = first; i <= last; i++) {
        if (marked[i]) {
            count++;
        } else {
            if (count >= 3) return count;
            count = 0;
        }
    }
    return count;
}

}  // namespace

LineVerdict CheckRummy(const std::string& cards, bool runsAnySuit, int& setCount,
                       std::string& result) {
    const int m = static_cast<int>(cards.size());
    // seen is indexed by card code 1..52, ranks by CardRank, suits by CardSuit in the order clubs,
    // spades, hearts, diamonds.
    bool seen[53] = {};
    bool ranks[14] = {};
    int suits[4] = {};
    bool duplicate = false;
    for (char ch : cards) {
        const int code = static_cast<unsigned char>(ch);
        // A face that is no card code cannot take part in a combination.
        if (code < 1 || code > 52) return LineVerdict::NoMatch;
        if (seen[code]) duplicate = true;
        seen[code] = true;
        suits[CardSuit(code)]++;
        ranks[CardRank(code)] = true;
    }
    if (duplicate) return LineVerdict::NoMatch;
    // Runs follow the code order, so they cross from one suit into the next;
    // over ranks the king never extends a run.
    const int r = runsAnySuit ? RunLength(ranks, 1, 12) : RunLength(seen, 1, 52);
    // The set count is recounted only when there is no run of three; otherwise the count carried
    // in setCount from the previous step stands. Ranks compare by code % 13, so codes 7 and 20
    // count as one rank.
    if (r < 3) {
        const int firstRank = static_cast<unsigned char>(cards[0]) % 13;
        setCount = 1;
        for (int k = 1; k < m; k++)
            if (static_cast<unsigned char>(cards[static_cast<size_t>(k)]) % 13 == firstRank)
                setCount++;
    }
    const int s = setCount;
    const int hearts = suits[2], clubs = suits[0], diamonds = suits[3], spades = suits[1];
    const bool oneSuit = (hearts > 2 && hearts == m) || (clubs > 2 && clubs == m) ||
                         (diamonds > 2 && diamonds == m) || (spades > 2 && spades == m);
    // All cards must share a rank, form one run or share a suit; as no card repeats, r == m holds
    // only when the run covers every card. Otherwise Continue lets the line read on.
    if (!(s > 2 && s == m) && !(r > 2 && r == m) && !oneSuit) return LineVerdict::Continue;
    result.clear();
    // Any suit with three or more cards names the result, even for a set or a run, and a later
    // suit overwrites an earlier one.
    if (hearts > 2) result = "Hearts ";
    if (clubs > 2) result = "Clubs ";
    if (diamonds > 2) result = "Diamonds ";
    if (spades > 2) result = "Spades ";
    if (s > 2) result += "Same ";
    if (r > 2) result += "Run ";
    return LineVerdict::Matched;
}

LineVerdict CardRules::readStep(LineRead& line, Evaluator& ev) {
    const Options& o = ctx_.options;
    std::string result;
    LineVerdict v;
    if (o.checked(Opt::CardMath)) {
        // Card arithmetic uses the add-it-up rule, with equations off, against the card target.
        v = ReadNumbers(line.text, false, o.value(Opt::CardTarget), result);
    } else {
        // A combination needs three cards at least.
        if (line.text.size() <= 2) return LineVerdict::Continue;
        // line.carry keeps the set count between steps of the same line.
        v = CheckRummy(line.text, o.checked(Opt::RunsAnySuit), line.carry, result);
    }
    if (v == LineVerdict::Matched) ev.matchFound(line, result);
    return v;
}

int CardRules::points(const std::string& matchText) const {
    // Each card scores its rank, from 1 for an ace up to 13 for a king; three 7s score 21.
    int p = 0;
    for (char c : matchText)
        p += CardRank(static_cast<unsigned char>(c));
    return p;
}

namespace {

std::string RankName(int rank) {
    static const char* const kNames[] = {"A", "2", "3",  "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K"};
    return kNames[rank - 1];
}

std::string RankPlural(int rank) {
    static const char* const kNames[] = {"aces", "2s", "3s",  "4s",    "5s",     "6s",   "7s",
                                         "8s",   "9s", "10s", "jacks", "queens", "kings"};
    return kNames[rank - 1];
}

const char* const kSuitNames[] = {"clubs", "spades", "hearts", "diamonds"};

}  // namespace

std::string DescribeCards(const std::string& cards, bool runsAnySuit) {
    std::vector<int> codes;
    for (char ch : cards) {
        const int code = static_cast<unsigned char>(ch);
        // Any byte that is no card code, or an empty text, gives "", and reason then falls back on
        // the result text.
        if (code < 1 || code > 52) return {};
        codes.push_back(code);
    }
    if (codes.empty()) return {};
    bool sameRank = true, sameSuit = true;
    for (int code : codes) {
        sameRank = sameRank && CardRank(code) == CardRank(codes[0]);
        sameSuit = sameSuit && CardSuit(code) == CardSuit(codes[0]);
    }
    static const char* const kCounts[] = {"",    "One",   "Two",   "Three", "Four", "Five",
                                          "Six", "Seven", "Eight", "Nine",  "Ten"};
    // For the same rank, a count word capped at "Ten" is followed by the plural, e.g. "Three 7s".
    if (sameRank)
        return std::string(kCounts[std::min<size_t>(codes.size(), 10)]) + " " +
               RankPlural(CardRank(codes[0]));
    // A run is told in its own order: the code order, which crosses from
    // one suit into the next, or the ranks when runs take any suit.
    std::vector<int> order = codes;
    auto key = [runsAnySuit](int code) { return runsAnySuit ? CardRank(code) : code; };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    bool run = true;
    // A run needs each key to be one above the one before: ranks 5, 6, 7 form a run; 5, 6, 8 or 5,
    // 5, 6 do not.
    for (size_t i = 1; i < order.size(); i++)
        run = run && key(order[i]) == key(order[i - 1]) + 1;
    std::string ranks;
    for (int code : order)
        ranks += (ranks.empty() ? "" : "-") + RankName(CardRank(code));
    // The suit is the first card's and is named only when all cards share it.
    const std::string suit = kSuitNames[CardSuit(codes[0])];
    if (run) return sameSuit ? "Run of " + suit + " " + ranks : "Run " + ranks;
    if (sameSuit) return "All " + suit + " " + ranks;
    return ranks;
}

// Card arithmetic reads the values, a sum its result text says readably;
// rummy reads the cards themselves.
std::string CardRules::reason(const std::string& matchText) const {
    if (ctx_.options.checked(Opt::CardMath)) return ctx_.state.ResultText;
    const std::string cards = DescribeCards(matchText, ctx_.options.checked(Opt::RunsAnySuit));
    return cards.empty() ? ctx_.state.ResultText : cards;
}

void CardRules::setup(GameSetup& setup) {
    Context& c = ctx_;
    c.frame.strip.stylesVisible = false;
    c.frameView.frameChanged(FramePart::Strip);
    LabelState& bonus = c.frame.bonus;
    bonus.visible = true;
    bonus.enabled = true;
    bonus.bold = true;
    bonus.background = kSilver;

    // The deck is renewed before buildBoard, so the new board is dealt from it.
    c.gen.NewDeck();
    setup.buildBoard();

    if (c.options.checked(Opt::Rummy)) {
        setup.setCaption("Rummy Quellion");
        bonus.caption.clear();
        bonus.hint.clear();
    } else {
        setup.setCaption("Card Quellion");
        // Only card arithmetic has a target; it is stored in state.Target and shown on the bonus
        // label.
        c.state.Target = c.options.value(Opt::CardTarget);
        bonus.caption = std::to_string(c.state.Target);
        bonus.hint = "Line up at least 2 cards that will form " + bonus.caption;
    }
    c.frameView.frameChanged(FramePart::Bonus);
    c.frame.ruleText = "Shoot cards to match target value";
    c.banner.showNext();
}

}  // namespace quellion
