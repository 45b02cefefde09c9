#include "media/BmpRunLength.h"

namespace {

// Where the next pixel goes; writes only inside the picture.
struct Cursor {
    std::vector<uint8_t>& indices;
    int width, height;
    int x = 0, y = 0;

    void Put(uint8_t index) {
        if (x >= width)
            return; // past the row's end: dropped
        if (y < height)
            indices[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                index;
        ++x;
    }
    void Jump(int right, int up) {
        x = x + right < width ? x + right : width;
        y = y + up < height ? y + up : height;
    }
};

// The nth index of a run or a literal: at 4 bits, the high nibble first.
uint8_t Nth(uint8_t byte, int n, int bits) {
    if (bits == 8)
        return byte;
    return n % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

} // namespace

bool BmpRunLength::Decode(const uint8_t* data, size_t size, int width, int height, int bits,
                          std::vector<uint8_t>& indices) {
    indices.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    Cursor at{indices, width, height};
    size_t i = 0;
    while (at.y < height) {
        if (size - i < 2)
            return false;
        const int count = data[i], value = data[i + 1];
        i += 2;
        if (count > 0) { // a run
            for (int n = 0; n < count; ++n)
                at.Put(Nth(static_cast<uint8_t>(value), n, bits));
        } else if (value == 0) { // the end of a line
            at.x = 0;
            ++at.y;
        } else if (value == 1) { // the end of the picture
            return true;
        } else if (value == 2) { // a jump right and up
            if (size - i < 2)
                return false;
            at.Jump(data[i], data[i + 1]);
            i += 2;
        } else { // literal indices, padded to a 16-bit boundary
            const size_t bytes = bits == 8 ? size_t(value) : (size_t(value) + 1) / 2;
            const size_t padded = (bytes + 1) & ~size_t(1);
            if (size - i < padded)
                return false;
            for (int n = 0; n < value; ++n)
                at.Put(Nth(data[i + static_cast<size_t>(bits == 8 ? n : n / 2)], n, bits));
            i += padded;
        }
    }
    return true;
}
