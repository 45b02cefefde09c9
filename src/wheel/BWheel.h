#pragma once
// The wheel of Relaxed Mode, and the base of the Arcade and help wheels:
// six by six, matches clear by themselves, the rim refills, and only moves
// that make a match stay (unless the caller allows any move). Its blocks come
// from the mode's level table, it finds the moves left and shows one as a
// hint, and the game is lost when none is left.
#include "LevelTable.h"
#include "Wheel.h"

class BWheel : public Wheel {
public:
    explicit BWheel(WheelOwner* owner, const LevelTable* levels = &gRelaxedLevels);

    // Points grow with the cascade depth, the group's place in its batch and
    // the level; explosion groups score by their size and the level only.
    int ScoreForGroup(const MatchGroup& group, int order) override;
    void StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) override;
    void ComputeLevelTarget() override;
    bool IsGameLost() override;
    // A new wheel is dealt again until it offers the player a move.
    void FillWheel() override;
    PieChunk* CreateBlock() override;
    PieChunk* CreateRefillBlock() override;
    void FindMoves(std::vector<Move>& moves) override;
    bool ShowHint() override;
    void DrawHint(float dt) override;

    const LevelTable* GetLevels() const { return m_levels; }

    // Deals made (new wheels and wheel-wide refills, counting the ones
    // thrown away) and how many of them offered no move: for balancing.
    int m_dealsDrawn = 0;
    int m_dealsWithoutMove = 0;

protected:
    void DealWheelRefill() override;
    bool HasMove();
    // Counts a deal; returns whether it offers a move.
    bool CountDeal(bool offersMove);

    const LevelTable* m_levels;

private:
    struct Census {
        int tough = 0, locked = 0, orange = 0, black = 0;
    };
    Census CountBlocks() const;
    // What the block supply remembers between blocks, so that a deal thrown
    // away leaves no trace in it.
    struct SupplyState {
        int pendingLocks, seenTough;
        float lockTimer;
    };
    SupplyState SaveSupply() const { return {m_pendingLocks, m_seenTough, m_lockTimer}; }
    void RestoreSupply(const SupplyState& state);
    float HintAlpha() const;
    void DrawButtonHint(float alpha) const;
    void DrawSegmentHint(float alpha) const;
    void DrawRingHint(float alpha) const;
};
