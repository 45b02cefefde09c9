#pragma once
// A lower bound on the moves from a packed wheel to a target, never more than
// the true figure, for pruning the depth-first searches.
//
// A ring turn keeps every ring's colours and changes one cell of each
// segment; a segment slide keeps every segment's colours and changes one cell
// of each ring. So if some ring holds k colours (counted with repeats) that
// its target ring lacks, at least k slides are still needed, and if some
// segment holds j that its target segment lacks, at least j turns. The bound
// is the largest such k plus the largest such j (and 1 for any other wheel
// that is not the target). As a turn leaves the slides' part as it was, and a
// slide the turns' part, a search can work out only the other part.
#include "PackedWheel.h"
#include "WheelCodec.h"

#include <cstdint>
#include <vector>

class LowerBound {
public:
    LowerBound(const WheelCodec& codec, const PackedWheel& target);

    int Of(const PackedWheel& wheel) const {
        return Sum(wheel, SlidesNeeded(wheel), TurnsNeeded(wheel));
    }
    // The two parts, and the bound made of them.
    int SlidesNeeded(const PackedWheel& wheel) const;
    int TurnsNeeded(const PackedWheel& wheel) const;
    int Sum(const PackedWheel& wheel, int slides, int turns) const {
        return slides + turns > 0 || wheel == m_target ? slides + turns : 1;
    }

private:
    static constexpr int kMaxColours = 16;

    const WheelCodec& m_codec;
    PackedWheel m_target;
    bool m_usable;
    // How many of each colour code each target ring and segment holds.
    std::vector<std::uint8_t> m_ringCounts, m_segmentCounts; // [line x kMaxColours]
};
