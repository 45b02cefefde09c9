#pragma once
// The character table of a bitmap font: a text file with six numbers for
// each character code 0-127 in order - x, y (top row, counted from the
// picture's top), width, height, advance and offset (how far the quad is
// shifted left of the drawing position). Numbers are runs of decimal digits;
// anything else between them (commas, spaces, line ends, minus signs, words)
// only separates them, so every number reads as non-negative, and a run of
// more than eight digits counts as 0.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

class BitmapFontTable {
public:
    static constexpr int kCharacters = 128;
    // The positions of a record's numbers.
    enum Field { kX, kY, kWidth, kHeight, kAdvance, kOffset, kFields };
    static constexpr int kLongestNumber = 8;

    // The table, or nothing when the text holds fewer than 128 records.
    // Numbers after the last record are ignored.
    static std::optional<BitmapFontTable> Read(const uint8_t* text, size_t size);

    // The six numbers of character code c (0-127), in Field order.
    const int* Record(int c) const { return m_records[c].data(); }
    // The greatest character height of the table.
    int GreatestHeight() const;

private:
    std::array<std::array<int, kFields>, kCharacters> m_records{};
};
