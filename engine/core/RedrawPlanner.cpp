/*
 * Compares what is about to be drawn with what the last planned frame held and turns the
 * differences into rectangles. Plan has Gather fill m_current, lets MarkChanges set it against
 * m_previous, then swaps the two. The lookups therefore read m_previous, which after Plan is the
 * frame just planned. Without two fully known frames of the same size, Plan asks for a whole
 * frame.
 */
#include "core/RedrawPlanner.h"

#include "widgets/Effect.h"
#include "widgets/Nidget.h"

#include <algorithm>

bool RedrawPlanner::Plan(const std::vector<Nidget*>& drawOrder, const ScreenBox* cursor, int width,
                         int height) {
    // Left empty both when the whole frame is needed and when nothing changed; only the return
    // value tells these apart.
    m_rects.clear();
    m_current.width = width;
    m_current.height = height;
    const bool known = Gather(drawOrder, cursor);
    const bool comparable =
        known && m_previousKnown && m_previous.width == width && m_previous.height == height;
    if (comparable)
        MarkChanges();
    std::swap(m_previous, m_current);
    m_previousKnown = known;
    // The damage is fresh only after MarkChanges, so comparable is tested first.
    if (!comparable || m_damage.Coverage() > kMostOfTheFrame)
        return false;
    m_rects = m_damage.Rects();
    return true;
}

bool RedrawPlanner::Gather(const std::vector<Nidget*>& drawOrder, const ScreenBox* cursor) {
    m_current.looks.clear();
    m_current.effects.clear();
    m_current.order.clear();
    m_current.beneath.clear();
    if (cursor == nullptr)
        return false;
    m_current.cursor = *cursor;
    for (const Nidget* n : drawOrder) {
        if (n->IsHidden())
            continue;
        NidgetLook look;
        if (!n->GetLook(&look))
            return false;
        // Comes before n joins the order, so the key takes in only what is drawn earlier.
        if (n->WantsStillBeneath())
            NoteBeneath(n, look);
        m_current.looks[n] = look;
        const size_t firstMoving = m_current.effects.size();
        n->GetMovingBoxes(&m_current.effects);
        for (const Effect* effect : n->GetEffects())
            if (!effect->AddBoundsPieces(&m_current.effects))
                return false;
        // The range from firstMoving up to, not including, endMoving is this nidget's share of the
        // common effects list.
        m_current.order.push_back(
            {n, firstMoving, m_current.effects.size(), n->GetEffects().size()});
    }
    return true;
}

// What reaches within a pixel of the tiles the box touches counts: the
// nidget's copy may hold all of them (FrameDamage::TilesAround), drawn
// again whenever its box is.
void RedrawPlanner::NoteBeneath(const Nidget* n, const NidgetLook& look) {
    // At least 1, so that the divisions below are defined for an empty frame.
    const float w = static_cast<float>(std::max(m_current.width, 1));
    const float h = static_cast<float>(std::max(m_current.height, 1));
    ScreenBox reach{look.box.left - 1.0f / w, look.box.top - 1.0f / h, look.box.right + 1.0f / w,
                    look.box.bottom + 1.0f / h};
    const FrameDamage::Rect tiles =
        FrameDamage::TilesAround(look.box, m_current.width, m_current.height);
    if (tiles.w > 0 && tiles.h > 0)
        reach.Include({static_cast<float>(tiles.x - 1) / w, static_cast<float>(tiles.y - 1) / h,
                       static_cast<float>(tiles.x + tiles.w + 1) / w,
                       static_cast<float>(tiles.y + tiles.h + 1) / h});
    // The box and frame size go in first, so moving the nidget or resizing the frame changes the
    // key even with nothing beneath.
    NidgetLook beneath;
    beneath.Mix(look.box).Mix(m_current.width).Mix(m_current.height);
    for (const Drawn& d : m_current.order) {
        const NidgetLook& under = m_current.looks[d.nidget];
        if (under.box.Intersects(reach))
            beneath.Mix(d.nidget).Mix(under.key).Mix(under.box).Mix(under.covers);
        // Something moving within reach leaves n without an entry, and FindStillBeneath then
        // answers false.
        for (size_t i = d.firstMoving; i < d.endMoving; ++i)
            if (m_current.effects[i].Intersects(reach))
                return;
    }
    m_current.beneath[n] = beneath.key;
}

bool RedrawPlanner::FindStillBeneath(const Nidget* n, uint64_t* key) const {
    auto found = m_previous.beneath.find(n);
    if (found == m_previous.beneath.end())
        return false;
    *key = found->second;
    return true;
}

size_t RedrawPlanner::CountPlannedEffects(const Nidget* n) const {
    for (const Drawn& d : m_previous.order)
        if (d.nidget == n)
            return d.effectCount;
    return 0;
}

void RedrawPlanner::MarkChanges() {
    m_damage.Reset(m_current.width, m_current.height);
    for (const auto& [nidget, look] : m_current.looks) {
        auto before = m_previous.looks.find(nidget);
        if (before != m_previous.looks.end() && before->second == look)
            continue;
        // Both places need drawing: the old box to uncover what lay behind, the new one to show
        // the nidget.
        m_damage.Add(look.box);
        if (before != m_previous.looks.end())
            m_damage.Add(before->second.box);
    }
    // Nidgets drawn last time but gone or hidden now leave their old box to be filled.
    for (const auto& [nidget, look] : m_previous.looks)
        if (m_current.looks.count(nidget) == 0)
            m_damage.Add(look.box);
    // Effects move and fade every frame: where they were and where they are.
    for (const ScreenBox& box : m_previous.effects)
        m_damage.Add(box);
    for (const ScreenBox& box : m_current.effects)
        m_damage.Add(box);
    if (m_current.cursor != m_previous.cursor) {
        m_damage.Add(m_previous.cursor);
        m_damage.Add(m_current.cursor);
    }
}
