#pragma once
// The player's files in the working directory: "options.cfg" (volumes, mute,
// full screen, help seen), "scores.bin" (the two high score tables) and
// "puzzles.bin" (one byte per puzzle: solved or not). It
// keeps no copy of the values: it reads them from and writes them into the
// objects that own them. Files are replaced whole and safely: a new file is
// written beside the old one and then takes its place.
#include <string>

class QuilletApp;

class PlayerData {
public:
    static constexpr const char* kOptionsFile = "options.cfg";
    static constexpr const char* kScoresFile = "scores.bin";
    static constexpr const char* kPuzzlesFile = "puzzles.bin";

    void SetApp(QuilletApp* app) { m_app = app; }
    // Where the files live; empty for the working directory (tests use
    // their own folder).
    void SetFolder(const std::string& folder) { m_folder = folder; }

    // Only the full-screen choice, before the window opens.
    void LoadEarlyOptions();
    void LoadOptions();
    void SaveOptions();
    void LoadScores();
    void SaveScores();
    void LoadPuzzles();
    void SavePuzzles();

    std::string PathOf(const char* file) const;

private:
    QuilletApp* m_app = nullptr;
    std::string m_folder;
};
