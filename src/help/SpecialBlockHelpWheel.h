#pragma once
// The special-block help page's wheel: one special block alone on the outer
// ring, pointing up, just animating.
#include "BWheel.h"

class SpecialBlockHelpWheel : public BWheel {
public:
    explicit SpecialBlockHelpWheel(WheelOwner* owner);

    void StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) override;
    void FillWheel() override;

    int m_helpType = 0;
};
