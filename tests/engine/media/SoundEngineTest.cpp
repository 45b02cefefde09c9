/*
 * Checks SoundEngine and OggStream by what OpenAL reports about sources and buffers, by the text
 * written to stderr and, for a few tests, by the sound itself, recorded to a wave file and read
 * back. Streaming needs regular UpdateMusic calls, which RunFrames supplies in place of the game's
 * main loop. One fixture owns a ready engine. The other sets up the recording first and can close
 * and reopen its engine, since the file is complete only once the device is closed. The OggStream
 * tests at the end need no device at all.
 */
#include "media/SoundEngine.h"
#include "SoundFixtures.h"
#include "TempDir.h"
#include "media/DataFolder.h"
#include "media/OggStream.h"

#include <AL/alc.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

// OpenAL Soft reads its configuration and ALSOFT_DRIVERS once, at its first
// use in a process, and CTest runs every test in a process of its own. Tests
// that need another driver than the runner's null one check that they got it
// and skip, saying why, when the binary is run whole by hand.

namespace {

using namespace std::chrono_literals;

// The name of the backend's device in use ("Wave File Writer", "No Output").
std::string DeviceName() {
    // Asks for the device behind the current context, so an engine has to be open when this is
    // called.
    return alcGetString(alcGetContextsDevice(alcGetCurrentContext()), ALC_ALL_DEVICES_SPECIFIER);
}

// The main loop's frames, about 20 ms apart, until done() or the time is up;
// returns done()'s last answer. Each frame runs `frame` after UpdateMusic.
bool RunFrames(
    SoundEngine& engine, std::chrono::milliseconds time,
    const std::function<bool()>& done = [] { return false; },
    const std::function<void()>& frame = [] {}) {
    // The limit is wall-clock time, so a condition that never comes true costs the full time but
    // cannot hang the test. With the default done(), it simply runs for that long.
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        engine.UpdateMusic();
        frame();
        if (done())
            return true;
        std::this_thread::sleep_for(20ms);
    }
    // Asked once more, because the condition may have come true during the last sleep.
    return done();
}

ALint SourceInt(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

float SourceFloat(ALuint source, ALenum what) {
    // OpenAL leaves the value untouched when a query fails. No gain or pitch expected in these
    // tests is -1, so a failed query cannot pass as a match.
    ALfloat value = -1.0f;
    alGetSourcef(source, what, &value);
    return value;
}

ALint BufferInt(ALuint buffer, ALenum what) {
    ALint value = -1;
    alGetBufferi(buffer, what, &value);
    return value;
}

// The names OpenAL holds, found by asking for every small name.
std::vector<ALuint> Live(ALboolean (*isName)(ALuint)) {
    // This relies on the implementation numbering its objects from small values upward. An object
    // with a name above 4096 would be missed.
    std::vector<ALuint> live;
    for (ALuint name = 1; name <= 4096; ++name)
        if (isName(name))
            live.push_back(name);
    return live;
}

int LiveNames(ALboolean (*isName)(ALuint)) {
    return static_cast<int>(Live(isName).size());
}

// On failure the test is marked as failed and the caller gets 0, which is no buffer, so the rest
// of the test still runs.
ALuint Load(SoundEngine& engine, const std::vector<uint8_t>& wav) {
    ALuint buffer = 0;
    EXPECT_TRUE(engine.LoadSoundFromMemory(wav, &buffer));
    return buffer;
}

// Two seconds of tone: longer than any of these tests takes to look at it.
std::vector<uint8_t> LongTone() {
    // 44100 frames at 22050 frames a second, mono with 16 bits.
    return SoundFixtures::WavTone(1, 16, 22050, 44100);
}

// A track just long enough to start (four full buffers and a bit): 0.6 s.
const std::vector<uint8_t>& ShortTrack() {
    // Static, so the bytes are made once and stay in place for the rest of the process. A stream
    // can go on reading them without the test having to keep a copy alive. The length is 26460 /
    // 44100 = 0.6 s.
    static const auto track = SoundFixtures::OggTone(2, 44100, 26460);
    return track;
}

// An engine on whatever the runner gives (the null device under CTest).
class SoundEngineTest : public testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests need not ask again
    // whether there is a device.
    void SetUp() override { ASSERT_TRUE(engine.IsEnabled()) << "no OpenAL device"; }
    SoundEngine engine;
};

