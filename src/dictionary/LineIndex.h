// Index of the entry lines of the searchable word text.
//
// A candidate is a word when LF + candidate + CR occurs in the text. For a
// candidate holding no CR the CR of such an occurrence is the first CR after
// the LF, so the candidate must equal the span from an LF up to the next CR.
// The index holds every such span (spans may contain further LFs, so text
// with bare LFs is covered too); Contains() answers from it and falls back to
// a plain search for a candidate holding a CR or longer than any indexed span.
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
    // True when LF + candidate + CR occurs in `text` (the text last indexed).
    bool Contains(std::string_view text, std::string_view candidate) const;

    std::size_t Size() const { return count_; }

  private:
    struct Slot {
        uint64_t offset = 0;
        uint32_t length = kEmpty;
        uint32_t hash = 0;
    };
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;

    static uint32_t Hash(std::string_view s);
    void Insert(std::string_view text, std::size_t offset, std::size_t length);
    void Grow();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    // Position of the last CR indexed so far, or npos when none.
    std::size_t lastCr_ = std::string_view::npos;
};

}  // namespace quellion
