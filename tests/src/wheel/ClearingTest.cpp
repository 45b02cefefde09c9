// Clearing, scoring, special blocks, the magic essence, falling and refill.
#include "WheelFixture.h"

#include "BombPieChunk.h"
#include "ScoreWidget.h"
#include "SuperBombPieChunk.h"
#include "ToughPieChunk.h"
#include "core/GameRandom.h"
#include "widgets/Button.h"

#include <algorithm>

namespace {

class Clearing : public WheelFixture {
protected:
    Clearing() {
        wheel->StartGame(false, false, &score);
        wheel->SetGameState(WHEEL_PLAYING);
        SetColours(Plain());
        wheel->refillColours = {0, 1, 2, 3, 4, 5, 6}; // refills never match by chance
        owner.calls.clear();
    }
    void Paint(std::initializer_list<std::pair<int, int>> cells, int colour = COLOUR_Black) {
        for (auto [r, s] : cells)
            Put(r, s, new PieChunk(colour));
    }
    std::vector<float> PopPitches() const { return feedback->Pitches(SOUND_Pop); }
    ScoreWidget score{0.15f, 0.1f, 0.1f, 0.1f};
};

} // namespace

TEST_F(Clearing, TwoTriplesOfOneMoveScoreThirtyAndFortyFive) {
    Paint({{0, 0}, {1, 0}, {2, 0}});
    Paint({{0, 3}, {1, 3}, {2, 3}}, COLOUR_Orange);
    EXPECT_TRUE(wheel->FindAndClearMatches());
    EXPECT_EQ(wheel->m_combo, 1);
    EXPECT_EQ(wheel->m_score, 30 + 75);
    EXPECT_EQ(score.GetScore(), 105);
    EXPECT_EQ(wheel->m_triples, 2);
    EXPECT_EQ(PopPitches(), (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(feedback->groupPoints, (std::vector<int>{30, 45}));
    for (int s : {0, 3})
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(wheel->m_cells[r][s], nullptr);
    EXPECT_TRUE(wheel->m_moving);
    EXPECT_FLOAT_EQ(wheel->m_fallDelay, 0.4f);
}

TEST_F(Clearing, ACascadeScoresWithTheNextComboAndAHigherPop) {
    // Clearing rings 0 to 2 of segment 1 drops an orange block between two
    // others in ring 0.
    Paint({{0, 1}, {1, 1}, {2, 1}});
    Paint({{3, 1}, {0, 0}, {0, 2}}, COLOUR_Orange);
    wheel->FindAndClearMatches();
    EXPECT_EQ(wheel->m_score, 30);
    for (int frame = 0; frame < 500 && PopPitches().size() < 2; ++frame)
        Frame();
    EXPECT_EQ(wheel->m_combo, 2);
    EXPECT_EQ(wheel->m_score, 30 + 45);
    EXPECT_EQ(PopPitches(), (std::vector<float>{0.5f, 0.75f}));
    RunToRest();
    EXPECT_EQ(wheel->m_combo, 0); // back to 0 once all is still
}

TEST_F(Clearing, NothingFallsForFourTenthsOfASecondThenBlocksFallAndTheRimRefills) {
    Paint({{3, 4}, {4, 4}, {5, 4}});
    wheel->FindAndClearMatches();
    Frame(0.02f); // the refill arrives at once, one ring outside the rim
    EXPECT_NE(wheel->m_cells[5][4], nullptr);
    EXPECT_FLOAT_EQ(wheel->m_fallOffset[5][4], 0.06f);
    float waited = 0.02f;
    while (wheel->m_fallOffset[5][4] == 0.06f && waited < 1.0f) {
        Frame(0.02f);
        waited += 0.02f;
    }
    EXPECT_NEAR(waited, 0.42f, 0.021f);
    RunToRest();
    EXPECT_EQ(GridText().find('.'), std::string::npos);
}

TEST_F(Clearing, BigMatchesLeaveSpecialBlocksWhereTheMoveMadeThem) {
    // A four in ring 2, made by turning ring 2: the Bomb goes in ring 2.
    Paint({{2, 0}, {2, 1}, {2, 2}, {2, 3}});
    wheel->m_lastSnapState = SNAP_RING;
    wheel->m_lastSnapRing = 2;
    wheel->FindAndClearMatches();
    auto* bomb = dynamic_cast<BombPieChunk*>(wheel->m_cells[2][3]);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->m_colour, COLOUR_Black);
    EXPECT_EQ(wheel->m_seenBomb, 1);
    EXPECT_EQ(wheel->m_quads, 1);
    // An L of five made by sliding segment 4: the Super Bomb goes in it.
    Paint({{0, 4}, {1, 4}, {2, 4}, {0, 5}, {0, 0}}, COLOUR_Orange);
    wheel->m_lastSnapState = SNAP_SEGMENT;
    wheel->m_lastSnapSeg = 4;
    wheel->FindAndClearMatches();
    ASSERT_NE(dynamic_cast<SuperBombPieChunk*>(wheel->m_cells[2][4]), nullptr);
    EXPECT_EQ(wheel->m_seenSuperBomb, 1);
    // A four made by falling blocks: the Bomb goes where the last one landed.
    SetColours(Plain());
    Paint({{5, 0}, {5, 1}, {5, 2}, {5, 3}}, COLOUR_Black);
    wheel->m_cells[5][2]->MarkFallen(5.0, 1);
    wheel->m_cells[5][1]->MarkFallen(4.0, 2);
    wheel->m_lastSnapState = SNAP_NONE;
    wheel->FindAndClearMatches();
    EXPECT_NE(dynamic_cast<BombPieChunk*>(wheel->m_cells[5][2]), nullptr);
}

// Four blocks fall into ring 0 and land in one frame: the Bomb goes where the
// last of them landed (segments are visited upwards), not to the first.
TEST_F(Clearing, ABombFromBlocksLandingTogetherGoesWhereTheLastOneLanded) {
    Paint({{1, 0}, {1, 1}, {1, 2}, {1, 3}});
    for (int s = 0; s < 4; ++s)
        Put(0, s, nullptr);
    wheel->m_moving = true;
    wheel->m_lastSnapState = SNAP_NONE;
    RunToRest();
    EXPECT_EQ(wheel->m_quads, 1);
    auto* bomb = dynamic_cast<BombPieChunk*>(wheel->m_cells[0][3]);
    ASSERT_NE(bomb, nullptr) << GridText();
    EXPECT_EQ(bomb->m_colour, COLOUR_Black);
}

TEST_F(Clearing, SixOrMoreGiveMagicChargesUpToSix) {
    for (int charge = 1; charge <= 7; ++charge) {
        SetColours(Plain());
        Paint({{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}});
        wheel->FindAndClearMatches();
        EXPECT_EQ(wheel->m_magicCharges, std::min(charge, 6));
    }
    EXPECT_EQ(wheel->m_seenMagic, 1);
    EXPECT_FALSE(wheel->GetMagicButton()->IsHidden());
    EXPECT_EQ(wheel->GetMagicButton()->GetCurrentFrame(), 5);
}

TEST_F(Clearing, TheMagicEssenceEmptiesTheWheelRingByRingFromTheCentre) {
    wheel->m_magicCharges = 2;
    wheel->GetMagicButton()->Show();
    wheel->OnClick(0, wheel->GetMagicButton());
    EXPECT_EQ(wheel->m_magicCharges, 1);
    EXPECT_EQ(wheel->GetMagicButton()->GetCurrentFrame(), 0);
    ASSERT_EQ(wheel->GetPending().size(), 6u);
    for (int r = 0; r < 6; ++r) {
        const MatchGroup& ring = wheel->GetPending()[static_cast<size_t>(r)];
        EXPECT_NEAR(ring.delay, 0.1f + 0.15f * r, 1e-6f);
        EXPECT_EQ(ring.count, 6);
        EXPECT_TRUE(ring.IsExplosion());
        EXPECT_FALSE(ring.IsUnscored());
    }
    // Ring 0 goes after 0.1 s, ring 5 after 0.85 s; each is scored as an
    // explosion: 6 x 5 x 1 = 30 at level 1.
    for (int frame = 0; frame < 5; ++frame)
        Frame(0.025f);
    EXPECT_EQ(wheel->GetPending().size(), 5u);
    EXPECT_EQ(wheel->m_score, 30);
    // While blocks are pending the button does nothing.
    wheel->OnClick(0, wheel->GetMagicButton());
    EXPECT_EQ(wheel->m_magicCharges, 1);
}

// The magic essence's refill is dealt like a new wheel: it comes in with a
// move and without a ready match, so the clear scores its six rings (30 each
// at level 1) and nothing more; the summary counts none of it, as the player
// matched nothing.
TEST_F(Clearing, TheMagicEssencesRefillIsDealtWithAMoveAndCountsAsNoMatch) {
    wheel->refillColours.clear(); // the Relaxed supply
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        GameRandom::Seed(seed);
        wheel->StartGame(false, false, &score);
        wheel->SetGameState(WHEEL_PLAYING);
        SetColours(Plain());
        wheel->m_magicCharges = 1;
        wheel->GetMagicButton()->Show();
        wheel->OnClick(0, wheel->GetMagicButton());
        RunToRest();
        EXPECT_EQ(wheel->m_score, 180) << "seed " << seed;
        EXPECT_EQ(wheel->m_triples + wheel->m_quads + wheel->m_quintuplets, 0) << "seed " << seed;
        std::vector<Move> moves;
        wheel->FindMoves(moves);
        EXPECT_FALSE(moves.empty()) << "seed " << seed;
        EXPECT_EQ(GridText().find('.'), std::string::npos);
    }
}

