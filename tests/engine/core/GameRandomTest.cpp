#include "core/GameRandom.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

TEST(GameRandom, StaysInTheClassicRangeAndCoversIt) {
    GameRandom::Seed(12345);
    int low = GameRandom::kMax, high = 0;
    std::array<int, 6> picks{};
    for (int i = 0; i < 200000; ++i) {
        const int v = GameRandom::Next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, GameRandom::kMax);
        low = std::min(low, v);
        high = std::max(high, v);
        ++picks[static_cast<size_t>(GameRandom::Below(6))];
    }
    EXPECT_LT(low, 10);
    EXPECT_GT(high, GameRandom::kMax - 10);
    for (int count : picks) // each of six choices about a sixth of the time
        EXPECT_NEAR(count, 200000 / 6, 2000);
    for (int i = 0; i < 1000; ++i) {
        const float u = GameRandom::Unit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST(GameRandom, TheSameSeedReplaysTheSameSequence) {
    GameRandom::Seed(7);
    std::array<int, 16> first{};
    for (int& v : first)
        v = GameRandom::Next();
    GameRandom::Seed(7);
    for (int v : first)
        EXPECT_EQ(GameRandom::Next(), v);
}

// Cosmetic draws never move the rules' stream on: a game replays the same
// however many sparkles were drawn in between.
TEST(GameRandom, EffectDrawsLeaveTheRulesStreamAlone) {
    GameRandom::Seed(99);
    std::array<int, 8> undisturbed{};
    for (int& v : undisturbed)
        v = GameRandom::Next();
    GameRandom::Seed(99);
    EffectRandom::Seed(99);
    for (int v : undisturbed) {
        for (int i = 0; i < 5; ++i)
            EffectRandom::Next();
        EXPECT_EQ(GameRandom::Next(), v);
    }
}
