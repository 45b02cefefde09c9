#pragma once
// The settings of this desktop, kept apart from the game's options (whose
// file keeps its fixed size): where the window stood and how big it was, and
// the software OpenGL renderer the player agreed to play on, and the
// player's comfort choices (motion, emblems, text size). A small text
// file of "key=value" lines; what cannot be read keeps its default.
#include <cstdint>
#include <string>
#include <vector>

class DesktopSettings {
public:
    static constexpr const char* kFile = "window.cfg";

    // The window while it is a window; a width of 0 means none is known.
    int windowX = 0, windowY = 0, windowWidth = 0, windowHeight = 0;
    bool maximised = false;
    // Empty when no software renderer was agreed to.
    std::string acceptedRenderer;
    // The player's comfort choices.
    bool reducedMotion = false;
    bool strongEmblems = false;
    bool largeText = false;

    static DesktopSettings Parse(const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> Encode() const;

    bool operator==(const DesktopSettings& other) const;
    bool operator!=(const DesktopSettings& other) const { return !(*this == other); }
};
