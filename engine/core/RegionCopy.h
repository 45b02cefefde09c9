#pragma once
// A copy of a rectangle of the frame as it stood at one point of drawing it,
// kept under a key that says what had been drawn there. Drawing the copy
// texel for pixel gives those pixels again at the cost of one opaque
// textured rectangle: a software rasteriser's saving when what it replaces
// is many blended shapes. A frame drawn in parts may draw the rectangle a
// part at a time; the copy is whole once every pixel of it has been taken
// under the same key.
#include "platform/FramePart.h"

#include <GL/gl.h>
#include <cstdint>
#include <vector>

class RegionCopy {
public:
    // Whole pixels of the frame, x from the left and y from the top.
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Rect& o) const {
            return x == o.x && y == o.y && w == o.w && h == o.h;
        }
        bool IsEmpty() const { return w <= 0 || h <= 0; }
        Rect Intersection(const Rect& o) const;
    };

    RegionCopy() = default;
    RegionCopy(const RegionCopy&) = delete;
    RegionCopy& operator=(const RegionCopy&) = delete;
    ~RegionCopy();

    // The rectangle of the frame (frameWidth x frameHeight, the viewport)
    // that the box (window units) reaches into, whole pixels outwards.
    static Rect PixelsOf(float left, float top, float right, float bottom, int frameWidth,
                         int frameHeight);
    // The part of the frame drawing reaches now: the scissor box when it is
    // on, else the whole frame.
    static Rect DrawnPart(int frameWidth, int frameHeight);

    // Whether every pixel of the rectangle has been taken under this key.
    bool Holds(uint64_t key, const Rect& region) const;
    // Copies the pixels of the region that lie in the part (from the read
    // buffer) as drawn under this key; what was taken under another key or
    // of another region is forgotten first.
    void Take(uint64_t key, const Rect& region, const Rect& part, int frameHeight);
    // Draws the copy over its region of a frame of this size, without
    // blending (the projection maps window units, 0..1 from the top-left).
    void Draw(int frameWidth, int frameHeight) const;
    // The same only where the region meets these pieces of the frame.
    void DrawPieces(const std::vector<FramePart>& pieces, int frameWidth, int frameHeight) const;
    // Draws a texture that holds the region of the frame, bottom row first
    // from its corner, texel for pixel over the pieces of the region (one
    // batch of quads, without blending or a transform), as one quad over
    // the whole region would draw there.
    static void DrawTexels(GLuint texture, int texWidth, int texHeight, const Rect& region,
                           const std::vector<FramePart>& pieces, int frameWidth, int frameHeight);
    void Forget();

private:
    long long TakenArea() const;

    GLuint m_texture = 0;
    int m_texWidth = 0, m_texHeight = 0;
    Rect m_region;
    uint64_t m_key = 0;
    std::vector<Rect> m_taken; // disjoint or not; their union is what is held
};
