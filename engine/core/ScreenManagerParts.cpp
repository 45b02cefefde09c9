// Frames that draw again only what changed since the last one.
#include "core/AppHost.h"
#include "core/ScreenManager.h"
#include "widgets/Nidget.h"

#include <GL/gl.h>

bool ScreenManager::PlanPartialFrame() {
    if (!m_partialRedraw || !m_host->KeepsFrame()) {
        m_planner.Forget();
        return false;
    }
    ScreenBox cursor;
    const bool cursorKnown = GetCursorBox(&cursor);
    return m_planner.Plan(m_drawOrder, cursorKnown ? &cursor : nullptr, m_host->GetWidth(),
                          m_host->GetHeight());
}

// The box of the game's own cursor (empty when the system's is shown); false
// when a nidget draws a cursor of its own, whose look is unknown.
bool ScreenManager::GetCursorBox(ScreenBox* box) const {
    *box = ScreenBox{};
    if (m_host->IsOsCursorVisible())
        return true;
    const float x = static_cast<float>(m_host->GetMouseX()) / m_host->GetWidth();
    const float y = static_cast<float>(m_host->GetMouseY()) / m_host->GetHeight();
    if (m_cursorOwner != nullptr)
        return false;
    // A nidget that draws its own cursor may leave it to the default one.
    if (m_hovered != nullptr && m_hovered->HasCursor() && !m_hovered->IsDisabled() &&
        !m_hovered->GetCursorBox(x, y, box))
        return false;
    if (m_cursorTexture != nullptr)
        box->Include({x, y, x + kCursorWidth, y + kCursorHeight});
    return true;
}

void ScreenManager::DrawParts(float dt) {
    const auto& rects = m_planner.GetRects();
    m_redrawnParts = rects.size();
    if (rects.empty())
        return;
    const float w = static_cast<float>(m_host->GetWidth());
    const float h = static_cast<float>(m_host->GetHeight());
    std::vector<char> drawn(m_drawOrder.size(), 0);
    ScreenBox cursor; // known: the plan needed it
    GetCursorBox(&cursor);
    glEnable(GL_SCISSOR_TEST);
    for (const FrameDamage::Rect& r : rects) {
        glScissor(r.x, m_host->GetHeight() - r.y - r.h, r.w, r.h);
        const ScreenBox part{r.x / w, r.y / h, (r.x + r.w) / w, (r.y + r.h) / h};
        if (!IsPartCovered(part))
            glClear(GL_COLOR_BUFFER_BIT);
        DrawPart(part, cursor, dt, drawn);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Whether something drawn in the part writes over every pixel of it, so
// clearing it first would change nothing.
bool ScreenManager::IsPartCovered(const ScreenBox& part) const {
    for (const Nidget* n : m_drawOrder) {
        const NidgetLook* look = n->IsHidden() ? nullptr : m_planner.FindLook(n);
        if (look != nullptr && look->covers && look->box.Contains(part))
            return true;
    }
    return false;
}

// Draws every nidget and effect that reaches into the part, in the frame's
// order. A nidget drawn in an earlier part of this frame draws again without
// time passing.
void ScreenManager::DrawPart(const ScreenBox& part, const ScreenBox& cursor, float dt,
                             std::vector<char>& drawn) {
    for (size_t i = 0; i < m_drawOrder.size(); ++i) {
        Nidget* n = m_drawOrder[i];
        if (n->IsHidden())
            continue;
        const NidgetLook* look = m_planner.FindLook(n);
        const float step = drawn[i] ? 0.0f : dt;
        if (look != nullptr && look->box.Intersects(part)) {
            if (!n->IsLayoutValid())
                n->Layout(m_host->GetWidth(), m_host->GetHeight());
            n->Draw(step);
            drawn[i] = 1;
        }
        n->DrawEffectsWithin(n->AreEffectsFrozen() ? 0.0f : step, part);
    }
    if (cursor.Intersects(part))
        DrawCursor();
}
