/*
 * Permutes bytes in place, group by group; the two methods undo each other.
 */
#include "media/ArchiveScrambler.h"

void ArchiveScrambler::Scramble(uint8_t* data, size_t size) {
    for (size_t at = 0; at + 4 <= size; at += 4) {
        const uint8_t plain[4] = {data[at], data[at + 1], data[at + 2], data[at + 3]};
        for (int i = 0; i < 4; ++i)
            data[at + i] = plain[kOrder[i]];
    }
}

void ArchiveScrambler::Unscramble(uint8_t* data, size_t size) {
    for (size_t at = 0; at + 4 <= size; at += 4) {
        // The copy is needed because writes overwrite bytes still to be read. Stored C A D B
        // becomes A B C D.
        const uint8_t stored[4] = {data[at], data[at + 1], data[at + 2], data[at + 3]};
        for (int i = 0; i < 4; ++i)
            data[at + kOrder[i]] = stored[i];
    }
}
