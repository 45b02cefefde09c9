#pragma once
// What a nidget will draw this frame, told before it draws: the box it draws
// in and a key that changes whenever anything it draws there changes. Two
// frames with the same look draw the same pixels, so the part of the screen
// under it need not be drawn again.
#include "widgets/ScreenBox.h"

#include <cstdint>
#include <cstring>
#include <string>

struct NidgetLook {
    ScreenBox box;
    uint64_t key = 0;
    // Every pixel of the box is written over, whatever was there.
    bool covers = false;
    // Whole pixels the nidget expects to write over, opaquely, before it
    // draws anything else: what is drawn beneath it there is never seen.
    // Having drawn, it tells whether it did (Nidget::WroteOverAsLooked).
    ScreenBox overwrites;

    bool operator==(const NidgetLook& o) const {
        return box == o.box && key == o.key && covers == o.covers && overwrites == o.overwrites;
    }
    bool operator!=(const NidgetLook& o) const { return !(*this == o); }

    // Mixes a value into the key (FNV-1a over its bytes).
    template <typename T> NidgetLook& Mix(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        return MixBytes(bytes, sizeof(T));
    }
    NidgetLook& MixText(const std::string& text) {
        Mix(text.size());
        return MixBytes(text.data(), text.size());
    }
    NidgetLook& MixBytes(const void* data, size_t size) {
        if (key == 0)
            key = 14695981039346656037ull;
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            key = (key ^ p[i]) * 1099511628211ull;
        return *this;
    }
};
