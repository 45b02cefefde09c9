/*
 * Turns layouts into lanes of small colour codes, and lanes into the key words a table stores. The
 * constructor settles the codes, bit widths, masks and move list that the other methods rely on;
 * it returns early when the sizes do not suit, so packing needs Fits() to be true first. ToKey and
 * FromKey must place each ring at the same bit offset.
 */
#include "WheelCodec.h"

#include <algorithm>

WheelCodec::WheelCodec(const Layout& start, const Layout& goal)
    : m_rings(start.Rings()), m_segments(start.Segments()) {
    if (goal.Rings() != m_rings || goal.Segments() != m_segments || m_rings < 1 || m_segments < 1 ||
        m_rings > PackedWheel::kMaxRings)
        return;
    CodeColours(start, goal);
    // One bit is the least, even for a single colour; five colours need three bits, since 4 < 5 <=
    // 8.
    while ((1 << m_bits) < Colours())
        ++m_bits;
    m_laneBits = m_segments * m_bits;
    if (m_laneBits > 64)
        return;
    m_cellMask = (std::uint64_t{1} << m_bits) - 1;
    // Shifting a 64-bit value by 64 is undefined, so a full lane gets its mask directly.
    m_laneMask = m_laneBits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m_laneBits) - 1;
    // Rounds up to whole words with the tag bits included: 4 rings of 24 bits make 96 + 12 = 108
    // bits, so 2 words.
    m_keyWords = (m_rings * m_laneBits + kTagBits + 63) / 64;
    m_fits = m_keyWords <= kMaxKeyWords;
    m_moves = WheelMove::AllFor(m_rings, m_segments);
}

void WheelCodec::CodeColours(const Layout& start, const Layout& goal) {
    std::vector<int> a, b;
    for (int r = 0; r < m_rings; ++r)
        for (int s = 0; s < m_segments; ++s) {
            a.push_back(start.At(r, s));
            b.push_back(goal.At(r, s));
        }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    // Compared before duplicates are dropped, so the counts matter too.
    m_sameColours = a == b;
    m_colours = a;
    m_colours.insert(m_colours.end(), b.begin(), b.end());
    std::sort(m_colours.begin(), m_colours.end());
    m_colours.erase(std::unique(m_colours.begin(), m_colours.end()), m_colours.end());
}

PackedWheel WheelCodec::Pack(const Layout& layout) const {
    PackedWheel wheel;
    for (int r = 0; r < m_rings; ++r)
        for (int s = 0; s < m_segments; ++s) {
            // The code is the colour's index in the sorted list, so the layout may hold only
            // colours of the start or the goal.
            const auto code =
                std::lower_bound(m_colours.begin(), m_colours.end(), layout.At(r, s)) -
                m_colours.begin();
            wheel.lanes[r] |= static_cast<std::uint64_t>(code) << (s * m_bits);
        }
    return wheel;
}

Layout WheelCodec::Unpack(const PackedWheel& wheel) const {
    Layout layout(m_rings, m_segments);
    for (int r = 0; r < m_rings; ++r)
        for (int s = 0; s < m_segments; ++s)
            layout.Set(r, s, m_colours[CodeAt(wheel, r, s)]);
    return layout;
}

void WheelCodec::SlideSegment(int segment, int rings, PackedWheel& wheel) const {
    const std::uint64_t column = m_cellMask << (segment * m_bits);
    std::uint64_t moved[PackedWheel::kMaxRings];
    // The whole column is copied out first, because the loop below overwrites cells it has yet to
    // move.
    for (int r = 0; r < m_rings; ++r)
        moved[r] = wheel.lanes[r] & column;
    // With 4 rings and a slide of 3, rings 0, 1, 2, 3 go to 3, 0, 1, 2; `rings` must be below
    // m_rings.
    for (int r = 0, to = rings; r < m_rings; ++r, to = to + 1 == m_rings ? 0 : to + 1)
        wheel.lanes[to] = (wheel.lanes[to] & ~column) | moved[r];
}

void WheelCodec::ToKey(const PackedWheel& wheel, std::uint64_t* key) const {
    std::fill(key, key + m_keyWords, 0);
    for (int r = 0; r < m_rings; ++r) {
        const int offset = r * m_laneBits, word = offset / 64, bit = offset % 64;
        key[word] |= wheel.lanes[r] << bit;
        // A lane may straddle two words: 24 bits at offset 48 leave 8 for the next. With bit 0
        // this is never taken, which also avoids a shift by 64.
        if (bit + m_laneBits > 64)
            key[word + 1] |= wheel.lanes[r] >> (64 - bit);
    }
}

void WheelCodec::FromKey(const std::uint64_t* key, PackedWheel& wheel) const {
    for (int r = 0; r < m_rings; ++r) {
        const int offset = r * m_laneBits, word = offset / 64, bit = offset % 64;
        std::uint64_t lane = key[word] >> bit;
        if (bit + m_laneBits > 64)
            lane |= key[word + 1] << (64 - bit);
        // Drops the next ring's bits and, in the last word, any tags above the lanes.
        wheel.lanes[r] = lane & m_laneMask;
    }
}
