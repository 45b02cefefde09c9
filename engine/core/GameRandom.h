#pragma once
// The game's random sources. Every chance and choice draws from one of them:
// values 0..32767, so "Next() / 32767" runs from 0 to 1 and "Next() % n"
// picks evenly among small n, whatever the platform's own rand() returns.
//
// There are two independent streams, so that what only shows never changes
// what happens: GameRandom decides the game (deals, refills, vines, the
// hint's choice) and EffectRandom everything cosmetic (sparkles, shakes,
// glints, music choice). Drawing more or fewer frames therefore never
// changes a seeded game. Tests seed them to replay exactly.
#include <cstdint>

template <typename Stream> class RandomSource {
public:
    static constexpr int kMax = 32767;

    static void Seed(uint32_t seed) { s_state = seed; }
    // The next value, 0..32767.
    static int Next() {
        s_state = s_state * 214013u + 2531011u;
        return static_cast<int>((s_state >> 16) & 0x7FFF);
    }
    // A chance from 0 to 1 inclusive.
    static float Unit() { return static_cast<float>(Next()) / kMax; }
    // A choice among 0..n-1 (n > 0).
    static int Below(int n) { return Next() % n; }

private:
    static inline uint32_t s_state = 1;
};

struct RulesStream;
struct EffectsStream;
using GameRandom = RandomSource<RulesStream>;
using EffectRandom = RandomSource<EffectsStream>;