TEST_F(Clearing, AToughBlockFallsToItsThirdExplosion) {
    auto* tough = new ToughPieChunk();
    Put(2, 2, tough);
    for (int blast = 1; blast <= 3; ++blast) {
        MatchGroup group;
        group.flags = GROUP_EXPLOSION;
        group.Add(2, 2);
        const MatchGroupList batch{group};
        wheel->ClearGroups(&batch);
        if (blast < 3) {
            EXPECT_EQ(wheel->m_cells[2][2], tough) << blast;
        }
    }
    EXPECT_NE(wheel->m_cells[2][2], tough);
    EXPECT_EQ(wheel->m_cells[2][2], nullptr);
}

TEST_F(Clearing, BombsChainThroughTheirBlasts) {
    Put(2, 2, new BombPieChunk(COLOUR_Red));
    Put(3, 3, new BombPieChunk(COLOUR_Blue)); // inside the first bomb's blast
    MatchGroup group;
    group.Add(2, 2);
    const MatchGroupList batch{group};
    wheel->ClearGroups(&batch);
    ASSERT_EQ(wheel->GetPending().size(), 1u);
    EXPECT_EQ(wheel->GetPending()[0].count, 8);
    Frame(0.1f); // the first blast goes off and queues the second bomb's
    ASSERT_EQ(wheel->GetPending().size(), 1u);
    EXPECT_EQ(wheel->GetPending()[0].m_colour, COLOUR_Blue);
    EXPECT_EQ(wheel->m_cells[3][3], nullptr);
}

