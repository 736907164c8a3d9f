// Index of the entry lines of the searchable word text.
//
// A candidate is a word when LF + candidate + CR occurs in the upper-cased
// text. For a candidate holding no CR the CR of such an occurrence is the
// first CR after the LF, so the candidate must equal the span from an LF up
// to the next CR, upper-cased. The index holds every such span (spans may
// contain further LFs, so text with bare LFs is covered too) by where it
// starts in the text as it is, so the word text is kept once, in its own
// case; Contains() answers from it and falls back to a plain search for a
// candidate holding a CR or longer than any indexed span.
//
// Upper-casing maps ASCII a-z only; other bytes (the text is Latin-1) stay as
// they are, and the candidate itself is not upper-cased.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quellion {

class LineIndex {
  public:
    // Longest span held in the index. Board lines hold at most ten letters;
    // longer candidates are still answered, by a plain search.
    static constexpr std::size_t kMaxSpan = 32;

    void Clear();
    // Brings the index in step with `text` after `text` grew from `oldSize`
    // bytes by appending (0 for a fresh text). The first `oldSize` bytes must
    // be those the index was last brought in step with.
    void Append(std::string_view text, std::size_t oldSize);
    // True when LF + candidate + CR occurs in `text` (the text last indexed)
    // upper-cased.
    bool Contains(std::string_view text, std::string_view candidate) const;

    std::size_t Size() const { return count_; }
    // Bytes the index holds, for the memory figures of the benchmarks.
    std::size_t Bytes() const { return slots_.capacity() * sizeof(Slot); }

  private:
    // Where a span starts (the byte after its LF) and the hash of the span
    // upper-cased; its end is the next CR, so no length is kept. Starts are
    // 32-bit: a text of 4 GiB or more is answered by plain searches alone.
    struct Slot {
        uint32_t start = kEmpty;
        uint32_t hash = 0;
    };
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;

    // The hash of a span upper-cased: what its candidate hashes to.
    static uint32_t FoldedHash(std::string_view s);
    void Insert(std::string_view text, std::size_t offset, std::size_t length);
    void Grow();

    // Open addressing with linear probing, at most half full.
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    // The text is too long for 32-bit starts: every answer is a plain search.
    bool searchOnly_ = false;
    // Position of the last CR indexed so far, or npos when none.
    std::size_t lastCr_ = std::string_view::npos;
};

}  // namespace quellion
