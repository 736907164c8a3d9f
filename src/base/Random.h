// The one pseudo-random generator of the game: uniform integers 0..k-1,
// seeded once, with an optional script of draws so tests can reach any branch.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

namespace quellion {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { seed_(seed); }

    void seed(uint64_t s) { seed_(s); }

    // A uniform integer in 0..k-1; 0 when k < 1. A scripted draw is used
    // first when one is queued (clamped into the range so a script can never
    // push a caller out of its bounds).
    int random(int k) {
        if (k < 1) return 0;
        if (!script_.empty()) {
            int d = script_.front();
            script_.pop_front();
            if (d < 0) d = 0;
            if (d >= k) d = k - 1;
            return d;
        }
        // Rejection sampling keeps every value equally likely and the
        // sequence identical on every standard library.
        uint64_t bound = static_cast<uint64_t>(k);
        uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        uint64_t r;
        do {
            r = next_();
        } while (r >= limit);
        return static_cast<int>(r % bound);
    }

    void script(std::initializer_list<int> draws) { script_.insert(script_.end(), draws); }
    void script(const std::vector<int>& draws) {
        script_.insert(script_.end(), draws.begin(), draws.end());
    }
    void clearScript() { script_.clear(); }
    size_t scripted() const { return script_.size(); }

    // The generator's position in its stream, so a saved game draws on
    // exactly as it would have; scripted draws are not part of it. A state
    // of all zeros never comes out of seeding and would draw zeros for ever:
    // setState refuses it.
    std::array<uint64_t, 4> state() const { return {state_[0], state_[1], state_[2], state_[3]}; }
    bool setState(const std::array<uint64_t, 4>& s) {
        if ((s[0] | s[1] | s[2] | s[3]) == 0) return false;
        for (size_t i = 0; i < 4; i++)
            state_[i] = s[i];
        script_.clear();
        return true;
    }

    // The same stream from here on: state and queued draws alike.
    bool operator==(const Random&) const = default;

  private:
    // splitmix64 to spread the seed, xoshiro256** for the stream.
    void seed_(uint64_t s) {
        for (auto& w : state_) {
            s += 0x9E3779B97F4A7C15ull;
            uint64_t z = s;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            w = z ^ (z >> 31);
        }
        script_.clear();
    }
    static uint64_t rotl_(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t next_() {
        uint64_t result = rotl_(state_[1] * 5, 7) * 9;
        uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl_(state_[3], 45);
        return result;
    }

    uint64_t state_[4]{};
    std::deque<int> script_;
};

}  // namespace quellion
