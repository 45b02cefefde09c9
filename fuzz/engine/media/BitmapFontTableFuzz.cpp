/*
 * Reads arbitrary bytes as a font table and traps if an accepted table has a field out of range or
 * a greatest height below the first record's height; a refused table ends the run normally.
 */
#include "media/BitmapFontTable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto table = BitmapFontTable::Read(data, size);
    if (!table)
        return 0;
    // Every number is a run of at most eight digits: 0 to 99999999.
    for (int c = 0; c < BitmapFontTable::kCharacters; ++c)
        for (int f = 0; f < BitmapFontTable::kFields; ++f)
            if (table->Record(c)[f] < 0 || table->Record(c)[f] > 99999999)
                __builtin_trap();
    if (table->GreatestHeight() < table->Record(0)[BitmapFontTable::kHeight])
        __builtin_trap();
    return 0;
}
