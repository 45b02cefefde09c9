// Placeholder until the interface artwork lands: blank pictures so the game
// starts.
#include "Canvas.h"
#include "DataOut.h"

#include <string>

void DrawInterfaceArt(const DataOut& out) {
    const char* names[] = {"button1", "progress1", "sparkle2", "BoomButton", "HintFill32x32",
                           "HintTail", "HintHead", "checkbox_on", "checkbox_off", "sliderrail",
                           "PuzzleLevelLocked", "PuzzleSolvedButton", "PuzzleSolvedOverlay",
                           "icons", "SparklePoo1", "SparklePoo2", "SparkleTrail1"};
    for (const char* name : names) {
        Canvas c(64, 64);
        cairo_set_source_rgba(c.cr(), 1, 1, 1, 0.8);
        cairo_paint(c.cr());
        c.SaveTga(out.Path(std::string(".\\data\\") + name + ".tga"));
    }
}
