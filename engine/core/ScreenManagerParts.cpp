// Frames that draw again only what changed since the last one.
#include "core/AppHost.h"
#include "core/ScreenManager.h"
#include "widgets/Nidget.h"

#include <GL/gl.h>
#include <cmath>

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
// reaches into. False when the frame had to be drawn whole after all.
bool ScreenManager::DrawParts(float dt) {
    m_redrawnParts = m_planner.GetRects().size();
    if (m_redrawnParts == 0)
        return true;
    PartsFrame frame = PrepareParts(dt);
    glEnable(GL_SCISSOR_TEST);
    for (size_t p = 0; p < frame.parts.size(); ++p)
        if (!IsPartCovered(frame.parts[p])) {
            ScissorTo(frame.rects[p]);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    const bool inParts = DrawRuns(frame);
    for (size_t p = 0; inParts && p < frame.parts.size(); ++p)
        if (frame.cursor.Intersects(frame.parts[p])) {
            ScissorTo(frame.rects[p]);
            DrawCursor();
        }
    glDisable(GL_SCISSOR_TEST);
    if (!inParts) {
        m_redrawnParts = 0;
        glClear(GL_COLOR_BUFFER_BIT);
        DrawEvery(dt, &frame.drawn);
    }
    return inParts;
}

ScreenManager::PartsFrame ScreenManager::PrepareParts(float dt) const {
    PartsFrame frame;
    frame.dt = dt;
    frame.rects = m_planner.GetRects();
    const float w = static_cast<float>(m_host->GetWidth());
    const float h = static_cast<float>(m_host->GetHeight());
    for (const FrameDamage::Rect& r : frame.rects)
        frame.parts.push_back({r.x / w, r.y / h, (r.x + r.w) / w, (r.y + r.h) / h});
    for (size_t i = 0; i < m_drawOrder.size(); ++i) {
        const NidgetLook* look =
            m_drawOrder[i]->IsHidden() ? nullptr : m_planner.FindLook(m_drawOrder[i]);
        if (look == nullptr || look->overwrites.IsEmpty())
            continue;
        const ScreenBox& o = look->overwrites;
        const int x0 = static_cast<int>(std::lround(o.left * w));
        const int y0 = static_cast<int>(std::lround(o.top * h));
        frame.overwritten.push_back({i,
                                     {x0, y0, static_cast<int>(std::lround(o.right * w)) - x0,
                                      static_cast<int>(std::lround(o.bottom * h)) - y0}});
    }
    frame.drawn.assign(m_drawOrder.size(), 0);
    GetCursorBox(&frame.cursor); // known: the plan needed it
    return frame;
}

// A nidget whose whole box is drawn again (it moves everywhere in it) ends
// a run too: it is drawn once, without a scissor, instead of once in every
// part it reaches into, which for a wheel on the move would be a dozen times.
bool ScreenManager::DrawRuns(PartsFrame& frame) {
    size_t first = 0;
    for (size_t i = 0; i < m_drawOrder.size(); ++i) {
        Nidget* n = m_drawOrder[i];
        if (n->IsHidden())
            continue;
        const NidgetLook* look = m_planner.FindLook(n);
        const bool once = look != nullptr && m_planner.RedrawsAll(look->box);
        if (!once && n->GetEffects().empty())
            continue;
        if (!DrawRunInParts(first, once ? i : i + 1, frame))
            return false;
        if (once && !DrawOnce(i, *look, frame))
            return false;
        if (!n->GetEffects().empty())
            DrawEffectsInParts(n, frame.rects, n->AreEffectsFrozen() ? 0.0f : frame.dt);
        first = i + 1;
    }
    return DrawRunInParts(first, m_drawOrder.size(), frame);
}

// The i-th nidget of the order, all of whose box the parts hold. False when
// it did not write over what its look said it would.
bool ScreenManager::DrawOnce(size_t i, const NidgetLook& look, PartsFrame& frame) {
    Nidget* n = m_drawOrder[i];
    glDisable(GL_SCISSOR_TEST);
    if (!n->IsLayoutValid())
        n->Layout(m_host->GetWidth(), m_host->GetHeight());
    n->Draw(frame.drawn[i] ? 0.0f : frame.dt);
    frame.drawn[i] = 1;
    glEnable(GL_SCISSOR_TEST);
    return look.overwrites.IsEmpty() || n->WroteOverAsLooked();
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

// Draws the nidgets [first, end) of the frame's order, each in the parts it
// reaches into and in each only where no later nidget writes over what is
// beneath it. The parts do not overlap, so drawing one nidget in all of them
// before the next sees every pixel drawn in the same order as a whole frame
// would, and lets a nidget draw all its pieces at once. A nidget hidden in
// every part still draws once, in an empty scissor, so that its time passes
// as in a whole frame. False when a nidget did not write over what its look
// said it would: what lies beneath it is missing.
bool ScreenManager::DrawRunInParts(size_t first, size_t end, PartsFrame& frame) {
    for (size_t i = first; i < end; ++i) {
        Nidget* n = m_drawOrder[i];
        const NidgetLook* look = n->IsHidden() ? nullptr : m_planner.FindLook(n);
        if (look == nullptr)
            continue;
        bool reaches = false;
        std::vector<FrameDamage::Rect> pieces;
        for (size_t p = 0; p < frame.parts.size(); ++p)
            if (look->box.Intersects(frame.parts[p])) {
                reaches = true;
                for (const FrameDamage::Rect& piece : SeenPieces(i, frame.rects[p], frame))
                    pieces.push_back(piece);
            }
        if (!reaches)
            continue;
        DrawPieces(i, pieces, frame);
        if (!look->overwrites.IsEmpty() && !n->WroteOverAsLooked())
            return false;
    }
    return true;
}

// The i-th nidget of the order over these pieces: all at once when it can,
// else under a scissor piece by piece.
void ScreenManager::DrawPieces(size_t i, const std::vector<FrameDamage::Rect>& pieces,
                               PartsFrame& frame) {
    Nidget* n = m_drawOrder[i];
    if (!n->IsLayoutValid())
        n->Layout(m_host->GetWidth(), m_host->GetHeight());
    const float dt = frame.drawn[i] ? 0.0f : frame.dt;
    frame.drawn[i] = 1;
    glDisable(GL_SCISSOR_TEST);
    const bool drawn = n->DrawInPieces(pieces, dt);
    glEnable(GL_SCISSOR_TEST);
    if (drawn)
        return;
    if (pieces.empty()) {
        ScissorTo({0, 0, 0, 0});
        n->Draw(dt);
        return;
    }
    for (size_t k = 0; k < pieces.size(); ++k) {
        ScissorTo(pieces[k]);
        n->Draw(k == 0 ? dt : 0.0f);
    }
}

// The part less what the nidgets after the i-th in the order write over.
std::vector<FrameDamage::Rect> ScreenManager::SeenPieces(size_t i, const FrameDamage::Rect& part,
                                                         const PartsFrame& frame) const {
    std::vector<FrameDamage::Rect> pieces{part};
    for (const auto& [at, hole] : frame.overwritten) {
        if (at <= i)
            continue;
        std::vector<FrameDamage::Rect> rest;
        for (const FrameDamage::Rect& piece : pieces)
            for (const FrameDamage::Rect& cut : FrameDamage::Subtract(piece, hole))
                rest.push_back(cut);
        pieces.swap(rest);
    }
    return pieces;
}
