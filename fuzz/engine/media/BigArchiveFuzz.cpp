// Archive bytes as the game reads them: the directory, then every entry.
#include "media/BigArchive.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BigArchive archive = BigArchive::FromBytes(data, size);
    for (int i = 0; i < archive.GetCount(); ++i) {
        const auto& entry = archive.GetEntryInfo(i);
        if (entry.data && entry.data->size() != static_cast<size_t>(entry.uncompressedSize))
            __builtin_trap();
        archive.FindEntry(entry.name);
    }
    return 0;
}
