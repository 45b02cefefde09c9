// Drawing a block: its body fills the cell's arc, its glints sparkle on top,
// and special blocks lay their picture (fuse, vines) over the middle of the
// cell in a second pass.
#include "ComfortOptions.h"
#include "PieChunk.h"

#include "SharedResources.h"
#include "Wheel.h"
#include "core/AppHost.h"
#include "core/GameRandom.h"
#include "effects/SpriteQuad.h"
#include "media/CTexture.h"

#include "widgets/NidgetLook.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

void BindOrPlain(const CTexture* texture) {
    if (texture != nullptr) {
        glEnable(GL_TEXTURE_2D);
        texture->Bind();
    } else {
        glDisable(GL_TEXTURE_2D);
    }
}

// Quads first..last (inclusive) of strip k, texture places mapped by map,
// moved by the block's shake. (Moved here rather than by the matrix: a
// change of matrix between blocks makes the driver send what it has gathered
// so far, which a software rasteriser pays dearly for.)
template <typename Map>
void DrawQuads(const CellStrip& strip, int k, int first, int last, float dx, float dy, Map map) {
    const int base = strip.FirstPair(k);
    glBegin(GL_QUADS);
    for (int j = first; j <= last; ++j) {
        const int p = 2 * (base + j);
        const int order[4] = {p, p + 1, p + 3, p + 2};
        for (int i : order) {
            float u, v;
            map(strip.texture[i], &u, &v);
            glTexCoord2f(u, v);
            glVertex2f(strip.vertex[i].x + dx, strip.vertex[i].y + dy);
        }
    }
    glEnd();
}

// A square of side `side` centred on (x, y), turned by degrees.
void DrawCap(float x, float y, float side, float degrees) {
    const float tex[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SpriteQuad::Draw(x, y, side / 2, degrees, 1.0f, 1.0f, tex);
}

} // namespace

void PieChunk::DrawBody(const BlockDrawArgs& a) {
    CellStrip strip;
    if (PlaceBody(a, strip))
        PaintBody(a, strip);
}

bool PieChunk::PlaceBody(const BlockDrawArgs& a, CellStrip& strip) {
    Wheel& w = *a.wheel;
    m_bodyDrawn = false;
    if (BuildCellStrip(w, a.ring, a.segment, w.m_arcSteps, a.ringWidth, 1.0f, strip) == 0)
        return false;
    m_bodyDrawn = true;
    // Reduced motion: bombs hold still.
    const float jitter = w.GetComfort().reducedMotion ? 0.0f : m_jitter;
    m_jitterX = (2.0f * EffectRandom::Unit() - 1.0f) * jitter;
    m_jitterY = (2.0f * EffectRandom::Unit() - 1.0f) * jitter;
    return true;
}

void PieChunk::PaintBody(const BlockDrawArgs& a, const CellStrip& strip) const {
    ApplyBodyColour(a);
    BindOrPlain(a.wheel->Texture(m_bodyTexture));
    const float* r = m_texRect;
    for (int k = 0; k < strip.strips; ++k)
        DrawQuads(strip, k, 0, strip.steps - 1, m_jitterX, m_jitterY,
                  [r](const Vec2& st, float* u, float* v) {
                      *u = r[0] + st.x * (r[1] - r[0]);
                      *v = r[3] + st.y * (r[2] - r[3]);
                  });
}

// Everything PaintBody hands to OpenGL: the colour, the picture, the shake
// and every corner with its texture place.
void PieChunk::MixBodyLook(const BlockDrawArgs& a, const CellStrip& strip, NidgetLook* look) const {
    float colour[4];
    BodyColour(a, colour);
    look->Mix(colour).Mix(a.wheel->Texture(m_bodyTexture)).Mix(m_texRect);
    // A still block's shake is +0 or -0, the same pixels: adding 0 makes it +0.
    look->Mix(m_jitterX + 0.0f).Mix(m_jitterY + 0.0f).Mix(strip.steps).Mix(strip.strips);
    const size_t corners = 2 * static_cast<size_t>(strip.FirstPair(strip.strips));
    look->MixBytes(strip.vertex, corners * sizeof(Vec2));
    look->MixBytes(strip.texture, corners * sizeof(Vec2));
}

void PieChunk::BodyColour(const BlockDrawArgs& a, float* rgba) const {
    const float alpha = a.wheel->GetAlpha();
    const float brightness = GetBrightness();
    if (!a.wheel->m_tinted) {
        const float grey[4] = {0.8f, 0.8f, 0.8f, m_bodyColour[3] * alpha};
        std::copy(grey, grey + 4, rgba);
    } else if (a.useOwnColour) {
        const float own[4] = {m_bodyColour[0] * brightness, m_bodyColour[1] * brightness,
                              m_bodyColour[2] * brightness, m_bodyColour[3] * alpha};
        std::copy(own, own + 4, rgba);
    } else {
        const float dim[4] = {0.4f, 0.4f, 0.4f, 1.0f};
        std::copy(dim, dim + 4, rgba);
    }
}

void PieChunk::ApplyBodyColour(const BlockDrawArgs& a) const {
    float rgba[4];
    BodyColour(a, rgba);
    glColor4f(rgba[0], rgba[1], rgba[2], rgba[3]);
}

