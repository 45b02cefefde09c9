#include "media/SoundEngine.h"

#include "media/LoadDataFile.h"
#include "media/OggStream.h"
#include "media/WavReader.h"

#include <AL/alc.h>
#include <AL/alext.h>
#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

// Tells one track from another without keeping it: its size and a hash of
// its first and last bytes.
uint64_t TrackKey(const uint8_t* data, size_t size) {
    constexpr size_t kEnds = 4096;
    uint64_t key = 14695981039346656037ull ^ size;
    auto mix = [&key](const uint8_t* from, size_t count) {
        for (size_t i = 0; i < count; ++i)
            key = (key ^ from[i]) * 1099511628211ull;
    };
    mix(data, std::min(size, kEnds));
    if (size > kEnds)
        mix(data + size - kEnds, kEnds);
    return key;
}

// Also turns NaN into 0, so a broken slider can never reach OpenAL.
float Clamp01(float value) {
    return value > 1.0f ? 1.0f : (value >= 0.0f ? value : 0.0f);
}

// Writes an OpenAL failure to the standard error stream; always false.
bool Fails(const char* message) {
    std::fputs(message, stderr);
    return false;
}

bool OpenAlFailed() {
    return alGetError() != AL_NO_ERROR;
}

} // namespace

SoundEngine::SoundEngine() {
    OpenDevice();
}

SoundEngine::~SoundEngine() {
    Shutdown();
}

void SoundEngine::OpenDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        std::fputs("SoundEngine: Unable to open device\n", stderr);
        return;
    }
    // OpenAL Soft's limiter keeps many sounds at once from clipping.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr) {
        std::fputs("SoundEngine: Unable to open device context\n", stderr);
        alcCloseDevice(device);
        return;
    }
    m_device = device;
    m_context = context;
    alcMakeContextCurrent(context);
    for (ALuint& source : m_sources)
        alGenSources(1, &source);
    m_music = std::make_unique<OggStream>();
    m_enabled = true;
}

void SoundEngine::Shutdown() {
    // Everything OpenAL holds goes while its context is current.
    if (m_context != nullptr) {
        alcMakeContextCurrent(static_cast<ALCcontext*>(m_context));
        if (m_music)
            m_music->Release();
        alDeleteSources(kEffectSources, m_sources);
        std::fill(std::begin(m_sources), std::end(m_sources), 0u);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(m_context));
        m_context = nullptr;
    }
    m_music.reset();
    if (m_device != nullptr) {
        alcCloseDevice(static_cast<ALCdevice*>(m_device));
        m_device = nullptr;
    }
    m_enabled = false;
    m_musicPlaying = false;
    m_musicPaused = false;
}

void SoundEngine::SetEnabled(bool enabled) {
    // Without a device there is nothing to switch on.
    m_enabled = enabled && m_context != nullptr;
}

bool SoundEngine::LoadSounds(const char* const* paths, ALuint* buffers, int count) {
    if (!m_enabled)
        return false;
    for (int i = 0; i < count; ++i) {
        // A missing file is an empty sound: a buffer that plays silence.
        const auto bytes = LoadDataFile(paths[i]);
        LoadSoundFromMemory(bytes ? *bytes : std::vector<uint8_t>(), &buffers[i]);
    }
    return true;
}

bool SoundEngine::LoadSoundFromMemory(const std::vector<uint8_t>& wav, ALuint* buffer) {
    if (!m_enabled)
        return false;
    const WavReader reader(wav.data(), wav.size());
    if (OpenAlFailed())
        return Fails("SoundEngine: Unable to load sound from memory.\n");
    alGenBuffers(1, buffer);
    if (OpenAlFailed())
        return Fails("SoundEngine: Unable to create sound buffer\n");
    // OpenAL sizes are ints; a larger sound keeps the whole frames that fit.
    const size_t bytes = std::min<size_t>(reader.SampleBytes(), INT_MAX - INT_MAX % 4);
    alBufferData(*buffer, reader.Format(), reader.Samples(), static_cast<ALsizei>(bytes),
                 reader.Frequency());
    if (OpenAlFailed())
        return Fails("SoundEngine: Unable to load data to sound buffer.\n");
    // The samples were read in place from the caller's bytes, so there is
    // nothing to free; a late error is still reported like the others.
    if (OpenAlFailed())
        return Fails("SoundEngine: Unable to unload sound data.\n");
    return true;
}

