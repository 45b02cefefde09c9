/*
 * Decides whether a WAV or Ogg file is one the game can play and describes it. Both checks test
 * the properties in turn, return through Refused at the first that does not fit, and set accepted
 * to true only after the last.
 */
#include "SoundChecks.h"

#include "media/OggStream.h"
#include "media/WavReader.h"

namespace {

std::string Refused(bool* accepted, const std::string& reason) {
    *accepted = false;
    return "refused: " + reason;
}

} // namespace

std::string SoundChecks::CheckWav(const std::vector<uint8_t>& bytes, bool* accepted) {
    const WavReader wav(bytes.data(), bytes.size());
    // Comes first, so the format values are judged only when the reader found no problem.
    if (!wav.Problem().empty())
        return Refused(accepted, wav.Problem() + " (the game makes it a silent sound)");
    // The game plays anything it finds, but reads only these as they are.
    if (wav.Channels() != 1 && wav.Channels() != 2)
        return Refused(accepted, std::to_string(wav.Channels()) +
                                     " channels (the game plays mono or stereo only)");
    if (wav.Bits() != 8 && wav.Bits() != 16)
        return Refused(accepted, std::to_string(wav.Bits()) +
                                     "-bit samples (the game plays 8 or 16 bits only)");
    if (wav.Frequency() <= 0)
        return Refused(accepted, "a sample rate of 0 Hz");
    *accepted = true;
    // The tests above leave 1 or 2 channels of 8 or 16 bits, so this is 1, 2 or 4 and never zero
    // as a divisor. In 16-bit stereo, 176400 bytes make 44100 frames.
    const size_t frameBytes = size_t(wav.Channels()) * size_t(wav.Bits() / 8);
    return "sound: " + std::to_string(wav.Channels()) + " channels, " + std::to_string(wav.Bits()) +
           " bits, " + std::to_string(wav.Frequency()) + " Hz, " +
           std::to_string(wav.SampleBytes() / frameBytes) + " sample frames";
}

std::string SoundChecks::CheckOgg(const std::vector<uint8_t>& bytes, bool* accepted) {
    OggVorbis_File file;
    OggStream::MemoryCursor cursor;
    const int result = OggStream::OpenDecoder(&file, &cursor, bytes.data(), bytes.size());
    if (result < 0)
        return Refused(accepted, std::string("Could not open Ogg stream. ") +
                                     OggStream::OpenErrorText(result));
    // The values are copied out before ov_clear, which frees the info they are read from.
    const int channels = ov_info(&file, -1)->channels;
    const long rate = ov_info(&file, -1)->rate;
    const ogg_int64_t frames = ov_pcm_total(&file, -1);
    ov_clear(&file);
    if (channels != 1 && channels != 2)
        return Refused(accepted,
                       std::to_string(channels) + " channels (the game plays mono or stereo only)");
    // The game starts a track only once it has filled all its buffers.
    const ogg_int64_t needed =
        (OggStream::kBuffers * OggStream::kBufferBytes + 2 * channels - 1) / (2 * channels);
    if (frames < needed)
        return Refused(accepted, std::to_string(frames) + " sample frames, too short to start: " +
                                     "the game needs at least " + std::to_string(needed));
    *accepted = true;
    return "music: " + std::to_string(channels) + " channels, " + std::to_string(rate) + " Hz, " +
           std::to_string(frames) + " sample frames";
}
