#pragma once
// The player's files: "options.cfg" (volumes, mute, full screen, help seen),
// "scores.bin" (the two high score tables) and "puzzles.bin" (one byte per
// puzzle: solved or not), in the player's own folder. It reads and writes
// plain records; what they hold is taken from and given to the game by the
// application. Files are replaced whole and safely: a new file is written
// beside the old one, flushed to the disk, and then takes its place.
#include "DesktopSettings.h"
#include "SaveRecords.h"
#include "platform/FileLock.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

class PlayerData {
public:
    static constexpr const char* kOptionsFile = "options.cfg";
    static constexpr const char* kScoresFile = "scores.bin";
    static constexpr const char* kPuzzlesFile = "puzzles.bin";
    // Held while the scores or the puzzles are read again and written, so
    // that two copies of the game take turns.
    static constexpr const char* kLockFile = "zandrel.lock";

    // Where the files live (the player's folder, made when first written);
    // empty for the working directory.
    void SetFolder(const std::string& folder) { m_folder = folder; }
    const std::string& GetFolder() const { return m_folder; }

    // Nothing when the file is missing, damaged or unreadable. A file that is
    // there but cannot be read is never written over by this PlayerData:
    // its Save says false.
    std::optional<OptionsRecord> LoadOptions() const;
    // Each Save says whether the file was written.
    bool SaveOptions(const OptionsRecord& options) const;
    // Reads the entries the file holds into the tables (the rest keep what
    // they had); false without a file.
    bool LoadScores(ScoreTable tables[2]) const;
    // Writes the tables with what another copy of the game saved since they
    // were read: the file is read again under the lock and the entries these
    // tables gained are put into it. The tables become what was written.
    bool SaveScores(ScoreTable tables[2]) const;
    // The solved flag of each puzzle the file holds (one byte for each of at
    // most `puzzles`); nothing without a file.
    std::optional<std::vector<bool>> LoadPuzzles(size_t puzzles) const;
    // Writes the flags, each puzzle solved here or in the file; `solved`
    // becomes what was written.
    bool SavePuzzles(std::vector<bool>& solved) const;
    // Copies the files the folder has and the player's folder has not yet
    // (the files of an older version, kept in its working directory); never
    // deletes. How many were copied.
    int AdoptFiles(const std::string& fromFolder) const;

    // The desktop's settings live in a folder of their own (the player's
    // settings folder); defaults without a file or a folder.
    void SetConfigFolder(const std::string& folder) { m_configFolder = folder; }
    DesktopSettings LoadDesktopSettings() const;
    bool SaveDesktopSettings(const DesktopSettings& settings) const;

    std::string PathOf(const char* file) const;

    // A file found but not read, kept as it is while the game runs.
    struct UnreadFile {
        std::string file, path, reason;
    };
    bool IsKeptUnread(const char* file) const;
    // The files found unreadable since last asked, each given once.
    std::vector<UnreadFile> TakeUnreadFilesToTell() const;

private:
    std::string DesktopSettingsPath() const;
    std::optional<std::vector<uint8_t>> ReadPlayerFile(const char* file, size_t size) const;
    std::optional<std::vector<uint8_t>> ReadPlayerFile(const char* file, const std::string& path,
                                                       size_t size) const;
    bool WritePlayerFile(const char* file, const std::vector<uint8_t>& bytes) const;
    FileLock LockFiles() const;

    struct Unread {
        std::string path, reason;
        bool told = false;
    };
    std::string m_folder, m_configFolder;
    mutable std::map<std::string, Unread> m_unreadable;
    // The tables as this copy last read or wrote them.
    mutable std::optional<std::array<ScoreTable, 2>> m_scoresSeen;
};
