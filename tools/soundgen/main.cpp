// zandrel-soundgen: composes and synthesises every sound the game plays.
//   zandrel-soundgen DATA_DIR
// Writes the four effects as WAV files and the three music tracks as Ogg
// Vorbis into DATA_DIR/sound. The same sources always give the same bytes.
#include "Composer.h"
#include "EffectSynth.h"
#include "LoudnessMatch.h"
#include "OggWriter.h"
#include "TrackStyle.h"
#include "WavWriter.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace {

constexpr float kMusicQuality = 0.4f;
constexpr double kMusicRmsDb = -19.0;
constexpr double kMusicPeakDb = -2.5; // headroom for the encoder's small overshoots

void WriteEffects(const std::string& dir) {
    WavWriter::Write(dir + "/beep1.wav", EffectSynth::Click());
    WavWriter::Write(dir + "/pop1.wav", EffectSynth::Pop());
    WavWriter::Write(dir + "/creak.wav", EffectSynth::Creak());
    WavWriter::Write(dir + "/GameLostFX.wav", EffectSynth::GameLost());
}

void WriteMusic(const std::string& dir) {
    const TrackStyle title = TrackStyle::Title();
    const TrackStyle one = TrackStyle::GameOne();
    const TrackStyle two = TrackStyle::GameTwo();
    AudioBuffer titleMusic = Composer(title).Render();
    AudioBuffer gameOne = Composer(one).Render();
    AudioBuffer gameTwo = Composer(two).Render();
    LoudnessMatch::Apply({&titleMusic, &gameOne, &gameTwo}, kMusicRmsDb, kMusicPeakDb);
    OggWriter::Write(dir + "/titlemusic.ogg", titleMusic, kMusicQuality);
    OggWriter::Write(dir + "/gamemusic1.ogg", gameOne, kMusicQuality);
    OggWriter::Write(dir + "/gamemusic2.ogg", gameTwo, kMusicQuality);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zandrel-soundgen DATA_DIR\n");
        return 2;
    }
    try {
        const std::string dir = std::string(argv[1]) + "/sound";
        std::filesystem::create_directories(dir);
        WriteEffects(dir);
        WriteMusic(dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zandrel-soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
