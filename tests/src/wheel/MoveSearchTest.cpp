// The move search, the lost test and the hint.
#include "WheelFixture.h"

#include "LockPieChunk.h"
#include "ToughPieChunk.h"

#include <cmath>

namespace {

// The Relaxed wheel with its real lost test.
class LosableWheel : public TestWheel {
public:
    using TestWheel::TestWheel;
    bool IsGameLost() override { return BWheel::IsGameLost(); }
};

class MoveSearch : public WheelFixture {
protected:
    MoveSearch() {
        InstallWheel(new LosableWheel(&owner));
        wheel->StartGame(false, false, nullptr);
        wheel->SetGameState(WHEEL_PLAYING);
        SetColours(Plain());
    }
    std::vector<Move> Find() {
        std::vector<Move> moves;
        wheel->FindMoves(moves);
        return moves;
    }
    void VineEverywhere() {
        for (int i = 0; i < 6; ++i)
            Put(i, i, new LockPieChunk(i));
    }
};

} // namespace

TEST_F(MoveSearch, APlainWheelHasNoMoveAndIsLostWithoutACharge) {
    EXPECT_TRUE(Find().empty());
    EXPECT_TRUE(wheel->IsGameLost());
    wheel->m_magicCharges = 1;
    EXPECT_FALSE(wheel->IsGameLost());
}

TEST_F(MoveSearch, MovesNameABlockOfTheMatchBeforeAndAfter) {
    // Turning ring 0 one notch brings the black of segment 1 under two more.
    for (auto [r, s] : {std::pair{1, 0}, {2, 0}, {0, 1}})
        Put(r, s, new PieChunk(COLOUR_Black));
    const std::vector<Move> moves = Find();
    ASSERT_FALSE(moves.empty());
    const Move& m = moves[0];
    EXPECT_EQ(m.kind, MOVE_Ring);
    EXPECT_EQ(m.fromRing, 0);
    EXPECT_EQ(m.fromSeg, 1);
    EXPECT_EQ(m.toRing, 0);
    EXPECT_EQ(m.toSeg, 0);
    // Ring moves come first; a segment move stays in its segment.
    for (const Move& move : moves)
        if (move.kind == MOVE_Segment) {
            EXPECT_EQ(move.fromSeg, move.toSeg);
        }
    EXPECT_FALSE(wheel->IsGameLost());
}

TEST_F(MoveSearch, VinesInEveryRingAndSegmentLeaveNoMove) {
    for (auto [r, s] : {std::pair{1, 0}, {2, 0}, {0, 1}})
        Put(r, s, new PieChunk(COLOUR_Black));
    VineEverywhere();
    EXPECT_TRUE(Find().empty());
    Frame(); // the wheel notices at rest
    EXPECT_EQ(wheel->m_gameState, WHEEL_LOST_REPORTED);
    EXPECT_EQ(owner.calls.back(), "OnGameLost");
}

// The last move is turning ring 2 (its orange to segment 0, under two more),
// and the only blocks that can take a vine are in ring 2 (the rest are Tough
// or orange). When the scheduled vine grows it locks that ring: the game is
// lost then, not at some later move that can never come.
TEST_F(MoveSearch, AVineThatTakesTheLastMoveEndsTheGame) {
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 6; ++s)
            Put(r, s, new ToughPieChunk());
    for (auto [r, s] : {std::pair{0, 0}, {1, 0}, {2, 1}})
        Put(r, s, new PieChunk(COLOUR_Orange));
    for (int s : {0, 2, 3, 4, 5})
        Put(2, s, new PieChunk(s));
    ASSERT_EQ(Find().size(), 1u);
    wheel->m_pendingLocks = 1;
    wheel->m_lockTimer = 0.5f;
    owner.calls.clear();
    for (int frame = 0; frame < 100 && owner.calls.empty(); ++frame)
        Frame();
    EXPECT_TRUE(Find().empty());
    EXPECT_EQ(owner.calls, std::vector<std::string>{"OnGameLost"});
}
