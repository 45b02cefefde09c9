#pragma once
// Where a window may stand on the desktop: the largest window of a shape that
// fits a desktop area, and whether a remembered place is still on a screen
// (monitors come and go between runs). Plain arithmetic, no window layer.
#include <vector>

class WindowFit {
public:
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // The smallest window worth opening.
    static constexpr int kMinWidth = 320, kMinHeight = 240;
    // How much of a window must lie on some screen to be found again.
    static constexpr int kMinOnScreen = 64;

    // The largest window of the shape (shapeWidth : shapeHeight) that fits
    // the area with the decoration's extra width and height around it,
    // centred in the area; never below the smallest window.
    static Area Largest(const Area& usable, int shapeWidth, int shapeHeight, int extraWidth = 0,
                        int extraHeight = 0);
    // Whether enough of the window lies on one of the screens' areas.
    static bool IsOnScreen(const Area& window, const std::vector<Area>& screens);
    // The window, no bigger than the area and no smaller than the smallest
    // window, moved into the area where it sticks out.
    static Area Within(const Area& window, const Area& usable);
};
