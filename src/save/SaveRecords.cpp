/*
 * Turns the options and the two score tables into fixed-size byte records and back, and merges new
 * scores into a table. Each Encode writes at the offsets its Parse reads, so a field moved in one
 * must move in the other. AddNewEntries expects its disk tables best first, the order Parse leaves
 * them in. File access is the caller's part: only byte vectors pass through here.
 */
#include "SaveRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Built from single bytes, so neither the host's byte order nor the alignment of p matters. Each
// byte is widened first; a plain uint8_t would be promoted to signed int before the shift.
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void WriteU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// A stored volume; anything but a number from 0 to 1 gives full volume.
float ReadVolume(const uint8_t* p) {
    const uint32_t bits = ReadU32(p);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    // NaN has to be caught before the clamp, because both comparisons below are false for it and
    // it would pass through. Finite values are clamped: -0.5 becomes 0 and 1.7 becomes 1.
    if (!std::isfinite(v))
        return 1.0f;
    return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
}

void WriteFloat(uint8_t* p, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    WriteU32(p, bits);
}

// The name up to its first zero byte, never past its field; characters the
// game's fonts cannot draw become '?'.
std::string ReadName(const uint8_t* p) {
    std::string name;
    for (size_t i = 0; i < ScoreEntry::kNameBytes - 1 && p[i] != 0; ++i)
        name += p[i] >= 32 && p[i] < 127 ? static_cast<char>(p[i]) : '?';
    return name;
}

} // namespace

std::optional<OptionsRecord> OptionsRecord::Parse(const std::vector<uint8_t>& bytes) {
    // The size is tested first so that the tag is read only from a buffer that holds it. A longer
    // buffer is accepted and its extra bytes are ignored.
    if (bytes.size() < kSize || static_cast<int32_t>(ReadU32(bytes.data())) != kTag)
        return std::nullopt;
    const uint8_t* p = bytes.data();
    OptionsRecord r;
    r.masterVolume = ReadVolume(p + 4);
    r.musicVolume = ReadVolume(p + 8);
    r.effectsVolume = ReadVolume(p + 12);
    r.muted = p[16] != 0;
    r.fullscreen = p[17] != 0;
    // The 11 page flags fill bytes 18 to 28 and the 4 sequence flags bytes 29 to 32. One more page
    // would run into the first sequence flag unless the offset 29 moves too.
    for (int i = 0; i < kHelpPages; ++i)
        r.pageSeen[i] = p[18 + i] != 0;
    for (int i = 0; i < kHelpSequences; ++i)
        r.sequenceSeen[i] = p[29 + i] != 0;
    return r;
}

std::vector<uint8_t> OptionsRecord::Encode() const {
    std::vector<uint8_t> bytes(kSize, 0);
    uint8_t* p = bytes.data();
    WriteU32(p, static_cast<uint32_t>(kTag));
    WriteFloat(p + 4, masterVolume);
    WriteFloat(p + 8, musicVolume);
    WriteFloat(p + 12, effectsVolume);
    p[16] = muted ? 1 : 0;
    p[17] = fullscreen ? 1 : 0;
    for (int i = 0; i < kHelpPages; ++i)
        p[18 + i] = pageSeen[i] ? 1 : 0;
    for (int i = 0; i < kHelpSequences; ++i)
        p[29 + i] = sequenceSeen[i] ? 1 : 0;
    return bytes;
}

ScoreTable ScoreFile::DefaultTable() {
    ScoreTable table;
    for (int i = 0; i < kTableEntries; ++i)
        table[static_cast<size_t>(i)] = {"AAA", 9 - i, 999 - 111 * i};
    return table;
}

// An entry with a negative level or score is damaged: it takes the default
// entry of its place, and the file's other entries stay. The tables are then
// put in order, best first (equal scores keep the file's order), because the
// game inserts new entries into an ordered table.
int ScoreFile::Parse(const std::vector<uint8_t>& bytes, ScoreTable tables[2]) {
    const ScoreTable defaults = DefaultTable();
    // The division drops a partial entry at the end: 100 bytes hold two entries and the last 4
    // bytes are ignored.
    const size_t whole = bytes.size() / ScoreEntry::kSize;
    int read = 0;
    for (size_t n = 0; n < whole && n < 2 * kTableEntries; ++n, ++read) {
        const uint8_t* p = bytes.data() + n * ScoreEntry::kSize;
        // Entry 13 of the file is place 3 of the second table.
        ScoreEntry& e = tables[n / kTableEntries][n % kTableEntries];
        e.name = ReadName(p);
        e.level = static_cast<int32_t>(ReadU32(p + 40));
        e.score = static_cast<int32_t>(ReadU32(p + 44));
        if (e.level < 0 || e.score < 0)
            e = defaults[n % kTableEntries];
    }
    for (int t = 0; t < 2; ++t)
        std::stable_sort(
            tables[t].begin(), tables[t].end(),
            [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
    return read;
}

void ScoreFile::AddNewEntries(const ScoreTable before[2], const ScoreTable now[2],
                              ScoreTable disk[2]) {
    for (int t = 0; t < 2; ++t) {
        // Matches are struck from this copy, so duplicates are counted: with one such entry in
        // before and two in now, the second is new.
        std::vector<ScoreEntry> known(before[t].begin(), before[t].end());
        for (const ScoreEntry& entry : now[t]) {
            const auto seen = std::find(known.begin(), known.end(), entry);
            if (seen != known.end()) {
                known.erase(seen); // each entry of before stands for one of now
                continue;
            }
            ScoreTable& table = disk[t];
            // Strictly lower, so a new 500 goes below the 500s already there. If no score is
            // lower, the entry is dropped.
            const auto lower = std::find_if(table.begin(), table.end(), [&](const ScoreEntry& e) {
                return e.score < entry.score;
            });
            if (lower == table.end())
                continue;
            // Copies from the back because the ranges overlap; the last entry is overwritten. If
            // lower is the last place, nothing moves.
            std::move_backward(lower, table.end() - 1, table.end());
            *lower = entry;
        }
    }
}

std::vector<uint8_t> ScoreFile::Encode(const ScoreTable tables[2]) {
    std::vector<uint8_t> bytes(kSize, 0);
    for (size_t n = 0; n < 2 * kTableEntries; ++n) {
        uint8_t* p = bytes.data() + n * ScoreEntry::kSize;
        const ScoreEntry& e = tables[n / kTableEntries][n % kTableEntries];
        // Cutting the name at 39 bytes leaves at least one zero of the cleared buffer after it,
        // where ReadName stops.
        const size_t length = std::min(e.name.size(), ScoreEntry::kNameBytes - 1);
        std::memcpy(p, e.name.data(), length);
        WriteU32(p + 40, static_cast<uint32_t>(e.level));
        WriteU32(p + 44, static_cast<uint32_t>(e.score));
    }
    return bytes;
}
