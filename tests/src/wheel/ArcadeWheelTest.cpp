// Arcade Mode's meter: half full at the start, draining, filled by points,
// and what happens when it empties or the moves run out.
#include "WheelFixture.h"

#include "BWheelArcade.h"

#include <algorithm>

namespace {

class ArcadeWheel : public WheelFixture {
protected:
    ArcadeWheel() {
        arcade = new BWheelArcade(&owner);
        InstallWheel(arcade);
    }
    // Starts a game with every block already in place.
    void StartInPlace() {
        arcade->StartGame(false, false, nullptr);
        SetColours(Plain());
        for (auto& ring : arcade->m_fallOffset)
            for (float& offset : ring)
                offset = 0.0f;
        arcade->m_moving = false;
    }
    BWheelArcade* arcade;
};

} // namespace

TEST(ArcadeMeter, LevelsSizeTheMeterAndItsDrain) {
    BWheelArcade arcade(nullptr);
    const struct {
        int level;
        float full, drain;
    } cases[] = {{1, 600, 1}, {4, 2000, 4 * 2000 / 600.0f}, {13, 16500, 247.5f}};
    for (const auto& c : cases) {
        arcade.m_level = c.level;
        arcade.ComputeLevelTarget();
        EXPECT_FLOAT_EQ(arcade.m_progressFull, c.full) << c.level;
        EXPECT_FLOAT_EQ(arcade.m_progress, c.full / 2) << c.level;
        EXPECT_FLOAT_EQ(arcade.m_drainRate, c.drain) << c.level;
    }
}

TEST_F(ArcadeWheel, TheMeterStartsHalfFullDrainsAndFillsWithPoints) {
    owner.calls.clear();
    arcade->StartGame(false, false, nullptr);
    EXPECT_EQ(owner.calls.back(), "SetProgress now");
    EXPECT_FLOAT_EQ(owner.progress, 0.5f);
    EXPECT_FLOAT_EQ(arcade->m_progress, 300.0f);
    arcade->SetGameState(WHEEL_PLAYING);
    for (int frame = 0; frame < 50; ++frame)
        Frame();
    EXPECT_NEAR(arcade->m_progress, 299.0f, 1e-3f);
    EXPECT_NEAR(owner.progress, 299.0f / 600.0f, 1e-5f);
    arcade->AddScore(30);
    EXPECT_NEAR(arcade->m_progress, 329.0f, 1e-3f);
    arcade->m_progress = 600;
    arcade->CheckLevelComplete();
    EXPECT_EQ(arcade->m_gameState, WHEEL_LEVEL_DONE);
}

TEST_F(ArcadeWheel, AnEmptyMeterEndsTheGame) {
    StartInPlace();
    for (auto [r, s] : {std::pair{1, 0}, {2, 0}, {0, 1}}) // a move is left
        Put(r, s, new PieChunk(COLOUR_Black));
    arcade->SetGameState(WHEEL_PLAYING);
    arcade->m_progress = 0.01f;
    Frame();
    Frame();
    EXPECT_EQ(arcade->m_gameState, WHEEL_LOST_REPORTED);
    EXPECT_EQ(owner.calls.back(), "OnGameLost");
}

TEST_F(ArcadeWheel, RunningOutOfMovesCostsProgressAndEmptiesTheWheel) {
    StartInPlace(); // no move anywhere
    arcade->m_level = 3;
    arcade->m_progress = 1000;
    owner.calls.clear();
    EXPECT_FALSE(arcade->IsGameLost());
    EXPECT_FLOAT_EQ(arcade->m_progress, 700.0f);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"ShowNoMoreMoves"});
    ASSERT_EQ(arcade->GetPending().size(), 6u);
    for (const MatchGroup& ring : arcade->GetPending())
        EXPECT_TRUE(ring.IsUnscored());
    arcade->m_level = 2;
    arcade->ChargeHint();
    EXPECT_FLOAT_EQ(arcade->m_progress, 640.0f);
}

// A help page (or any screen) over the game stops the wheel's clock, and the
// meter with it: a slow reader does not lose the game while reading.
TEST_F(ArcadeWheel, TheMeterStandsStillWhileAnotherScreenIsOverTheGame) {
    arcade->StartGame(false, false, nullptr);
    arcade->SetGameState(WHEEL_PLAYING);
    Frame();
    const float before = arcade->m_progress;
    Nidget help(0, 0, 1, 1);
    Manager()->AddScreen(&help);
    for (int frame = 0; frame < 100; ++frame)
        Frame();
    EXPECT_FLOAT_EQ(arcade->m_progress, before);
    Manager()->RemoveScreen(&help);
    for (int frame = 0; frame < 50; ++frame)
        Frame();
    EXPECT_NEAR(arcade->m_progress, before - 1.0f, 0.05f);
}

// The penalty's wheel-wide clear scores nothing and so deepens no cascade
// (every ring pops at the first pitch), and the refill it brings is dealt
// with a move and no ready match, so it pays nothing back.
TEST_F(ArcadeWheel, ThePenaltyNeitherDeepensTheCascadeNorPaysForItsRefill) {
    StartInPlace(); // no move anywhere
    arcade->m_level = 3;
    arcade->m_progress = 1000;
    arcade->SetGameState(WHEEL_PLAYING);
    int deepest = 0;
    for (int frame = 0; frame < 400; ++frame) {
        Frame();
        deepest = std::max(deepest, arcade->m_combo);
    }
    EXPECT_EQ(std::count(owner.calls.begin(), owner.calls.end(), "ShowNoMoreMoves"), 1);
    EXPECT_EQ(deepest, 0);
    EXPECT_EQ(feedback->Pitches(SOUND_Pop), std::vector<float>(6, 0.5f));
    EXPECT_EQ(arcade->m_score, 0);
    EXPECT_TRUE(arcade->IsAtRest());
    std::vector<Move> moves;
    arcade->FindMoves(moves);
    EXPECT_FALSE(moves.empty());
    EXPECT_TRUE(arcade->FindMatchGroups(arcade->m_cells, 6, 6, 3).empty());
}
