// Fuzz target: the first member of a ZIP archive, plain or scrambled. What
// comes out is never larger than the cap, and a member that inflates once
// inflates the same way again; restoring a scrambled file keeps its size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dictionary/ListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quellion;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> member = InflateFirstMember(bytes);
    if (member) {
        if (member->size() > kMaxInflatedSize) std::abort();
        if (InflateFirstMember(bytes) != member) std::abort();
    }
    std::string scrambled = bytes;
    if (RestoreScrambled(scrambled)) {
        if (scrambled.size() != bytes.size()) std::abort();
        const std::optional<std::string> restored = InflateFirstMember(scrambled);
        if (restored && restored->size() > kMaxInflatedSize) std::abort();
    } else if (scrambled != bytes || bytes.size() >= 1001) {
        std::abort();
    }
    return 0;
}
