// zandrel-datagen: draws every picture the game loads and places its fonts,
// and the desktop's icons when asked for.
//   zandrel-datagen DATA_DIR ICON_FILE [ICON_THEME_DIR]
#include "DataOut.h"
#include "IconArt.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: zandrel-datagen DATA_DIR ICON_FILE [ICON_THEME_DIR]\n");
        return 2;
    }
    try {
        const DataOut out(argv[1]);
        DrawBlockArt(out);
        DrawInterfaceArt(out);
        DrawPictureArt(out);
        DrawFontArt(out);
        IconArt::Write(argv[2]);
        if (argc == 4)
            IconArt::WriteTheme(argv[3], "zandrel");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zandrel-datagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
