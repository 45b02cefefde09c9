#pragma once
// Packs the layouts of one puzzle for the searches: the colours of the start
// and the goal get dense codes of as few bits as they need, each ring fills
// one lane of a PackedWheel, and a packed wheel is squeezed into a key of a
// few 64-bit words (the rings one after the other) for the state tables.
// It also plays moves on packed wheels, the hottest work of a search.
#include "Layout.h"
#include "PackedWheel.h"
#include "WheelMove.h"

#include <cstdint>
#include <vector>

class WheelCodec {
public:
    static constexpr int kMaxKeyWords = 4;
    // Bits left free at the top of a key's last word for the tables' tags.
    static constexpr int kTagBits = 12;

    WheelCodec(const Layout& start, const Layout& goal);

    // The layouts have one size and it packs: at most 16 rings, segments x
    // bits per cell at most 64, and the key within kMaxKeyWords words.
    bool Fits() const { return m_fits; }
    // Both layouts have the same colours the same number of times, which a
    // solution needs.
    bool SameColours() const { return m_sameColours; }

    int Rings() const { return m_rings; }
    int Segments() const { return m_segments; }
    int Colours() const { return static_cast<int>(m_colours.size()); }
    int KeyWords() const { return m_keyWords; }
    const std::vector<WheelMove>& Moves() const { return m_moves; }

    PackedWheel Pack(const Layout& layout) const;
    Layout Unpack(const PackedWheel& wheel) const;
    int CodeAt(const PackedWheel& wheel, int ring, int segment) const {
        return static_cast<int>((wheel.lanes[ring] >> (segment * m_bits)) & m_cellMask);
    }

    void Apply(const WheelMove& move, PackedWheel& wheel) const {
        if (move.kind == WheelMove::Ring)
            TurnRing(move.line, move.amount, wheel);
        else
            SlideSegment(move.line, move.amount, wheel);
    }

    // The wheels are equal (the lanes beyond the rings are not looked at).
    bool Same(const PackedWheel& a, const PackedWheel& b) const {
        for (int r = 0; r < m_rings; ++r)
            if (a.lanes[r] != b.lanes[r])
                return false;
        return true;
    }

    void ToKey(const PackedWheel& wheel, std::uint64_t* key) const;
    void FromKey(const std::uint64_t* key, PackedWheel& wheel) const;

private:
    void TurnRing(int ring, int notches, PackedWheel& wheel) const {
        const std::uint64_t x = wheel.lanes[ring];
        const int shift = notches * m_bits;
        wheel.lanes[ring] = ((x >> shift) | (x << (m_laneBits - shift))) & m_laneMask;
    }
    void SlideSegment(int segment, int rings, PackedWheel& wheel) const;
    void CodeColours(const Layout& start, const Layout& goal);

    int m_rings = 0, m_segments = 0;
    int m_bits = 1, m_laneBits = 1, m_keyWords = 1;
    std::uint64_t m_cellMask = 1, m_laneMask = 1;
    bool m_fits = false, m_sameColours = false;
    std::vector<int> m_colours; // code -> colour
    std::vector<WheelMove> m_moves;
};
