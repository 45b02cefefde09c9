// zandrel-datagen: draws every picture the game loads and places its fonts.
//   zandrel-datagen DATA_DIR ICON_FILE
#include "DataOut.h"
#include "IconArt.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zandrel-datagen DATA_DIR ICON_FILE\n");
        return 2;
    }
    try {
        const DataOut out(argv[1]);
        DrawBlockArt(out);
        DrawInterfaceArt(out);
        DrawPictureArt(out);
        DrawFontArt(out);
        IconArt::Write(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zandrel-datagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
