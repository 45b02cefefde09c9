#pragma once
// Encodes a stereo buffer as Ogg Vorbis with libvorbisenc (variable bit
// rate). The stream's serial number is fixed, so the same music always
// gives the same bytes.
#include "AudioBuffer.h"

#include <string>

class OggWriter {
public:
    static constexpr int kSerial = 0x5A414E44;

    static void Write(const std::string& path, const AudioBuffer& music, float quality);
};
