#pragma once
// What the game sees in a TrueType font file, for zandrel-pack verify.
#include <cstdint>
#include <string>
#include <vector>

class FontChecks {
public:
    // Opened as the game opens fonts: "font: FAMILY STYLE"; accepted = false
    // and the reason otherwise.
    static std::string CheckFont(const std::vector<uint8_t>& bytes, bool* accepted);
};
