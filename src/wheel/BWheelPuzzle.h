#pragma once
// The wheel of Puzzle Mode: laid out from a puzzle, nothing clears, every
// move counts, and the level is done when the wheel equals the puzzle's goal.
// With m_showTarget it shows the goal itself (the small target wheel and the
// menu's preview).
#include "Wheel.h"

#include <vector>

class BWheelPuzzle : public Wheel {
public:
    BWheelPuzzle(WheelOwner* owner, bool showTarget);

    void Update(float dt) override;
    void StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) override;
    void FillWheel() override;
    void StartNextLevel() override;

    // Every used cell holds the goal's colour (an empty cell counts as -1).
    bool MatchesGoal() const;
    // Takes back the last move made (any number of times, back to the
    // start), the count of moves going down with it; false when there is
    // none or the wheel is not at rest in play.
    bool Undo();
    bool CanUndo() const { return !m_history.empty(); }

    bool m_showTarget;
    int m_puzzleIndex = 0;

protected:
    void OnMoveCounted() override;

private:
    // A move only rearranges the blocks, so the grid before it is the
    // whole of what it changed.
    struct Arrangement {
        PieChunk* cells[kMaxGridSide][kMaxGridSide];
    };
    std::vector<Arrangement> m_history;
};
