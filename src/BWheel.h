#pragma once
// The wheel of Relaxed Mode, and the base of the Arcade and help wheels:
// six by six, matches clear by themselves, the rim refills, and only moves
// that make a match stay (unless the caller allows any move).
#include "Wheel.h"

class BWheel : public Wheel {
public:
    explicit BWheel(WheelOwner* owner);

    // Points grow with the cascade depth, the group's place in its batch and
    // the level; explosion groups score by their size and the level only.
    int ScoreForGroup(const MatchGroup& group, int order) override;
    void StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) override;
};
