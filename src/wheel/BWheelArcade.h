#pragma once
// The wheel of Arcade Mode: a progress meter starts half full, drains every
// second and fills with points. A full meter ends the level, an empty one the
// game; running out of moves only costs progress and refills the wheel.
#include "BWheel.h"

class BWheelArcade : public BWheel {
public:
    explicit BWheelArcade(WheelOwner* owner);

    void Update(float dt) override;
    void StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) override;
    void AddScore(int points) override;
    void ComputeLevelTarget() override;
    void CheckLevelComplete() override;
    bool IsGameLost() override;
    void UpdateProgress(bool immediate) override;

    // The Hint button's price: 30 points of progress per level.
    void ChargeHint();

    float m_progress = 0.0f;
    float m_progressFull = 1.0f;
    float m_drainRate = 0.0f;
};
