#pragma once
// What the game hears in a sound file, for zandrel-pack verify.
#include <cstdint>
#include <string>
#include <vector>

class SoundChecks {
public:
    // A WAV file read by the game's WAV reader: "sound: C channels, B bits,
    // R Hz, N sample frames"; accepted = false and the reason otherwise.
    static std::string CheckWav(const std::vector<uint8_t>& bytes, bool* accepted);
    // An Ogg Vorbis file opened as the music stream opens it: "music: C
    // channels, R Hz, N sample frames".
    static std::string CheckOgg(const std::vector<uint8_t>& bytes, bool* accepted);
};
