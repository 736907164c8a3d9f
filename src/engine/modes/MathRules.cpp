// Math mode: dealing numbers, reading number lines, points and the math
// game's set-up.
#include "engine/modes/MathRules.h"

#include "engine/Evaluator.h"
#include "engine/GameSetup.h"

namespace quellion {

void MathRules::dealNumber(Cell& c) {
    const std::string s = ctx_.gen.RandomNumberText();
    c.Face = s;
    c.Value = std::stoi(s);
}

void MathRules::dealTarget(int x, int y) {
    if (!Board::InArray(x, y)) return;
    Cell& c = ctx_.board.Cells[x][y];
    dealNumber(c);
    c.TileColor = ctx_.style.tTileColor;
    c.FontColor = ctx_.style.tTileFontColor;
    c.Occupied = true;
}

void MathRules::dealShooter(int x, int y) {
    if (!Board::InArray(x, y)) return;
    Cell& c = ctx_.board.Cells[x][y];
    c.TileColor = kWhite;
    dealNumber(c);
}

void MathRules::highlight(Cell& c) const {
    c.TileColor = ctx_.style.sTileColor;
}

void MathRules::unhighlight(Cell& c) const {
    c.TileColor = ctx_.style.pTileColor;
}

void MathRules::dealRefill(int x, int y) {
    dealNumber(ctx_.board.Cells[x][y]);
}

// Equations and sums are not matched yet: every number line reads to its end.
LineVerdict MathRules::readStep(const LineRead&, Evaluator&) {
    return LineVerdict::Continue;
}

int MathRules::points(const std::string& matchText) const {
    int p = 0;
    for (char c : matchText)
        p += static_cast<unsigned char>(c);
    return p;
}

std::string MathRules::summary(const std::string& matchText) const {
    return matchText + ctx_.state.ResultText;
}

void MathRules::setup(GameSetup& setup) {
    Context& c = ctx_;
    LabelState& bonus = c.frame.bonus;
    bonus.visible = true;
    bonus.enabled = true;
    bonus.bold = true;
    bonus.background = kSilver;
    if (c.options.checked(Opt::MathEquations)) {
        bonus.caption = "+ - \xD7 \xF7";
        bonus.hint = "Line up 3 numbers into valid equation";
    } else {
        c.state.Target = c.options.value(Opt::MathTarget);
        bonus.caption = std::to_string(c.state.Target);
        bonus.hint = "Line up at least 2 numbers that will add up to " + bonus.caption;
    }
    c.frameView.frameChanged(FramePart::Bonus);
    c.frame.ruleText = bonus.hint;
    c.banner.showNext();
    c.frame.strip.stylesVisible = true;
    c.frameView.frameChanged(FramePart::Strip);

    setup.buildBoard();

    setup.setCaption("Math Quellion");
}

}  // namespace quellion
