/*
 * Draws a strip of quads that grows about its own centre while a run of texture frames plays over
 * it. The constructor moves the shape into screen space and then makes it relative to its mean
 * point, which becomes the effect's position, so Draw and GetBounds need only scale and shift it.
 * Update advances scale, life and frame, and the drawing helpers read the result.
 */
#include "effects/AnimatedExpandingPoly.h"

#include "media/CTexture.h"
#include "widgets/Nidget.h"

#include <GL/gl.h>
#include <algorithm>

AnimatedExpandingPoly::AnimatedExpandingPoly(const Vec2* shape, const Vec2* textureShape, int n,
                                             const Nidget* space)
    : Effect(0, 0), m_segments(n), m_shape(shape, shape + 2 * (n + 1)),
      m_textureShape(textureShape, textureShape + 2 * (n + 1)) {
    Vec2 middle;
    for (Vec2& p : m_shape) {
        space->LocalToScreen(&p.x, &p.y, true);
        middle += p;
    }
    middle *= 1.0f / static_cast<float>(m_shape.size());
    // This needs a second pass, because the mean is known only once every point has been mapped
    // and summed.
    for (Vec2& p : m_shape)
        p -= middle;
    m_x = middle.x;
    m_y = middle.y;
}

void AnimatedExpandingPoly::SetFrames(CTexture* const* textures, const float* coords, int count) {
    m_frameCount = std::clamp(count, 0, kMaxFrames);
    for (int i = 0; i < m_frameCount; ++i) {
        const float* c = coords + 4 * i;
        m_frames[i] = {textures[i], c[0], c[1], c[2], c[3]};
    }
    // The full lifetime is shared out evenly: three frames over 0.3 s last 0.1 s each. With no
    // frames the division is skipped.
    m_frameDuration =
        m_frameCount > 0 ? m_totalTime / static_cast<float>(m_frameCount) : m_totalTime;
    m_frame = 0;
    m_frameTimer = 0;
}

void AnimatedExpandingPoly::SetColour(float r, float g, float b, float) {
    m_r = r;
    m_g = g;
    m_b = b;
}

bool AnimatedExpandingPoly::Update(float dt) {
    m_scale += m_scaleSpeed * dt;
    m_life -= dt;
    if (m_life <= 0)
        return true;
    m_frameTimer += dt;
    if (m_frameTimer > m_frameDuration) {
        // One update steps at most one frame, and the last frame stays once reached. The remainder
        // is kept so the timing does not slip: with 0.1 s frames, a timer at 0.12 goes on from
        // 0.02.
        m_frame = std::min(m_frame + 1, std::max(m_frameCount - 1, 0));
        m_frameTimer -= m_frameDuration;
    }
    return false;
}

const AnimatedExpandingPoly::Frame* AnimatedExpandingPoly::BeginTexture() const {
    const Frame* frame = m_frameCount > 0 ? &m_frames[m_frame] : nullptr;
    if (frame == nullptr || frame->texture == nullptr) {
        glDisable(GL_TEXTURE_2D);
        return nullptr;
    }
    glEnable(GL_TEXTURE_2D);
    frame->texture->Bind();
    return frame;
}

void AnimatedExpandingPoly::Vertex(const Frame* frame, size_t i) const {
    if (frame != nullptr) {
        const Vec2& t = m_textureShape[i];
        // The vertical coordinate runs backwards: t.y = 0 takes vb and t.y = 1 takes va.
        glTexCoord2f(frame->ua + (frame->ub - frame->ua) * t.x,
                     frame->vb + (frame->va - frame->vb) * t.y);
    }
    glVertex2f(m_shape[i].x, m_shape[i].y);
}

bool AnimatedExpandingPoly::GetBounds(ScreenBox* box) const {
    *box = ScreenBox{};
    if (m_shape.empty())
        return true;
    // Seeded from a real point, since a box started at zero would always include the effect's
    // centre.
    ScreenBox drawn{m_shape[0].x, m_shape[0].y, m_shape[0].x, m_shape[0].y};
    for (const Vec2& p : m_shape) {
        drawn.left = std::min(drawn.left, p.x);
        drawn.top = std::min(drawn.top, p.y);
        drawn.right = std::max(drawn.right, p.x);
        drawn.bottom = std::max(drawn.bottom, p.y);
    }
    *box = {m_x + drawn.left * m_scale, m_y + drawn.top * m_scale, m_x + drawn.right * m_scale,
            m_y + drawn.bottom * m_scale};
    return true;
}

void AnimatedExpandingPoly::Draw(float) {
    const Frame* frame = BeginTexture();
    glColor3f(m_r, m_g, m_b);
    glPushMatrix();
    glTranslatef(m_x, m_y, 0);
    glScalef(m_scale, m_scale, 1);
    glBegin(GL_QUADS);
    for (size_t i = 0; i < static_cast<size_t>(m_segments); ++i) {
        Vertex(frame, 2 * i);
        Vertex(frame, 2 * i + 1);
        // The far pair goes out in reverse, so quad 0 uses points 0, 1, 3, 2 and walks round its
        // outline; 0, 1, 2, 3 would cross over itself.
        Vertex(frame, 2 * i + 3);
        Vertex(frame, 2 * i + 2);
    }
    glEnd();
    glPopMatrix();
}
