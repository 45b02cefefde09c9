// Turning rings and sliding segments under the mouse, through the screen
// manager, frame by frame: direction, snapping, acceptance, counting, vines
// and notch clicks.
#include "WheelFixture.h"

#include "LockPieChunk.h"
#include "core/ScreenManager.h"

#include <cmath>

namespace {

class Manipulation : public WheelFixture {
protected:
    Manipulation() {
        SetColours(Plain());
        owner.calls.clear();
    }
    // Three blacks that line up in segment 0 when ring 0 turns one notch
    // (the block of segment 1 comes to segment 0).
    void SetUpRingMatch() {
        for (auto [r, s] : {std::pair{1, 0}, {2, 0}, {0, 1}})
            Put(r, s, new PieChunk(COLOUR_Black));
    }
    void AllowAnyMove() { wheel->m_allowAnyMove = true; }
    // A player's drag in polar steps: the pointer goes from distance d0 at
    // bearing b0 to d1 at b1 in equal steps, a frame each. A real press often
    // lands on a frame of its own before the pointer moves (stillPress); a
    // brisk one moves in the same frame.
    void PolarDrag(float d0, float b0, float d1, float b1, int steps, bool stillPress) {
        auto at = [&](float t) {
            const float d = d0 + (d1 - d0) * t;
            const float a = (b0 + (b1 - b0) * t) * 3.14159265f / 180.0f;
            MouseAt(d * std::sin(a), d * std::cos(a));
        };
        at(0);
        Frame();
        Press();
        if (stillPress)
            Frame();
        for (int i = 1; i <= steps; ++i) {
            at(static_cast<float>(i) / static_cast<float>(steps));
            Frame();
        }
        Release();
    }
};

} // namespace

TEST_F(Manipulation, APressAndReleaseWithoutMovingChangesNothing) {
    const std::string before = GridText();
    DragAlong(2, 3, 0.0f, 1, false);
    EXPECT_EQ(wheel->m_dragMode, DRAGMODE_UNDECIDED); // nothing moved: nothing decided
    Release();
    EXPECT_EQ(wheel->m_dragState, DRAG_IDLE);
    RunToRest();
    EXPECT_EQ(GridText(), before);
    EXPECT_EQ(wheel->m_moves, 0);
    EXPECT_EQ(Manager()->GetCursorOwner(), nullptr);
}

// Turns of every ring at a slow, a brisk (10 degrees a frame) and a fast
// pace, both ways, grabbed just right of the bottom centre so that most of
// them cross the seam where bearings jump from 0 to 360, with and without a
// still frame after the press: each is read as the turn it is.
TEST_F(Manipulation, TurnsAreReadAsTurnsOnEveryRingAtAnyPace) {
    AllowAnyMove();
    wheel->m_autoMatch = false;
    for (int ring = 0; ring < 6; ++ring)
        for (float perFrame : {2.0f, 10.0f, 30.0f})
            for (float way : {-1.0f, 1.0f})
                for (bool still : {true, false}) {
                    SetColours(Plain());
                    const int steps = static_cast<int>(60.0f / perFrame);
                    PolarDrag(MidRadius(ring), 0.5f, MidRadius(ring), 0.5f + way * 60.0f, steps,
                              still);
                    const std::string what = "ring " + std::to_string(ring) + " at " +
                                             std::to_string(perFrame) + " way " +
                                             std::to_string(way) + (still ? " still" : "");
                    EXPECT_EQ(wheel->m_snapState, SNAP_RING) << what;
                    EXPECT_EQ(wheel->m_snapRing, ring) << what;
                    // Bearings going down turn the ring one notch up, and back.
                    EXPECT_EQ(wheel->m_snapToNotch, way < 0 ? 1 : 5) << what;
                    RunToRest();
                }
}

