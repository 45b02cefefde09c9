// Placeholder until the block artwork lands: plain discs so the game starts.
#include "Canvas.h"
#include "DataOut.h"

#include <string>

void DrawBlockArt(const DataOut& out) {
    const char* names[] = {"CapTough", "CapRed",    "CapBlue",   "CapYellow", "CapGreen",
                           "CapPurple", "CapGray",  "CapTurquoise", "CapOrange", "CapBlack",
                           "CapPoof"};
    for (const char* name : names) {
        Canvas c(64, 64);
        cairo_set_source_rgb(c.cr(), 0.5, 0.5, 0.5);
        cairo_arc(c.cr(), 32, 32, 28, 0, 6.2832);
        cairo_fill(c.cr());
        c.SaveTga(out.Path(std::string(".\\data\\CapData\\") + name + ".tga"));
    }
    for (int i = 1; i <= 14; ++i) {
        Canvas c(64, 64);
        c.SaveTga(out.Path(".\\data\\locked" + std::to_string(i) + ".tga"));
    }
    for (const char* name : {"endcap", "bomb"}) {
        Canvas c(64, 64);
        c.SaveTga(out.Path(std::string(".\\data\\") + name + ".tga"));
    }
}