// An engine whose output is recorded by OpenAL Soft's wave-file writer.
class SoundEngineRecordingTest : public testing::Test {
protected:
    void SetUp() override {
        // This has to come before the first engine, because the configuration is read just once.
        // That is also why engine is a pointer here: as a plain member it would open a device
        // before SetUp runs.
        SoundFixtures::RecordOpenAlTo(m_dir / "alsoft.conf", m_wave);
        Reopen();
        ASSERT_TRUE(engine->IsEnabled()) << "the wave-file writer did not open";
        if (DeviceName() != "Wave File Writer")
            GTEST_SKIP() << "OpenAL was set up earlier in this process; run this test alone";
    }
    void Reopen() {
        engine.reset(); // one device at a time: each new one starts the file anew
        engine = std::make_unique<SoundEngine>();
    }
    // Closes the device, which finishes the file, and reads it back.
    SoundFixtures::Recording Recorded() {
        // After this there is no engine until Reopen is called, so a test has to finish its
        // queries first.
        engine.reset();
        auto recording = SoundFixtures::ReadRecording(m_wave);
        EXPECT_TRUE(recording) << m_wave;
        if (!recording)
            return {};
        EXPECT_EQ(recording->channels, 2);
        EXPECT_EQ(recording->rate, 44100);
        // Samples are counted over both channels: 4410 of them are 2205 frames, which is 0.05 s at
        // 44100 Hz.
        EXPECT_GT(recording->samples.size(), 44100u / 10) << "less than 0.05 s recorded";
        return *recording;
    }

    // Members are destroyed in reverse order, so the engine closes its file before the directory
    // that holds it is removed.
    TempDir m_dir;
    std::string m_wave = m_dir / "played.wav";
    std::unique_ptr<SoundEngine> engine;
};

constexpr float kHeard = 0.1f;      // the tones are at half scale
constexpr float kSilence = 0.0005f; // a few 16-bit steps of dither at most

} // namespace

