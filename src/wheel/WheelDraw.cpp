// The wheel on screen: every block's body, then every block's overlay, the
// hint, and the cursor icon that shows what a drag will do.
#include "ComfortOptions.h"
#include "PieChunk.h"
#include "SharedResources.h"
#include "Wheel.h"
#include "core/AppHost.h"
#include "effects/SpriteQuad.h"
#include "media/CTexture.h"
#include "widgets/NidgetLook.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kPi = 3.14159265358979f;

// Atlas cells of icons.tga for the cursor: (u, v) of the lower corner.
constexpr float kCursorPointing[2] = {0.25f, 0.0f};
constexpr float kCursorDeadZone[2] = {0.0f, 0.25f};
constexpr float kCursorTurn[2] = {0.5f, 0.0f};
constexpr float kCursorSlide[2] = {0.75f, 0.0f};
constexpr float kCursorHalfSize = 0.03f;

} // namespace

void Wheel::ApplyShapeCorrection() const {
    float scaleX, scaleY;
    GetAspectScale(&scaleX, &scaleY);
    glScalef(scaleX, scaleY, 1.0f);
}

void Wheel::Draw(float dt) {
    if (IsGameHeld())
        dt = 0.0f;
    glPushMatrix();
    glTranslatef(m_x + m_w / 2, m_y + m_h / 2, 0);
    glScalef(m_w, m_h, 1);
    ApplyShapeCorrection();
    const bool keyCursor = HasKeyFocus();
    m_hoverCell = PointedCell();
    if (m_filled)
        DrawCells(dt, keyCursor);
    if (m_filled && keyCursor && m_hoverCell >= 0)
        DrawKeyCursor(m_hoverCell / m_numSegments, m_hoverCell % m_numSegments);
    if (m_hintActive) {
        if (IsAtRest() && !IsBusy())
            DrawHint(dt);
        else
            m_hintActive = false;
    }
    glPopMatrix();
}

// The wheel draws only inside its box, where its glints wander every frame:
// its box is drawn again every frame. Blocks that turn, slide, fall in or
// wait to be cleared stay inside it too (a block is not drawn outside the
// rim). Only a hint points past it: then it cannot say where it draws and
// the frame is drawn whole.
bool Wheel::GetLook(NidgetLook* look) const {
    if (m_hintActive)
        return false;
    *look = NidgetLook{};
    if (m_filled)
        look->box = DrawnBox();
    // Drawn from its copy last frame, it expects to be again while at rest:
    // the copy is opaque over its whole pixels.
    const AppHost* host = GetHost();
    const bool still = IsAtRest() && m_pending.empty();
    if (m_filled && still && m_bodiesFromCopy && host != nullptr) {
        const int w = host->GetWidth(), h = host->GetHeight();
        const RegionCopy::Rect r = CopyRegion(w, h);
        look->overwrites = {static_cast<float>(r.x) / w, static_cast<float>(r.y) / h,
                            static_cast<float>(r.x + r.w) / w, static_cast<float>(r.y + r.h) / h};
    }
    return true;
}

bool Wheel::WroteOverAsLooked() const {
    return m_bodiesFromCopy;
}

// Bodies are cut at the rim, and glints keep their corners inside their
// cell (a margin of 1.41 half-sizes against the 1.4142 of a turned corner:
// the rest is far below a pixel, and allowed for).
float Wheel::GetDrawnReach() const {
    constexpr float kGlintSlack = 0.001f;
    if (!m_filled)
        return 0.0f;
    if (m_hintActive || HasKeyFocus() || !GetEffects().empty())
        return std::numeric_limits<float>::infinity();
    float reach = m_outerRadius + kGlintSlack;
    for (int r = 0; r < m_numRings; ++r)
        for (int s = 0; s < m_numSegments; ++s) {
            const PieChunk* block = m_cells[r][s];
            if (block == nullptr || !block->m_visible)
                continue;
            const float edge = m_innerRadius + static_cast<float>(r + 1) * m_ringWidth +
                               m_segOffset[s] + m_fallOffset[r][s];
            reach =
                std::max(reach, std::min(edge, m_outerRadius) + block->DrawnOverhang(m_ringWidth));
        }
    return reach;
}

void Wheel::GetMovingBoxes(std::vector<ScreenBox>* boxes) const {
    if (m_filled)
        boxes->push_back(DrawnBox());
}

// A bomb's shake, the outer glints and the key cursor's glow reach a little
// past the rim.
ScreenBox Wheel::DrawnBox() const {
    constexpr float kReach = 1.1f;
    float scaleX, scaleY;
    GetAspectScale(&scaleX, &scaleY);
    const float radius = m_outerRadius * kReach;
    return ScreenBox::Around(m_x + m_w / 2, m_y + m_h / 2, radius * m_w * scaleX,
                             radius * m_h * scaleY);
}

void Wheel::DrawCells(float dt, bool keyCursor) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    glEnable(GL_TEXTURE_2D);
    ListDrawnCells(dt, keyCursor);
    // Bodies, then their glints, then the overlays (vines, cracks) over both,
    // and with the colour-blind option the emblems over all.
    DrawBodies();
    const int passes = GetComfort().strongEmblems ? 4 : 3;
    for (int pass = 1; pass < passes; ++pass)
        for (DrawnCell& cell : m_drawnCells) {
            if (pass == 1)
                cell.block->DrawGlints(cell.args);
            else if (pass == 2)
                cell.block->DrawOverlay(cell.args);
            else
                cell.block->DrawEmblem(cell.args);
        }
    glPopAttrib();
}

