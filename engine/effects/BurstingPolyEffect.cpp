/*
 * Breaks a triangle into smaller ones and sends the pieces flying. Update takes each effect
 * through its stages: a fresh piece sits out one call, one with depth left is replaced by its two
 * halves, and one at depth 0 launches and is then moved by Fly until its life runs out. Burst
 * makes the halves through the virtual Create, so a derived kind can supply its own pieces, and
 * passes on colour, texture and texture coordinates.
 */
#include "effects/BurstingPolyEffect.h"

#include "core/GameRandom.h"
#include "media/CTexture.h"
#include "widgets/Nidget.h"

#include <GL/gl.h>
#include <cmath>

namespace {

float EdgeLength(const BurstingPolyEffect::Triangle& t, int i, int j) {
    return std::hypot(t.x[i] - t.x[j], t.y[i] - t.y[j]);
}

void CopyCorner(const BurstingPolyEffect::Triangle& from, int i, BurstingPolyEffect::Triangle* to,
                int j) {
    to->x[j] = from.x[i];
    to->y[j] = from.y[i];
    to->u[j] = from.u[i];
    to->v[j] = from.v[i];
}

} // namespace

BurstingPolyEffect::BurstingPolyEffect(float x, float y, const float xs[3], const float ys[3],
                                       int depth)
    : Effect(x, y), m_depth(depth) {
    for (int i = 0; i < 3; ++i) {
        m_triangle.x[i] = xs[i];
        m_triangle.y[i] = ys[i];
    }
}

void BurstingPolyEffect::SetColour(float r, float g, float b, float a) {
    m_r = r;
    m_g = g;
    m_b = b;
    m_a = a;
}

void BurstingPolyEffect::SetTexture(CTexture* texture, const float us[3], const float vs[3]) {
    m_texture = texture;
    for (int i = 0; i < 3; ++i) {
        m_triangle.u[i] = us[i];
        m_triangle.v[i] = vs[i];
    }
}

bool BurstingPolyEffect::Update(float dt) {
    if (m_launched)
        return Fly(dt);
    if (m_fresh) {
        m_fresh = false;
        return false;
    }
    if (m_depth > 0) {
        Burst();
        return true;
    }
    Launch();
    return false;
}

bool BurstingPolyEffect::Fly(float dt) {
    m_velocityX += m_accelerationX * dt;
    m_velocityY += m_accelerationY * dt;
    m_x += m_velocityX * dt;
    m_y += m_velocityY * dt;
    m_life -= dt;
    // The fade overwrites the alpha from SetColour instead of scaling it. With a fade time of 0.6,
    // a life of 0.3 gives alpha 0.5.
    if (m_life < m_fadeTime)
        m_a = m_life / m_fadeTime;
    if (m_life <= 0)
        return true;
    m_spin += m_spinAcceleration * dt;
    m_angle += m_spin * dt;
    return false;
}

void BurstingPolyEffect::Burst() {
    // A triangle on no nidget has nowhere to put its halves: it just ends.
    if (m_owner == nullptr)
        return;
    Triangle halves[2];
    Split(m_triangle, &halves[0], &halves[1]);
    for (const Triangle& half : halves) {
        BurstingPolyEffect* piece = Create(m_x, m_y, half.x, half.y, m_depth - 1);
        piece->SetColour(m_r, m_g, m_b, m_a);
        piece->SetTexture(m_texture, half.u, half.v);
        // Set before the piece joins the list, so that it already waits if the running effect pass
        // reaches it.
        piece->m_fresh = true;
        m_owner->AddEffect(piece);
    }
}

void BurstingPolyEffect::Split(const Triangle& t, Triangle* a, Triangle* b) {
    const float d01 = EdgeLength(t, 0, 1), d12 = EdgeLength(t, 1, 2), d20 = EdgeLength(t, 2, 0);
    // Starts with edge (2, 0) and changes only if another edge is strictly longest: lengths 5, 3,
    // 4 for d01, d12, d20 choose o = 0, m = 1, l = 2.
    int o = 2, m = 0, l = 1;
    if (d12 < d01 && d01 > d20) {
        o = 0, m = 1, l = 2;
    } else if (d12 > d01 && d12 > d20) {
        o = 1, m = 2, l = 0;
    }
    Triangle middle;
    middle.x[0] = (t.x[o] + t.x[m]) / 2;
    middle.y[0] = (t.y[o] + t.y[m]) / 2;
    // The texture coordinates are halved along with the position, so the picture stays unbroken
    // across the cut.
    middle.u[0] = (t.u[o] + t.u[m]) / 2;
    middle.v[0] = (t.v[o] + t.v[m]) / 2;
    // In all three cases o, m, l is a rotation of 0, 1, 2, and both halves keep that order, so
    // they wind the same way as the parent.
    CopyCorner(t, o, a, 0);
    CopyCorner(middle, 0, a, 1);
    CopyCorner(t, l, a, 2);
    CopyCorner(middle, 0, b, 0);
    CopyCorner(t, m, b, 1);
    CopyCorner(t, l, b, 2);
}

void BurstingPolyEffect::Launch() {
    m_accelerationX = 0;
    m_accelerationY = 1.5f;
    m_velocityX = (0.5f - EffectRandom::Unit()) * 0.3f / 20;
    // The hop scales with the distance to y = -1: from y = 0.5 it is at most 0.45 upward, and from
    // y = -1 there is none. The positive acceleration then pulls the piece down.
    m_velocityY = EffectRandom::Unit() * ((-1 - m_y) * 0.3f);
    m_life = 0.8f;
    m_fadeTime = 0.6f;
    m_angle = 0;
    m_spin = (0.5f - EffectRandom::Unit()) * 150;
    // Would stop the spin after 3 s, so within the 0.8 s life it slows but never reverses.
    m_spinAcceleration = m_spin / -3;
    m_launched = true;
}

BurstingPolyEffect* BurstingPolyEffect::Create(float x, float y, const float xs[3],
                                               const float ys[3], int depth) {
    return new BurstingPolyEffect(x, y, xs, ys, depth);
}

void BurstingPolyEffect::Draw(float) {
    glDisable(GL_TEXTURE_2D);
    glPushMatrix();
    // Drops the transform in force, so the position counts from the window's origin and not from
    // the owner's.
    glLoadIdentity();
    glTranslatef(m_x, m_y, 0);
    glRotatef(m_angle, 0, 0, 1);
    if (m_texture != nullptr) {
        m_texture->Bind();
        glEnable(GL_TEXTURE_2D);
    }
    glColor4f(m_r, m_g, m_b, m_a);
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < 3; ++i) {
        glTexCoord2f(m_triangle.u[i], m_triangle.v[i]);
        glVertex2f(m_triangle.x[i], m_triangle.y[i]);
    }
    glEnd();
    glPopMatrix();
}