TEST_F(SoundEngineRecordingTest, EffectsAreHeardUnlessMutedOrTurnedDown) {
    const struct {
        const char* what;
        bool muted;
        float effects;
        bool heard;
    } cases[] = {
        {"as loaded", false, 1.0f, true},
        {"muted", true, 1.0f, false},
        {"effects volume 0", false, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs a recording of its own. Otherwise the loud first case would still be in
        // the file when the silent ones are measured.
        Reopen();
        // 22050 / 4 frames last a quarter of a second, which fits inside the 400 ms recorded
        // below.
        const ALuint beep = Load(*engine, SoundFixtures::WavTone(1, 16, 22050, 22050 / 4));
        // The buffer is loaded before the volumes change, so silence in the later cases comes from
        // the playing and not from the loading.
        engine->SetMuted(c.muted);
        engine->SetEffectsVolume(c.effects);
        engine->PlaySound(beep);
        RunFrames(*engine, 400ms);
        const float peak = Recorded().Peak();
        if (c.heard)
            EXPECT_GT(peak, kHeard);
        else
            EXPECT_LT(peak, kSilence);
    }
}

TEST_F(SoundEngineRecordingTest, MusicStreamsInTheTracksOwnFormatAndRate) {
    const struct {
        int channels, rate;
        ALenum format;
    } cases[] = {
        {2, 44100, AL_FORMAT_STEREO16},
        {1, 22050, AL_FORMAT_MONO16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.rate);
        Reopen();
        // Two seconds of music against half a second of frames, so the track cannot run out before
        // the checks. The bytes outlive the engine that streams them, because Recorded() closes it
        // before the end of the round.
        const auto track = SoundFixtures::OggTone(c.channels, c.rate, size_t(c.rate) * 2);
        engine->PlayMusic(track.data(), track.size());
        EXPECT_FALSE(engine->IsMusicStopped());
        EXPECT_EQ(engine->MusicFormat(), c.format);
        EXPECT_EQ(engine->MusicRate(), c.rate);
        RunFrames(*engine, 500ms);
        EXPECT_FALSE(engine->IsMusicStopped());
        const std::vector<ALuint> buffers = Live(alIsBuffer); // the stream's, and only those
        // The engine was opened anew and no effect has been loaded, so a surplus buffer would be a
        // leftover of the stream.
        EXPECT_EQ(buffers.size(), size_t(OggStream::kBuffers));
        for (ALuint buffer : buffers) {
            EXPECT_EQ(BufferInt(buffer, AL_FREQUENCY), c.rate);
            EXPECT_EQ(BufferInt(buffer, AL_CHANNELS), c.channels);
            EXPECT_EQ(BufferInt(buffer, AL_BITS), 16);
        }
        // The format checks above would pass for a track that decodes to silence, so the recording
        // has to contain the tone as well.
        EXPECT_GT(Recorded().Peak(), kHeard);
    }
}

TEST_F(SoundEngineTest, EffectGainIsItsGainTimesEffectsAndMasterVolumes) {
    // The source gain is the product of the three: 1 * 0.5 * 0.5 = 0.25 and 0.5 * 1 * 0.8 = 0.4.
    // The pitch goes to the source unchanged and has no part in the gain.
    const struct {
        float gain, effects, master, pitch;
        float sourceGain;
    } cases[] = {
        {1.0f, 0.5f, 0.5f, 1.0f, 0.25f},
        {0.5f, 1.0f, 0.8f, 1.5f, 0.4f},
        {1.0f, 1.0f, 1.0f, 0.5f, 1.0f},
    };
    for (const auto& c : cases) {
        // Each case loads a buffer of its own, so the source playing it can be told from those
        // still busy with earlier cases.
        const ALuint buffer = Load(engine, LongTone());
        engine.SetEffectsVolume(c.effects);
        engine.SetMasterVolume(c.master);
        engine.PlaySound(buffer, c.gain, c.pitch);
        int found = 0;
        for (int i = 0; i < SoundEngine::kEffectSources; ++i) {
            const ALuint source = engine.EffectSource(i);
            if (SourceInt(source, AL_BUFFER) != static_cast<ALint>(buffer))
                continue;
            ++found;
            EXPECT_EQ(SourceInt(source, AL_SOURCE_STATE), AL_PLAYING);
            EXPECT_FLOAT_EQ(SourceFloat(source, AL_GAIN), c.sourceGain);
            EXPECT_FLOAT_EQ(SourceFloat(source, AL_PITCH), c.pitch);
        }
        // Exactly one source has to hold the buffer: none would mean the effect was dropped, two
        // that it was started twice.
        EXPECT_EQ(found, 1) << "gain " << c.gain;
    }
}

TEST_F(SoundEngineTest, SeventeenthEffectIsDroppedAndTheSixteenPlayOn) {
    // Four sounds four times each fill the pool (one sound has at most four).
    std::vector<ALuint> tones;
    // Sixteen sources at four copies each make four different tones.
    for (int t = 0; t < SoundEngine::kEffectSources / SoundEngine::kMostOfOneSound; ++t)
        tones.push_back(Load(engine, LongTone()));
    const ALuint other = Load(engine, LongTone());
    for (ALuint tone : tones)
        for (int i = 0; i < SoundEngine::kMostOfOneSound; ++i)
            engine.PlaySound(tone);
    // No source is free now. The call has to do nothing, neither wait nor take a source from a
    // sound that is still playing.
    engine.PlaySound(other);
    for (int i = 0; i < SoundEngine::kEffectSources; ++i) {
        EXPECT_EQ(SourceInt(engine.EffectSource(i), AL_SOURCE_STATE), AL_PLAYING) << i;
        EXPECT_NE(SourceInt(engine.EffectSource(i), AL_BUFFER), static_cast<ALint>(other)) << i;
    }
    // The first source that is free again, in order, takes the next effect.
    alSourceStop(engine.EffectSource(9));
    alSourceStop(engine.EffectSource(4));
    engine.PlaySound(other);
    EXPECT_EQ(SourceInt(engine.EffectSource(4), AL_BUFFER), static_cast<ALint>(other));
    EXPECT_EQ(SourceInt(engine.EffectSource(4), AL_SOURCE_STATE), AL_PLAYING);
    // One effect takes one source, so the other free one has to stay as it was.
    EXPECT_EQ(SourceInt(engine.EffectSource(9), AL_SOURCE_STATE), AL_STOPPED);
}

TEST_F(SoundEngineTest, CopiesOfOneSoundShareItsLoudnessAndANewOneFadesTheOldest) {
    const ALuint tone = Load(engine, LongTone());
    // This makes five copies, one more than the limit, on sources 0 to 4 in the order of the
    // calls.
    for (int i = 0; i < SoundEngine::kMostOfOneSound + 1; ++i)
        engine.PlaySound(tone, 0.8f);
    // The first copy fades out (to nothing at once), the four newest share
    // the sound's gain.
    EXPECT_FLOAT_EQ(SourceFloat(engine.EffectSource(0), AL_GAIN), 0.0f);
    // Sources 1 to 4 each get 0.8 / 4 = 0.2, so together the copies are no louder than one sound
    // played at 0.8.
    for (int i = 1; i <= SoundEngine::kMostOfOneSound; ++i)
        EXPECT_FLOAT_EQ(SourceFloat(engine.EffectSource(i), AL_GAIN),
                        0.8f / SoundEngine::kMostOfOneSound)
            << i;
    engine.UpdateMusic(); // the next frame: the faded copy stops
    EXPECT_EQ(SourceInt(engine.EffectSource(0), AL_SOURCE_STATE), AL_STOPPED);
    // As copies end, the rest are not made louder again until the next one.
    alSourceStop(engine.EffectSource(1));
    alSourceStop(engine.EffectSource(2));
    engine.PlaySound(tone, 0.8f);
    // The new copy takes source 0, the first free one. Three copies now play, so each is set to
    // 0.8 / 3, about 0.27, including the two that were already running.
    for (int i : {0, 3, 4})
        EXPECT_FLOAT_EQ(SourceFloat(engine.EffectSource(i), AL_GAIN), 0.8f / 3) << i;
}

TEST_F(SoundEngineTest, MusicGainFollowsFadeVolumesAndMute) {
    // The steps build on each other, since one engine runs through them all, so their order
    // matters. The gain is music volume times fade times master volume, or 0 while muted: after
    // unmuting, 1 * 0.5 * 0.8 = 0.4. The next track puts the fade back to 1, which gives 0.8.
    const struct {
        const char* step;
        std::function<void(SoundEngine&)> act;
        float gain;
    } steps[] = {
        {"track starts",
         [](SoundEngine& e) { e.PlayMusic(ShortTrack().data(), ShortTrack().size()); }, 1.0f},
        {"music volume", [](SoundEngine& e) { e.SetMusicVolume(0.5f); }, 0.5f},
        {"fade", [](SoundEngine& e) { e.SetMusicFade(0.5f); }, 0.25f},
        {"muted", [](SoundEngine& e) { e.SetMuted(true); }, 0.0f},
        {"master while muted", [](SoundEngine& e) { e.SetMasterVolume(0.8f); }, 0.0f},
        {"music while muted", [](SoundEngine& e) { e.SetMusicVolume(1.0f); }, 0.0f},
        {"unmuted", [](SoundEngine& e) { e.SetMuted(false); }, 0.4f},
        {"a new track fades in from 1",
         [](SoundEngine& e) { e.PlayMusic(ShortTrack().data(), ShortTrack().size()); }, 0.8f},
        {"muted before the next track", [](SoundEngine& e) { e.SetMuted(true); }, 0.0f},
        {"a track started while muted",
         [](SoundEngine& e) { e.PlayMusic(ShortTrack().data(), ShortTrack().size()); }, 0.0f},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act(engine);
        // The engine's own figure and the gain held by OpenAL are both checked, so a volume that
        // is stored but not applied is noticed.
        EXPECT_FLOAT_EQ(engine.MusicGain(), s.gain);
        EXPECT_FLOAT_EQ(SourceFloat(engine.MusicSource(), AL_GAIN), s.gain);
        // A frame must not disturb the gain, for instance by applying the volume again without the
        // mute.
        engine.UpdateMusic();
        EXPECT_FLOAT_EQ(SourceFloat(engine.MusicSource(), AL_GAIN), s.gain);
    }
}

TEST_F(SoundEngineTest, TrackThatRunsOutStopsAtOnceAndIsReplacedWithoutLeaks) {
    engine.PlayMusic(ShortTrack().data(), ShortTrack().size());
    // Counted while the first track plays. Every later track has to bring the counts back to these
    // same numbers.
    const int sources = LiveNames(alIsSource);
    const int buffers = LiveNames(alIsBuffer);
    EXPECT_EQ(sources, SoundEngine::kEffectSources + 1);
    EXPECT_EQ(buffers, OggStream::kBuffers);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_FALSE(engine.IsMusicStopped());
        // While the decoder has data every processed buffer goes back in the
        // queue; the frame whose refill finds nothing reports the stop.
        int fullFrames = 0, shortFramesPlaying = 0;
        const bool stopped = RunFrames(
            engine, 5s, [&] { return engine.IsMusicStopped(); },
            [&] {
                // This runs after UpdateMusic in the same frame, so it sees the queue as the
                // refill left it. A full queue means every processed buffer was filled and
                // returned.
                const ALint queued = SourceInt(engine.MusicSource(), AL_BUFFERS_QUEUED);
                if (queued == OggStream::kBuffers)
                    ++fullFrames;
                else if (!engine.IsMusicStopped())
                    ++shortFramesPlaying;
            });
        // The track lasts 0.6 s, so five seconds leave ample time even on a busy machine.
        ASSERT_TRUE(stopped);
        EXPECT_GT(fullFrames, 0);
        // A frame with a short queue while the engine still reports playing would mean that the
        // end was noticed late, leaving a gap before the next track.
        EXPECT_EQ(shortFramesPlaying, 0) << "the track ran dry unnoticed";
        EXPECT_LT(SourceInt(engine.MusicSource(), AL_BUFFERS_QUEUED), OggStream::kBuffers);

        const ALuint old = engine.MusicSource();
        engine.PlayMusic(ShortTrack().data(), ShortTrack().size());
        EXPECT_EQ(LiveNames(alIsSource), sources);
        EXPECT_EQ(LiveNames(alIsBuffer), buffers);
        EXPECT_EQ(SourceInt(engine.MusicSource(), AL_BUFFERS_QUEUED), OggStream::kBuffers);
        // OpenAL may give the new source the name of the old one. Just when the names differ can
        // the old one be expected to be gone.
        if (old != engine.MusicSource()) {
            EXPECT_FALSE(alIsSource(old));
        }
    }
    engine.StopMusic();
    EXPECT_TRUE(engine.IsMusicStopped());
    EXPECT_EQ(engine.MusicSource(), 0u);
    // Stopping releases the music source and its buffers, while the effect sources stay for the
    // life of the engine.
    EXPECT_EQ(LiveNames(alIsSource), SoundEngine::kEffectSources);
    EXPECT_EQ(LiveNames(alIsBuffer), 0);
}

