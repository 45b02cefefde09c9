/*
 * Computes window rectangles in desktop coordinates purely from its arguments. FirstWindowRect
 * asks IsOnScreen whether a remembered place is still reachable, then has Within pull it into that
 * screen; otherwise Largest gives a centred window of the frame's shape. The minimum size outranks
 * both shape and area.
 */
#include "platform/WindowFit.h"

#include <algorithm>

WindowFit::Area WindowFit::Largest(const Area& usable, int shapeWidth, int shapeHeight,
                                   int extraWidth, int extraHeight) {
    // The products below are compared in long long so they don't overflow int; the floor of 1
    // covers decoration larger than the area.
    const long long roomWidth = std::max(usable.width - extraWidth, 1);
    const long long roomHeight = std::max(usable.height - extraHeight, 1);
    Area window;
    if (shapeWidth <= 0 || shapeHeight <= 0) {
        shapeWidth = kMinWidth;
        shapeHeight = kMinHeight;
    }
    // Wider room than the shape: the height decides.
    if (roomWidth * shapeHeight > roomHeight * shapeWidth) {
        // Room of 1920x1040 with shape 4:3 gives 5760 > 4160, so height 1040 and width 1386.
        window.height = static_cast<int>(roomHeight);
        window.width = static_cast<int>(roomHeight * shapeWidth / shapeHeight);
    } else {
        window.width = static_cast<int>(roomWidth);
        window.height = static_cast<int>(roomWidth * shapeHeight / shapeWidth);
    }
    window.width = std::max(window.width, kMinWidth);
    window.height = std::max(window.height, kMinHeight);
    // This is the decorated window's outer corner; FitDecoratedWindow adds the left and top
    // borders.
    window.x = usable.x + (usable.width - window.width - extraWidth) / 2;
    window.y = usable.y + (usable.height - window.height - extraHeight) / 2;
    return window;
}

bool WindowFit::IsOnScreen(const Area& window, const std::vector<Area>& screens) {
    for (const Area& screen : screens) {
        const int left = std::max(window.x, screen.x);
        const int right = std::min(window.x + window.width, screen.x + screen.width);
        const int top = std::max(window.y, screen.y);
        const int bottom = std::min(window.y + window.height, screen.y + screen.height);
        // One screen must hold enough both ways; 40 pixels on each of two screens fail.
        if (right - left >= kMinOnScreen && bottom - top >= kMinOnScreen)
            return true;
    }
    return false;
}

WindowFit::Area WindowFit::Within(const Area& window, const Area& usable) {
    Area fitted = window;
    // The inner max keeps std::clamp's upper bound from falling below its lower one when the area
    // is under the minimum.
    fitted.width = std::clamp(window.width, kMinWidth, std::max(usable.width, kMinWidth));
    fitted.height = std::clamp(window.height, kMinHeight, std::max(usable.height, kMinHeight));
    fitted.x =
        std::clamp(window.x, usable.x, std::max(usable.x, usable.x + usable.width - fitted.width));
    fitted.y = std::clamp(window.y, usable.y,
                          std::max(usable.y, usable.y + usable.height - fitted.height));
    return fitted;
}
