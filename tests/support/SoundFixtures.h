#pragma once
// Test sounds, and what OpenAL Soft actually played: tones as WAV files and
// as Ogg Vorbis files (encoded with libvorbisenc), and the wave file that
// OpenAL Soft's wave-file writer records instead of playing to a speaker.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SoundFixtures {
public:
    // A 440 Hz tone at half scale: a complete PCM WAV file ("fmt " then
    // "data") of frames sample frames, 8-bit unsigned or 16-bit signed.
    static std::vector<uint8_t> WavTone(int channels, int bits, int rate, size_t frames);
    // Just the sample bytes of WavTone.
    static std::vector<uint8_t> ToneSamples(int channels, int bits, int rate, size_t frames);

    // The same tone as an Ogg Vorbis file that decodes to exactly frames
    // sample frames. Throws when libvorbisenc refuses the settings.
    static std::vector<uint8_t> OggTone(int channels, int rate, size_t frames);

    // Makes OpenAL Soft, on its first use in this process, record everything
    // it plays at 44100 Hz, 16-bit stereo into wavePath: writes the config
    // file and points ALSOFT_CONF at it, and lifts the ALSOFT_DRIVERS=null
    // that the test runner sets.
    static void RecordOpenAlTo(const std::string& configPath, const std::string& wavePath);

    struct Recording {
        int channels = 0;
        int rate = 0;
        std::vector<float> samples; // interleaved, -1 .. 1
        // The largest magnitude of any sample; 0 for silence.
        float Peak() const;
    };
    // A wave file as the writer leaves it once its device is closed:
    // 16-bit PCM or 32-bit float, plain or WAVE_FORMAT_EXTENSIBLE.
    static std::optional<Recording> ReadRecording(const std::string& path);
};
