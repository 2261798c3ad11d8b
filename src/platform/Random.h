#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The game's one random generator. Its two draws are the only ones the game uses:
// Value() in [0, 1) and Range(a, b) from a to b - 1. The sequence depends on the seed
// alone (no library distribution in between), so a seeded run repeats exactly.
class Random {
public:
    explicit Random(uint32_t seed = 1) : engine(seed) {}
    void Seed(uint32_t seed) { engine.seed(seed); }

    float Value() {
        ++draws;
        return static_cast<float>(engine() >> 8) * (1.0f / 16777216.0f);
    }
    // An integer from a to b - 1; a when b <= a.
    int Range(int a, int b) {
        if (b <= a) return a;
        ++draws;
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(a + static_cast<int64_t>((static_cast<uint64_t>(engine()) * span) >> 32));
    }

    // How many numbers were drawn: two runs that drew differently have parted.
    uint64_t Draws() const { return draws; }

private:
    std::mt19937 engine;
    uint64_t draws = 0;
};

}  // namespace platform