TEST_F(SoundEngineTest, PauseActsOnlyOnAPlayingTrackAndResumeOnlyOnAPausedOne) {
    // Looks the source up anew at each call, because PlayMusic may replace it.
    const auto state = [&] { return SourceInt(engine.MusicSource(), AL_SOURCE_STATE); };
    engine.PauseMusic(true); // nothing playing: nothing to pause
    EXPECT_FALSE(engine.IsMusicPaused());

    engine.PlayMusic(ShortTrack().data(), ShortTrack().size());
    engine.PauseMusic(false); // nothing paused: nothing to resume
    EXPECT_FALSE(engine.IsMusicPaused());
    EXPECT_EQ(state(), AL_PLAYING);

    engine.PauseMusic(true);
    EXPECT_TRUE(engine.IsMusicPaused());
    EXPECT_EQ(state(), AL_PAUSED);
    // Frames go on while the game is paused. They must not restart the source, nor take the
    // standing queue for the end of the track.
    RunFrames(engine, 100ms);
    EXPECT_EQ(state(), AL_PAUSED);
    EXPECT_FALSE(engine.IsMusicStopped());
    engine.PauseMusic(false);
    EXPECT_FALSE(engine.IsMusicPaused());
    EXPECT_EQ(state(), AL_PLAYING);

    // Run out and played to the end: resuming must not start it again.
    ASSERT_TRUE(RunFrames(engine, 5s, [&] { return state() == AL_STOPPED; }));
    EXPECT_TRUE(engine.IsMusicStopped());
    engine.PauseMusic(true);
    EXPECT_FALSE(engine.IsMusicPaused());
    // Starting a stopped source would play its remaining queue again from the beginning, so resume
    // has to act on a pause alone.
    engine.PauseMusic(false);
    EXPECT_EQ(state(), AL_STOPPED);

    engine.PlayMusic(ShortTrack().data(), ShortTrack().size());
    engine.PauseMusic(true);
    // Stopping a paused track has to clear the pause as well, or the next track would seem to be
    // paused from the start.
    engine.StopMusic();
    EXPECT_FALSE(engine.IsMusicPaused());
    EXPECT_TRUE(engine.IsMusicStopped());
}

