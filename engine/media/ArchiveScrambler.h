#pragma once
// The fixed reordering of the bytes of every complete group of four in an
// archive entry's data. The packer scrambles, the reader restores; a trailing
// group of one to three bytes is stored as it is.
#include <cstddef>
#include <cstdint>

class ArchiveScrambler {
public:
    // Byte i of a stored group is byte kOrder[i] of the original group.
    static constexpr int kOrder[4] = {2, 0, 3, 1};

    static void Scramble(uint8_t* data, size_t size);
    static void Unscramble(uint8_t* data, size_t size);
};
