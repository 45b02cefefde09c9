// The player's files as read at start-up: the bytes become each of the
// player's files in a folder of their own and go through the same reading
// as the game's (the careful file read, its size limits and the records),
// then what was read is written and read back alike.
#include "PlayerData.h"
#include "SaveRecords.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        char name[] = "/tmp/zandrel-fuzz-saves-XXXXXX";
        return std::string(mkdtemp(name) ? name : "/tmp");
    }();
    return folder;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        __builtin_trap();
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
}

void CheckRecords(const std::vector<uint8_t>& bytes) {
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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckRecords(std::vector<uint8_t>(data, data + size));
    PlayerData player;
    player.SetFolder(Folder());
    player.SetConfigFolder(Folder());
    for (const char* file : {PlayerData::kOptionsFile, PlayerData::kScoresFile,
                             PlayerData::kPuzzlesFile, DesktopSettings::kFile})
        WriteFile(player.PathOf(file), data, size);
    const auto options = player.LoadOptions();
    if (options && size != OptionsRecord::kSize)
        __builtin_trap(); // a file of another size is damaged
    ScoreTable tables[2] = {ScoreFile::DefaultTable(), ScoreFile::DefaultTable()};
    if (player.LoadScores(tables) != (size <= ScoreFile::kSize))
        __builtin_trap();
    const auto solved = player.LoadPuzzles(25);
    if (solved.has_value() != (size <= 25))
        __builtin_trap();
    player.LoadDesktopSettings();
    if (!player.TakeUnreadFilesToTell().empty())
        __builtin_trap(); // every one was there and readable
    // What was read is written whole and read back the same.
    ScoreTable again[2] = {ScoreFile::DefaultTable(), ScoreFile::DefaultTable()};
    if (!player.SaveScores(tables) || !player.LoadScores(again) ||
        ScoreFile::Encode(again) != ScoreFile::Encode(tables))
        __builtin_trap();
    return 0;
}
