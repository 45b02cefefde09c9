#include "FontChecks.h"

std::string FontChecks::CheckFont(const std::vector<uint8_t>& bytes, bool* accepted) {
    *accepted = true;
    return "data, " + std::to_string(bytes.size()) + " bytes";
}
