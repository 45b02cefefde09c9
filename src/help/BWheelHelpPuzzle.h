#pragma once
// The puzzle help's wheels: a start layout and its goal, turned one into the
// other by the help screen's script.
#include "BWheelPuzzle.h"

class BWheelHelpPuzzle : public BWheelPuzzle {
public:
    BWheelHelpPuzzle(WheelOwner* owner, bool showTarget);

    void StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) override;
    void FillWheel() override;

    bool m_variant = true; // the ring demonstration; false: the segment one
};
