// The player's options and score files, as read at start-up.
#include "SaveRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    if (const auto options = OptionsRecord::Parse(bytes)) {
        if (!(options->masterVolume >= 0.0f && options->masterVolume <= 1.0f))
            __builtin_trap();
        if (OptionsRecord::Parse(options->Encode())->musicVolume != options->musicVolume)
            __builtin_trap();
    }
    ScoreTable tables[2] = {ScoreFile::DefaultTable(), ScoreFile::DefaultTable()};
    ScoreFile::Parse(bytes, tables);
    for (const ScoreTable& table : tables)
        for (const ScoreEntry& entry : table)
            for (char c : entry.name)
                if (c < 32 || c > 126 || entry.name.size() >= ScoreEntry::kNameBytes)
                    __builtin_trap();
    if (ScoreFile::Encode(tables).size() != ScoreFile::kSize)
        __builtin_trap();
    return 0;
}
