#pragma once
// The byte layouts of the player's files: "options.cfg" (36 bytes: volumes,
// mute, full screen and the help pages seen) and "scores.bin" (two tables of
// ten 48-byte entries), little-endian. Reading never trusts the bytes: a
// wrong tag, a short file or odd values leave the defaults.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr int kHelpPages = 11;
constexpr int kHelpSequences = 4;

struct OptionsRecord {
    static constexpr size_t kSize = 36;
    static constexpr int32_t kTag = 28;

    float masterVolume = 1.0f, musicVolume = 1.0f, effectsVolume = 1.0f;
    bool muted = false;
    bool fullscreen = true;
    bool pageSeen[kHelpPages] = {};
    bool sequenceSeen[kHelpSequences] = {};

    // Null for a file too short to hold the record or with another tag.
    static std::optional<OptionsRecord> Parse(const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> Encode() const;
};

struct ScoreEntry {
    static constexpr size_t kSize = 48;
    static constexpr size_t kNameBytes = 40;
    static constexpr size_t kMaxName = 10;

    std::string name;
    int level = 0;
    int score = 0;
};

constexpr int kTableEntries = 10;
using ScoreTable = std::array<ScoreEntry, kTableEntries>;

struct ScoreFile {
    static constexpr size_t kSize = 2 * kTableEntries * ScoreEntry::kSize;

    // The ten "AAA" entries, 999 down to 0, levels 9 down to 0.
    static ScoreTable DefaultTable();
    // Reads the whole entries the bytes hold into the two tables (Relaxed
    // first); entries past the end keep what they had, damaged ones (negative
    // level or score) take the default, and each table ends best first.
    // Returns how many entries the bytes held.
    static int Parse(const std::vector<uint8_t>& bytes, ScoreTable tables[2]);
    static std::vector<uint8_t> Encode(const ScoreTable tables[2]);
    // Two copies of the game share the file: the entries `now` holds that
    // `before` did not (this copy's new ones) are put into `disk` (the table
    // on disk, another copy's new entries and all), each above the first
    // lower score, the lowest falling off the end.
    static void AddNewEntries(const ScoreTable before[2], const ScoreTable now[2],
                              ScoreTable disk[2]);
};

inline bool operator==(const ScoreEntry& a, const ScoreEntry& b) {
    return a.name == b.name && a.level == b.level && a.score == b.score;
}
