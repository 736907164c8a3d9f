// Scoring: the counter, the points and extra time of a match, the banner's
// summary of it, and the bonus word.
#pragma once

#include <string>

#include "engine/PlayState.h"

namespace quellion {

// "6 points", "1 point".
std::string PointsText(int points);

class Scoring {
  public:
    explicit Scoring(Context& ctx) : ctx_(ctx) {}

    // Adds delta to the score; 0 resets it.
    void updateCounter(int delta);
    // Points and extra time for a match, its summary on the banner, and the
    // bonus for matching the bonus word.
    void scoreMatch(const std::string& matchText);
    // A group of touching blocks was marked: it scores nothing, but the
    // banner tells its size and the match sounds.
    void groupMarked(int size);
    // A new bonus word of three to six letters from the word text.
    void drawBonusWord();
    // The player asked for another bonus word: it costs five points.
    void bonusClicked();

  private:
    Context& ctx_;
};

}  // namespace quellion