// The glints sparkle on top of the body that holds them, shaken with it.
void PieChunk::DrawGlints(const BlockDrawArgs& a) {
    if (!a.animate || !m_bodyDrawn)
        return;
    const Wheel& w = *a.wheel;
    BlockGlint::Cell cell;
    cell.segment = a.segment;
    cell.segments = w.m_numSegments;
    cell.ringRotation = w.m_ringAngle[a.ring] * kPi / 180.0f;
    cell.inner = m_drawnInner;
    cell.outer = m_drawnOuter;
    cell.hovered = a.hovered;
    if (a.hovered && a.keyCursor) {
        // The keyboard's cursor draws the glints to the block's middle.
        const Vec2 middle = DrawnMiddle(a);
        cell.mouseU = middle.x;
        cell.mouseV = middle.y;
    } else if (a.hovered) {
        w.MouseToWheel(&cell.mouseU, &cell.mouseV);
    }
    cell.glintCount = kGlints;
    const AppHost* host = w.GetHost();
    cell.paused = host != nullptr && host->IsPaused();
    const CTexture* sparkle = w.Texture(TEX_Sparkle2);
    BindOrPlain(sparkle);
    for (BlockGlint& glint : m_glints) {
        glint.SetAlpha(w.GetAlpha());
        glint.UpdateAndDraw(a.dt, cell, sparkle, m_jitterX, m_jitterY);
    }
}

void PieChunk::DrawOverlay(const BlockDrawArgs& a) {
    if (m_overlayTexture < 0 || !a.animate)
        return;
    Wheel& w = *a.wheel;
    BindOrPlain(w.Texture(m_overlayTexture));
    glColor4f(m_overlayColour[0], m_overlayColour[1], m_overlayColour[2],
              m_overlayColour[3] * w.GetAlpha());
    CellStrip strip;
    if (BuildCellStrip(w, a.ring, a.segment, w.m_arcSteps, a.ringWidth, 1.5f, strip) > 0) {
        // One picture scale on every ring: the outermost ring shows the whole
        // picture, inner rings a centred cut of it.
        const float span = w.m_outerRadius - w.m_innerRadius;
        float reach = a.displacedOuter;
        while (reach < w.m_innerRadius)
            reach += span;
        while (reach - a.ringWidth > w.m_outerRadius)
            reach -= span;
        const float crop = reach / w.m_outerRadius;
        const int n = strip.steps;
        DrawQuads(strip, 0, 2, n - 3, m_jitterX, m_jitterY,
                  [crop](const Vec2& st, float* u, float* v) {
                      *u = 0.5f + (st.x - 0.5f) * crop;
                      *v = st.y;
                  });
        if (m_endCapTexture >= 0)
            DrawEndCaps(strip, a);
    }
}

// The vine's two ends, each a square turned to face along its radius; the
// second faces the other way.
void PieChunk::DrawEndCaps(const CellStrip& strip, const BlockDrawArgs& a) const {
    BindOrPlain(a.wheel->Texture(m_endCapTexture));
    const int n = strip.steps;
    const int ends[2] = {2, n - 2};
    for (int e = 0; e < 2; ++e) {
        const Vec2& in = strip.vertex[2 * ends[e]];
        const Vec2& out = strip.vertex[2 * ends[e] + 1];
        const float degrees = std::atan2(out.x - in.x, out.y - in.y) * 180.0f / kPi;
        DrawCap((in.x + out.x) / 2 + m_jitterX, (in.y + out.y) / 2 + m_jitterY, a.ringWidth,
                e == 0 ? -degrees : -degrees - 180.0f);
    }
}

// The middle of the block as this frame's body pass drew it (wheel units).
Vec2 PieChunk::DrawnMiddle(const BlockDrawArgs& a) const {
    const float b = a.bearing * kPi / 180.0f, r = (m_drawnInner + m_drawnOuter) / 2;
    return Vec2(std::sin(b) * r, std::cos(b) * r);
}

// The emblem sheet holds colour c's emblem in cell c of a 4 x 4 grid, upright
// as on the block's own picture: u runs clockwise round the wheel, v outwards.
void PieChunk::DrawEmblem(const BlockDrawArgs& a) const {
    constexpr int kEmblems = 9, kColumns = 4;
    constexpr float kCell = 1.0f / kColumns;
    if (!m_bodyDrawn || m_colour < 0 || m_colour >= kEmblems)
        return;
    const CTexture* sheet = a.wheel->Texture(TEX_Emblems);
    if (sheet == nullptr)
        return;
    const float b = a.bearing * kPi / 180.0f;
    const float half = 0.45f * (m_drawnOuter - m_drawnInner);
    const Vec2 centre = DrawnMiddle(a) + Vec2(m_jitterX, m_jitterY);
    const Vec2 out(std::sin(b) * half, std::cos(b) * half);
    const Vec2 clockwise(-std::cos(b) * half, std::sin(b) * half);
    const float u0 = static_cast<float>(m_colour % kColumns) * kCell;
    const float v0 = 1.0f - kCell * static_cast<float>(m_colour / kColumns + 1);
    BindOrPlain(sheet);
    glColor4f(1, 1, 1, a.wheel->GetAlpha());
    glBegin(GL_QUADS);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
        glTexCoord2f(u0 + (c[0] + 1) / 2 * kCell, v0 + (c[1] + 1) / 2 * kCell);
        const Vec2 p = centre + clockwise * c[0] + out * c[1];
        glVertex2f(p.x, p.y);
    }
    glEnd();
}
