// A wheel's start, fill, levels and the order of its frame.
#include "WheelFixture.h"

#include "ScoreWidget.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"
#include "widgets/Button.h"

#include <algorithm>

namespace {

class WheelState : public WheelFixture {};

// No two side-by-side cells share a colour: along rings (across the seam
// too) and along segments.
testing::AssertionResult HasNoTwins(const Wheel& w) {
    // Each cell is compared only with the next segment and the next ring out, which covers every
    // neighbouring pair once. The segment wraps, so segment 5 is checked against segment 0; the
    // ring does not, so the outer ring is never compared with the inner one.
    for (int r = 0; r < w.m_numRings; ++r)
        for (int s = 0; s < w.m_numSegments; ++s) {
            const int c = w.m_cells[r][s]->m_colour;
            if (w.m_cells[r][(s + 1) % w.m_numSegments]->m_colour == c)
                return testing::AssertionFailure() << "ring twins at " << r << "," << s;
            if (r + 1 < w.m_numRings && w.m_cells[r + 1][s]->m_colour == c)
                return testing::AssertionFailure() << "segment twins at " << r << "," << s;
        }
    return testing::AssertionSuccess();
}

} // namespace

// A fresh deal has no twins (so nothing is matched before the player moves)
// and always offers a move; about one plain fill in 500 offers none, so two
// thousand deals would meet several.
TEST_F(WheelState, AFreshDealHasNoTwinsEvenAcrossTheSeamAndOffersAMove) {
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        GameRandom::Seed(seed);
        wheel->FillWheel();
        // ASSERT rather than EXPECT stops at the first bad deal, and the seed in the message is
        // enough to deal it again.
        ASSERT_TRUE(HasNoTwins(*wheel)) << "seed " << seed;
        ASSERT_TRUE(wheel->FindMatchGroups(wheel->m_cells, 6, 6, 3).empty());
        std::vector<Move> moves;
        wheel->FindMoves(moves);
        ASSERT_FALSE(moves.empty()) << "seed " << seed;
    }
}

TEST_F(WheelState, StartingAGameResetsEverythingAndTellsTheOwnerAndScore) {
    ScoreWidget score{0.15f, 0.1f, 0.1f, 0.1f};
    // Everything set from here on differs from its starting value, so the checks below can pass
    // only if StartGame itself resets it.
    score.SetScore(777);
    wheel->m_score = 500;
    wheel->m_level = 4;
    wheel->m_magicCharges = 3;
    wheel->m_ringAngle[1] = 20;
    wheel->m_fallOffset[2][2] = 0.1f;
    wheel->m_seenBomb = 2;
    // Forget the calls made by the fixture's own start, since the whole list is compared below.
    owner.calls.clear();
    wheel->StartGame(false, false, &score);
    EXPECT_EQ(score.GetScore(), 0);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"SetProgress now"});
    EXPECT_EQ(owner.progress, 0.0f);
    EXPECT_EQ(wheel->m_score, 0);
    EXPECT_EQ(wheel->m_level, 1);
    EXPECT_GT(wheel->m_levelTarget, 0);
    EXPECT_EQ(wheel->m_magicCharges, 0);
    EXPECT_EQ(wheel->m_ringAngle[1], 0.0f);
    EXPECT_EQ(wheel->m_fallOffset[2][2], 0.0f);
    EXPECT_EQ(wheel->m_seenBomb, 0);
    // A started wheel is idle, not playing; that is why the fixture sets WHEEL_PLAYING itself
    // after StartGame.
    EXPECT_EQ(wheel->m_gameState, WHEEL_IDLE);
    EXPECT_NEAR(wheel->m_outerRadius, 0.42f, 1e-6f);
    EXPECT_TRUE(wheel->m_blockInputWhileBusy);
    EXPECT_EQ(wheel->m_snapState, SNAP_NONE);
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 6; ++s)
            EXPECT_NE(wheel->m_cells[r][s], nullptr);
}

TEST_F(WheelState, TheMagicButtonSitsInTheHoleHiddenWithItsSixChargeFrames) {
    Button* button = wheel->GetMagicButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetParent(), wheel);
    EXPECT_TRUE(button->IsDrawnBehindParent());
    EXPECT_TRUE(button->IsHidden());
    // The wheel starts at 0.1 and is 0.8 wide, so its centre is 0.5; the button starts at 0.455
    // and half its width of 0.09 is 0.045, which gives 0.5 as well.
    EXPECT_FLOAT_EQ(button->GetX(), 0.1f + 0.355f);
    EXPECT_FLOAT_EQ(button->GetW(), 0.09f);
    EXPECT_EQ(button->GetCurrentFrame(), 5);
    // Its centre is the wheel's centre.
    EXPECT_FLOAT_EQ(button->GetCentreX(), wheel->GetCentreX());
    EXPECT_FLOAT_EQ(button->GetCentreY(), wheel->GetCentreY());
}

