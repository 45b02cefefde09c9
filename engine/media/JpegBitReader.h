#pragma once
// Reads the entropy-coded data of a JPEG scan, most significant bit first.
// The zero byte stuffed after every FF data byte is dropped. At a marker (FF
// followed by a non-zero byte) the reader stops advancing and keeps handing
// out FF bytes, so a marker is never taken as data; only Restart steps over
// one. Past the end of the buffer it hands out zero bits and never reads on.
//
// Everything used per coefficient is inline, so that a copy of the reader
// held in a local variable can live in registers while a block is decoded.
#include <cstddef>
#include <cstdint>
#include <cstring>

class JpegBitReader {
public:
    // Starts reading at data[pos]; the buffer ends at data[length].
    void Start(const uint8_t* data, size_t length, size_t pos);

    // Makes sure at least 32 bits are waiting: enough for one Huffman code
    // (at most 16 bits) and the value bits that follow it (at most 15).
    void Fill() {
        if (m_count < 32)
            Refill();
    }

    // The next n bits (1..32) as an unsigned number, without using them up.
    uint32_t Peek(int n) const { return static_cast<uint32_t>(m_bits >> (64 - n)); }

    void Skip(int n) {
        m_bits <<= n;
        m_count -= n;
    }

    // Reads an n-bit (1..15) value and turns it into the signed number it
    // codes: values with a leading 0 bit stand for negative numbers.
    int ReceiveSigned(int n) {
        const int value = static_cast<int>(Peek(n));
        Skip(n);
        return value < (1 << (n - 1)) ? value - (1 << n) + 1 : value;
    }

    // Drops the bits still waiting and steps over the restart marker that
    // ends the current interval.
    void Restart();

private:
    void Refill() {
        if (!RefillWhole())
            RefillByBytes();
    }
    bool RefillWhole();
    void RefillByBytes();
    uint8_t NextByte();
    static uint64_t BigEndian64(const uint8_t* p);

    const uint8_t* m_data = nullptr;
    size_t m_length = 0;
    size_t m_pos = 0;
    uint64_t m_bits = 0; // waiting bits, the next one in the top bit
    int m_count = 0;     // how many of m_bits are real
};

// Takes as many whole bytes as fit when the next eight hold no FF; false
// when the slow way is needed.
inline bool JpegBitReader::RefillWhole() {
    if (m_pos + 8 > m_length)
        return false;
    const uint64_t chunk = BigEndian64(m_data + m_pos);
    const uint64_t inverted = ~chunk; // an FF byte becomes a zero byte
    if (((inverted - 0x0101010101010101ull) & ~inverted & 0x8080808080808080ull) != 0)
        return false;
    const int bytes = (64 - m_count) / 8;
    m_bits |= (chunk >> (64 - 8 * bytes)) << (64 - m_count - 8 * bytes);
    m_count += 8 * bytes;
    m_pos += bytes;
    return true;
}

inline void JpegBitReader::RefillByBytes() {
    while (m_count <= 56) {
        m_bits |= static_cast<uint64_t>(NextByte()) << (56 - m_count);
        m_count += 8;
    }
}

inline uint8_t JpegBitReader::NextByte() {
    if (m_pos >= m_length)
        return 0;
    const uint8_t byte = m_data[m_pos];
    if (byte != 0xFF) {
        ++m_pos;
        return byte;
    }
    if (m_pos + 1 >= m_length)
        m_pos = m_length; // a last FF with nothing after it
    else if (m_data[m_pos + 1] == 0)
        m_pos += 2; // FF 00 stands for a data byte FF
    return 0xFF;
}

inline uint64_t JpegBitReader::BigEndian64(const uint8_t* p) {
    uint64_t value;
    std::memcpy(&value, p, sizeof value);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return value;
#else
    return __builtin_bswap64(value);
#endif
}
