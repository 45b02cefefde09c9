#include "PlayerData.h"

#include "platform/FileLock.h"
#include "platform/FileReader.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif
#include <vector>

namespace {

// The desktop's settings are a few short lines.
constexpr size_t kMostDesktopSettings = 64 * 1024;

// The new file's bytes reach the disk before it takes the old one's place.
bool FlushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0)
        return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// Puts fresh in place of path in one step.
bool ReplaceFile(const std::string& fresh, const std::string& path) {
#ifdef _WIN32
    return MoveFileExA(fresh.c_str(), path.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(fresh.c_str(), path.c_str()) == 0;
#endif
}

// The folder's entry for the renamed file reaches the disk too.
void FlushFolder(const std::string& path) {
#ifndef _WIN32
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
#else
    (void)path;
#endif
}

// Writes beside the file, flushes it to the disk and renames it over the old
// one, so a failed or interrupted write (even a crash or a power cut) never
// leaves a damaged file in place of a good one. False when it was not
// written; the old file is then as it was.
bool WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    const std::string fresh = path + ".new";
    std::FILE* f = std::fopen(fresh.c_str(), "wb");
    if (f == nullptr)
        return false;
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && FlushToDisk(f);
    if (std::fclose(f) != 0 || !written || !ReplaceFile(fresh, path)) {
        std::remove(fresh.c_str());
        return false;
    }
    FlushFolder(path);
    return true;
}

} // namespace

std::string PlayerData::PathOf(const char* file) const {
    return m_folder.empty() ? std::string(file) : (std::filesystem::path(m_folder) / file).string();
}

// A file of the player's is read only up to the size the game writes; a
// larger one is damaged. One that is there but cannot be read is kept as it
// is: it is remembered, told once, and not written over while the game runs.
std::optional<std::vector<uint8_t>>
PlayerData::ReadPlayerFile(const char* file, const std::string& path, size_t size) const {
    FileReader::Result read = FileReader::Read(path, size);
    if (read.status == FileReader::Status::Unreadable && m_unreadable.count(file) == 0)
        m_unreadable[file] = {path, read.reason, false};
    if (!read.IsRead())
        return std::nullopt;
    return std::move(read.bytes);
}

std::optional<std::vector<uint8_t>> PlayerData::ReadPlayerFile(const char* file,
                                                               size_t size) const {
    return ReadPlayerFile(file, PathOf(file), size);
}

bool PlayerData::WritePlayerFile(const char* file, const std::vector<uint8_t>& bytes) const {
    return IsKeptUnread(file) ? false : WriteWhole(PathOf(file), bytes);
}

// The lock beside the player's files (their folder made first, so that the
// very first save is locked too).
FileLock PlayerData::LockFiles() const {
    if (!m_folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(m_folder, error);
    }
    return FileLock(PathOf(kLockFile));
}

bool PlayerData::IsKeptUnread(const char* file) const {
    return m_unreadable.count(file) != 0;
}

std::vector<PlayerData::UnreadFile> PlayerData::TakeUnreadFilesToTell() const {
    std::vector<UnreadFile> untold;
    for (auto& [file, unread] : m_unreadable)
        if (!unread.told) {
            unread.told = true;
            untold.push_back({file, unread.path, unread.reason});
        }
    return untold;
}

std::optional<OptionsRecord> PlayerData::LoadOptions() const {
    const auto bytes = ReadPlayerFile(kOptionsFile, OptionsRecord::kSize);
    return bytes ? OptionsRecord::Parse(*bytes) : std::nullopt;
}

bool PlayerData::SaveOptions(const OptionsRecord& options) const {
    return WritePlayerFile(kOptionsFile, options.Encode());
}

bool PlayerData::LoadScores(ScoreTable tables[2]) const {
    const auto bytes = ReadPlayerFile(kScoresFile, ScoreFile::kSize);
    if (bytes)
        ScoreFile::Parse(*bytes, tables);
    m_scoresSeen = {tables[0], tables[1]};
    return bytes.has_value();
}

// Another copy of the game may have saved since this one read the file: it
// is read again, under the lock, and this copy's new entries are put into
// it, so neither copy's new entry is lost.
bool PlayerData::SaveScores(ScoreTable tables[2]) const {
    if (IsKeptUnread(kScoresFile))
        return false;
    const FileLock lock = LockFiles();
    ScoreTable merged[2] = {tables[0], tables[1]};
    if (const auto bytes = ReadPlayerFile(kScoresFile, ScoreFile::kSize)) {
        const auto before = m_scoresSeen.value_or(
            std::array<ScoreTable, 2>{ScoreFile::DefaultTable(), ScoreFile::DefaultTable()});
        merged[0] = merged[1] = ScoreFile::DefaultTable();
        ScoreFile::Parse(*bytes, merged);
        ScoreFile::AddNewEntries(before.data(), tables, merged);
    }
    if (!WritePlayerFile(kScoresFile, ScoreFile::Encode(merged)))
        return false;
    tables[0] = merged[0];
    tables[1] = merged[1];
    m_scoresSeen = {merged[0], merged[1]};
    return true;
}

std::optional<std::vector<bool>> PlayerData::LoadPuzzles(size_t puzzles) const {
    const auto bytes = ReadPlayerFile(kPuzzlesFile, puzzles);
    if (!bytes)
        return std::nullopt;
    std::vector<bool> solved;
    for (uint8_t b : *bytes)
        solved.push_back(b != 0);
    return solved;
}

// A puzzle another copy solved meanwhile stays solved.
bool PlayerData::SavePuzzles(std::vector<bool>& solved) const {
    if (IsKeptUnread(kPuzzlesFile))
        return false;
    const FileLock lock = LockFiles();
    std::vector<bool> merged = solved;
    if (const auto onDisk = LoadPuzzles(solved.size()))
        for (size_t i = 0; i < onDisk->size() && i < merged.size(); ++i)
            merged[i] = merged[i] || (*onDisk)[i];
    std::vector<uint8_t> bytes;
    for (bool s : merged)
        bytes.push_back(s ? 1 : 0);
    if (!WritePlayerFile(kPuzzlesFile, bytes))
        return false;
    solved = merged;
    return true;
}

std::string PlayerData::DesktopSettingsPath() const {
    return (std::filesystem::path(m_configFolder) / DesktopSettings::kFile).string();
}

DesktopSettings PlayerData::LoadDesktopSettings() const {
    if (m_configFolder.empty())
        return {};
    const auto bytes =
        ReadPlayerFile(DesktopSettings::kFile, DesktopSettingsPath(), kMostDesktopSettings);
    return bytes ? DesktopSettings::Parse(*bytes) : DesktopSettings{};
}

bool PlayerData::SaveDesktopSettings(const DesktopSettings& settings) const {
    if (m_configFolder.empty() || IsKeptUnread(DesktopSettings::kFile))
        return false;
    return WriteWhole(DesktopSettingsPath(), settings.Encode());
}

int PlayerData::AdoptFiles(const std::string& fromFolder) const {
    int copied = 0;
    for (const char* file : {kOptionsFile, kScoresFile, kPuzzlesFile}) {
        const auto from = std::filesystem::path(fromFolder) / file;
        const auto to = std::filesystem::path(PathOf(file));
        std::error_code error;
        if (std::filesystem::exists(to, error) || !std::filesystem::is_regular_file(from, error))
            continue;
        if (!to.parent_path().empty())
            std::filesystem::create_directories(to.parent_path(), error);
        if (std::filesystem::copy_file(from, to, error))
            ++copied;
    }
    return copied;
}
