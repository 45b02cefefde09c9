/*
 * Steps one linear animation by a frame: elapsed time becomes a fraction t, and t blends the start
 * and end numbers in m_values, which are then set on the targets or the sound engine. The kind
 * decides how many of the eight values count. They start at zero, so they need filling through
 * Values() before the first Advance.
 */
#include "core/Tween.h"

#include "media/SoundEngine.h"
#include "widgets/Nidget.h"

Tween::Tween(Kind kind, const std::list<Nidget*>& targets, float duration, Nidget* listener,
             int tag)
    : m_targets(targets), m_kind(kind), m_duration(duration), m_listener(listener), m_tag(tag) {}

bool Tween::Advance(float dt, SoundEngine* sound) {
    m_elapsed += dt;
    const bool finishing = m_elapsed >= m_duration;
    if (finishing)
        m_elapsed = m_duration;
    // A duration of zero gives t = 1, which avoids the division and lands on the end values in the
    // first call.
    const float t = m_duration > 0.0f ? m_elapsed / m_duration : 1.0f;
    const float* v = m_values;
    for (Nidget* target : m_targets) {
        if (target == nullptr)
            continue;
        switch (m_kind) {
        case TWEEN_Alpha:
            target->SetAlpha(Lerp(v[0], v[1], t));
            break;
        case TWEEN_Position:
            target->SetPosition(Lerp(v[0], v[2], t), Lerp(v[1], v[3], t));
            break;
        case TWEEN_Rectangle:
            target->SetPosition(Lerp(v[0], v[4], t), Lerp(v[1], v[5], t));
            target->SetSize(Lerp(v[2], v[6], t), Lerp(v[3], v[7], t));
            break;
        default:
            break;
        }
    }
    if (m_kind == TWEEN_MusicFade && sound)
        sound->SetMusicFade(Lerp(v[0], v[1], t));
    return finishing;
}