TEST_F(Clearing, BlocksWaitAtARingBeingTurned) {
    Put(1, 2, nullptr); // a gap under ring 2
    wheel->m_dragState = DRAG_ACTIVE;
    wheel->m_dragMode = DRAGMODE_RING;
    wheel->m_dragRing = 1;
    wheel->m_moving = true;
    PieChunk* waiting = wheel->m_cells[2][2];
    for (int frame = 0; frame < 50; ++frame)
        EXPECT_FALSE(wheel->FallStep(0.02f));
    EXPECT_EQ(wheel->m_cells[2][2], waiting);
    wheel->m_dragState = DRAG_IDLE;
    wheel->m_dragMode = DRAGMODE_UNDECIDED;
    for (int frame = 0; frame < 50 && wheel->m_moving; ++frame)
        wheel->FallStep(0.02f);
    EXPECT_EQ(wheel->m_cells[1][2], waiting);
}

TEST_F(Clearing, ScoresGrowWithComboOrderAndLevel) {
    MatchGroup three, explosion;
    for (int s = 0; s < 3; ++s)
        three.Add(0, s);
    explosion = three;
    explosion.flags = GROUP_EXPLOSION;
    const struct {
        int level, combo, order;
        int points, explosionPoints;
    } cases[] = {
        {1, 1, 1, 30, 15}, {1, 1, 2, 45, 15},  {1, 2, 1, 45, 15},
        {2, 1, 1, 45, 22}, {4, 3, 2, 187, 37},
    };
    for (const auto& c : cases) {
        wheel->m_level = c.level;
        wheel->m_combo = c.combo;
        EXPECT_EQ(wheel->ScoreForGroup(three, c.order), c.points) << c.level << c.combo << c.order;
        EXPECT_EQ(wheel->ScoreForGroup(explosion, c.order), c.explosionPoints);
    }
    // A wheel without matching of its own scores count x combo x order x 5.
    struct Plain : Wheel {
        Plain() : Wheel(nullptr) {}
        void StartGame(bool, bool, ScoreWidget*) override {}
    } plain;
    plain.m_combo = 2;
    EXPECT_EQ(plain.ScoreForGroup(three, 3), 90);
}
