#include "effects/SpriteQuad.h"

#include <GL/gl.h>
#include <cmath>

void SpriteQuad::Draw(float x, float y, float h, float degrees, float scaleX, float scaleY) {
    const float tex[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Draw(x, y, h, degrees, scaleX, scaleY, tex);
}

void SpriteQuad::Draw(float x, float y, float h, float degrees, float scaleX, float scaleY,
                      const float (&tex)[4][2]) {
    const float a = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(a) * h, s = std::sin(a) * h;
    // Corner (cx, cy) in units of h turns to (cx c - cy s, cx s + cy c).
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        const float cx = corners[i][0], cy = corners[i][1];
        glTexCoord2f(tex[i][0], tex[i][1]);
        glVertex2f(x + (cx * c - cy * s) * scaleX, y + (cx * s + cy * c) * scaleY);
    }
    glEnd();
}
