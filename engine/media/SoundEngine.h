#pragma once

// The game's sound: effects and streamed music. This holds the music state
// the application shell drives every frame (pause on deactivation, the fade
// that screen tweens set); the audio output itself lives with the device code.
class SoundEngine {
public:
    SoundEngine() = default;
    virtual ~SoundEngine() = default;
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    virtual void UpdateMusic() {}
    virtual void PauseMusic(bool pause) { m_musicPaused = pause; }
    // Stored unclamped.
    virtual void SetMusicFade(float value) { m_musicFade = value; }

    bool IsMusicPaused() const { return m_musicPaused; }
    float GetMusicFade() const { return m_musicFade; }

protected:
    bool m_musicPaused = false;
    float m_musicFade = 1.0f;
};
