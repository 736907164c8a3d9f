// Comparing millisecond tick counts. The counter is 32 bits and wraps after
// 49.7 days, so two times are compared by their wrapped difference: a time
// is reached once the counter has gone less than 2^31 ms past it.
#pragma once

#include <cstdint>

namespace quellion {

// now is at or past when.
inline bool TickReached(uint32_t now, uint32_t when) {
    return static_cast<int32_t>(now - when) >= 0;
}

// now is strictly past when.
inline bool TickPassed(uint32_t now, uint32_t when) {
    return static_cast<int32_t>(now - when) > 0;
}

// Milliseconds from start to now, across a wrap of the counter.
inline uint32_t TicksSince(uint32_t now, uint32_t start) {
    return now - start;
}

}  // namespace quellion
