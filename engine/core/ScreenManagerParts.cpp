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

// The frame is drawn in runs of nidgets, each run ending with one that
// carries effects: the run's nidgets are drawn part by part, each part under
// its scissor, then the effects once, without one. Every pixel an effect
// draws lies in a part (the plan drew its box again), and each pixel still
// sees the same draws in the same order as in a whole frame. A software
// rasteriser pays for every change of scissor and for every draw of the
// effects, so this draws each effect once instead of once per part it
// reaches into.
void ScreenManager::DrawParts(float dt) {
    const auto& rects = m_planner.GetRects();
    m_redrawnParts = rects.size();
    if (rects.empty())
        return;
    const float w = static_cast<float>(m_host->GetWidth());
    const float h = static_cast<float>(m_host->GetHeight());
    std::vector<ScreenBox> parts;
    for (const FrameDamage::Rect& r : rects)
        parts.push_back({r.x / w, r.y / h, (r.x + r.w) / w, (r.y + r.h) / h});
    glEnable(GL_SCISSOR_TEST);
    for (size_t p = 0; p < parts.size(); ++p)
        if (!IsPartCovered(parts[p])) {
            ScissorTo(rects[p]);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    std::vector<char> drawn(m_drawOrder.size(), 0);
    size_t first = 0;
    for (size_t i = 0; i < m_drawOrder.size(); ++i) {
        Nidget* n = m_drawOrder[i];
        if (n->IsHidden() || n->GetEffects().empty())
            continue;
        DrawRunInParts(first, i + 1, parts, dt, drawn);
        DrawEffectsInParts(n, rects, n->AreEffectsFrozen() ? 0.0f : dt);
        first = i + 1;
    }
    DrawRunInParts(first, m_drawOrder.size(), parts, dt, drawn);
    ScreenBox cursor; // known: the plan needed it
    GetCursorBox(&cursor);
    for (size_t p = 0; p < parts.size(); ++p)
        if (cursor.Intersects(parts[p])) {
            ScissorTo(rects[p]);
            DrawCursor();
        }
    glDisable(GL_SCISSOR_TEST);
}

// The effects the plan knew of lie in the parts: drawn once, without a
// scissor. One added since (by a nidget as it drew) may not: then they are
// drawn under each part's scissor, so nothing is drawn outside the parts.
void ScreenManager::DrawEffectsInParts(Nidget* n, const std::vector<FrameDamage::Rect>& rects,
                                       float dt) {
    if (n->GetEffects().size() == m_planner.CountPlannedEffects(n)) {
        glDisable(GL_SCISSOR_TEST);
        n->DrawEffects(dt);
        glEnable(GL_SCISSOR_TEST);
        return;
    }
    for (const FrameDamage::Rect& r : rects) {
        ScissorTo(r);
        n->DrawEffects(dt);
        dt = 0.0f;
    }
}

void ScreenManager::ScissorTo(const FrameDamage::Rect& r) const {
    glScissor(r.x, m_host->GetHeight() - r.y - r.h, r.w, r.h);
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

// Draws the nidgets [first, end) of the frame's order that reach into each
// part, part by part. A nidget drawn in an earlier part of this frame draws
// again without time passing.
void ScreenManager::DrawRunInParts(size_t first, size_t end, const std::vector<ScreenBox>& parts,
                                   float dt, std::vector<char>& drawn) {
    const auto& rects = m_planner.GetRects();
    for (size_t p = 0; p < parts.size(); ++p) {
        bool scissored = false;
        for (size_t i = first; i < end; ++i) {
            Nidget* n = m_drawOrder[i];
            const NidgetLook* look = n->IsHidden() ? nullptr : m_planner.FindLook(n);
            if (look == nullptr || !look->box.Intersects(parts[p]))
                continue;
            if (!scissored)
                ScissorTo(rects[p]);
            scissored = true;
            if (!n->IsLayoutValid())
                n->Layout(m_host->GetWidth(), m_host->GetHeight());
            n->Draw(drawn[i] ? 0.0f : dt);
            drawn[i] = 1;
        }
    }
}
