/*
 * Turns a table's code counts and symbols into arrays that decode without walking bit by bit.
 * Build fills the short-code array and the per-length limits in one pass, then
 * BuildFastCoefficients derives its entries from the finished short-code array. DecodeLong finds
 * the longer codes from the limits and symbol offsets.
 */
#include "media/JpegHuffmanTable.h"

#include <algorithm>
#include <iterator>

bool JpegHuffmanTable::Build(const uint8_t* counts, const uint8_t* symbols) {
    // A failed build can leave the arrays half filled, so the table stays undefined until the end.
    m_defined = false;
    std::fill(std::begin(m_fast), std::end(m_fast), 0);
    // Codes are handed out in order: each length continues where the one
    // before stopped, with one more bit.
    uint32_t code = 0;
    int index = 0;
    for (int length = 1; length <= kMaxBits; ++length) {
        const int count = counts[length - 1];
        if (index + count > 256 || code + count > (1u << length))
            return false;
        // With two codes of length 2 and none shorter, length 3 starts at code 4 and index 2:
        // offset -2.
        m_symbolOffset[length] = index - static_cast<int>(code);
        for (int i = 0; i < count; ++i, ++code, ++index) {
            m_symbols[index] = symbols[index];
            if (length > kFastBits)
                continue;
            const int shift = kFastBits - length;
            const uint16_t entry = static_cast<uint16_t>((length << 8) | symbols[index]);
            // Each 9-bit pattern that begins with the code gets its entry: code 01 fills 128 to
            // 255.
            std::fill_n(m_fast + (code << shift), 1u << shift, entry);
        }
        m_end[length] = code << (kMaxBits - length);
        code <<= 1;
    }
    BuildFastCoefficients();
    m_defined = true;
    return true;
}

void JpegHuffmanTable::BuildFastCoefficients() {
    constexpr int kEndOfBlock = 64, kSixteenZeros = 0xF0;
    for (uint32_t look = 0; look < (1u << kFastBits); ++look) {
        m_fastCoefficient[look] = 0;
        const int codeLength = m_fast[look] >> 8;
        const int symbol = m_fast[look] & 0xFF;
        const int run = symbol >> 4;
        const int size = symbol & 15;
        const int total = codeLength + size;
        if (codeLength == 0 || total > kFastBits)
            continue;
        if (size == 0) {
            const int advance = symbol == kSixteenZeros ? 15 : kEndOfBlock;
            m_fastCoefficient[look] = advance * 256 + codeLength;
            continue;
        }
        // The value bits follow the code; a leading 0 bit means negative.
        int value = static_cast<int>((look >> (kFastBits - total)) & ((1u << size) - 1));
        // With three value bits, 010 is 2, below 4, and becomes 2 - 7 = -5; 101 stays 5.
        if (value < (1 << (size - 1)))
            value -= (1 << size) - 1;
        m_fastCoefficient[look] = value * 65536 + run * 256 + total;
    }
}

uint32_t JpegHuffmanTable::DecodeLong(uint32_t look) const {
    for (int length = kFastBits + 1; length <= kMaxBits; ++length) {
        // A length without codes repeats the previous length's limit, so it never matches here.
        if (look >= m_end[length])
            continue;
        const int code = static_cast<int>(look >> (kMaxBits - length));
        return (static_cast<uint32_t>(length) << 8) |
               m_symbols[(code + m_symbolOffset[length]) & 0xFF];
    }
    return 0;
}
