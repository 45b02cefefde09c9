/*
 * Checks what is reported about WAV and Ogg Vorbis sounds, first through the verify command on a
 * folder, then by handing bytes straight to CheckWav and CheckOgg. SoundFixtures makes tones of an
 * exact length, so whole reports can be compared. The refused inputs are mostly such tones with
 * one header byte changed, a length just under a limit, or the end cut off.
 */
#include "SoundChecks.h"
#include "PackCommands.h"
#include "SoundFixtures.h"
#include "TempDir.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>

TEST(SoundChecks, VerifyReportsWhatTheGameHearsInWavAndOggFiles) {
    TempDir data;
    data.Write("sound/beep1.wav", SoundFixtures::WavTone(1, 16, 22050, 2205));
    data.Write("music/theme.ogg", SoundFixtures::OggTone(2, 44100, 20000));
    std::ostringstream out, err;
    EXPECT_EQ(PackCommands::Run({"verify", data.Path().string()}, out, err), 0) << err.str();
    // The whole text is compared, so the order counts as well: the music comes first although it
    // was written second.
    EXPECT_EQ(out.str(),
              "music/theme.ogg: music: 2 channels, 44100 Hz, 20000 sample frames\n"
              "sound/beep1.wav: sound: 1 channels, 16 bits, 22050 Hz, 2205 sample frames\n");

    data.Write("sound/pop1.wav", {'R', 'I', 'F', 'F'});
    // Empties the text of the first run, so the search below sees only the second.
    out.str("");
    EXPECT_EQ(PackCommands::Run({"verify", data.Path().string()}, out, err), 1);
    EXPECT_NE(out.str().find("sound/pop1.wav: refused: not a RIFF WAVE file"), std::string::npos)
        << out.str();
}

TEST(SoundChecks, WavFilesTheGameCannotPlayAsTheyAreAreRefused) {
    const auto tone = SoundFixtures::WavTone(2, 8, 11025, 7);
    auto withTag = [&](unsigned tag) {
        auto wav = tone;
        // Byte 20 is the low byte of the format tag: 12 bytes of RIFF header and 8 of "fmt " chunk
        // header come before it.
        wav[20] = static_cast<uint8_t>(tag);
        return wav;
    };
    auto withBits = [&](unsigned bits) {
        auto wav = tone;
        // The bits per sample stand 14 bytes into the "fmt " data, at 20 + 14 = 34. The samples
        // themselves stay 8-bit.
        wav[34] = static_cast<uint8_t>(bits);
        return wav;
    };
    auto withChannels = [&](unsigned channels) {
        auto wav = tone;
        // The channel count follows the two-byte tag, at 20 + 2 = 22; the other header fields keep
        // their stereo values.
        wav[22] = static_cast<uint8_t>(channels);
        return wav;
    };
    const struct {
        std::vector<uint8_t> wav;
        bool accepted;
        const char* report;
    } cases[] = {
        {tone, true, "sound: 2 channels, 8 bits, 11025 Hz, 7 sample frames"},
        {withTag(3), false, "refused: format tag 3 is not PCM (the game makes it a silent sound)"},
        {withBits(24), false, "refused: 24-bit samples (the game plays 8 or 16 bits only)"},
        {withChannels(4), false, "refused: 4 channels (the game plays mono or stereo only)"},
        {withChannels(0), false, "refused: 0 channels (the game plays mono or stereo only)"},
        {SoundFixtures::WavTone(1, 16, 0, 4), false, "refused: a sample rate of 0 Hz"},
    };
    for (const auto& c : cases) {
        // Starts as the wrong answer, so a check that leaves the flag untouched fails in either
        // direction.
        bool accepted = !c.accepted;
        EXPECT_EQ(SoundChecks::CheckWav(c.wav, &accepted), c.report);
        EXPECT_EQ(accepted, c.accepted) << c.report;
    }
}

// The limit is 4 x 16384 = 65536 bytes: 32768 frames at 2 bytes for mono, 16384 at 4 bytes for
// stereo. The lengths used sit on it or one frame below. The three-channel tone is far longer, so
// its length cannot be the reason for refusal.
TEST(SoundChecks, OggFilesThatCannotOpenOrStartAreRefused) {
    // Four buffers of 16384 bytes must fill before a track starts: 32768
    // mono or 16384 stereo sample frames.
    const struct {
        std::vector<uint8_t> ogg;
        bool accepted;
        const char* report;
    } cases[] = {
        {SoundFixtures::OggTone(1, 22050, 32768), true,
         "music: 1 channels, 22050 Hz, 32768 sample frames"},
        {SoundFixtures::OggTone(1, 22050, 32767), false,
         "refused: 32767 sample frames, too short to start: the game needs at least 32768"},
        {SoundFixtures::OggTone(2, 44100, 16383), false,
         "refused: 16383 sample frames, too short to start: the game needs at least 16384"},
        {SoundFixtures::OggTone(3, 44100, 44100), false,
         "refused: 3 channels (the game plays mono or stereo only)"},
        {std::vector<uint8_t>(3000, 'x'), false,
         "refused: Could not open Ogg stream. Not Vorbis data."},
        {{}, false, "refused: Could not open Ogg stream. Not Vorbis data."},
    };
    for (const auto& c : cases) {
        bool accepted = !c.accepted;
        EXPECT_EQ(SoundChecks::CheckOgg(c.ogg, &accepted), c.report);
        EXPECT_EQ(accepted, c.accepted) << c.report;
    }
}

TEST(SoundChecks, OggCutAnywhereIsRefusedOrReportedNoLonger) {
    const auto ogg = SoundFixtures::OggTone(2, 44100, 44100);
    // Starts with an empty file and grows by 61 bytes, so the cuts fall at many different places
    // inside the Ogg pages.
    for (size_t size = 0; size < ogg.size(); size += 61) {
        const std::vector<uint8_t> cut(ogg.begin(), ogg.begin() + static_cast<long>(size));
        bool accepted = false;
        const std::string report = SoundChecks::CheckOgg(cut, &accepted);
        SCOPED_TRACE(testing::Message() << size << " bytes: " << report);
        if (!accepted) {
            // The reason may differ with the place of the cut, so only the start of the report is
            // fixed.
            EXPECT_EQ(report.rfind("refused: ", 0), 0u);
            continue;
        }
        long frames = 0;
        // A result of 1 means the fixed text matched up to the number and the number was read.
        // ASSERT ends the test otherwise, because frames would still be 0 and pass the check
        // below.
        ASSERT_EQ(
            std::sscanf(report.c_str(), "music: 2 channels, 44100 Hz, %ld sample frames", &frames),
            1);
        // A cut file may still open and play, but it cannot hold more than the 44100 frames that
        // were encoded.
        EXPECT_LE(frames, 44100);
    }
}
