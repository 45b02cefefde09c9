/*
 * Picks a move from those the wheel offers and plays it through the scripted grab. Choose tries
 * each move on the wheel's scratch board, while Play acts on the wheel itself; both use Notches
 * for the distance.
 */
#include "SimBot.h"

#include "BWheel.h"

#include <cstring>

namespace {

// How far the move turns its ring (notches) or slides its segment (rings
// outward): the block it names goes from its first place to its second.
int Notches(const BWheel& w, const Move& m) {
    // Adding the count before the second remainder keeps the result from going negative: from
    // segment 1 to 3 of 12 gives -2, then 10.
    if (m.kind == MOVE_Ring)
        return ((m.fromSeg - m.toSeg) % w.m_numSegments + w.m_numSegments) % w.m_numSegments;
    return ((m.toRing - m.fromRing) % w.m_numRings + w.m_numRings) % w.m_numRings;
}

} // namespace

int SimBot::BlocksCleared(BWheel& w, const Move& m) {
    // Shifting a copy leaves m_cells as it is. Only groups formed directly by the move are
    // counted, not later cascades.
    std::memcpy(w.m_scratch, w.m_cells, sizeof w.m_scratch);
    if (m.kind == MOVE_Ring)
        Wheel::RingShift(Notches(w, m), m.fromRing, w.m_numSegments, w.m_scratch);
    else
        Wheel::SegmentShift(false, Notches(w, m), m.fromSeg, w.m_numSegments, w.m_numRings,
                            w.m_scratch);
    int cleared = 0;
    for (const MatchGroup& g : w.FindMatchGroups(w.m_scratch, w.m_numRings, w.m_numSegments, 3))
        cleared += g.count;
    return cleared;
}

bool SimBot::Choose(BWheel& wheel, Move* chosen) {
    std::vector<Move> moves;
    wheel.FindMoves(moves);
    if (moves.empty())
        return false;
    if (m_style == STYLE_Random) {
        *chosen = moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(m_random)];
        return true;
    }
    int most = -1;
    for (const Move& m : moves) {
        const int cleared = BlocksCleared(wheel, m);
        // Starting at -1 accepts the first move even if it clears nothing; on a tie the earlier
        // move stays.
        if (cleared > most) {
            most = cleared;
            *chosen = m;
        }
    }
    return true;
}

bool SimBot::Play(BWheel& wheel, const Move& move) {
    const int movesBefore = wheel.m_moves;
    const int k = Notches(wheel, move);
    if (move.kind == MOVE_Ring) {
        wheel.ScriptGrabRing(move.fromRing);
        // Ten notches on a ring of 12 segments become 300 degrees.
        wheel.m_ringAngle[move.fromRing] =
            static_cast<float>(k) * 360.0f / static_cast<float>(wheel.m_numSegments);
    } else {
        wheel.ScriptGrabSegment(move.fromSeg);
        wheel.m_segOffset[move.fromSeg] = static_cast<float>(k) * wheel.m_ringWidth;
    }
    wheel.ScriptRelease();
    return wheel.m_moves > movesBefore;
}
