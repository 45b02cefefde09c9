/*
 * Adds an echoing tail to a buffer in place. Each frame is summed to one signal, which runs
 * through a separate set of delay lines for each output channel: combs side by side, then
 * all-passes one after another. The lines keep their contents between calls, so a new sound needs
 * a new Reverb.
 */
#include "Reverb.h"

namespace {

// Delays in samples at 44100 Hz, mutually prime so the echoes do not pile up.
constexpr int kCombDelays[] = {1117, 1277, 1423, 1559};
constexpr int kAllPassDelays[] = {556, 341};
constexpr int kStereoSpread = 23;

// The extra sample means a line is never empty, which the modulo on its size depends on.
size_t Scaled(int delay, int rate) {
    return static_cast<size_t>(delay * (rate / 44100.0)) + 1;
}

} // namespace

Reverb::Reverb(int rate, double roomSize, double damping)
    : m_feedback(static_cast<float>(0.7 + 0.28 * roomSize)),
      m_damping(static_cast<float>(damping)), m_channels{MakeChannel(rate, 0),
                                                         MakeChannel(rate, kStereoSpread)} {}

Reverb::Channel Reverb::MakeChannel(int rate, int spread) {
    Channel channel;
    for (int delay : kCombDelays)
        channel.combs.push_back({std::vector<float>(Scaled(delay + spread, rate)), 0, 0.0f});
    for (int delay : kAllPassDelays)
        channel.allPasses.push_back({std::vector<float>(Scaled(delay + spread, rate)), 0});
    return channel;
}

float Reverb::RunComb(Comb& comb, float in) {
    const float out = comb.line[comb.at];
    // Smooths the signal inside the loop, so high notes fade sooner with each pass round.
    comb.store = out * (1.0f - m_damping) + comb.store * m_damping;
    comb.line[comb.at] = in + comb.store * m_feedback;
    comb.at = (comb.at + 1) % comb.line.size();
    return out;
}

float Reverb::RunAllPass(AllPass& pass, float in) {
    const float delayed = pass.line[pass.at];
    const float out = delayed - in;
    pass.line[pass.at] = in + delayed * 0.5f;
    pass.at = (pass.at + 1) % pass.line.size();
    return out;
}

float Reverb::Process(Channel& channel, float in) {
    float sum = 0.0f;
    for (Comb& comb : channel.combs)
        sum += RunComb(comb, in);
    for (AllPass& pass : channel.allPasses)
        sum = RunAllPass(pass, sum);
    return sum * 0.25f;
}

void Reverb::Apply(AudioBuffer& buffer, float wet) {
    const int channels = buffer.Channels();
    std::vector<float>& samples = buffer.Samples();
    for (size_t frame = 0; frame < buffer.Frames(); ++frame) {
        float mono = 0.0f;
        for (int c = 0; c < channels; ++c)
            mono += samples[frame * channels + c];
        // Halving averages two channels; a mono buffer therefore feeds the room at half level. The
        // sum is taken before either channel is written, so the left channel's echo does not leak
        // into the right's input.
        mono *= 0.5f;
        for (int c = 0; c < channels; ++c)
            samples[frame * channels + c] += wet * Process(m_channels[c], mono);
    }
}
