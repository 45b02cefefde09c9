/*
 * Fills a fixed table from loose text by moving one shared position through it: Read asks
 * NextNumber for each field in turn and gives up at the first one missing, so a caller gets a full
 * table or none.
 */
#include "media/BitmapFontTable.h"

#include <algorithm>

namespace {

bool IsDigit(uint8_t c) {
    return c >= '0' && c <= '9';
}

// The next number at or after *at, leaving *at just past it; nothing once
// the text has run out.
std::optional<int> NextNumber(const uint8_t* text, size_t size, size_t* at) {
    while (*at < size && !IsDigit(text[*at]))
        ++*at;
    if (*at == size)
        return std::nullopt;
    const size_t start = *at;
    int value = 0;
    for (; *at < size && IsDigit(text[*at]); ++*at)
        if (*at - start < BitmapFontTable::kLongestNumber)
            value = value * 10 + (text[*at] - '0');
    // A longer run is walked to its end but summed only for its first eight digits, which keeps
    // value within an int; 123456789 gives 0, not 12345678.
    return *at - start > BitmapFontTable::kLongestNumber ? 0 : value;
}

} // namespace

std::optional<BitmapFontTable> BitmapFontTable::Read(const uint8_t* text, size_t size) {
    BitmapFontTable table;
    size_t at = 0;
    for (auto& record : table.m_records)
        for (int& number : record) {
            const std::optional<int> next = NextNumber(text, size, &at);
            if (!next)
                return std::nullopt;
            number = *next;
        }
    return table;
}

int BitmapFontTable::GreatestHeight() const {
    int height = 0;
    for (const auto& record : m_records)
        height = std::max(height, record[kHeight]);
    return height;
}
