/*
 * Counts the colours of the target's rings and segments once, then measures a wheel against them
 * to bound the slides and turns still needed. Surplus handles one line; the two public methods
 * take the largest result.
 */
#include "LowerBound.h"

#include <algorithm>
#include <cstring>

namespace {

// Cells of a line that the target line has no room for, the target's counts
// of each colour given in `room` (used up on the way).
template <class CodeOf> int Surplus(int cells, std::uint8_t* room, CodeOf codeOf) {
    int surplus = 0;
    for (int i = 0; i < cells; ++i) {
        std::uint8_t& left = room[codeOf(i)];
        const int fits = left != 0 ? 1 : 0;
        left = static_cast<std::uint8_t>(left - fits);
        surplus += 1 - fits;
    }
    return surplus;
}

} // namespace

// The codec is held by reference and must outlive this object.
LowerBound::LowerBound(const WheelCodec& codec, const PackedWheel& target)
    : m_codec(codec), m_target(target), m_usable(codec.Colours() <= kMaxColours),
      m_ringCounts(static_cast<std::size_t>(codec.Rings() * kMaxColours)),
      m_segmentCounts(static_cast<std::size_t>(codec.Segments() * kMaxColours)) {
    // With too many colours the tables stay zero and both parts are given as 0, which is still a
    // valid bound.
    if (!m_usable)
        return;
    for (int r = 0; r < codec.Rings(); ++r)
        for (int s = 0; s < codec.Segments(); ++s) {
            const int c = codec.CodeAt(target, r, s);
            ++m_ringCounts[r * kMaxColours + c];
            ++m_segmentCounts[s * kMaxColours + c];
        }
}

int LowerBound::SlidesNeeded(const PackedWheel& wheel) const {
    if (!m_usable)
        return 0;
    int most = 0;
    for (int r = 0; r < m_codec.Rings(); ++r) {
        std::uint8_t room[kMaxColours];
        // A copy, since Surplus uses the counts up.
        std::memcpy(room, &m_ringCounts[r * kMaxColours], kMaxColours);
        most = std::max(most, Surplus(m_codec.Segments(), room,
                                      [&](int s) { return m_codec.CodeAt(wheel, r, s); }));
    }
    return most;
}

int LowerBound::TurnsNeeded(const PackedWheel& wheel) const {
    if (!m_usable)
        return 0;
    int most = 0;
    for (int s = 0; s < m_codec.Segments(); ++s) {
        std::uint8_t room[kMaxColours];
        std::memcpy(room, &m_segmentCounts[s * kMaxColours], kMaxColours);
        // The largest, not the sum: one turn can mend a cell in each segment at once, so surpluses
        // of 2, 1 and 1 prove 2 turns, not 4.
        most = std::max(most, Surplus(m_codec.Rings(), room,
                                      [&](int r) { return m_codec.CodeAt(wheel, r, s); }));
    }
    return most;
}
