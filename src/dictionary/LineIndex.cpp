// The index of whole lines behind the word lookup, kept exactly equal to
// a search of the upper-cased word text for LF + candidate + CR.
#include "dictionary/LineIndex.h"

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quellion {

namespace {

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// FNV-1a over the bytes, then a final mix for the low bits.
constexpr uint64_t kHashBasis = 0xCBF29CE484222325ull;
inline uint64_t HashStep(uint64_t h, char c) {
    return (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
}
inline uint32_t HashEnd(uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<uint32_t>(h);
}

#if defined(__SSE2__)
#if defined(__SANITIZE_ADDRESS__)
#define QUELLION_ADDRESS_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELLION_ADDRESS_CHECKS 1
#endif
#endif

// Sixteen bytes read from `p` stay within its memory page, so reading past
// the end of a short candidate never faults. The address checker sees such
// a read as an overflow, so under it candidates are always copied.
inline bool Readable16(const char* p) {
#if defined(QUELLION_ADDRESS_CHECKS)
    (void)p;
    return false;
#else
    return (reinterpret_cast<uintptr_t>(p) & 4095) <= 4096 - 16;
#endif
}

// The first n (at most 16) bytes of `t` upper-cased equal those of `c`;
// sixteen bytes of both may be read. No branch on n: a lookup's length
// varies from call to call and would be mispredicted.
inline bool FoldedEqual16(const char* t, const char* c, std::size_t n) {
    __m128i tv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
    const __m128i cv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
    // 'a'..'z' moved to the lowest 26 signed byte values.
    const __m128i moved = _mm_sub_epi8(tv, _mm_set1_epi8(static_cast<char>('a' + 128)));
    const __m128i lower = _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(-128 + 26)));
    tv = _mm_sub_epi8(tv, _mm_and_si128(lower, _mm_set1_epi8(32)));
    const unsigned equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(tv, cv)));
    const unsigned wanted = (1u << n) - 1;
    return (equal & wanted) == wanted;
}
#endif

// True when `text` upper-cased holds `candidate` at `at`, followed by a CR.
inline bool FoldedMatch(std::string_view text, std::size_t at, std::string_view candidate) {
    const std::size_t n = candidate.size();
    if (at + n >= text.size() || text[at + n] != '\r') return false;
    const char* t = text.data() + at;
#if defined(__SSE2__)
    if (n <= 16 && at + 16 <= text.size()) {
        if (Readable16(candidate.data())) return FoldedEqual16(t, candidate.data(), n);
        char copy[16] = {};
        std::memcpy(copy, candidate.data(), n);
        return FoldedEqual16(t, copy, n);
    }
#endif
    std::size_t k = 0;
    while (k < n && UpperAscii(t[k]) == candidate[k])
        ++k;
    return k == n;
}

// LF + candidate + CR in the text upper-cased, LF by LF.
bool PlainSearch(std::string_view text, std::string_view candidate) {
    for (const char* at = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
         at != nullptr;) {
        const std::size_t p = static_cast<std::size_t>(at - text.data()) + 1;
        if (FoldedMatch(text, p, candidate)) return true;
        if (p >= text.size()) break;
        at = static_cast<const char*>(std::memchr(text.data() + p, '\n', text.size() - p));
    }
    return false;
}

}  // namespace

uint32_t LineIndex::FoldedHash(std::string_view s) {
    uint64_t h = kHashBasis;
    for (char c : s)
        h = HashStep(h, UpperAscii(c));
    return HashEnd(h);
}

void LineIndex::Clear() {
    std::vector<Slot>().swap(slots_);
    count_ = 0;
    searchOnly_ = false;
    lastCr_ = std::string_view::npos;
}

void LineIndex::Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.start == kEmpty) continue;
        std::size_t i = s.hash & mask;
        while (slots_[i].start != kEmpty)
            i = (i + 1) & mask;
        slots_[i] = s;
    }
}

void LineIndex::Insert(std::string_view text, std::size_t offset, std::size_t length) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const std::string_view span = text.substr(offset, length);
    const uint32_t h = FoldedHash(span);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = h & mask;
    for (; slots_[i].start != kEmpty; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.hash != h) continue;
        // Spans compare upper-cased; the stored one ends at its first CR.
        const std::size_t at = s.start;
        if (at + length < text.size() && text[at + length] == '\r') {
            std::size_t k = 0;
            while (k < length && UpperAscii(text[at + k]) == UpperAscii(span[k]))
                ++k;
            if (k == length) return;
        }
    }
    slots_[i] = Slot{static_cast<uint32_t>(offset), h};
    ++count_;
}

void LineIndex::Append(std::string_view text, std::size_t oldSize) {
    if (oldSize == 0) Clear();
    if (text.size() >= kEmpty) {
        // Starts no longer fit in 32 bits; plain searches answer instead.
        std::vector<Slot>().swap(slots_);
        count_ = 0;
        searchOnly_ = true;
    }
    if (searchOnly_) return;
    // LFs before the last known CR already have their spans settled. An LF
    // after it can only gain a span from a CR in the new bytes, and only one
    // within kMaxSpan + 1 bytes of it.
    std::size_t from = lastCr_ == std::string_view::npos ? 0 : lastCr_ + 1;
    if (oldSize > kMaxSpan + 1 && from < oldSize - kMaxSpan - 1) from = oldSize - kMaxSpan - 1;
    std::size_t cr = text.find('\r', from);  // the first CR after the current LF
    for (std::size_t p = text.find('\n', from); p != std::string_view::npos;
         p = text.find('\n', p + 1)) {
        if (cr != std::string_view::npos && cr <= p) cr = text.find('\r', p + 1);
        if (cr == std::string_view::npos) break;
        if (cr - p - 1 <= kMaxSpan) Insert(text, p + 1, cr - p - 1);
    }
    const std::size_t last = text.substr(oldSize).rfind('\r');
    if (last != std::string_view::npos) lastCr_ = oldSize + last;
}

bool LineIndex::Contains(std::string_view text, std::string_view candidate) const {
    if (searchOnly_ || candidate.size() > kMaxSpan) return PlainSearch(text, candidate);
    // The candidate's hash, and whether it holds a CR, in one pass.
    uint64_t sum = kHashBasis;
    bool cr = false;
    for (char c : candidate) {
        sum = HashStep(sum, c);
        cr |= c == '\r';
    }
    if (cr) return PlainSearch(text, candidate);
    if (slots_.empty()) return false;
    const uint32_t h = HashEnd(sum);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask; slots_[i].start != kEmpty; i = (i + 1) & mask)
        if (slots_[i].hash == h && FoldedMatch(text, slots_[i].start, candidate)) return true;
    return false;
}

}  // namespace quellion
