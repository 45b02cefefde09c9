#pragma once
#include <list>

class Nidget;
class SoundEngine;

// One running animation of the screen manager: a value interpolated linearly
// over a duration and applied to its targets every frame, with a listener told
// when it ends.
class Tween {
public:
    enum Kind {
        TWEEN_Alpha = 0,
        TWEEN_Position = 1,
        TWEEN_Rectangle = 2,
        TWEEN_Timer = 3,
        TWEEN_MusicFade = 7,
    };

    Tween(Kind kind, const std::list<Nidget*>& targets, float duration, Nidget* listener, int tag);

    // Advances by dt and applies the values; true when the tween has reached
    // its end (and applied exactly its end values).
    bool Advance(float dt, SoundEngine* sound);

    Kind GetKind() const { return m_kind; }
    Nidget* GetListener() const { return m_listener; }
    int GetTag() const { return m_tag; }
    float* Values() { return m_values; }

private:
    // The end value itself at t = 1, so a finished tween lands exactly.
    static float Lerp(float from, float to, float t) {
        return t >= 1.0f ? to : from + (to - from) * t;
    }

    std::list<Nidget*> m_targets;
    Kind m_kind;
    float m_duration;
    float m_elapsed = 0.0f;
    Nidget* m_listener;
    int m_tag;
    // Alpha: from, to. Position: x0, y0, x1, y1. Rectangle: x0, y0, w0, h0,
    // x1, y1, w1, h1. Music fade: from, to.
    float m_values[8] = {};
};
