/*
 * Fills the wheel from the puzzle at m_puzzleIndex, keeps a snapshot of the grid for each counted
 * move, and ends the level when the cells equal the goal. OnMoveCounted pushes the snapshots, Undo
 * pops them, and FillWheel drops them all.
 */
#include "BWheelPuzzle.h"

#include "PieChunk.h"
#include "Puzzles.h"
#include "WheelOwner.h"
#include "core/AppHost.h"

#include <cstring>

BWheelPuzzle::BWheelPuzzle(WheelOwner* owner, bool showTarget)
    : Wheel(owner), m_showTarget(showTarget) {}

void BWheelPuzzle::StartGame(bool, bool slideThroughCentre, ScoreWidget* score) {
    SetUp(m_numRings, m_numSegments, true, false, 1, slideThroughCentre, true, 3, score);
}

// The counts come from the puzzle, then every cell from its start or goal.
void BWheelPuzzle::FillWheel() {
    const Puzzle& puzzle = GetPuzzle(m_puzzleIndex);
    DeleteBlocks(); // the last puzzle may have been larger: empty every cell first
    m_numRings = puzzle.rings;
    m_numSegments = puzzle.segments;
    m_outerRadius = m_innerRadius + m_ringWidth * static_cast<float>(m_numRings);
    const auto& layout = m_showTarget ? puzzle.goal : puzzle.start;
    FillFromLayout(&layout[0][0], kPuzzleSide);
    // The snapshots hold plain pointers to blocks, so none may outlive the DeleteBlocks above: an
    // undo would put dead blocks back on the wheel.
    m_history.clear();
}

void BWheelPuzzle::OnMoveCounted() {
    Arrangement before;
    std::memcpy(before.cells, m_cells, sizeof before.cells);
    m_history.push_back(before);
}

bool BWheelPuzzle::Undo() {
    // Swapping the grid in mid-drag or mid-snap would mix two arrangements, so such an undo is
    // refused and the snapshot kept.
    if (m_history.empty() || m_gameState != WHEEL_PLAYING || !IsAtRest() || IsBusy())
        return false;
    std::memcpy(m_cells, m_history.back().cells, sizeof m_cells);
    m_history.pop_back();
    --m_moves;
    if (m_owner != nullptr)
        m_owner->SetMoves(m_moves);
    return true;
}

bool BWheelPuzzle::MatchesGoal() const {
    const Puzzle& puzzle = GetPuzzle(m_puzzleIndex);
    for (int r = 0; r < m_numRings; ++r)
        for (int s = 0; s < m_numSegments; ++s) {
            const PieChunk* block = m_cells[r][s];
            if ((block ? block->m_colour : -1) != puzzle.goal[r][s])
                return false;
        }
    return true;
}

void BWheelPuzzle::Update(float dt) {
    Wheel::Update(dt);
    const AppHost* host = GetHost();
    if (host != nullptr && host->IsPaused())
        return;
    // A target wheel is filled from the goal and would be done at once, so it is left out. The
    // base update has already run, so the drag and snap states are this frame's.
    if (!m_showTarget && m_dragState == DRAG_IDLE && m_snapState == SNAP_NONE &&
        m_gameState == WHEEL_PLAYING && MatchesGoal())
        m_gameState = WHEEL_LEVEL_DONE;
}

void BWheelPuzzle::StartNextLevel() {
    Wheel::StartNextLevel();
    // FillWheel reads m_puzzleIndex, so the index must name the new puzzle by now.
    FillWheel();
}
