#pragma once
// One Huffman table of a JPEG file (DC or AC), made from the code counts and
// symbols of a DHT segment. Codes up to kFastBits long are found with one
// look-up; longer ones by comparing against the last code of each length.
#include "media/JpegBitReader.h"

#include <cstdint>

class JpegHuffmanTable {
public:
    // counts[i] is the number of codes of length i + 1 (16 entries); the
    // symbols follow in code order. Fails when there are more than 256
    // symbols or more codes of some length than that length can hold.
    bool Build(const uint8_t* counts, const uint8_t* symbols);

    bool IsDefined() const { return m_defined; }
    void Clear() { m_defined = false; }

    // Decodes one symbol; the reader must hold at least 16 bits. A bit
    // pattern that is no code of the table gives 0 and uses no bits.
    int Decode(JpegBitReader& bits) const {
        uint32_t entry = m_fast[bits.Peek(kFastBits)];
        if (entry == 0)
            entry = DecodeLong(bits.Peek(kMaxBits));
        bits.Skip(static_cast<int>(entry >> 8));
        return entry & 0xFF;
    }

    // For AC tables: when the next kFastBits bits hold a whole code together
    // with its value bits, gives the value times 65536 plus the positions to
    // advance times 256 plus the bits to skip; else 0. The end of block
    // advances by 64, past any block; sixteen zeros (ZRL) advance by 15 with
    // the value 0. Symbols of no value bits other than ZRL end the block.
    int32_t PeekCoefficient(const JpegBitReader& bits) const {
        return m_fastCoefficient[bits.Peek(kFastBits)];
    }

private:
    static constexpr int kFastBits = 9;
    static constexpr int kMaxBits = 16;

    // Code length times 256 plus symbol for the code at the top of `look`
    // (the next 16 bits), 0 when there is no such code.
    uint32_t DecodeLong(uint32_t look) const;
    void BuildFastCoefficients();

    // Code length in the high byte, symbol in the low byte; 0 for codes
    // longer than kFastBits.
    uint16_t m_fast[1 << kFastBits] = {};
    int32_t m_fastCoefficient[1 << kFastBits] = {};
    // Per length: one past the last code of that length, shifted to 16 bits.
    uint32_t m_end[kMaxBits + 1] = {};
    // Per length: add to a code to get its symbol's index.
    int m_symbolOffset[kMaxBits + 1] = {};
    uint8_t m_symbols[256] = {};
    bool m_defined = false;
};
