/*
 * Clips pixel rectangles to each other and to the part of the frame that GL's scissor lets
 * through.
 */
#include "core/PixelRect.h"

#include <GL/gl.h>
#include <algorithm>

PixelRect PixelRect::Intersection(const PixelRect& o) const {
    const int left = std::max(x, o.x), top = std::max(y, o.y);
    const int right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

PixelRect PixelRect::DrawnPart(int frameWidth, int frameHeight) {
    const PixelRect frame{0, 0, frameWidth, frameHeight};
    if (glIsEnabled(GL_SCISSOR_TEST) == GL_FALSE)
        return frame;
    GLint box[4];
    // In a frame 100 high, a box at y 10 and 30 high has its top row at 100 - 10 - 30 = 60.
    glGetIntegerv(GL_SCISSOR_BOX, box);
    // The scissor counts rows from the bottom.
    return PixelRect{box[0], frameHeight - box[1] - box[3], box[2], box[3]}.Intersection(frame);
}
