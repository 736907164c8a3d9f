// Index of the entry lines a random draw can land on, so that a draw costs a
// binary search instead of a walk through the text.
//
// A draw is a position p of the word text; it reads the line that starts just
// after the last control character at or before p. Every position between
// two control characters therefore leads to the same line, and the index
// keeps, for each line that is neither empty nor a comment, the range of
// positions that lead to it. Positions are 32-bit: a draw never goes beyond
// INT_MAX, whatever the length of the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quellion {

// Longest stretch of an entry line that a draw reads.
inline constexpr std::size_t kEntrySpan = 5555;

// The entry line a draw starting at `start` reads: at most kEntrySpan bytes,
// cut at the first CR, blanks and control characters trimmed at both ends.
std::string_view EntryLineAt(std::string_view text, std::size_t start);
// The upper-cased first space-separated token of a line's key (the trimmed
// text before its first "="): the word a draw of that line yields.
std::string EntryWord(std::string_view line);

class EntryIndex {
  public:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    // Indexes `text` for draws p = max(5, r) with r uniform in 0..range-1
    // (range at most INT_MAX).
    void Build(std::string_view text, uint32_t range);
    void Clear();

    // True when no draw can land on a usable line.
    bool Empty() const { return from_.empty(); }
    // Start of the usable line a draw at position p reads, or kNone when the
    // line there is empty or a comment.
    uint32_t LineAt(uint32_t p) const;

    // Narrows the draws to the lines whose word has minLen..maxLen bytes,
    // each with the odds it has among all usable lines. Kept until the next
    // Build or a call with other lengths. Reads at most maxLen + 1 bytes of a
    // line, so keep maxLen small.
    void SelectWordLengths(std::string_view text, std::size_t minLen, std::size_t maxLen);
    // Number of draw positions that lead to a selected line (0 when none).
    uint32_t SelectedWeight() const { return selectedTotal_; }
    // Start of the selected line that the r-th of those positions reads.
    uint32_t SelectedLine(uint32_t r) const;

    // Bytes the index holds, for the memory figures of the benchmarks.
    std::size_t Bytes() const {
        return (from_.capacity() + to_.capacity() + selected_.capacity() +
                selectedEnd_.capacity()) *
               sizeof(uint32_t);
    }

  private:
    uint32_t startOf_(std::size_t k) const;
    uint32_t weightOf_(std::size_t k) const;

    uint32_t range_ = 0;
    // The text begins with a line of its own rather than a control character.
    bool firstAtZero_ = false;
    // Usable line k is read by draws at positions from_[k] .. to_[k]-1.
    std::vector<uint32_t> from_;
    std::vector<uint32_t> to_;
    // The selected lines by index into from_, with the running count of
    // draw values (r, before the raise to 5) that lead to them.
    std::vector<uint32_t> selected_;
    std::vector<uint32_t> selectedEnd_;
    uint32_t selectedTotal_ = 0;
    std::size_t minLen_ = 0, maxLen_ = 0;
    bool selectedBuilt_ = false;
};

}  // namespace quellion
