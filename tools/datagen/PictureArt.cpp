// Placeholder until the pictures land.
#include "Canvas.h"
#include "DataOut.h"

void DrawPictureArt(const DataOut& out) {
    for (const char* name : {"GameSplash", "splash_1024x768", "forest_main", "forest_options",
                             "forest_highscore"}) {
        Canvas c(1024, 768);
        cairo_set_source_rgb(c.cr(), 0.05, 0.2, 0.15);
        cairo_paint(c.cr());
        c.SaveJpeg(out.Path(std::string(".\\data\\") + name + ".jpg"));
    }
}
