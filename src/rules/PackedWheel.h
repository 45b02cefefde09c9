#pragma once
// A wheel as the searches hold it: each ring one 64-bit lane, each cell a
// few bits in it (segment s at bit s x bits) holding its colour's code.
// WheelCodec knows the sizes and does the work.
#include <array>
#include <cstdint>

struct PackedWheel {
    static constexpr int kMaxRings = 16;
    std::array<std::uint64_t, kMaxRings> lanes{};

    bool operator==(const PackedWheel& o) const { return lanes == o.lanes; }
    bool operator!=(const PackedWheel& o) const { return lanes != o.lanes; }
};
