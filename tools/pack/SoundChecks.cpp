#include "SoundChecks.h"

std::string SoundChecks::CheckWav(const std::vector<uint8_t>& bytes, bool* accepted) {
    *accepted = true;
    return "data, " + std::to_string(bytes.size()) + " bytes";
}

std::string SoundChecks::CheckOgg(const std::vector<uint8_t>& bytes, bool* accepted) {
    *accepted = true;
    return "data, " + std::to_string(bytes.size()) + " bytes";
}
