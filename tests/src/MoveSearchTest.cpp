// The move search, the lost test and the hint.
#include "WheelFixture.h"

#include "GlWindow.h"
#include "LockPieChunk.h"
#include "ToughPieChunk.h"
#include "media/CTexture.h"

#include <GL/gl.h>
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

TEST_F(MoveSearch, TheHintShowsAMoveOrTheButtonAndNothingWhileBlocksFall) {
    wheel->ShowHint();
    EXPECT_FALSE(wheel->m_hintActive); // no move, no charge
    wheel->m_magicCharges = 1;
    wheel->ShowHint();
    EXPECT_TRUE(wheel->m_hintActive);
    EXPECT_TRUE(wheel->m_hintOnButton);
    for (auto [r, s] : {std::pair{1, 0}, {2, 0}, {0, 1}})
        Put(r, s, new PieChunk(COLOUR_Black));
    wheel->ShowHint();
    EXPECT_FALSE(wheel->m_hintOnButton);
    EXPECT_EQ(wheel->m_hintTime, 0.0f);
    // Five seconds later it has gone.
    for (int frame = 0; frame < 251; ++frame)
        Frame();
    EXPECT_FALSE(wheel->m_hintActive);
    wheel->m_hintActive = false;
    wheel->m_moving = true;
    wheel->m_fallDelay = 100;
    wheel->ShowHint();
    EXPECT_FALSE(wheel->m_hintActive);
}

// The hint arrow drawn and read back: a ring move of four notches forward is
// drawn as an arc two segments back.
TEST_F(MoveSearch, ARingTurnOfFourNotchesIsDrawnTwoSegmentsBack) {
    GlWindow& window = GlWindow::Get();
    std::vector<unsigned char> white(8 * 8 * 4, 255);
    for (int t : {TEX_HintFill, TEX_HintTail, TEX_HintHead})
        app->GetTexture(t).LoadPixels(8, 8, white.data());
    // Hide the blocks so only the hint shows.
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 6; ++s)
            wheel->m_cells[r][s]->m_visible = false;
    wheel->m_hintActive = true;
    wheel->m_hintOnButton = false;
    wheel->m_hintTime = 1.0f; // fully shown
    wheel->m_hintMove = {MOVE_Ring, 3, 0, 3, 4};
    glViewport(0, 0, window.Width(), window.Height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 1, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    wheel->Draw(0);
    auto lit = [&](float bearing) {
        const float d = MidRadius(3), a = bearing * 3.14159265f / 180;
        float x, y;
        wheel->WheelToScreen(d * std::sin(a), d * std::cos(a), &x, &y);
        return window.ReadPixel(static_cast<int>(x * window.Width()),
                                static_cast<int>(y * window.Height())) != 0;
    };
    // The wheel is 1000 x 1000 but the window is smaller: only the shape
    // matters here, and it is the same.
    EXPECT_TRUE(lit(330));
    EXPECT_TRUE(lit(270));
    EXPECT_FALSE(lit(90));
    EXPECT_FALSE(lit(150));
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
