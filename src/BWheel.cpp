/*
 * Turns matched groups into points that grow with level and cascade, and sets up a six by six
 * wheel.
 */
#include "BWheel.h"

BWheel::BWheel(WheelOwner* owner) : Wheel(owner) {}

int BWheel::ScoreForGroup(const MatchGroup& group, int order) {
    // Level 3 gives 2.0, so four blocks make a base of 40.
    const float levelFactor = 0.5f * static_cast<float>(m_level) + 0.5f;
    const float base = static_cast<float>(group.count) * 5.0f * levelFactor;
    if (group.IsExplosion())
        return static_cast<int>(base);
    return static_cast<int>(static_cast<float>(m_combo + order) * base);
}

void BWheel::StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) {
    SetUp(6, 6, allowAnyMove, true, 1, slideThroughCentre, true, 3, score);
    DropInAll();
}
