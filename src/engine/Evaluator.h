// Evaluation: lines read from a start cell outward in the enabled
// directions, the rule on earlier match groups, and the marking of a match.
// What a line means is the mode's to say.
#pragma once

#include <string>

#include "engine/PlayState.h"

namespace quellion {

class Scoring;
struct LineRead;

class Evaluator {
  public:
    Evaluator(Context& ctx, Scoring& scoring) : ctx_(ctx), scoring_(scoring) {}

    // Reads the lines starting at (x, y) in every enabled direction.
    void evaluateAt(int x, int y);
    // Reads from every occupied cell, showing the "Thinking" gauge.
    void evaluateBoard();
    void evaluateLine(int sx, int sy, int dx, int dy);

    // Marks the cells of a match from (sx, sy) along (dx, dy) as one group.
    void markMatch(const std::string& text, int sx, int sy, int dx, int dy);
    void scoreMatch(const std::string& text);
    // A group of touching blocks of this size was marked.
    void groupMarked(int size);
    // A line read so far is a match: marked, then scored with the result
    // text (an equation or a card combination) shown after it.
    void matchFound(const LineRead& line, const std::string& result);
    bool isWord(const std::string& candidate) const;

    // A line may run into tiles of earlier matches: it keeps the cells up to
    // the first change of group (kept), and one or two cells of a single
    // earlier group do not make a match of their own (false).
    static bool passesGroupRule(const LineRead& line, int& kept);

  private:
    Context& ctx_;
    Scoring& scoring_;
};

}  // namespace quellion