// A track that cannot open is told once, on a line of its own, however often
// the game asks for it again (it asks every frame while no music plays); a
// different track is told again.
TEST_F(SoundEngineTest, MusicThatCannotOpenOrStartSaysWhyOnce) {
    const std::vector<uint8_t> garbage(5000, 0x5A);
    // As long as the first garbage but with other bytes, so a track cannot be recognised by its
    // size alone.
    const std::vector<uint8_t> otherGarbage(5000, 0x5B);
    // 2205 frames at 22050 Hz are 0.1 s, too little to fill the four buffers.
    const auto tiny = SoundFixtures::OggTone(1, 22050, 2205);
    auto cut = ShortTrack();
    // Forty bytes of a real track: it starts as a proper stream does but ends before the first
    // page is complete.
    cut.resize(40);
    const struct {
        const char* what;
        const std::vector<uint8_t>* bytes;
        const char* says;
        bool stopped;
    } cases[] = {
        {"no bytes (a track that could not be loaded)", nullptr, "", true},
        {"not Ogg", &garbage, "Could not open Ogg stream. Not Vorbis data.\n", true},
        {"the same again", &garbage, "", true},
        {"another", &otherGarbage, "Could not open Ogg stream. Not Vorbis data.\n", true},
        {"cut inside the first page", &cut, "Could not open Ogg stream. Not Vorbis data.\n", true},
        // Four buffers must fill before the source starts; the track still
        // counts as playing.
        {"shorter than four buffers", &tiny, "Error: Ogg refused to play.\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        // Asks three times in a row, as the game would over three frames, while the expected text
        // contains the message at most once.
        for (int frame = 0; frame < 3; ++frame) {
            if (c.bytes)
                engine.PlayMusic(c.bytes->data(), c.bytes->size());
            else
                engine.PlayMusic(nullptr, 0);
            EXPECT_EQ(engine.IsMusicStopped(), c.stopped);
            engine.UpdateMusic();
            EXPECT_EQ(engine.IsMusicStopped(), c.stopped);
            // This track counts as playing, so the game would not ask for it again on the next
            // frame.
            if (!c.stopped)
                break;
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.says);
        // Stopping does not make the engine forget which track it has reported: the case "the same
        // again" comes after this call and still has to stay quiet.
        engine.StopMusic();
    }
}

TEST_F(SoundEngineTest, LoadSoundFromMemoryMakesBuffersOrSaysWhichStepFailed) {
    const struct {
        const char* what;
        std::vector<uint8_t> wav;
        // Runs just before the load. One case uses it to play a source that does not exist, which
        // leaves an error pending in OpenAL for the load to find.
        std::function<void()> before;
        bool loaded;
        const char* says;
        // The size is in bytes: 100 frames of one 16-bit channel and 100 frames of two 8-bit
        // channels both take 200.
        int frequency, channels, bits, size;
    } cases[] = {
        {"mono 16-bit", SoundFixtures::WavTone(1, 16, 8000, 100), [] {}, true, "", 8000, 1, 16,
         200},
        {"stereo 8-bit", SoundFixtures::WavTone(2, 8, 11025, 100), [] {}, true, "", 11025, 2, 8,
         200},
        {"no bytes (a missing file) is an empty sound", {}, [] {}, true, "", 22050, 1, 16, 0},
        {"a rate of 0 Hz", SoundFixtures::WavTone(1, 16, 0, 100), [] {}, false,
         "SoundEngine: Unable to load data to sound buffer.\n", 0, 0, 0, 0},
        {"an earlier OpenAL error", SoundFixtures::WavTone(1, 16, 8000, 100),
         [] { alSourcePlay(0xFFFFFF); }, false, "SoundEngine: Unable to load sound from memory.\n",
         0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        ALuint buffer = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(engine.LoadSoundFromMemory(c.wav, &buffer), c.loaded);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.says);
        // A failed load gives no buffer to look at, so the zeros in those cases are never
        // compared.
        if (!c.loaded)
            continue;
        EXPECT_EQ(BufferInt(buffer, AL_FREQUENCY), c.frequency);
        EXPECT_EQ(BufferInt(buffer, AL_CHANNELS), c.channels);
        EXPECT_EQ(BufferInt(buffer, AL_BITS), c.bits);
        EXPECT_EQ(BufferInt(buffer, AL_SIZE), c.size);
    }
}

TEST_F(SoundEngineTest, LoadSoundsReadsEachFileAndMakesMissingOnesSilent) {
    TempDir data;
    const auto beep = SoundFixtures::WavTone(1, 16, 22050, 300);
    data.Write("sound/beep1.wav", beep);
    // The fixture does not set the data folder, so the test does it for the two paths below and
    // resets it once the files are loaded.
    DataFolder::Set(data.Path().string());
    const char* const paths[] = {".\\data\\sound\\beep1.wav", ".\\data\\sound\\pop1.wav"};
    ALuint buffers[2] = {};
    // The second file does not exist, yet the call succeeds. The game gets a buffer it can play
    // for every path.
    EXPECT_TRUE(engine.LoadSounds(paths, buffers, 2));
    DataFolder::Set("");
    // 300 frames of 16-bit mono take 600 bytes. The missing file gives 0 bytes, at the default
    // rate of 22050.
    EXPECT_EQ(BufferInt(buffers[0], AL_SIZE), 600);
    EXPECT_EQ(BufferInt(buffers[1], AL_SIZE), 0);
    EXPECT_EQ(BufferInt(buffers[1], AL_FREQUENCY), 22050);
}

TEST(SoundEngine, WithoutADeviceNothingPlaysAndTheVolumesAreStillKept) {
    unsetenv("ALSOFT_CONF");
    // Both variables have to be set before the engine is built, since that is the first use of
    // OpenAL in the process. The driver name matches none, so no device can be opened.
    setenv("ALSOFT_DRIVERS", "zandrel-no-such-driver", 1);
    testing::internal::CaptureStderr();
    // The message is written by the constructor, so the capture has to begin before this line.
    SoundEngine engine;
    const std::string said = testing::internal::GetCapturedStderr();
    if (engine.IsEnabled())
        GTEST_SKIP() << "OpenAL was set up earlier in this process; run this test alone";
    EXPECT_EQ(said, "SoundEngine: Unable to open device\n");

    const char* const paths[] = {".\\data\\sound\\beep1.wav"};
    ALuint buffer = 0;
    EXPECT_FALSE(engine.LoadSounds(paths, &buffer, 1));
    EXPECT_FALSE(engine.LoadSoundFromMemory(LongTone(), &buffer));
    engine.PlaySound(buffer);
    engine.SetMusicFade(0.3f);
    engine.PlayMusic(ShortTrack().data(), ShortTrack().size());
    // The fade reads 1 after PlayMusic, although 0.3 was set just before and no track has started.
    EXPECT_EQ(engine.GetMusicFade(), 1.0f);
    EXPECT_TRUE(engine.IsMusicStopped());
    engine.UpdateMusic();
    engine.PauseMusic(true);
    EXPECT_FALSE(engine.IsMusicPaused());
    engine.SetEnabled(true); // there is nothing to switch on
    EXPECT_FALSE(engine.IsEnabled());

    engine.SetMasterVolume(0.5f);
    engine.SetMusicVolume(0.25f);
    engine.SetEffectsVolume(0.75f);
    engine.SetMuted(true);
    EXPECT_EQ(engine.GetMasterVolume(), 0.5f);
    EXPECT_EQ(engine.GetMusicVolume(), 0.25f);
    EXPECT_EQ(engine.GetEffectsVolume(), 0.75f);
    EXPECT_TRUE(engine.IsMuted());
    engine.Shutdown();
    // A second Shutdown, and the destructor after it, have to find nothing left to release.
    engine.Shutdown();
}

TEST(SoundEngine, VolumesAreClampedToZeroToOneAndTheFadeIsNot) {
    // NAN is in the list because it compares false with everything, so a clamp written as two
    // plain comparisons would let it through. It has to be stored as 0.
    const struct {
        float value, stored;
    } cases[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}, {1.0f, 1.0f}, {NAN, 0.0f}};
    using Setter = void (SoundEngine::*)(float);
    using Getter = float (SoundEngine::*)() const;
    // Pairs of member pointers let one loop put all three volumes through the same values.
    const std::pair<Setter, Getter> volumes[] = {
        {&SoundEngine::SetMasterVolume, &SoundEngine::GetMasterVolume},
        {&SoundEngine::SetMusicVolume, &SoundEngine::GetMusicVolume},
        {&SoundEngine::SetEffectsVolume, &SoundEngine::GetEffectsVolume},
    };
    SoundEngine engine;
    for (bool enabled : {true, false}) {
        engine.SetEnabled(enabled); // the options menu stores volumes without audio too
        for (const auto& [set, get] : volumes)
            for (const auto& c : cases) {
                (engine.*set)(c.value);
                EXPECT_EQ((engine.*get)(), c.stored) << c.value << (enabled ? "" : ", disabled");
            }
        // The fade is kept as given on both sides of the range, so code that reads it back has to
        // expect values below 0 and above 1.
        engine.SetMusicFade(1.7f);
        EXPECT_EQ(engine.GetMusicFade(), 1.7f);
        engine.SetMusicFade(-0.2f);
        EXPECT_EQ(engine.GetMusicFade(), -0.2f);
    }
}