// Slides of the bottom segment from every ring, outward by one ring, slowly
// and briskly, grabbed just right of the bottom centre line, where players
// aim, with the hand drifting just left of it: each is a slide, not a turn
// that springs back.
TEST_F(Manipulation, SlidesOfTheBottomSegmentAreReadAsSlides) {
    AllowAnyMove();
    wheel->m_autoMatch = false;
    for (int ring = 0; ring < 6; ++ring)
        for (int steps : {16, 4, 2})
            for (bool still : {true, false}) {
                SetColours(Plain());
                const float d = MidRadius(ring);
                auto at = [&](float distance, float bearing) {
                    const float a = bearing * 3.14159265f / 180.0f;
                    MouseAt(distance * std::sin(a), distance * std::cos(a));
                };
                at(d, 1.0f);
                Frame();
                Press();
                if (still)
                    Frame();
                for (int i = 1; i <= steps; ++i) {
                    at(d + 0.06f * static_cast<float>(i) / static_cast<float>(steps), -1.0f);
                    Frame();
                }
                Release();
                const std::string what = "ring " + std::to_string(ring) + " in " +
                                         std::to_string(steps) + (still ? " still" : "");
                EXPECT_EQ(wheel->m_snapState, SNAP_SEGMENT) << what;
                EXPECT_EQ(wheel->m_snapSeg, 0) << what;
                EXPECT_EQ(wheel->m_snapToNotch, 1) << what;
                RunToRest();
            }
}

TEST_F(Manipulation, TheWheelOwnsTheCursorWhileTheButtonIsDown) {
    DragAround(2, 3, -20, 4, false);
    EXPECT_EQ(Manager()->GetCursorOwner(), wheel);
    EXPECT_EQ(wheel->m_dragMode, DRAGMODE_RING);
    EXPECT_NEAR(wheel->m_ringAngle[2], 20.0f, 0.6f);
    Release();
    EXPECT_EQ(Manager()->GetCursorOwner(), nullptr);
}

TEST_F(Manipulation, ARingSnapsToTheNearestNotchOrBack) {
    AllowAnyMove();
    const struct {
        float angle; // ring angle at release (degrees)
        int notches; // grid shift
        float target;
        bool counted;
    } cases[] = {{29, 0, 0, false}, {31, 1, 60, true}, {350, 0, 360, false}, {200, 3, 180, true}};
    for (const auto& c : cases) {
        SetColours(Plain());
        const int movesBefore = wheel->m_moves;
        PieChunk* ringBefore[6];
        for (int s = 0; s < 6; ++s)
            ringBefore[s] = wheel->m_cells[3][s];
        // Dragging the bearing down by the angle turns the ring up by it.
        DragAround(3, 2, -c.angle, 20);
        EXPECT_NEAR(wheel->m_snapTargetAngle, c.target, 1e-4f) << c.angle;
        RunToRest();
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(wheel->m_cells[3][(s - c.notches + 6) % 6], ringBefore[s]) << c.angle;
        EXPECT_EQ(wheel->m_moves - movesBefore, c.counted ? 1 : 0) << c.angle;
        EXPECT_EQ(wheel->m_ringAngle[3], 0.0f);
    }
}

TEST_F(Manipulation, ASegmentSlidMoreThanAWholeWheelComesRoundToRest) {
    AllowAnyMove();
    wheel->m_cells[0][1]->m_colour = COLOUR_Black; // a marker
    PieChunk* marker = wheel->m_cells[0][1];
    // Slid out by 5.6 ring widths: k = 6 wraps to 0 with the offset moved
    // back a whole wheel, then it snaps home.
    wheel->m_dragState = DRAG_ACTIVE;
    wheel->m_dragMode = DRAGMODE_SEGMENT;
    wheel->m_dragSeg = 1;
    wheel->m_segOffset[1] = 5.6f * 0.06f;
    ASSERT_TRUE(wheel->BeginSnap(false));
    EXPECT_EQ(wheel->m_snapToNotch, 0);
    EXPECT_NEAR(wheel->m_segOffset[1], -0.4f * 0.06f, 1e-5f);
    EXPECT_EQ(wheel->m_moves, 0);
    wheel->m_dragState = DRAG_SNAPPING;
    RunToRest();
    EXPECT_EQ(wheel->m_cells[0][1], marker);
    // Slid out by 1.6 ring widths with the mouse: two rings out.
    DragAlong(0, 1, 1.6f * 0.06f, 16, false);
    Release();
    EXPECT_EQ(wheel->m_snapToNotch, 2);
    RunToRest();
    EXPECT_EQ(wheel->m_cells[2][1], marker);
    EXPECT_EQ(wheel->m_moves, 1);
}

