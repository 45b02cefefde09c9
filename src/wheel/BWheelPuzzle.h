#pragma once
// The wheel of Puzzle Mode: laid out from a puzzle, nothing clears, every
// move counts, and the level is done when the wheel equals the puzzle's goal.
// With m_showTarget it shows the goal itself (the small target wheel and the
// menu's preview).
#include "Wheel.h"

class BWheelPuzzle : public Wheel {
public:
    BWheelPuzzle(WheelOwner* owner, bool showTarget);

    void Update(float dt) override;
    void StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) override;
    void FillWheel() override;
    void StartNextLevel() override;

    // Every used cell holds the goal's colour (an empty cell counts as -1).
    bool MatchesGoal() const;

    bool m_showTarget;
    int m_puzzleIndex = 0;
};
