#pragma once

// A random generator whose sequence is the same everywhere: the standard library's engines are
// fixed, but its distributions differ between libraries, so the ranges are drawn here too.

#include <cstdint>
#include <utility>
#include <vector>

namespace tesk::solver {

// SplitMix64: one step mixes a counter into a well spread word.
constexpr std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// xoshiro256**, seeded through SplitMix64 as its authors advise.
class Random {
public:
    constexpr explicit Random(std::uint64_t seed) {
        for (std::uint64_t& word : s_)
            word = splitMix(seed);
    }

    constexpr std::uint64_t next() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // Uniform in 0..n-1 (n > 0): words past the last whole multiple of n are drawn again, so
    // that no value is favoured.
    constexpr std::uint64_t below(std::uint64_t n) {
        const std::uint64_t limit = ~std::uint64_t(0) - ~std::uint64_t(0) % n;
        std::uint64_t x = next();
        while (x >= limit)
            x = next();
        return x % n;
    }

    template <typename T>
    constexpr void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[std::size_t(below(i))]);
    }

private:
    static constexpr std::uint64_t rotl(std::uint64_t x, int k) {
        return (x << k) | (x >> (64 - k));
    }

    std::uint64_t s_[4]{};
};

} // namespace tesk::solver
