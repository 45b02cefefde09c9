#include "core/RedrawPlanner.h"

#include "widgets/Effect.h"
#include "widgets/Nidget.h"

bool RedrawPlanner::Plan(const std::vector<Nidget*>& drawOrder, const ScreenBox* cursor, int width,
                         int height) {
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
    if (!comparable || m_damage.Coverage() > kMostOfTheFrame)
        return false;
    m_rects = m_damage.Rects();
    return true;
}

bool RedrawPlanner::Gather(const std::vector<Nidget*>& drawOrder, const ScreenBox* cursor) {
    m_current.looks.clear();
    m_current.effects.clear();
    if (cursor == nullptr)
        return false;
    m_current.cursor = *cursor;
    for (const Nidget* n : drawOrder) {
        if (n->IsHidden())
            continue;
        NidgetLook look;
        if (!n->GetLook(&look))
            return false;
        m_current.looks[n] = look;
        n->GetMovingBoxes(&m_current.effects);
        for (const Effect* effect : n->GetEffects()) {
            ScreenBox box;
            if (!effect->GetBounds(&box))
                return false;
            m_current.effects.push_back(box);
        }
    }
    return true;
}

void RedrawPlanner::MarkChanges() {
    m_damage.Reset(m_current.width, m_current.height);
    for (const auto& [nidget, look] : m_current.looks) {
        auto before = m_previous.looks.find(nidget);
        if (before != m_previous.looks.end() && before->second == look)
            continue;
        m_damage.Add(look.box);
        if (before != m_previous.looks.end())
            m_damage.Add(before->second.box);
    }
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
