/*
 * Works out a turned square's corners on the CPU and sends them in immediate mode. Both Draw forms
 * end in Corners, so callers that gather quads themselves get the same shape.
 */
#include "effects/SpriteQuad.h"

#include <GL/gl.h>
#include <cmath>

void SpriteQuad::Draw(float x, float y, float h, float degrees, float scaleX, float scaleY) {
    Draw(x, y, h, degrees, scaleX, scaleY, kTexture);
}

void SpriteQuad::Draw(float x, float y, float h, float degrees, float scaleX, float scaleY,
                      const float (&tex)[4][2]) {
    float corners[4][2];
    Corners(x, y, h, degrees, scaleX, scaleY, corners);
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2f(tex[i][0], tex[i][1]);
        glVertex2f(corners[i][0], corners[i][1]);
    }
    glEnd();
}

void SpriteQuad::Corners(float x, float y, float h, float degrees, float scaleX, float scaleY,
                         float (&corners)[4][2]) {
    const float a = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(a) * h, s = std::sin(a) * h;
    // Corner (cx, cy) in units of h turns to (cx c - cy s, cx s + cy c).
    const float units[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        // The scale comes after the turn, so it squeezes along the window's axes, not the
        // square's. With h = 0.01, 90 degrees and no squeeze, corner (-1, -1) lands at (x + 0.01,
        // y - 0.01).
        const float cx = units[i][0], cy = units[i][1];
        corners[i][0] = x + (cx * c - cy * s) * scaleX;
        corners[i][1] = y + (cx * s + cy * c) * scaleY;
    }
}
