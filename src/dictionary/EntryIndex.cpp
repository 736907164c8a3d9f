// The entry lines a random draw can land on, found in one pass over the text,
// and the lines whose word has a wanted length, with their odds.
#include "dictionary/EntryIndex.h"

#include <algorithm>

namespace quellion {

namespace {

bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 32;
}

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The first position in [x, limit) where `Wanted` holds, or limit when there
// is none. It remembers how far it has read, so a run of queries whose x
// never goes backwards reads each byte of the text at most once.
template <bool (*Wanted)(char)>
class NextFinder {
  public:
    explicit NextFinder(std::string_view text) : text_(text) {}
    std::size_t operator()(std::size_t x, std::size_t limit) {
        limit = std::min(limit, text_.size());
        // Nothing wanted lies in [asked_, end_); when hit_, end_ holds one.
        if (!valid_ || x < asked_ || x > end_) {
            asked_ = end_ = x;
            hit_ = false;
            valid_ = true;
        }
        if (!hit_) {
            while (end_ < limit && !Wanted(text_[end_]))
                ++end_;
            hit_ = end_ < limit;
        }
        return std::min(end_, limit);
    }

  private:
    std::string_view text_;
    std::size_t asked_ = 0, end_ = 0;
    bool hit_ = false, valid_ = false;
};

bool IsNonBlank(char c) {
    return !IsBlank(c);
}
bool IsCr(char c) {
    return c == '\r';
}
bool IsEquals(char c) {
    return c == '=';
}

// End of the trimmed text [from, to): just after its last non-blank byte.
std::size_t TrimmedEnd(std::string_view text, std::size_t from, std::size_t to) {
    while (to > from && IsBlank(text[to - 1]))
        --to;
    return to;
}

}  // namespace

std::string_view EntryLineAt(std::string_view text, std::size_t start) {
    std::string_view line = text.substr(std::min(start, text.size()), kEntrySpan);
    return Trim(line.substr(0, line.find('\r')));
}

std::string EntryWord(std::string_view line) {
    const std::string_view key = Trim(line.substr(0, line.find('=')));
    std::string word(key.substr(0, key.find(' ')));
    for (char& c : word)
        c = UpperAscii(c);
    return word;
}

void EntryIndex::Clear() {
    range_ = 0;
    firstAtZero_ = false;
    // The memory goes too: the next text may be far smaller.
    std::vector<uint32_t>().swap(from_);
    std::vector<uint32_t>().swap(to_);
    std::vector<uint32_t>().swap(selected_);
    std::vector<uint32_t>().swap(selectedEnd_);
    selectedTotal_ = 0;
    selectedBuilt_ = false;
}

void EntryIndex::Build(std::string_view text, uint32_t range) {
    Clear();
    range_ = range;
    const std::size_t n = text.size();
    NextFinder<IsNonBlank> nonBlank(text);
    NextFinder<IsCr> cr(text);
    // Each line starts at 0 or just after a control character c; the draws
    // that read it are those from c (or 0) up to the next control character.
    for (std::size_t s = 0;;) {
        const std::size_t a = s == 0 ? 0 : s - 1;
        if (a >= range) break;
        std::size_t c = s;
        while (c < n && !IsControl(text[c]))
            ++c;
        const std::size_t b = std::min<std::size_t>(c, range);
        if (b > a) {
            const std::size_t lineEnd = cr(s, s + kEntrySpan);
            const std::size_t f = nonBlank(s, lineEnd);
            if (f < lineEnd && text[f] != ';') {
                if (s == 0) firstAtZero_ = true;
                from_.push_back(static_cast<uint32_t>(a));
                to_.push_back(static_cast<uint32_t>(b));
            }
        }
        if (c >= n) break;
        s = c + 1;
    }
    from_.shrink_to_fit();
    to_.shrink_to_fit();
}

uint32_t EntryIndex::startOf_(std::size_t k) const {
    return k == 0 && firstAtZero_ ? 0 : from_[k] + 1;
}

uint32_t EntryIndex::weightOf_(std::size_t k) const {
    // A draw r below 5 is raised to 5, so the line holding position 5 also
    // takes the draws 0 to 4.
    constexpr uint32_t kLowest = 5;
    const uint32_t a = from_[k], b = to_[k];
    const uint32_t lo = std::max(a, kLowest);
    uint32_t w = b > lo ? b - lo : 0;
    if (a <= kLowest && kLowest < b) w += std::min(kLowest, range_);
    return w;
}

uint32_t EntryIndex::LineAt(uint32_t p) const {
    auto it = std::upper_bound(from_.begin(), from_.end(), p);
    if (it == from_.begin()) return kNone;
    const std::size_t k = static_cast<std::size_t>(it - from_.begin()) - 1;
    return p < to_[k] ? startOf_(k) : kNone;
}

void EntryIndex::SelectWordLengths(std::string_view text, std::size_t minLen, std::size_t maxLen) {
    if (selectedBuilt_ && minLen == minLen_ && maxLen == maxLen_) return;
    selected_.clear();
    selectedEnd_.clear();
    selectedTotal_ = 0;
    minLen_ = minLen;
    maxLen_ = maxLen;
    selectedBuilt_ = true;
    NextFinder<IsNonBlank> firstOfLine(text), beyondReach(text), afterSpace(text);
    NextFinder<IsCr> cr(text);
    NextFinder<IsEquals> eq(text);
    // The word is the key [f, keyEnd) trimmed, up to its first space. Only
    // whether its length lies in minLen..maxLen matters, so each line is read
    // no further than maxLen + 1 bytes; the finders answer what lies beyond.
    for (std::size_t k = 0; k < from_.size(); ++k) {
        const std::size_t s = startOf_(k);
        const std::size_t lineEnd = cr(s, s + kEntrySpan);
        const std::size_t f = firstOfLine(s, lineEnd);
        const std::size_t keyEnd = eq(f, lineEnd);
        std::size_t length = 0;
        if (keyEnd > f) {
            const std::size_t reach = std::min(keyEnd, f + maxLen + 1);
            std::size_t space = f;
            while (space < reach && text[space] != ' ')
                ++space;
            if (space < reach) {
                // The word ends at the space unless the key ends before it.
                length =
                    afterSpace(space, keyEnd) < keyEnd ? space - f : TrimmedEnd(text, f, space) - f;
            } else if (reach == keyEnd) {
                length = TrimmedEnd(text, f, keyEnd) - f;
            } else {
                // No space within reach: too long, unless nothing but blanks
                // follows up to the end of the key.
                length = beyondReach(f + maxLen, keyEnd) < keyEnd
                             ? maxLen + 1
                             : TrimmedEnd(text, f, f + maxLen) - f;
            }
        }
        if (length < minLen || length > maxLen) continue;
        const uint32_t w = weightOf_(k);
        if (w == 0) continue;
        selectedTotal_ += w;
        selected_.push_back(static_cast<uint32_t>(k));
        selectedEnd_.push_back(selectedTotal_);
    }
    selected_.shrink_to_fit();
    selectedEnd_.shrink_to_fit();
}

uint32_t EntryIndex::SelectedLine(uint32_t r) const {
    auto it = std::upper_bound(selectedEnd_.begin(), selectedEnd_.end(), r);
    if (it == selectedEnd_.end()) return kNone;
    return startOf_(selected_[static_cast<std::size_t>(it - selectedEnd_.begin())]);
}

}  // namespace quellion