TEST_F(WheelState, DroppingInLiftsEveryBlockOutsideTheRimAndItFallsBackInPlace) {
    // The pointers are kept, not the colours, so a block swapped for another of the same colour
    // would be noticed.
    PieChunk* before[6][6];
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 6; ++s)
            before[r][s] = wheel->m_cells[r][s];
    // With matching off, nothing but the fall can change which block a cell holds.
    wheel->m_autoMatch = false;
    wheel->DropInAll();
    EXPECT_TRUE(wheel->m_moving);
    // Even the innermost block clears the rim: ring 0 begins at 0.06 from the centre, and lifted
    // by 0.42 it begins at 0.48, beyond the outer radius of 0.42.
    EXPECT_FLOAT_EQ(wheel->m_fallOffset[0][0], wheel->m_outerRadius);
    RunToRest();
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 6; ++s) {
            EXPECT_EQ(wheel->m_cells[r][s], before[r][s]);
            EXPECT_EQ(wheel->m_fallOffset[r][s], 0.0f);
        }
}

TEST_F(WheelState, ALevelEndsWhenTheScoreReachesItsTargetAndIsReportedAtRest) {
    const int target = wheel->GetLevelTarget();
    // One point short must leave the level running, and the exact target must end it, which pins
    // the comparison to "at least".
    wheel->m_score = target - 1;
    wheel->CheckLevelComplete();
    EXPECT_EQ(wheel->m_gameState, WHEEL_PLAYING);
    wheel->m_score = target;
    wheel->CheckLevelComplete();
    EXPECT_EQ(wheel->m_gameState, WHEEL_LEVEL_DONE);
    wheel->m_moving = true; // still settling: not yet told
    // A delay this long cannot run out in one frame, so the wheel is still busy when the frame
    // ends and the report has to wait.
    wheel->m_fallDelay = 10;
    Frame();
    EXPECT_EQ(wheel->m_gameState, WHEEL_LEVEL_DONE);
    // Put the wheel at rest by hand instead of waiting for the delay; the next frame is then free
    // to report.
    wheel->m_moving = false;
    Frame();
    EXPECT_EQ(wheel->m_gameState, WHEEL_LEVEL_REPORTED);
    EXPECT_EQ(owner.calls.back(), "OnLevelComplete");

    wheel->AdvanceLevel();
    wheel->StartNextLevel();
    // The new level counts from the score that ended the last one, so the progress shown goes back
    // to 0.
    EXPECT_EQ(wheel->m_levelStartScore, target);
    EXPECT_GT(wheel->m_levelTarget, 0);
    EXPECT_EQ(wheel->m_gameState, WHEEL_PLAYING);
    EXPECT_EQ(owner.progress, 0.0f);
}

TEST_F(WheelState, ALostGameLatchesOnceTheWheelIsStillAndIsReportedOnce) {
    // The flag makes the wheel count as lost whatever its grid offers, so no grid without moves
    // has to be built.
    wheel->lost = true;
    Frame();
    EXPECT_TRUE(wheel->m_lostLatched);
    EXPECT_EQ(wheel->m_gameState, WHEEL_LOST_REPORTED);
    // The flag is still set in this second frame, so a wheel that did not remember its report
    // would call the owner again.
    Frame();
    EXPECT_EQ(std::count(owner.calls.begin(), owner.calls.end(), "OnGameLost"), 1);
}

TEST_F(WheelState, AMenuOverTheGameHoldsTheWheelAndFreezesItsEffects) {
    Nidget menu(0, 0, 1, 1);
    Manager()->Register(&menu);
    // The fall delay serves as a clock: under the menu half a second leaves it at 1.0, and once
    // the menu is gone the same half second takes it to 0.5.
    wheel->m_moving = true;
    wheel->m_fallDelay = 1.0f;
    Frame(0.5f);
    EXPECT_TRUE(wheel->AreEffectsFrozen());
    EXPECT_FLOAT_EQ(wheel->m_fallDelay, 1.0f);
    // The menu is a local object, so it must leave the manager before the test ends as well as to
    // let the wheel run again.
    Manager()->Unregister(&menu);
    Frame(0.5f);
    EXPECT_FALSE(wheel->AreEffectsFrozen());
    EXPECT_FLOAT_EQ(wheel->m_fallDelay, 0.5f);
}
