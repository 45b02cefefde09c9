#pragma once
// The demonstration wheel of the control help pages: three rings from a fixed
// layout, turned or slid by the help screen's script, matching and refilling
// from a fixed list so the demonstration always ends the same way.
#include "BWheel.h"

class BWheelHelp : public BWheel {
public:
    explicit BWheelHelp(WheelOwner* owner);

    void StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) override;
    void FillWheel() override;
    PieChunk* CreateRefillBlock() override;

    bool m_variant = true; // the ring demonstration; false: the segment one
    int m_newBlockCount = 0;
};