TEST(OggStream, MemoryCursorNeverReadsOrSeeksOutsideTheBytes) {
    const std::vector<uint8_t> bytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const struct {
        // Reads follow fread: only whole items are copied and counted. From 4 there are 6 bytes
        // left, so 5 items of 3 give 2 items and end at 10. From 8 a single item of 4 does not
        // fit, so nothing is read and the position stays. An item size of 0 has to return 0
        // without a division by zero.
        size_t from, itemSize, count;
        size_t items, to;
    } reads[] = {
        {0, 1, 4, 4, 4},   {8, 1, 4, 2, 10}, {8, 4, 1, 0, 8},  {4, 3, 5, 2, 10},
        {10, 1, 1, 0, 10}, {3, 0, 9, 0, 3},  {0, 5, 2, 2, 10}, {2, 1, SIZE_MAX, 8, 10},
    };
    for (const auto& r : reads) {
        OggStream::MemoryCursor cursor{bytes.data(), r.from, bytes.size()};
        // Filled with 0xEE, a value that does not occur in the source, so each byte written beyond
        // the copied part can be found below.
        std::vector<uint8_t> into(32, 0xEE);
        EXPECT_EQ(OggStream::MemoryCursor::Read(into.data(), r.itemSize, r.count, &cursor), r.items)
            << "from " << r.from << ", " << r.count << " x " << r.itemSize;
        EXPECT_EQ(cursor.position, r.to);
        const size_t copied = r.items * r.itemSize;
        EXPECT_TRUE(
            std::equal(into.begin(), into.begin() + long(copied), bytes.begin() + long(r.from)));
        // All bytes after the copied ones still have to hold the filler.
        EXPECT_EQ(std::count(into.begin() + long(copied), into.end(), 0xEE), long(32 - copied));
    }
    const struct {
        size_t from;
        // A target outside the bytes is moved to the nearer end, so 4 - 10 becomes 0 and 50
        // becomes 10. The extreme offsets are there because adding them to a position first would
        // overflow before any clamping could help.
        ogg_int64_t offset;
        int whence;
        size_t to;
    } seeks[] = {
        {5, 3, SEEK_SET, 3},          {5, -5, SEEK_SET, 0},        {5, 50, SEEK_SET, 10},
        {4, 3, SEEK_CUR, 7},          {4, -10, SEEK_CUR, 0},       {4, -4, SEEK_CUR, 0},
        {0, -2, SEEK_END, 8},         {0, 1, SEEK_END, 10},        {0, INT64_MAX, SEEK_SET, 10},
        {9, INT64_MAX, SEEK_CUR, 10}, {9, INT64_MIN, SEEK_CUR, 0}, {3, INT64_MIN, SEEK_END, 0},
    };
    for (const auto& s : seeks) {
        OggStream::MemoryCursor cursor{bytes.data(), s.from, bytes.size()};
        // Seeking reports success even when the target was clamped.
        EXPECT_EQ(OggStream::MemoryCursor::Seek(&cursor, s.offset, s.whence), 0);
        EXPECT_EQ(cursor.position, s.to) << "from " << s.from << " by " << s.offset;
        EXPECT_EQ(OggStream::MemoryCursor::Tell(&cursor), long(s.to));
    }
    OggStream::MemoryCursor cursor{bytes.data(), 2, bytes.size()};
    OggStream::MemoryCursor::Close(&cursor); // lets go of the bytes, which stay the caller's
    uint8_t into = 0xEE;
    // A closed cursor reads as if it were at its end, so a late call from the decoder gets 0 items
    // and the target is left alone.
    EXPECT_EQ(OggStream::MemoryCursor::Read(&into, 1, 1, &cursor), 0u);
    EXPECT_EQ(into, 0xEE);
}

TEST(OggStream, OpenErrorsHaveTheirTexts) {
    const struct {
        // OV_EIMPL is a real Vorbis code without a text of its own, so it gets the same answer as
        // -1.
        int code;
        const char* text;
    } cases[] = {
        {OV_EVERSION, "Vorbis version mismatch."},
        {OV_EBADHEADER, "Invalid Vorbis header."},
        {OV_ENOTVORBIS, "Not Vorbis data."},
        {OV_EFAULT, "Internal logic fault (bug or heap/stack corruption."},
        {OV_EREAD, "Read from media."},
        {OV_EIMPL, "Unknown Ogg error."},
        {-1, "Unknown Ogg error."},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(OggStream::OpenErrorText(c.code), c.text) << c.code;
}
