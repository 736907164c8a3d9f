// Reading a word-list file: plain text, a ZIP with one deflated member,
// or the scrambled ZIP form, with every size checked against the bytes read.
#include "dictionary/ListFile.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/Folder.h"

namespace quellion {

namespace {

// Offset of a member's data once the name and extra fields that follow this fixed header are
// added.
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kScrambledTail = 1001;
constexpr std::size_t kScrambledHead = 1000;

// Reads `width` bytes at `at` as a little-endian number, from the highest byte down; for bytes
// 0x34 0x12 and width 2 it gives 0x1234. The caller must make sure all `width` bytes exist.
uint32_t ReadLe(std::string_view b, std::size_t at, int width) {
    uint32_t v = 0;
    for (int k = width - 1; k >= 0; --k) {
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(k)]);
    }
    return v;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Only a regular file: a FIFO or device in the list folder would block.
    std::string bytes;
    if (!ReadRegularFile(path, bytes)) return std::nullopt;
    return bytes;
}

bool RestoreScrambled(std::string& bytes) {
    const std::size_t n = bytes.size();
    if (n < kScrambledTail) return false;
    for (std::size_t i = n - kScrambledTail; i < n; ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ 0xFE);
    }
    for (std::size_t i = 0; i < kScrambledHead; ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ 0xFF);
    }
    static constexpr unsigned char kStart[10] = {'P', 'K', 3, 4, 0x14, 0, 0, 0, 8, 0};
    std::copy(std::begin(kStart), std::end(kStart), bytes.begin());
    return true;
}

std::optional<std::string> InflateFirstMember(std::string_view bytes) {
    // The header must be there in full, with room for at least one data byte.
    if (bytes.size() <= kLocalHeaderSize + 1) return std::nullopt;
    if (bytes.substr(0, 4) != std::string_view("PK\x03\x04", 4)) return std::nullopt;
    // The sizes are widened to 64 bits, so the sum checked next cannot wrap.
    const uint64_t packed = ReadLe(bytes, 18, 4);
    const uint64_t nameLen = ReadLe(bytes, 26, 2);
    const uint64_t extraLen = ReadLe(bytes, 28, 2);
    if (bytes.size() < 31 + nameLen + extraLen + packed) return std::nullopt;
    const std::size_t dataAt = kLocalHeaderSize + nameLen + extraLen;

    z_stream zs{};
    // Negative window bits make zlib expect raw deflate data, with no zlib header or trailer.
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) return std::nullopt;
    std::string out;
    char buf[1 << 16];
    const unsigned char* next = reinterpret_cast<const unsigned char*>(bytes.data()) + dataAt;
    uint64_t left = packed;
    int rc = Z_OK;
    bool ok = false;
    while (true) {
        // avail_in is a uInt, so a member larger than that is fed in several chunks.
        if (zs.avail_in == 0 && left > 0) {
            const uInt chunk =
                static_cast<uInt>(std::min<uint64_t>(left, std::numeric_limits<uInt>::max()));
            zs.next_in = const_cast<unsigned char*>(next);
            zs.avail_in = chunk;
            next += chunk;
            left -= chunk;
        }
        zs.next_out = reinterpret_cast<unsigned char*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        const std::size_t produced = sizeof buf - zs.avail_out;
        // The limit is checked before appending, so `out` never grows past kMaxInflatedSize.
        if (out.size() + produced > kMaxInflatedSize) break;
        out.append(buf, produced);
        if (rc == Z_STREAM_END) {
            ok = true;
            break;
        }
        if (rc != Z_OK) break;  // corrupt data, or input used up before the end
        // With no output and no input left, nothing further can come, so the loop stops.
        if (produced == 0 && zs.avail_in == 0 && left == 0) break;
    }
    // Reached on every path after a successful init, so zlib's state is always released.
    inflateEnd(&zs);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::string> DecodeListFile(std::string bytes, bool* unpacked) {
    if (unpacked) *unpacked = false;
    if (bytes.empty()) return bytes;
    const unsigned char first = static_cast<unsigned char>(bytes[0]);
    // Any other first byte means plain text, returned untouched.
    if (first != 'P' && first != 0xFF) return bytes;
    if (first == 0xFF && !RestoreScrambled(bytes)) return std::nullopt;
    std::optional<std::string> member = InflateFirstMember(bytes);
    if (!member) return std::nullopt;
    std::string text;
    text.reserve(member->size() + 4);
    // The CR LF framing gives the member's first line an LF before it and its last line a CR after
    // it.
    text += "\r\n";
    text += *member;
    text += "\r\n";
    if (unpacked) *unpacked = true;
    return text;
}

}  // namespace quellion
