#pragma once
// A real, hidden OpenGL window for tests and benchmarks that draw: made once,
// current on the calling thread, and read back with ReadPixel.
#include <cstdint>

class GlWindow {
public:
    // The one shared window of the process, created on first use; aborts the
    // test run with a message when no display can be had.
    static GlWindow& Get(int width = 320, int height = 240);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // RGB of the pixel at (x, y) with y counted from the top, as a person sees.
    uint32_t ReadPixel(int x, int y) const;
    // Shows the back buffer, as a game's frame ends.
    void Swap() const;
    // Draws on the whole width x height viewport in window units, as the
    // game does: x and y from 0 to 1 from the top-left corner.
    static void UseWindowUnits(int width, int height);

private:
    GlWindow(int width, int height);
    void* m_window = nullptr;
    void* m_context = nullptr;
    int m_width, m_height;
};
