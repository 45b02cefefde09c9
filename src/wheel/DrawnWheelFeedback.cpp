/*
 * Passes a wheel's feedback on: sounds go to the host's engine, while points, sparkles and
 * shatters go straight back to the wheel, which must outlive this object because only a reference
 * is held.
 */
#include "DrawnWheelFeedback.h"

#include "GameResources.h"
#include "Wheel.h"
#include "core/AppHost.h"
#include "media/SoundEngine.h"

void DrawnWheelFeedback::PlaySound(int sound, float gain, float pitch) {
    const AppHost* host = m_wheel.GetHost();
    SoundEngine* engine = host != nullptr ? host->GetSoundEngine() : nullptr;
    // A wheel without a host or engine stays silent.
    if (engine != nullptr)
        engine->PlaySound(m_resources.GetSoundBuffer(sound), gain, pitch);
}

void DrawnWheelFeedback::ShowGroupPoints(const MatchGroup& group, int points) {
    m_wheel.ShowGroupPoints(group, points);
}

void DrawnWheelFeedback::SpawnSparkle(const BlockGlint& glint, bool burst) {
    m_wheel.SpawnSparkle(glint, burst);
}

void DrawnWheelFeedback::SpawnShatter(int ring, int seg) {
    m_wheel.SpawnShatter(ring, seg);
}