void Wheel::ListDrawnCells(float dt, bool keyCursor) {
    m_drawnCells.clear();
    const float notch = 360.0f / static_cast<float>(m_numSegments);
    for (int s = 0; s < m_numSegments; ++s)
        for (int r = 0; r < m_numRings; ++r) {
            PieChunk* block = m_cells[r][s];
            if (block == nullptr || !block->m_visible)
                continue;
            BlockDrawArgs a;
            a.dt = dt;
            a.ring = r;
            a.segment = s;
            a.bearing = static_cast<float>(s) * notch - m_ringAngle[r];
            a.notch = notch;
            a.ringWidth = m_ringWidth;
            a.displacedOuter = m_innerRadius + static_cast<float>(r + 1) * m_ringWidth +
                               m_segOffset[s] + m_fallOffset[r][s];
            a.wheelOuter = m_outerRadius;
            a.wheelInner = m_innerRadius;
            a.falling = m_moving && m_fallOffset[r][s] != 0.0f;
            a.wheel = this;
            a.hovered = r * m_numSegments + s == m_hoverCell;
            a.keyCursor = keyCursor;
            m_drawnCells.push_back({block, a, false});
        }
}

// The keyboard's cursor: a soft glowing outline around the cell's place.
void Wheel::DrawKeyCursor(int ring, int seg) const {
    const float notch = 360.0f / static_cast<float>(m_numSegments);
    const float inner = m_innerRadius + static_cast<float>(ring) * m_ringWidth;
    const float outer = inner + m_ringWidth;
    const float first = (static_cast<float>(seg) - 0.5f) * notch;
    // Along the outer arc, then back along the inner one.
    auto outline = [&] {
        for (int i = 0; i <= 2 * m_arcSteps + 1; ++i) {
            const bool out = i <= m_arcSteps;
            const int step = out ? i : 2 * m_arcSteps + 1 - i;
            const float b = (first + notch * static_cast<float>(step) / m_arcSteps) * kPi / 180.0f;
            const float radius = out ? outer : inner;
            glVertex2f(std::sin(b) * radius, std::cos(b) * radius);
        }
    };
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    const float widths[2] = {7.0f, 2.5f}, alphas[2] = {0.3f, 0.95f};
    for (int pass = 0; pass < 2; ++pass) {
        glLineWidth(widths[pass]);
        glColor4f(1.0f, 0.9f, 0.5f, alphas[pass] * GetAlpha());
        glBegin(GL_LINE_LOOP);
        outline();
        glEnd();
    }
    glPopAttrib();
}

bool Wheel::HasCursor() {
    return true;
}

// Which picture the cursor shows: pointing, still in the dead zone, turning,
// or sliding.
int Wheel::CursorAtlasCell() const {
    if (m_dragState != DRAG_ACTIVE)
        return 0;
    const bool vine = m_dragMode == DRAGMODE_RING ? m_ringHasVine : m_segHasVine;
    if (m_inDeadZone && !m_segHasVine && !m_ringHasVine)
        return 1;
    if (m_dragMode == DRAGMODE_RING && !vine && !m_inDeadZone)
        return 2;
    if (m_dragMode == DRAGMODE_SEGMENT && !vine && !m_inDeadZone)
        return 3;
    return 0;
}

// Only the pointing icon is known ahead: while a drag decides the icon, the
// frame is drawn whole.
bool Wheel::GetCursorBox(float x, float y, ScreenBox* box) const {
    if (m_dragState == DRAG_ACTIVE)
        return false;
    float scaleX, scaleY;
    GetAspectScale(&scaleX, &scaleY);
    constexpr float kTurnedCorner = 1.5f;
    *box = ScreenBox::Around(x, y, kCursorHalfSize * kTurnedCorner * m_w * scaleX,
                             kCursorHalfSize * kTurnedCorner * m_h * scaleY);
    return true;
}

bool Wheel::DrawCursor(float x, float y, int) {
    if (m_dragState != DRAG_ACTIVE && m_hoverCell == -1)
        return false;
    const float* cells[4] = {kCursorPointing, kCursorDeadZone, kCursorTurn, kCursorSlide};
    const float* cell = cells[CursorAtlasCell()];
    float u, v;
    MouseToWheel(&u, &v);
    const float degrees = std::atan2(u, v) * 180.0f / kPi;

    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    if (CTexture* icons = Texture(TEX_Icons)) {
        glEnable(GL_TEXTURE_2D);
        icons->Bind();
    }
    glColor4f(1, 1, 1, 1);
    const float u0 = cell[0], u1 = cell[0] + 0.25f, v0 = cell[1], v1 = cell[1] + 0.25f;
    const float tex[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    // The icon's top (texture +v) points from the wheel's centre towards the
    // mouse; the wheel's size and shape correction squeeze it.
    float scaleX, scaleY;
    GetAspectScale(&scaleX, &scaleY);
    SpriteQuad::Draw(x, y, kCursorHalfSize, 180.0f - degrees, m_w * scaleX, m_h * scaleY, tex);
    glPopAttrib();
    return true;
}
