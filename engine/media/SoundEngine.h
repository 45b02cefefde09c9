#pragma once
// The game's sound through OpenAL: short WAV effects decoded once into
// buffers and played on a pool of 16 sources, and Ogg Vorbis music held in
// memory and streamed through four rotating buffers refilled once per frame.
// Master, music and effects volumes, a music fade and a mute switch shape
// what is heard. Without an audio device the engine is disabled and the game
// runs silently; the volume setters still store their values.
#include <AL/al.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class OggStream;

class SoundEngine {
public:
    static constexpr int kEffectSources = 16;
    // At most this many copies of one sound play at once (a deep cascade's
    // pops): a newer one fades the oldest out. The copies playing share one
    // sound's loudness, so however many play the mix stays below full scale.
    static constexpr int kMostOfOneSound = 4;

    SoundEngine();
    virtual ~SoundEngine();
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    void Shutdown();
    bool IsEnabled() const { return m_enabled; }
    // The application switches the engine off when its sounds cannot load.
    void SetEnabled(bool enabled);

    bool LoadSounds(const char* const* paths, ALuint* buffers, int count);
    bool LoadSoundFromMemory(const std::vector<uint8_t>& wav, ALuint* buffer);
    // Virtual so that tests can hear what is played.
    virtual void PlaySound(ALuint buffer, float gain = 1.0f, float pitch = 1.0f);

    // The caller keeps the bytes alive and unchanged until the track is
    // stopped or replaced.
    void PlayMusic(const uint8_t* data, size_t size);
    void StopMusic();
    bool IsMusicStopped() const;
    void UpdateMusic();
    void PauseMusic(bool pause);
    bool IsMusicPaused() const { return m_musicPaused; }

    void SetMasterVolume(float value);
    void SetMusicVolume(float value);
    void SetEffectsVolume(float value);
    float GetMasterVolume() const { return m_masterVolume; }
    float GetMusicVolume() const { return m_musicVolume; }
    float GetEffectsVolume() const { return m_effectsVolume; }
    // Stored unclamped.
    void SetMusicFade(float value);
    float GetMusicFade() const { return m_musicFade; }
    void SetMuted(bool muted);
    bool IsMuted() const { return m_muted; }

    // 0 when muted, else fade x music volume x master volume.
    float MusicGain() const;

    // What tests and tools may look at: an effect source of the pool, and the
    // open track's source, OpenAL format and sample rate (0 with no track).
    ALuint EffectSource(int index) const { return m_sources[index]; }
    ALuint MusicSource() const;
    ALenum MusicFormat() const;
    long MusicRate() const;

private:
    void OpenDevice();
    int FreeEffectSource() const;
    bool IsPlaying(int index) const;
    // The copies of a buffer playing now (not fading), oldest first.
    std::vector<int> CopiesPlaying(ALuint buffer) const;
    // Each copy of the buffer at its own gain over the number playing.
    void ShareLoudness(ALuint buffer);
    // Stops the sources faded out since the last frame.
    void StopFaded();
    void ApplyMusicGain();

    bool m_enabled = false;
    void* m_device = nullptr;  // ALCdevice
    void* m_context = nullptr; // ALCcontext
    ALuint m_sources[kEffectSources] = {};
    struct Voice {
        ALuint buffer = 0;
        float gain = 0.0f;   // as asked, volumes included
        unsigned order = 0;  // when it started, counting plays
        bool fading = false; // faded out, stopped at the next frame
    };
    Voice m_voices[kEffectSources];
    unsigned m_plays = 0;
    std::unique_ptr<OggStream> m_music;
    bool m_musicPlaying = false;
    uint64_t m_untoldTrack = 0; // the last track that would not open, told
    bool m_musicPaused = false;
    float m_masterVolume = 1.0f, m_musicVolume = 1.0f, m_effectsVolume = 1.0f;
    float m_musicFade = 1.0f;
    bool m_muted = false;
};
