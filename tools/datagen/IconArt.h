#pragma once
#include <string>

// The window icon, "quillet.ico": a jewel block of the wheel at 32 x 32 and
// 16 x 16, as 32-bit bitmaps with alpha.
class IconArt {
public:
    static void Write(const std::string& path);
};
