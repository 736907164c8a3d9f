// Card mode: dealing cards, reading card lines, points and the card game's
// set-up.
#include "engine/modes/CardRules.h"

#include "engine/Evaluator.h"
#include "engine/GameSetup.h"

namespace quellion {

void CardRules::dealCard(Cell& c) {
    c.Face = std::string(1, ctx_.gen.DealCard());
    ctx_.gen.CardValue(c);
}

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

char CardRules::lineChar(const Cell& c) const {
    if (ctx_.options.checked(Opt::CardMath)) return static_cast<char>(c.Value);
    return c.Face[0];
}

// Rummy combinations and card sums are not matched yet: every card line
// reads to its end.
LineVerdict CardRules::readStep(const LineRead&, Evaluator&) {
    return LineVerdict::Continue;
}

int CardRules::points(const std::string& matchText) const {
    int p = 0;
    for (char c : matchText)
        p += CardRank(static_cast<unsigned char>(c));
    return p;
}

std::string CardRules::summary(const std::string& matchText) const {
    return matchText + ctx_.state.ResultText;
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

    c.gen.NewDeck();
    setup.buildBoard();

    if (c.options.checked(Opt::Rummy)) {
        setup.setCaption("Rummy Quellion");
        bonus.caption.clear();
        bonus.hint.clear();
    } else {
        setup.setCaption("Card Quellion");
        c.state.Target = c.options.value(Opt::CardTarget);
        bonus.caption = std::to_string(c.state.Target);
        bonus.hint = "Line up at least 2 cards that will form " + bonus.caption;
    }
    c.frameView.frameChanged(FramePart::Bonus);
    c.frame.ruleText = "Shoot cards to match target value";
    c.banner.showNext();
}

}  // namespace quellion
