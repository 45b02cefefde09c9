#pragma once
// Upright textured rectangles cut to pieces of the frame: what a scissor
// round each piece would let through of them, sent as one batch of quads.
// A software rasteriser pays for every draw under a new scissor; this draws
// a nidget's rectangles in every piece at the cost of one draw.
#include "platform/FramePart.h"

#include <vector>

class PieceCutQuad {
public:
    // Takes the transform and viewport of the moment on a frame this many
    // pixels high (the pieces count rows from its top).
    explicit PieceCutQuad(int frameHeight);
    // Whether the transform keeps rectangles upright (no turn or shear), so
    // that a rectangle can be cut along whole pixels.
    bool IsUpright() const { return m_upright; }
    // Inside glBegin(GL_QUADS): the rectangle from (x0, y0) to (x1, y1) in
    // the transform's units, its texture coordinates (u[i], v[i]) at the
    // corners (x0, y0), (x1, y0), (x1, y1), (x0, y1), cut to each piece.
    // The coordinates must run along the rectangle's sides (u the same at
    // both ends of a side across x, v across y), as they then do in the cut.
    void Emit(float x0, float y0, float x1, float y1, const float u[4], const float v[4],
              const std::vector<FramePart>& pieces) const;
    // Whether texture coordinates run along the sides, as Emit needs.
    static bool RunsAlongSides(const float u[4], const float v[4]);

private:
    float PixelX(float x) const;
    float PixelY(float y) const; // from the frame's top
    float UnitX(float px) const;
    float UnitY(float py) const;

    float m_scaleX = 0, m_offsetX = 0, m_scaleY = 0, m_offsetY = 0; // units to pixels
    bool m_upright = false;
};
