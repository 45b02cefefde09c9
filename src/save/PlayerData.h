#pragma once
// The player's files: "options.cfg" (volumes, mute, full screen, help seen),
// "scores.bin" (the two high score tables) and "puzzles.bin" (one byte per
// puzzle: solved or not). It reads and writes plain records; what they hold
// is taken from and given to the game by the application. Files are replaced
// whole and safely: a new file is written beside the old one and then takes
// its place.
#include "SaveRecords.h"

#include <optional>
#include <string>
#include <vector>

class PlayerData {
public:
    static constexpr const char* kOptionsFile = "options.cfg";
    static constexpr const char* kScoresFile = "scores.bin";
    static constexpr const char* kPuzzlesFile = "puzzles.bin";

    // Where the files live; empty for the working directory (tests use
    // their own folder).
    void SetFolder(const std::string& folder) { m_folder = folder; }

    // Nothing when the file is missing or damaged.
    std::optional<OptionsRecord> LoadOptions() const;
    void SaveOptions(const OptionsRecord& options) const;
    // Reads the entries the file holds into the tables (the rest keep what
    // they had); false without a file.
    bool LoadScores(ScoreTable tables[2]) const;
    void SaveScores(const ScoreTable tables[2]) const;
    // The solved flag of each puzzle the file holds; nothing without a file.
    std::optional<std::vector<bool>> LoadPuzzles() const;
    void SavePuzzles(const std::vector<bool>& solved) const;

    std::string PathOf(const char* file) const;

private:
    std::string m_folder;
};
