#pragma once

// Fits a fixed-size frame into a larger (or smaller) surface with its shape
// kept, centred, with bars on two sides; and maps surface points back into
// frame pixels. Used to show the game's fixed frame on a full-screen desktop.
class Letterbox {
public:
    Letterbox(int outerWidth, int outerHeight, int innerWidth, int innerHeight);

    int X() const { return m_x; }
    int Y() const { return m_y; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // A point of the surface in frame pixels; points on the bars map outside
    // the frame (negative or past its size).
    void ToInner(int outerX, int outerY, int* innerX, int* innerY) const;

private:
    int m_innerWidth, m_innerHeight;
    int m_x = 0, m_y = 0, m_width = 1, m_height = 1;
};
