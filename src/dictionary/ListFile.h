// Reading one word-list file: plain text, a ZIP archive whose first member is
// deflated, or the scrambled form of such an archive (first byte 0xFF).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quellion {

// Error code and text reported when an archive list cannot be unpacked.
inline constexpr int kNoDictsInZip = 1002;
inline constexpr const char* kNoDictsInZipText = "No Dicts in ZIP";

// Upper bound on the inflated size of one list; a member that would expand
// beyond it is treated as corrupt rather than filling memory.
inline constexpr std::size_t kMaxInflatedSize = std::size_t{64} << 20;

// The whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Undoes the scrambling of an archive stored with first byte 0xFF: the last
// 1001 bytes are XORed with 0xFE, then the first 1000 with 0xFF (a byte in
// both regions gets both), then the first ten bytes are replaced by a fresh
// local-header start. False, with `bytes` untouched, when the file is shorter
// than 1001 bytes and the two regions do not fit.
bool RestoreScrambled(std::string& bytes);

// Inflates the first member of a ZIP archive held in `bytes`. Only the first
// local header is read (signature, compressed size, name and extra lengths);
// the member must lie wholly inside the file and be a complete raw deflate
// stream no larger than kMaxInflatedSize once inflated. nullopt otherwise.
std::optional<std::string> InflateFirstMember(std::string_view bytes);

// The list text a file's bytes stand for: plain text unchanged, an archive's
// member with CR LF added before and after. nullopt when an archive (first
// byte "P" or 0xFF) cannot be restored or unpacked.
std::optional<std::string> DecodeListFile(std::string bytes, bool* unpacked = nullptr);

}  // namespace quellion
