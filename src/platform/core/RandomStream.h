#pragma once

#include <cstdint>

/// A seeded source of chance (SplitMix64) that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : m_state(seed) {}

    uint64_t Next() {
        uint64_t z = m_state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// From 0 up to, but not including, 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From `min` up to, but not including, `max`; `min` when that leaves nothing.
    int Range(int min, int max) {
        const int64_t count = int64_t{max} - min;
        return count > 0 ? static_cast<int>(min + static_cast<int64_t>(Next() % count)) : min;
    }

    bool Chance(float probability) { return Value() < probability; }

private:
    uint64_t m_state;
};
