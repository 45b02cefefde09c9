#include "PlayerData.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::optional<std::vector<uint8_t>> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Writes beside the file and renames over it, so a failed or interrupted
// write never leaves a damaged file in place of a good one.
void WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string fresh = path + ".new";
    std::FILE* f = std::fopen(fresh.c_str(), "wb");
    if (f == nullptr)
        return;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !written) {
        std::remove(fresh.c_str());
        return;
    }
    if (std::rename(fresh.c_str(), path.c_str()) != 0)
        std::remove(fresh.c_str());
}

} // namespace

std::string PlayerData::PathOf(const char* file) const {
    return m_folder.empty() ? std::string(file) : m_folder + "/" + file;
}

std::optional<OptionsRecord> PlayerData::LoadOptions() const {
    const auto bytes = ReadWhole(PathOf(kOptionsFile));
    return bytes ? OptionsRecord::Parse(*bytes) : std::nullopt;
}

void PlayerData::SaveOptions(const OptionsRecord& options) const {
    WriteWhole(PathOf(kOptionsFile), options.Encode());
}

bool PlayerData::LoadScores(ScoreTable tables[2]) const {
    const auto bytes = ReadWhole(PathOf(kScoresFile));
    if (!bytes)
        return false;
    ScoreFile::Parse(*bytes, tables);
    return true;
}

void PlayerData::SaveScores(const ScoreTable tables[2]) const {
    WriteWhole(PathOf(kScoresFile), ScoreFile::Encode(tables));
}

std::optional<std::vector<bool>> PlayerData::LoadPuzzles() const {
    const auto bytes = ReadWhole(PathOf(kPuzzlesFile));
    if (!bytes)
        return std::nullopt;
    std::vector<bool> solved;
    for (uint8_t b : *bytes)
        solved.push_back(b != 0);
    return solved;
}

void PlayerData::SavePuzzles(const std::vector<bool>& solved) const {
    std::vector<uint8_t> bytes;
    for (bool s : solved)
        bytes.push_back(s ? 1 : 0);
    WriteWhole(PathOf(kPuzzlesFile), bytes);
}
