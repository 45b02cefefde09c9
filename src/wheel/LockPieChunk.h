#pragma once
// A block wrapped in vines: it holds its ring and segment still until it is
// used in a match. The vine grows over it once when it appears, and flashes
// red when a refused move pulls at it (with reduced motion it turns red and
// stays so for as long instead).
#include "PieChunk.h"

class LockPieChunk : public PieChunk {
public:
    static constexpr int kGrowthSteps = 13;
    static constexpr float kGrowthStepTime = 0.1f;
    // How long a refused move's flash lasts: white, red, white at a unit of
    // colour a second.
    static constexpr float kFlashTime = 3.0f;

    explicit LockPieChunk(int colour);

    bool Animate(float dt, Wheel& w) override;
    float GetBrightness() const override;

    int GetGrowthStep() const { return m_growthStep; }
    int GetFlashPhase() const { return m_flashPhase; }

private:
    void Grow(float dt);
    void StepFlash(float dt);
    void StepSteadyTint(float dt);

    float m_growthTimer = 0.0f;
    int m_growthStep = 0;
    int m_flashPhase = 0;    // 3 whitening, 2 reddening, 1 whitening, 0 still
    float m_tintTime = 0.0f; // what is left of a steady tint
};
