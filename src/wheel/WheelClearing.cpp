// The clearing pipeline: groups wait in the pending list for their delay,
// then detonate, score, vanish and leave special blocks behind; the magic
// essence feeds whole rings into the same list.
#include "BombPieChunk.h"
#include "PieChunk.h"
#include "ScoreWidget.h"
#include "SharedResources.h"
#include "SuperBombPieChunk.h"
#include "Wheel.h"
#include "WheelFeedback.h"
#include "widgets/Button.h"

#include <algorithm>

namespace {

constexpr int kMaxCharges = 6;

} // namespace

void Wheel::QueueGroup(MatchGroup group, float delay) {
    group.delay = delay;
    m_pending.push_back(group);
}

bool Wheel::ProcessPendingClears(float dt) {
    MatchGroupList batch;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        it->delay -= dt;
        if (it->delay <= 0.0f) {
            batch.push_back(*it);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    if (!batch.empty())
        ClearGroups(&batch);
    return m_pending.empty();
}

bool Wheel::ClearGroups(const MatchGroupList* batch) {
    if (batch == nullptr) {
        MarkFalling();
        return false;
    }
    for (const MatchGroup& group : *batch)
        for (int i = 0; i < group.count; ++i)
            if (PieChunk* block = m_cells[group.rings[i]][group.segments[i]])
                block->Detonate(group.rings[i], group.segments[i], *this, *batch);
    ScoreGroups(*batch);
    for (const MatchGroup& group : *batch)
        ClearGroup(group);
    m_fallDelay = 0.4f;
    MarkFalling();
    return true;
}

// Takes the group's blocks (Tough ones only wear) and leaves a Bomb, a Super
// Bomb or a magic charge for a big match: where the player's move made it,
// else where the last block landed, else at the group's first cell.
void Wheel::ClearGroup(const MatchGroup& group) {
    const bool special = group.count > 3 && !group.IsExplosion();
    int movedRing = -1, movedSeg = -1, newestRing = -1, newestSeg = -1;
    double newestTime = 0.0;
    uint64_t newestOrder = 0;
    for (int i = 0; i < group.count; ++i) {
        const int r = group.rings[i], s = group.segments[i];
        PieChunk* block = m_cells[r][s];
        if (block == nullptr || !block->TakeHit(r, s, *this))
            continue;
        const double t = block->m_lastFallTime;
        if (t > newestTime || (t > 0.0 && t == newestTime && block->m_fallOrder > newestOrder)) {
            newestTime = t;
            newestOrder = block->m_fallOrder;
            newestRing = r;
            newestSeg = s;
        }
        delete block;
        m_cells[r][s] = nullptr;
        if (special && ((m_lastSnapState == SNAP_RING && r == m_lastSnapRing) ||
                        (m_lastSnapState == SNAP_SEGMENT && s == m_lastSnapSeg))) {
            movedRing = r;
            movedSeg = s;
        }
    }
    if (!special)
        return;
    if (movedRing >= 0)
        PlaceSpecialBlock(group, movedRing, movedSeg);
    else if (newestRing >= 0)
        PlaceSpecialBlock(group, newestRing, newestSeg);
    else
        PlaceSpecialBlock(group, group.rings[0], group.segments[0]);
}

void Wheel::PlaceSpecialBlock(const MatchGroup& group, int r, int s) {
    PieChunk* made = nullptr;
    if (group.count == 4) {
        if (m_seenBomb == 0)
            m_seenBomb = 1;
        made = new BombPieChunk(group.m_colour);
    } else if (group.count == 5) {
        if (m_seenSuperBomb == 0)
            m_seenSuperBomb = 1;
        made = new SuperBombPieChunk(group.m_colour);
    } else {
        if (m_seenMagic == 0)
            m_seenMagic = 1;
        m_magicCharges = std::min(m_magicCharges + 1, kMaxCharges);
        if (m_magicButton) {
            m_magicButton->Show();
            m_magicButton->SetFrame(m_magicCharges - 1);
        }
        return;
    }
    delete m_cells[r][s]; // a Tough block that survived its hit
    m_cells[r][s] = made;
}

// A batch deepens the cascade unless it scores nothing at all (the arcade
// penalty's clear), so the penalty never makes the refill's matches richer.
void Wheel::ScoreGroups(const MatchGroupList& batch) {
    if (std::any_of(batch.begin(), batch.end(),
                    [](const MatchGroup& group) { return !group.IsUnscored(); }))
        ++m_combo;
    int running = 0;
    int order = 1;
    for (const MatchGroup& group : batch) {
        const int depth = std::max(m_combo, 1); // an unscored batch pops at the first pitch
        Feedback().PlaySound(SOUND_Pop, 1.0f,
                             std::min(0.5f + 0.25f * static_cast<float>(depth - 1), 2.0f));
        if (!group.IsUnscored()) {
            const int points = ScoreForGroup(group, order);
            if (!group.IsExplosion())
                CountMatched(group);
            running += points;
            m_score += running;
            if (m_scoreDisplay)
                m_scoreDisplay->AddScore(running);
            AddScore(running);
            Feedback().ShowGroupPoints(group, points);
        }
        ++order;
    }
    CheckLevelComplete();
}

// The level summary counts the groups the player matched, not the blasts.
void Wheel::CountMatched(const MatchGroup& group) {
    if (group.count == 3)
        ++m_triples;
    else if (group.count == 4)
        ++m_quads;
    else
        ++m_quintuplets;
}

void Wheel::ClearAllRings(bool scored) {
    for (int r = 0; r < m_numRings; ++r) {
        MatchGroup ring;
        ring.flags = GROUP_EXPLOSION | (scored ? 0 : GROUP_UNSCORED);
        for (int s = 0; s < m_numSegments; ++s)
            if (m_cells[r][s] != nullptr)
                ring.Add(r, s);
        if (ring.count > 0)
            QueueGroup(ring, 0.1f + 0.15f * static_cast<float>(r));
    }
    m_wheelRefillDue = true;
}

void Wheel::UseCharge() {
    --m_magicCharges;
    if (m_magicCharges <= 0) {
        m_magicCharges = 0;
        if (m_magicButton)
            m_magicButton->Hide();
    } else if (m_magicButton) {
        m_magicButton->SetFrame(m_magicCharges - 1);
    }
}

void Wheel::OnClick(int, Nidget* sender) {
    if (sender != m_magicButton || m_magicButton == nullptr)
        return;
    if (m_dragState != DRAG_IDLE || m_snapState != SNAP_NONE || m_gameState != WHEEL_PLAYING ||
        IsBusy())
        return;
    ClearAllRings(true);
    UseCharge();
}
