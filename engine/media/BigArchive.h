#pragma once
// Reader of the game's packed archive: a directory of named entries, each one
// zlib stream whose inflated bytes are scrambled in groups of four. The
// directory is read when the archive is opened, and indexed by name so that a
// look-up costs the same however many entries there are; an entry's data is
// read only when asked for.
//
// Layout (32-bit little-endian signed integers, no magic): the entry count,
// then per entry the name length, the name bytes, the uncompressed size, the
// compressed size and the absolute offset of the stored bytes.
//
// Damaged archives: a directory that does not fit in the file (a negative or
// absurd count or name length, or one that runs past the end) makes the whole
// archive empty. An entry whose stored bytes lie outside the file, whose sizes
// are negative or impossible, or whose zlib stream fails or inflates to fewer
// bytes than the directory says is absent: reading it yields nothing.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class ByteSource;

struct BigArchiveEntry {
    std::string name;
    int32_t uncompressedSize = 0;
    int32_t compressedSize = 0;
    int32_t dataOffset = 0;
    std::optional<std::vector<uint8_t>> data; // inflated and restored, once read
};

class BigArchive {
public:
    BigArchive(const std::string& path, bool loadAll);

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // True when the file was there but its directory did not fit in it.
    bool IsDamaged() const { return m_damaged; }
    const BigArchiveEntry& GetEntryInfo(int index) const { return m_entries[index]; }

    // Index of the first entry whose name equals name exactly, or -1.
    int FindEntry(const std::string& name) const;

    // True when the archive was read from a file that still holds, byte for
    // byte and at the same size, the directory that was read (or that is
    // still missing): every entry is then still where the directory says.
    // Costs one read of the directory's bytes, none of the parsing.
    bool MatchesFile() const;

    // The entry's data, read if need be; the archive keeps it, and later calls
    // give the same buffer. Null for a bad index or an entry that cannot be
    // read.
    const std::vector<uint8_t>* GetEntry(int index);
    const std::vector<uint8_t>* GetEntry(const std::string& name);

    // The same, but the caller takes the data and the archive forgets it (a
    // later call reads the entry again).
    std::optional<std::vector<uint8_t>> DetachEntry(int index);
    std::optional<std::vector<uint8_t>> DetachEntry(const std::string& name);

    // Decodes a whole archive held in memory (directory and entries), as the
    // file reader does; for checking archive bytes without a file.
    static BigArchive FromBytes(const uint8_t* data, size_t size);

private:
    BigArchive() = default;
    void ReadDirectory(ByteSource& source);
    void IndexNames();
    bool FileHoldsDirectory(std::ifstream& in) const;
    bool ReadEntry(BigArchiveEntry& entry);
    static bool Inflate(const uint8_t* stored, BigArchiveEntry& entry);

    std::string m_path;
    std::vector<BigArchiveEntry> m_entries;
    // Each name's first entry.
    std::unordered_map<std::string, int> m_byName;
    uint64_t m_fileSize = 0;
    bool m_fileFound = false;
    bool m_damaged = false;
    // The directory's bytes as read from the file, kept to tell whether the
    // file has changed since.
    std::vector<uint8_t> m_directory;
    const uint8_t* m_memory = nullptr; // set only while FromBytes decodes
};
