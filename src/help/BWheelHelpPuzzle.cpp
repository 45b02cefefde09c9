/*
 * Fills a puzzle wheel from one of four fixed layouts, picked by the demonstration it belongs to
 * and by whether it shows the start or the goal.
 */
#include "BWheelHelpPuzzle.h"

#include "HelpWheels.h"

BWheelHelpPuzzle::BWheelHelpPuzzle(WheelOwner* owner, bool showTarget)
    : BWheelPuzzle(owner, showTarget) {
    m_runWhilePaused = true;
}

void BWheelHelpPuzzle::StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) {
    SetUp(kHelpRings, kHelpSegments, allowAnyMove, false, 1, slideThroughCentre, true, 3, score);
}

void BWheelHelpPuzzle::FillWheel() {
    m_numRings = kHelpRings;
    m_numSegments = kHelpSegments;
    // With m_variant false and m_showTarget true this is gHelpPuzzleSegmentGoal.
    const HelpLayout& layout =
        m_variant ? (m_showTarget ? gHelpPuzzleRingGoal : gHelpPuzzleRingStart)
                  : (m_showTarget ? gHelpPuzzleSegmentGoal : gHelpPuzzleSegmentStart);
    FillFromLayout(&layout[0][0], kHelpSegments);
}
