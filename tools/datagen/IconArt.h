#pragma once
#include <string>

// The game's icon, a jewel block of the wheel: the window icon
// "quillet.ico" at 32 x 32 and 16 x 16, as 32-bit bitmaps with alpha, and
// the desktop's icons as PNGs in an icon theme's folders.
class IconArt {
public:
    static void Write(const std::string& path);
    // themeFolder/NxN/apps/name.png for every size desktops look for.
    static void WriteTheme(const std::string& themeFolder, const std::string& name);

    static constexpr int kThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
};