bool SoundEngine::IsPlaying(int index) const {
    ALint state = AL_PLAYING;
    alGetSourcei(m_sources[index], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

int SoundEngine::FreeEffectSource() const {
    for (int i = 0; i < kEffectSources; ++i)
        if (!IsPlaying(i))
            return i;
    // A source fading out is as good as free.
    for (int i = 0; i < kEffectSources; ++i)
        if (m_voices[i].fading)
            return i;
    return -1;
}

std::vector<int> SoundEngine::CopiesPlaying(ALuint buffer) const {
    std::vector<int> copies;
    for (int i = 0; i < kEffectSources; ++i)
        if (m_voices[i].buffer == buffer && !m_voices[i].fading && IsPlaying(i))
            copies.push_back(i);
    std::sort(copies.begin(), copies.end(),
              [this](int a, int b) { return m_voices[a].order < m_voices[b].order; });
    return copies;
}

void SoundEngine::ShareLoudness(ALuint buffer) {
    const std::vector<int> copies = CopiesPlaying(buffer);
    for (int i : copies)
        alSourcef(m_sources[i], AL_GAIN, m_voices[i].gain / static_cast<float>(copies.size()));
}

void SoundEngine::PlaySound(ALuint buffer, float gain, float pitch) {
    if (!m_enabled || m_muted)
        return;
    const std::vector<int> copies = CopiesPlaying(buffer);
    if (static_cast<int>(copies.size()) >= kMostOfOneSound) {
        // The gain glides to nothing within OpenAL's next mix: a fade, not a
        // click.
        const int oldest = copies.front();
        alSourcef(m_sources[oldest], AL_GAIN, 0.0f);
        m_voices[oldest].fading = true;
    }
    const int index = FreeEffectSource();
    if (index < 0)
        return; // all 16 busy: this effect is not heard
    const ALuint source = m_sources[index];
    if (m_voices[index].fading)
        alSourceStop(source);
    alGetError(); // an earlier, unrelated failure must not silence this effect
    m_voices[index] = Voice{buffer, gain * m_effectsVolume * m_masterVolume, ++m_plays, false};
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    if (OpenAlFailed())
        return;
    alSourcePlay(source);
    ShareLoudness(buffer);
}

void SoundEngine::StopFaded() {
    for (int i = 0; i < kEffectSources; ++i)
        if (m_voices[i].fading) {
            alSourceStop(m_sources[i]);
            m_voices[i].fading = false;
        }
}

void SoundEngine::PlayMusic(const uint8_t* data, size_t size) {
    SetMusicFade(1.0f);
    if (!m_enabled)
        return;
    if (m_music->IsOpen())
        StopMusic();
    if (data == nullptr || size == 0)
        return; // a track that could not be loaded stays silent
    if (!m_music->Open(data, size)) {
        // Asked again every frame while no music plays: a track is told once.
        const uint64_t track = TrackKey(data, size);
        if (track != m_untoldTrack)
            std::fprintf(stderr, "Could not open Ogg stream. %s\n", m_music->OpenError());
        m_untoldTrack = track;
        return;
    }
    if (!m_music->Start())
        std::fputs("Error: Ogg refused to play.\n", stderr);
    m_musicPlaying = true;
}

void SoundEngine::StopMusic() {
    if (m_enabled && m_music->IsOpen())
        m_music->Release();
    m_musicPlaying = false;
    m_musicPaused = false;
}

bool SoundEngine::IsMusicStopped() const {
    return !m_musicPlaying;
}

// Once a frame: the music's buffers are refilled, and effects faded out
// since the last frame stop.
void SoundEngine::UpdateMusic() {
    if (m_enabled)
        StopFaded();
    if (m_enabled && m_musicPlaying)
        m_musicPlaying = m_music->Update();
}

void SoundEngine::PauseMusic(bool pause) {
    if (!m_enabled)
        return;
    if (pause && m_musicPlaying && !m_musicPaused) {
        m_music->Pause();
        m_musicPaused = true;
    } else if (!pause && m_musicPaused) {
        m_music->Resume();
        m_musicPaused = false;
    }
}

void SoundEngine::SetMasterVolume(float value) {
    m_masterVolume = Clamp01(value);
    ApplyMusicGain();
}

void SoundEngine::SetMusicVolume(float value) {
    m_musicVolume = Clamp01(value);
    ApplyMusicGain();
}

void SoundEngine::SetEffectsVolume(float value) {
    m_effectsVolume = Clamp01(value);
}

void SoundEngine::SetMusicFade(float value) {
    m_musicFade = value;
    ApplyMusicGain();
}

void SoundEngine::SetMuted(bool muted) {
    m_muted = muted;
    ApplyMusicGain();
}

float SoundEngine::MusicGain() const {
    return m_muted ? 0.0f : m_musicFade * m_musicVolume * m_masterVolume;
}

void SoundEngine::ApplyMusicGain() {
    if (m_music)
        m_music->SetGain(MusicGain());
}

ALuint SoundEngine::MusicSource() const {
    return m_music ? m_music->Source() : 0;
}

ALenum SoundEngine::MusicFormat() const {
    return m_music ? m_music->Format() : 0;
}

long SoundEngine::MusicRate() const {
    return m_music ? m_music->Rate() : 0;
}
