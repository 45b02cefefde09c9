/*
 * Fills a table with one sine cycle on first use and reads between its entries.
 */
#include "SineTable.h"

#include <array>
#include <cmath>

namespace {

constexpr int kSize = 4096;

// The extra entry closes the cycle, giving index 4095 a neighbour to blend with.
const std::array<float, kSize + 1>& Table() {
    static const auto table = [] {
        std::array<float, kSize + 1> t{};
        for (int i = 0; i <= kSize; ++i)
            t[i] = static_cast<float>(std::sin(2.0 * M_PI * i / kSize));
        return t;
    }();
    return table;
}

} // namespace

float SineTable::At(double phase) {
    // Flooring wraps negative phases too: -0.25 becomes 0.75, entry 3072, which is -1.
    const double wrapped = phase - std::floor(phase);
    const double position = wrapped * kSize;
    const int index = static_cast<int>(position);
    const float fraction = static_cast<float>(position - index);
    const auto& table = Table();
    return table[index] + (table[index + 1] - table[index]) * fraction;
}
