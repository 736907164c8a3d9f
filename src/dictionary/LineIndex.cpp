// The index of whole lines behind the word lookup, kept exactly equal to
// a search of the upper-cased word text for LF + candidate + CR.
#include "dictionary/LineIndex.h"

#include <cstring>
#include <string>

namespace quellion {

void LineIndex::Clear() {
    slots_.clear();
    count_ = 0;
    lastCr_ = std::string_view::npos;
}

uint32_t LineIndex::Hash(std::string_view s) {
    uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a, then a final mix for the low bits
    for (unsigned char c : s) {
        h = (h ^ c) * 0x100000001B3ull;
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<uint32_t>(h);
}

void LineIndex::Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.length == kEmpty) continue;
        std::size_t i = s.hash & mask;
        while (slots_[i].length != kEmpty)
            i = (i + 1) & mask;
        slots_[i] = s;
    }
}

void LineIndex::Insert(std::string_view text, std::size_t offset, std::size_t length) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const std::string_view span = text.substr(offset, length);
    const uint32_t h = Hash(span);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = h & mask;
    while (slots_[i].length != kEmpty) {
        const Slot& s = slots_[i];
        if (s.hash == h && s.length == length && text.substr(s.offset, s.length) == span) return;
        i = (i + 1) & mask;
    }
    slots_[i] = Slot{offset, static_cast<uint32_t>(length), h};
    ++count_;
}

void LineIndex::Append(std::string_view text, std::size_t oldSize) {
    if (oldSize == 0) Clear();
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
    if (candidate.size() > kMaxSpan || candidate.find('\r') != std::string_view::npos) {
        std::string needle;
        needle.reserve(candidate.size() + 2);
        needle += '\n';
        needle += candidate;
        needle += '\r';
        return text.find(needle) != std::string_view::npos;
    }
    if (slots_.empty()) return false;
    const uint32_t h = Hash(candidate);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask; slots_[i].length != kEmpty; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.hash == h && s.length == candidate.size() &&
            std::memcmp(text.data() + s.offset, candidate.data(), candidate.size()) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace quellion
