#pragma once
// One move of Puzzle Mode: a ring turned or a segment slid, by any number of
// notches, counts as one.
//
// Notation: "r<ring>+<notches>" turns a ring, "s<segment>+<rings>" slides a
// segment; a solution is its moves separated by single spaces, e.g.
// "r2+1 s3+2", and the empty text is no move at all.
//   r R+K  turns ring R (0 = innermost) by K notches, 1 <= K < segments: the
//          block at segment s ends at segment (s - K) mod segments, as the
//          game's Wheel::RingShift does with snapToNotch K.
//   s S+K  slides segment S outward by K rings, 1 <= K < rings, wrapping from
//          the outermost ring to ring 0: the block at ring r ends at ring
//          (r + K) mod rings, as Wheel::SegmentShift does (not through the
//          centre) with snapToNotch K. An inward slide by J is s S+(rings-J).
#include <string>
#include <vector>

class Layout;

class WheelMove {
public:
    enum Kind { Ring, Segment };

    WheelMove() = default;
    WheelMove(Kind kind, int line, int amount) : kind(kind), line(line), amount(amount) {}

    static bool Parse(const std::string& text, WheelMove& out);
    std::string ToText() const;
    // A whole solution; false (and out untouched) on any malformed move.
    static bool ParseList(const std::string& text, std::vector<WheelMove>& out);
    static std::string FormatList(const std::vector<WheelMove>& moves);

    // Every move a wheel of this size has: each ring by 1..segments-1
    // notches, then each segment by 1..rings-1 rings.
    static std::vector<WheelMove> AllFor(int rings, int segments);

    bool FitsWheel(int rings, int segments) const;
    // The move that undoes this one on a wheel of the size.
    WheelMove Inverse(int rings, int segments) const;
    // Moves of one kind on different lines touch different cells, so their
    // order does not matter; a search tries only rising lines within such a
    // run, and never the same line twice in a row.
    bool MayFollow(const WheelMove& previous) const;
    void ApplyTo(Layout& layout) const;

    bool operator==(const WheelMove& o) const {
        return kind == o.kind && line == o.line && amount == o.amount;
    }

    Kind kind = Ring;
    int line = 0;   // the ring turned or the segment slid
    int amount = 1; // notches or rings, always positive
};
