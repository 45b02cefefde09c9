// The blocks' bodies: hundreds of blended quads that a software rasteriser
// pays dearly for, and that at rest look the same frame after frame. While
// they and everything beneath the wheel stay still, the wheel keeps its box
// as it stood after the bodies and draws that copy instead; the glints,
// overlays and emblems are drawn over it as always.
#include "Wheel.h"

#include "core/AppHost.h"
#include "core/FrameDamage.h"
#include "core/ScreenManager.h"
#include "widgets/NidgetLook.h"

#include <GL/gl.h>

void Wheel::DrawBodies() {
    m_bodyStrips.resize(m_drawnCells.size());
    // Placed whether drawn or copied: the shake draws from the effects'
    // random numbers either way.
    for (size_t i = 0; i < m_drawnCells.size(); ++i)
        m_drawnCells[i].placed =
            m_drawnCells[i].block->PlaceBody(m_drawnCells[i].args, m_bodyStrips[i]);
    const AppHost* host = GetHost();
    uint64_t key = 0;
    const bool still = host != nullptr && BodiesStillKey(&key);
    const int width = still ? host->GetWidth() : 0, height = still ? host->GetHeight() : 0;
    const RegionCopy::Rect region = CopyRegion(width, height);
    m_bodiesFromCopy = still && m_bodyCopy.Holds(key, region);
    if (m_bodiesFromCopy) {
        m_bodyCopy.Draw(width, height);
        m_lastBodyKey = key;
        return;
    }
    for (size_t i = 0; i < m_drawnCells.size(); ++i)
        if (m_drawnCells[i].placed)
            m_drawnCells[i].block->PaintBody(m_drawnCells[i].args, m_bodyStrips[i]);
    // Taken once the bodies have looked the same for a frame, so bodies that
    // change every frame cost no copying.
    if (still && key == m_lastBodyKey)
        m_bodyCopy.Take(key, region, RegionCopy::DrawnPart(width, height), height,
                        host->GetFramebufferCalls());
    m_lastBodyKey = still ? key : 0;
}

// The copy holds every tile of the frame the wheel's box touches: a frame
// drawn in parts draws all of them again with the box, and what lies beneath
// the wheel there (the backdrop, the ring's band) then comes from the copy
// instead of being drawn again in the slivers round the box.
RegionCopy::Rect Wheel::CopyRegion(int frameWidth, int frameHeight) const {
    const FrameDamage::Rect tiles = FrameDamage::TilesAround(DrawnBox(), frameWidth, frameHeight);
    return {tiles.x, tiles.y, tiles.w, tiles.h};
}

// A key of all that decides the pixels of the wheel's box up to its bodies:
// what lies beneath (from the screen's plan), the transform, the blending
// and every body's drawing. False while anything there moves: the wheel is
// not at rest, something beneath moves, or a block shakes.
bool Wheel::BodiesStillKey(uint64_t* key) const {
    const ScreenManager* manager = GetManager();
    uint64_t beneath = 0;
    if (manager == nullptr || !IsAtRest() || !m_pending.empty() || m_hintActive ||
        !manager->GetStillBeneath(this, &beneath))
        return false;
    NidgetLook look;
    look.Mix(beneath);
    GLfloat matrices[32];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrices);
    glGetFloatv(GL_PROJECTION_MATRIX, matrices + 16);
    GLint viewport[4], blend[2];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_BLEND_SRC, &blend[0]);
    glGetIntegerv(GL_BLEND_DST, &blend[1]);
    look.Mix(matrices).Mix(viewport).Mix(blend).Mix(glIsEnabled(GL_BLEND));
    for (size_t i = 0; i < m_drawnCells.size(); ++i) {
        const DrawnCell& cell = m_drawnCells[i];
        look.Mix(cell.placed);
        if (!cell.placed)
            continue;
        if (cell.block->m_jitterX != 0.0f || cell.block->m_jitterY != 0.0f)
            return false;
        cell.block->MixBodyLook(cell.args, m_bodyStrips[i], &look);
    }
    *key = look.key;
    return true;
}
