#pragma once

// Where a window stands on the desktop while it is a window (not full
// screen): its client area's top-left corner in desktop coordinates, its
// client size in window coordinates, and whether it is maximised. A size of
// zero means "not known": the window layer chooses.
struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool maximised = false;

    bool IsKnown() const { return width > 0 && height > 0; }
};
