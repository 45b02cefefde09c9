/*
 * Gives a wheel a fixed starting layout and fixed refill colours, so that a scripted match can
 * play out the same way after each StartGame, which rewinds the refill count.
 */
#include "BWheelHelp.h"

#include "HelpWheels.h"
#include "PieChunk.h"

#include <cassert>

namespace {

constexpr int kRingRefills[3] = {5, 2, 7};
constexpr int kSegmentRefills[3] = {7, 1, 5};

} // namespace

BWheelHelp::BWheelHelp(WheelOwner* owner) : BWheel(owner) {
    m_runWhilePaused = true;
    m_sparkleStyle = true;
}

void BWheelHelp::StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) {
    SetUp(kHelpRings, kHelpSegments, allowAnyMove, true, 1, slideThroughCentre, true, 3, score);
    m_newBlockCount = 0;
}

void BWheelHelp::FillWheel() {
    FillFromLayout(&(m_variant ? gHelpRingDemo : gHelpSegmentDemo)[0][0], kHelpSegments);
}

PieChunk* BWheelHelp::CreateRefillBlock() {
    assert(m_newBlockCount < 3);
    const int* refills = m_variant ? kRingRefills : kSegmentRefills;
    // A fourth refill trips the assert in a debug build; with asserts compiled out the last colour
    // repeats, 7 for the ring demonstration.
    const int colour = refills[m_newBlockCount < 3 ? m_newBlockCount : 2];
    ++m_newBlockCount;
    return new PieChunk(colour);
}
