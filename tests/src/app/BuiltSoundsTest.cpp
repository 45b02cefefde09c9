// The sounds the build made: every effect and music track is in the data
// folder, loose and in the archive, the game's readers accept it, its levels
// leave room for the game's gains, and it plays through the game's own sound
// engine into OpenAL Soft's wave-file writer, heard and unclipped.
#include "SoundFixtures.h"
#include "TempDir.h"
#include "media/BigArchive.h"
#include "media/DataFolder.h"
#include "media/LoadDataFile.h"
#include "media/OggStream.h"
#include "media/SoundEngine.h"
#include "media/WavReader.h"

#include <AL/alc.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <thread>

namespace {

using namespace std::chrono_literals;

struct BuiltSound {
    const char* name;
    const char* path;
    bool music;
    double shortest, longest; // seconds
    double loudestDb;         // the highest peak allowed, dBFS
    float gain;               // as the game plays it
};

const BuiltSound kSounds[] = {
    {"beep1", ".\\data\\sound\\beep1.wav", false, 0.02, 0.12, -1.0, 1.0f},
    {"pop1", ".\\data\\sound\\pop1.wav", false, 0.1, 0.4, -1.0, 1.0f},
    {"creak", ".\\data\\sound\\creak.wav", false, 0.2, 0.8, -1.0, 1.0f},
    {"GameLostFX", ".\\data\\sound\\GameLostFX.wav", false, 1.0, 3.0, -6.5, 2.0f},
    {"titlemusic", ".\\data\\sound\\titlemusic.ogg", true, 180.0, 240.0, -1.0, 1.0f},
    {"gamemusic1", ".\\data\\sound\\gamemusic1.ogg", true, 180.0, 240.0, -1.0, 1.0f},
    {"gamemusic2", ".\\data\\sound\\gamemusic2.ogg", true, 180.0, 240.0, -1.0, 1.0f},
};

// Test names and failure messages show the sound's name.
void PrintTo(const BuiltSound& sound, std::ostream* out) {
    *out << sound.name;
}

std::vector<BuiltSound> MusicTracks() {
    std::vector<BuiltSound> tracks;
    for (const BuiltSound& sound : kSounds)
        if (sound.music)
            tracks.push_back(sound);
    return tracks;
}

// Decoded 16-bit samples, interleaved.
struct Pcm {
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;
    double Seconds() const { return double(samples.size()) / channels / rate; }
};

std::vector<uint8_t> Loose(const std::string& gamePath) {
    std::ifstream in(DataFolder::ToHostPath(gamePath), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

Pcm ReadWav(const std::vector<uint8_t>& bytes) {
    const WavReader reader(bytes.data(), bytes.size());
    EXPECT_EQ(reader.Problem(), "");
    Pcm pcm{reader.Channels(), reader.Frequency(), {}};
    const auto* words = reinterpret_cast<const int16_t*>(reader.Samples());
    if (reader.Bits() == 16)
        pcm.samples.assign(words, words + reader.SampleBytes() / 2);
    return pcm;
}

// Opened the way the music stream opens it, and decoded whole.
Pcm ReadOgg(const std::vector<uint8_t>& bytes) {
    OggVorbis_File file{};
    OggStream::MemoryCursor cursor;
    EXPECT_EQ(OggStream::OpenDecoder(&file, &cursor, bytes.data(), bytes.size()), 0);
    const vorbis_info* info = ov_info(&file, -1);
    Pcm pcm{info->channels, int(info->rate), {}};
    char block[8192];
    int section = 0;
    for (long got; (got = ov_read(&file, block, sizeof block, 0, 2, 1, &section)) > 0;) {
        const auto* words = reinterpret_cast<const int16_t*>(block);
        pcm.samples.insert(pcm.samples.end(), words, words + got / 2);
    }
    ov_clear(&file);
    return pcm;
}

Pcm Decode(const BuiltSound& sound) {
    const auto bytes = Loose(sound.path);
    return sound.music ? ReadOgg(bytes) : ReadWav(bytes);
}

double Db(double level) {
    return 20.0 * std::log10(std::max(level, 1e-9));
}

// Peak and RMS of samples [first, last) relative to full scale, in dBFS.
double PeakDb(const Pcm& pcm, size_t first, size_t last) {
    int peak = 0;
    for (size_t i = first; i < last; ++i)
        peak = std::max(peak, std::abs(int(pcm.samples[i])));
    return Db(peak / 32768.0);
}

double RmsDb(const Pcm& pcm) {
    double sum = 0.0;
    for (int16_t s : pcm.samples)
        sum += double(s) * s;
    return Db(std::sqrt(sum / pcm.samples.size()) / 32768.0);
}

// The median size of the step from one sample to the next in one channel.
int MedianStep(const Pcm& pcm) {
    std::vector<int> steps;
    steps.reserve(pcm.samples.size());
    for (size_t i = pcm.channels; i < pcm.samples.size(); ++i)
        steps.push_back(std::abs(pcm.samples[i] - pcm.samples[i - pcm.channels]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return steps[steps.size() / 2];
}

class BuiltSounds : public testing::TestWithParam<BuiltSound> {
protected:
    BuiltSounds() { DataFolder::Set(ZANDREL_DATA_DIR); }
    ~BuiltSounds() override { DataFolder::Set(""); }
};

std::string NameOf(const testing::TestParamInfo<BuiltSound>& info) {
    return info.param.name;
}

} // namespace

TEST_P(BuiltSounds, IsLooseAndTheSameInTheArchive) {
    const BuiltSound& sound = GetParam();
    ASSERT_TRUE(std::filesystem::exists(DataFolder::ToHostPath(sound.path)));
    BigArchive archive(DataFolder::ToHostPath(kArchivePath), false);
    const auto* packed = archive.GetEntry(DataFolder::ToEntryName(sound.path));
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(*packed, Loose(sound.path));
    EXPECT_EQ(LoadDataFile(sound.path), Loose(sound.path));
}

TEST_P(BuiltSounds, IsReadableWithTheExpectedShape) {
    const BuiltSound& sound = GetParam();
    const Pcm pcm = Decode(sound);
    ASSERT_FALSE(pcm.samples.empty());
    EXPECT_EQ(pcm.channels, sound.music ? 2 : 1);
    EXPECT_TRUE(pcm.rate == 44100 || (!sound.music && pcm.rate == 22050)) << pcm.rate;
    EXPECT_GE(pcm.Seconds(), sound.shortest);
    EXPECT_LE(pcm.Seconds(), sound.longest);
}

TEST_P(BuiltSounds, PeaksLeaveHeadroomAndAreLoudEnough) {
    const BuiltSound& sound = GetParam();
    const Pcm pcm = Decode(sound);
    const double peak = PeakDb(pcm, 0, pcm.samples.size());
    EXPECT_LE(peak, sound.loudestDb);
    EXPECT_GE(peak, sound.music ? -12.0 : sound.loudestDb - 6.0);
}

// The game starts a track again from the top when it has played out, after a
// short pause: both ends must be near silence (below -50 dBFS over 20 ms), and
// the step from the last sample to the first no larger than four of the
// track's median steps, or the loop clicks.
using BuiltMusicTrack = BuiltSounds;

TEST_P(BuiltMusicTrack, LoopsWithoutAClick) {
    const Pcm pcm = Decode(GetParam());
    const size_t edge = size_t(pcm.rate / 50) * pcm.channels; // 20 ms
    ASSERT_GT(pcm.samples.size(), 2 * edge);
    EXPECT_LT(PeakDb(pcm, 0, edge), -50.0);
    EXPECT_LT(PeakDb(pcm, pcm.samples.size() - edge, pcm.samples.size()), -50.0);
    const size_t last = pcm.samples.size() - pcm.channels;
    int seam = 0;
    for (int c = 0; c < pcm.channels; ++c)
        seam = std::max(seam, std::abs(pcm.samples[c] - pcm.samples[last + c]));
    EXPECT_LE(seam, 4 * std::max(MedianStep(pcm), 1));
}

INSTANTIATE_TEST_SUITE_P(Built, BuiltSounds, testing::ValuesIn(kSounds), NameOf);
INSTANTIATE_TEST_SUITE_P(Built, BuiltMusicTrack, testing::ValuesIn(MusicTracks()), NameOf);

// Loudness as the integrated RMS of the whole track, both channels, unweighted.
TEST(BuiltMusic, TheTracksAreEquallyLoud) {
    DataFolder::Set(ZANDREL_DATA_DIR);
    std::vector<double> levels;
    for (const BuiltSound& sound : MusicTracks())
        levels.push_back(RmsDb(Decode(sound)));
    DataFolder::Set("");
    ASSERT_EQ(levels.size(), 3u);
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LE(*loudest - *quietest, 2.0);
    EXPECT_GT(*quietest, -30.0);
}

namespace {

// Plays a sound through the game's engine with the wave-file writer as its
// device, then reads back what was recorded.
class BuiltSoundsPlayed : public BuiltSounds {
protected:
    void SetUp() override {
        SoundFixtures::RecordOpenAlTo(m_dir / "alsoft.conf", m_wave);
        engine = std::make_unique<SoundEngine>();
        ASSERT_TRUE(engine->IsEnabled()) << "the wave-file writer did not open";
        const ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
        if (std::string(alcGetString(const_cast<ALCdevice*>(device), ALC_ALL_DEVICES_SPECIFIER)) !=
            "Wave File Writer")
            GTEST_SKIP() << "OpenAL was set up earlier in this process; run this test alone";
    }
    // The main loop's frames, about 20 ms apart.
    void RunFrames(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            engine->UpdateMusic();
            std::this_thread::sleep_for(20ms);
        }
    }
    SoundFixtures::Recording Recorded() {
        engine.reset();
        const auto recording = SoundFixtures::ReadRecording(m_wave);
        EXPECT_TRUE(recording) << m_wave;
        return recording ? *recording : SoundFixtures::Recording{};
    }

    TempDir m_dir;
    std::string m_wave = m_dir / "played.wav";
    std::unique_ptr<SoundEngine> engine;
};

ALint BufferInt(ALuint buffer, ALenum what) {
    ALint value = -1;
    alGetBufferi(buffer, what, &value);
    return value;
}

} // namespace

TEST_P(BuiltSoundsPlayed, IsHeardUnclippedThroughTheGamesEngine) {
    const BuiltSound& sound = GetParam();
    const auto bytes = LoadDataFile(sound.path);
    ASSERT_TRUE(bytes);
    if (sound.music) {
        engine->PlayMusic(bytes->data(), bytes->size());
        EXPECT_EQ(engine->MusicFormat(), AL_FORMAT_STEREO16);
        EXPECT_EQ(engine->MusicRate(), 44100);
        RunFrames(2000ms);
        EXPECT_FALSE(engine->IsMusicStopped());
    } else {
        ALuint buffer = 0;
        ASSERT_TRUE(engine->LoadSoundFromMemory(*bytes, &buffer));
        const Pcm pcm = ReadWav(*bytes);
        EXPECT_EQ(BufferInt(buffer, AL_SIZE), int(pcm.samples.size() * 2));
        EXPECT_EQ(BufferInt(buffer, AL_FREQUENCY), pcm.rate);
        engine->PlaySound(buffer, sound.gain);
        RunFrames(std::chrono::milliseconds(int(pcm.Seconds() * 1000) + 300));
    }
    const auto recording = Recorded();
    EXPECT_EQ(recording.channels, 2);
    EXPECT_GT(recording.samples.size(), 44100u / 10);
    EXPECT_GT(recording.Peak(), 0.05f) << "not heard";
    EXPECT_LT(recording.Peak(), 0.99f) << "clipped";
}

INSTANTIATE_TEST_SUITE_P(Built, BuiltSoundsPlayed, testing::ValuesIn(kSounds), NameOf);

// The deepest cascades pop a dozen times within a frame, each a step higher:
// together they stay below full scale (-0.5 dBFS) in what the player hears.
TEST_F(BuiltSoundsPlayed, ACascadeOfPopsAtOnceStaysBelowFullScale) {
    const auto bytes = LoadDataFile(".\\data\\sound\\pop1.wav");
    ASSERT_TRUE(bytes);
    ALuint buffer = 0;
    ASSERT_TRUE(engine->LoadSoundFromMemory(*bytes, &buffer));
    for (int depth = 1; depth <= 12; ++depth)
        for (int group = 0; group < 2; ++group) // two groups in each batch
            engine->PlaySound(buffer, 1.0f, std::min(0.5f + 0.25f * (depth - 1), 2.0f));
    RunFrames(1500ms);
    const auto recording = Recorded();
    const float ceiling = std::pow(10.0f, -0.5f / 20.0f);
    EXPECT_GT(recording.Peak(), 0.05f) << "not heard";
    EXPECT_LT(recording.Peak(), ceiling) << "past -0.5 dBFS";
    std::printf("cascade peak %.3f (%.2f dBFS)\n", recording.Peak(),
                20.0f * std::log10(recording.Peak()));
}
