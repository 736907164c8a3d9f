// Scoring of matches and the bonus word.
#include "engine/Scoring.h"

#include "engine/modes/ModeRules.h"

namespace quellion {

std::string PointsText(int points) {
    return std::to_string(points) + (points == 1 || points == -1 ? " point" : " points");
}

void Scoring::updateCounter(int delta) {
    PlayState& s = ctx_.state;
    s.Score = delta == 0 ? 0 : s.Score + delta;
    ctx_.frame.counter = s.Score;
    ctx_.frameView.frameChanged(FramePart::Score);
    ctx_.platform.processMessages();
}

void Scoring::scoreMatch(const std::string& matchText) {
    ModeRules& rules = *ctx_.rules;
    PlayState& s = ctx_.state;
    const int m = static_cast<int>(matchText.size());
    const int p = rules.points(matchText);
    updateCounter(p);
    // Every matched tile buys two seconds.
    s.TimeLimitMs += static_cast<uint32_t>(m) * 2000u;
    const bool bonus = rules.hasBonusWord() && !s.BonusWord.empty() && matchText == s.BonusWord;
    // The banner says why the points came, in the mode's words.
    const std::string reason = rules.reason(matchText);
    std::string why = "       " + reason + ", " + PointsText(p);
    if (bonus) why += " + " + std::to_string(m * 10) + " for the bonus word";
    ctx_.frame.ruleText = why;
    ctx_.frame.lastMatch = {reason, p, ctx_.frame.lastMatch.count + 1};
    ctx_.banner.showNext();
    ctx_.sound(Effect::Match, p);
    if (bonus) {
        updateCounter(m * 10);
        s.TimeLimitMs += static_cast<uint32_t>(m) * 10000u;
        ctx_.sound(Effect::BonusWord);
        ctx_.waits.showHintBubble(ctx_.board, 7, 8, "Bonus", s.BonusWord, "matched");
        drawBonusWord();
    }
}

void Scoring::groupMarked(int size) {
    ctx_.frame.ruleText = "       Group of " + std::to_string(size) + " blocks, no points";
    ctx_.banner.showNext();
    ctx_.sound(Effect::Match, 2 * size);
}

void Scoring::drawBonusWord() {
    if (!ctx_.rules->hasBonusWord()) return;
    // One draw among the words of three to six letters, as likely as drawing
    // random words until one fits would make them, and no word at all when
    // the word text holds none: the cost never depends on the list.
    const std::string word =
        ctx_.dictionary ? ctx_.dictionary->RandomBonusWord(ctx_.rng) : std::string();
    std::string& bonusWord = ctx_.state.BonusWord;
    bonusWord = word;
    LabelState& label = ctx_.frame.bonus;
    const size_t b = bonusWord.find_first_not_of(' '), e = bonusWord.find_last_not_of(' ');
    label.caption = b == std::string::npos ? std::string() : bonusWord.substr(b, e - b + 1);
    label.fontColour = RGB(0, 0, 128);
    ctx_.frameView.frameChanged(FramePart::Bonus);
}

void Scoring::bonusClicked() {
    if (!ctx_.rules->hasBonusWord()) return;
    drawBonusWord();
    updateCounter(-5);
}

}  // namespace quellion
