#pragma once
// A copy of a rectangle of the frame as it stood at one point of drawing it,
// kept under a key that says what had been drawn there. Drawing the copy
// texel for pixel gives those pixels again at the cost of one opaque
// textured rectangle: a software rasteriser's saving when what it replaces
// is many blended shapes. A frame drawn in parts may draw the rectangle a
// part at a time; the copy is whole once every pixel of it has been taken
// under the same key.
#include "core/CopyTexture.h"
#include "platform/FramePart.h"

#include <cstdint>
#include <vector>

class FramebufferCalls;

class RegionCopy {
public:
    using Rect = FramePart;

    RegionCopy() = default;
    RegionCopy(const RegionCopy&) = delete;
    RegionCopy& operator=(const RegionCopy&) = delete;
    ~RegionCopy() = default;

    // The rectangle of the frame (frameWidth x frameHeight, the viewport)
    // that the box (window units) reaches into, whole pixels outwards.
    static Rect PixelsOf(float left, float top, float right, float bottom, int frameWidth,
                         int frameHeight);
    // The part of the frame drawing reaches now (see CopyTexture).
    static Rect DrawnPart(int frameWidth, int frameHeight) {
        return CopyTexture::DrawnPart(frameWidth, frameHeight);
    }

    // Whether every pixel of the rectangle has been taken under this key.
    bool Holds(uint64_t key, const Rect& region) const;
    // Copies the pixels of the region that lie in the part (from the read
    // buffer) as drawn under this key, blitted with the calls if any; what
    // was taken under another key or of another region is forgotten first.
    void Take(uint64_t key, const Rect& region, const Rect& part, int frameHeight,
              const FramebufferCalls* calls);
    // Draws the copy over its region of a frame of this size, without
    // blending (the projection maps window units, 0..1 from the top-left).
    void Draw(int frameWidth, int frameHeight) const;
    // The same only where the region meets these pieces of the frame.
    void DrawPieces(const std::vector<FramePart>& pieces, int frameWidth, int frameHeight) const;
    void Forget();

private:
    long long TakenArea() const;

    CopyTexture m_texture;
    Rect m_region;
    uint64_t m_key = 0;
    std::vector<Rect> m_taken; // disjoint or not; their union is what is held
};
