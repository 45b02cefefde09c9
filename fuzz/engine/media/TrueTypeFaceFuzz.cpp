// A font file read as the game reads its TrueType fonts: the face opened from
// memory and every character 0-127 rendered to coverage at the game's size.
#include "media/TrueTypeFace.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        TrueTypeFace face(std::vector<uint8_t>(data, data + size));
        face.SetSize(26);
        unsigned sum = 0;
        for (int c = 0; c < 128; ++c) {
            const TrueTypeGlyph glyph = face.Render(c);
            if (glyph.width < 0 || glyph.rows < 0 ||
                glyph.coverage.size() != size_t(glyph.width) * size_t(glyph.rows))
                __builtin_trap();
            for (const uint8_t coverage : glyph.coverage)
                sum += coverage;
        }
        return sum == 0x7FFFFFFF ? 1 : 0;
    } catch (const std::runtime_error&) {
        return 0; // the face or one of its glyphs was refused, as the game expects
    }
}
