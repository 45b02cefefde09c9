#include "LockPieChunk.h"

#include "ComfortOptions.h"
#include "SharedResources.h"
#include "Wheel.h"

LockPieChunk::LockPieChunk(int colour) : PieChunk(colour) {
    m_locked = true;
    m_overlayTexture = TEX_Locked1;
    m_endCapTexture = TEX_EndCap;
}

bool LockPieChunk::Animate(float dt, Wheel& w) {
    Grow(dt);
    if (w.GetComfort().reducedMotion)
        StepSteadyTint(dt);
    else
        StepFlash(dt);
    return false;
}

// Reduced motion: a refused move tints the vine red for as long as the
// flash would last, without flashing.
void LockPieChunk::StepSteadyTint(float dt) {
    if (m_flash) {
        m_flash = false;
        m_tintTime = kFlashTime;
        m_flashPhase = 0;
    }
    if (m_tintTime <= 0.0f)
        return;
    m_tintTime -= dt;
    const bool tinted = m_tintTime > 0.0f;
    m_overlayColour[0] = 1.0f;
    m_overlayColour[1] = m_overlayColour[2] = tinted ? 0.35f : 1.0f;
}

float LockPieChunk::GetBrightness() const {
    return 0.8f;
}

// One picture further (locked2 .. locked14) every tenth of a second.
void LockPieChunk::Grow(float dt) {
    m_growthTimer += dt;
    while (m_growthTimer > kGrowthStepTime && m_growthStep < kGrowthSteps) {
        ++m_growthStep;
        m_growthTimer -= kGrowthStepTime;
        m_overlayTexture = TEX_Locked1 + m_growthStep;
    }
}

// Red, white, red, white: green and blue rise, fall and rise again.
void LockPieChunk::StepFlash(float dt) {
    if (m_flash) {
        m_flash = false;
        m_overlayColour[0] = 1.0f;
        m_overlayColour[1] = m_overlayColour[2] = 0.0f;
        m_flashPhase = 3;
    }
    float& g = m_overlayColour[1];
    float& b = m_overlayColour[2];
    if (m_flashPhase == 3 || m_flashPhase == 1) {
        g += dt;
        b += dt;
        if (g > 1.0f) {
            g = b = 1.0f;
            m_flashPhase = m_flashPhase == 3 ? 2 : 0;
        }
    } else if (m_flashPhase == 2) {
        g -= dt;
        b -= dt;
        if (g <= 0.0f) {
            g = b = 0.0f;
            m_flashPhase = 1;
        }
    }
}
