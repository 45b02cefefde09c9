// Seeds for the music and the TrueType reader: short Ogg Vorbis tones, and
// a system font when one is installed (the game's own fonts are copies of
// such fonts).
#include "SoundFixtures.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

void Save(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

} // namespace

void WriteOggSeeds(const std::string& dir) {
    Save(dir + "/mono.ogg", SoundFixtures::OggTone(1, 22050, 2000));
    Save(dir + "/stereo.ogg", SoundFixtures::OggTone(2, 44100, 6000));
}

void WriteTrueTypeSeeds(const std::string& dir) {
    const char* fonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const char* font : fonts) {
        std::error_code error;
        if (std::filesystem::is_regular_file(font, error))
            std::filesystem::copy_file(font,
                                       dir + "/" + std::filesystem::path(font).filename().string(),
                                       std::filesystem::copy_options::overwrite_existing, error);
    }
}
