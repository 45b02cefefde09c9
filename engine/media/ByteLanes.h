#pragma once
// Lane helpers the JPEG decoder's transform and colour conversion share:
// vector types that GCC and Clang both provide, a clamp of sixteen 16-bit
// sums to bytes, and interleaves of one, two or four bytes, which the
// compilers turn into single pack and unpack instructions on any target.
#include <cstdint>

namespace ByteLanes {

using Short8 = int16_t __attribute__((vector_size(16)));
using Short16 = int16_t __attribute__((vector_size(32)));
using Byte16 = uint8_t __attribute__((vector_size(16)));
using Byte8 = uint8_t __attribute__((vector_size(8)));

// Sixteen sums (low's eight, then high's), each clamped to 0..255.
inline Byte16 Clamp255(Short8 low, Short8 high) {
    const Short8 zero = {}, top = zero + 255;
    low = low < zero ? zero : low;
    low = low > top ? top : low;
    high = high < zero ? zero : high;
    high = high > top ? top : high;
    const Short16 both =
        __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    return __builtin_convertvector(both, Byte16);
}

// Interleaves units of one, two or four bytes from the first (or second)
// halves of a and b.
inline Byte16 Zip1Low(Byte16 a, Byte16 b) {
    return __builtin_shufflevector(a, b, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
}
inline Byte16 Zip1High(Byte16 a, Byte16 b) {
    return __builtin_shufflevector(a, b, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15,
                                   31);
}
inline Byte16 Zip2Low(Byte16 a, Byte16 b) {
    return __builtin_shufflevector(a, b, 0, 1, 16, 17, 2, 3, 18, 19, 4, 5, 20, 21, 6, 7, 22, 23);
}
inline Byte16 Zip2High(Byte16 a, Byte16 b) {
    return __builtin_shufflevector(a, b, 8, 9, 24, 25, 10, 11, 26, 27, 12, 13, 28, 29, 14, 15, 30,
                                   31);
}
inline Byte16 Zip4Low(Byte16 a, Byte16 b) {
    return __builtin_shufflevector(a, b, 0, 1, 2, 3, 16, 17, 18, 19, 4, 5, 6, 7, 20, 21, 22, 23);
}
inline Byte16 Zip4High(Byte16 a, Byte16 b) {
    return __builtin_shufflevector(a, b, 8, 9, 10, 11, 24, 25, 26, 27, 12, 13, 14, 15, 28, 29, 30,
                                   31);
}

} // namespace ByteLanes
