#pragma once
// A small textured square turned by an angle, drawn with its corners worked
// out here instead of through the matrix stack. Effects draw thousands of
// these a frame; without a matrix change between them the GL driver can
// gather consecutive quads into one batch.
#include "widgets/ScreenBox.h"

class SpriteQuad {
public:
    // A square of half-size h centred on (x, y), turned by degrees, then
    // squeezed by (scaleX, scaleY) about its centre (the window-shape
    // correction). Texture corners (0, 1), (1, 1), (1, 0), (0, 0) go with
    // (-h, -h), (h, -h), (h, h), (-h, h).
    static void Draw(float x, float y, float h, float degrees, float scaleX = 1.0f,
                     float scaleY = 1.0f);
    // The same with other texture coordinates at the four corners, in the
    // corners' order.
    static void Draw(float x, float y, float h, float degrees, float scaleX, float scaleY,
                     const float (&texture)[4][2]);
    // The corners such a square is drawn with, in drawing order.
    static void Corners(float x, float y, float h, float degrees, float scaleX, float scaleY,
                        float (&corners)[4][2]);
    // The texture corners of the plain square, in the corners' order.
    static constexpr float kTexture[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // The box that holds such a square at any angle.
    static ScreenBox Bounds(float x, float y, float h, float scaleX = 1.0f, float scaleY = 1.0f) {
        const float reach = h * 1.41422f;
        return ScreenBox::Around(x, y, reach * scaleX, reach * scaleY);
    }
};
