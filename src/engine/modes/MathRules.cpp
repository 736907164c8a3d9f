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

namespace {

std::string Joined(int a, char sign, int b) {
    return std::to_string(a) + sign + std::to_string(b);
}

constexpr char kTimes = static_cast<char>(215);
constexpr char kDivide = static_cast<char>(247);

}  // namespace

bool CheckEquation(int a, int b, int c, std::string& result) {
    if (a == 0 || b == 0) return false;
    // The rows are tried in this order; the first that holds is shown.
    // A quotient of two numbers that equals the third is found as a product.
    struct Row {
        bool holds;
        int l;
        char sign;
        int r, sum;
    };
    const Row rows[] = {
        {a + b == c, a, '+', b, c},    {a + c == b, a, '+', c, b},    {b + c == a, b, '+', c, a},
        {a - b == c, a, '-', b, c},    {b - c == a, b, '-', c, a},    {b - a == c, b, '-', a, c},
        {a * b == c, a, kTimes, b, c}, {c * a == b, c, kTimes, a, b}, {c * b == a, c, kTimes, b, a},
    };
    for (const Row& row : rows)
        if (row.holds) {
            result = Joined(row.l, row.sign, row.r) + "=" + std::to_string(row.sum);
            return true;
        }
    return false;
}

bool AddsUp(const int numbers[5], int count, int target, std::string& result) {
    const int x1 = numbers[0], x2 = numbers[1];
    if (x1 < 1 || x2 < 1) return false;
    const int t = target;
    const int sum = numbers[0] + numbers[1] + numbers[2] + numbers[3] + numbers[4];
    const bool minus = x1 - x2 == t, times = x1 * x2 == t, minusBack = x2 - x1 == t;
    // Division is exact: 7 and 2 never give 3.
    const bool divide = x1 == t * x2, divideBack = x2 == t * x1;
    if (sum != t && !minus && !times && !minusBack && !divide && !divideBack) return false;
    if (count <= 2) {
        // Each rule that holds replaces the one before, so the last stays.
        result = Joined(x1, '+', x2);
        if (minus) result = Joined(x1, '-', x2);
        if (times) result = Joined(x1, kTimes, x2);
        if (minusBack) result = Joined(x2, '-', x1);
        if (divide) result = Joined(x1, kDivide, x2);
        if (divideBack) result = Joined(x2, kDivide, x1);
    } else {
        result = std::to_string(x1);
        for (int k = 1; k < count && k < 5; k++)
            result += "+" + std::to_string(numbers[k]);
    }
    result += "=" + std::to_string(t);
    return true;
}

LineVerdict ReadNumbers(const std::string& text, bool equations, int target, std::string& result) {
    const int m = static_cast<int>(text.size());
    if (m > 5) return LineVerdict::NoMatch;
    // Each value takes the first slot still 0, so the slots hold the line's
    // numbers in reading order.
    int x[5] = {};
    for (char ch : text) {
        const int v = static_cast<unsigned char>(ch);
        for (int& slot : x)
            if (slot == 0) {
                slot = v;
                break;
            }
    }
    if (m < 2) return LineVerdict::Continue;
    if (equations) {
        if (m == 3 && CheckEquation(x[0], x[1], x[2], result)) return LineVerdict::Matched;
        return LineVerdict::Continue;
    }
    return AddsUp(x, m, target, result) ? LineVerdict::Matched : LineVerdict::Continue;
}

LineVerdict MathRules::readStep(LineRead& line, Evaluator& ev) {
    const bool equations = ctx_.options.checked(Opt::MathEquations);
    std::string result;
    const LineVerdict v =
        ReadNumbers(line.text, equations, ctx_.options.value(Opt::MathTarget), result);
    if (v == LineVerdict::Matched) ev.matchFound(line, result);
    return v;
}

int MathRules::points(const std::string& matchText) const {
    int p = 0;
    for (char c : matchText)
        p += static_cast<unsigned char>(c);
    return p;
}

// The line's own text is the raw value bytes of its tiles, which a label
// would show as control characters or stray letters; the equation or sum it
// was found with says the same thing readably.
std::string MathRules::reason(const std::string&) const {
    return ctx_.state.ResultText;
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
