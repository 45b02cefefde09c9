// Placeholder bodies so the tree builds while the OpenAL engine is written;
// replaced whole by the real implementation.
#include "media/SoundEngine.h"

#include <algorithm>

class OggStream {};

SoundEngine::SoundEngine() = default;
SoundEngine::~SoundEngine() = default;
void SoundEngine::Shutdown() {}
void SoundEngine::SetEnabled(bool enabled) { m_enabled = enabled; }
bool SoundEngine::LoadSounds(const char* const*, ALuint*, int) { return false; }
bool SoundEngine::LoadSoundFromMemory(const std::vector<uint8_t>&, ALuint*) { return false; }
void SoundEngine::PlaySound(ALuint, float, float) {}
void SoundEngine::PlayMusic(const uint8_t*, size_t) { SetMusicFade(1.0f); }
void SoundEngine::StopMusic() {}
bool SoundEngine::IsMusicStopped() const { return true; }
void SoundEngine::UpdateMusic() {}
void SoundEngine::PauseMusic(bool) {}
void SoundEngine::SetMasterVolume(float v) { m_masterVolume = std::clamp(v, 0.0f, 1.0f); }
void SoundEngine::SetMusicVolume(float v) { m_musicVolume = std::clamp(v, 0.0f, 1.0f); }
void SoundEngine::SetEffectsVolume(float v) { m_effectsVolume = std::clamp(v, 0.0f, 1.0f); }
void SoundEngine::SetMusicFade(float v) { m_musicFade = v; }
void SoundEngine::SetMuted(bool muted) { m_muted = muted; }
float SoundEngine::MusicGain() const {
    return m_muted ? 0.0f : m_musicFade * m_musicVolume * m_masterVolume;
}
void SoundEngine::ApplyMusicGain() {}