TEST_F(Manipulation, AMoveThatMakesNoMatchSpringsBackUncounted) {
    const std::string before = GridText();
    DragAround(4, 0, -60, 12);
    EXPECT_EQ(wheel->m_snapToNotch, 0);
    EXPECT_EQ(wheel->m_snapTargetAngle, 0.0f);
    // Back at 360 degrees a second: about a sixth of a second from 60.
    int frames = 0;
    while (wheel->m_dragState != DRAG_IDLE && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 9, 1);
    EXPECT_EQ(GridText(), before);
    EXPECT_EQ(wheel->m_moves, 0);
    EXPECT_TRUE(owner.calls.empty());
}

TEST_F(Manipulation, AMatchingTurnStaysIsCountedAndClears) {
    SetUpRingMatch();
    DragAround(0, 1, -60, 12, false);
    Release();
    EXPECT_EQ(wheel->m_snapToNotch, 1);
    EXPECT_EQ(wheel->m_moves, 1);
    EXPECT_EQ(owner.moves, 1);
    RunToRest();
    EXPECT_GT(wheel->m_score, 0);
    EXPECT_EQ(wheel->m_lastSnapState, SNAP_RING);
    EXPECT_EQ(wheel->m_lastSnapRing, 0);
    EXPECT_EQ(GridText().find('8'), std::string::npos); // the blacks are gone
}

TEST_F(Manipulation, AVineHoldsItsRingPastFifteenDegrees) {
    auto* vine = new LockPieChunk(COLOUR_Red);
    Put(2, 4, vine);
    // Up to 15 degrees the ring follows the mouse.
    DragAround(2, 1, 14, 7, false);
    EXPECT_EQ(wheel->m_dragState, DRAG_ACTIVE);
    EXPECT_TRUE(wheel->m_ringHasVine);
    EXPECT_NEAR(wheel->m_ringAngle[2], 346.0f, 0.6f);
    Release();
    RunToRest();
    // Beyond, it creaks, flashes the vine and springs back slowly.
    DragAround(2, 1, 20, 10, false);
    EXPECT_EQ(wheel->m_dragState, DRAG_SNAPPING);
    EXPECT_TRUE(wheel->m_snapSlow);
    EXPECT_EQ(vine->GetFlashPhase(), 3);
    ASSERT_FALSE(feedback->sounds.empty());
    EXPECT_EQ(feedback->sounds.back().sound, SOUND_Creak);
    const float from = wheel->m_ringAngle[2];
    Frame();
    EXPECT_NEAR(wheel->m_ringAngle[2] - from, 52.0f * 0.02f, 1e-3f);
    Release();
    RunToRest();
    EXPECT_EQ(wheel->m_moves, 0);
}

TEST_F(Manipulation, EachNotchPassedClicksOnce) {
    AllowAnyMove();
    int clicks = 0;
    // Each frame the click is consumed, as the game screen does.
    const float d = MidRadius(1);
    MouseAt(0, d);
    Frame();
    Press();
    for (int i = 1; i <= 40; ++i) {
        const float a = -(200.0f * i / 40) * 3.14159265f / 180;
        MouseAt(d * std::sin(a), d * std::cos(a));
        Frame();
        if (wheel->m_notchClick) {
            ++clicks;
            wheel->m_notchClick = false;
        }
    }
    Release();
    EXPECT_EQ(clicks, 3);
}

TEST_F(Manipulation, PressesAreIgnoredWhileBusyOrNotPlaying) {
    wheel->m_moving = true;
    wheel->m_fallDelay = 100;
    DragAround(2, 2, -40, 4);
    EXPECT_EQ(wheel->m_dragState, DRAG_IDLE);
    wheel->m_moving = false;
    wheel->SetGameState(WHEEL_LEVEL_REPORTED);
    DragAround(2, 2, -40, 4);
    EXPECT_EQ(wheel->m_dragState, DRAG_IDLE);
    wheel->SetGameState(WHEEL_PLAYING);
    MouseAt(0, 0); // the hole
    Frame();
    Press();
    EXPECT_EQ(wheel->m_dragState, DRAG_IDLE);
    Release();
}
