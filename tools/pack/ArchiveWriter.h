#pragma once
// Writes archives in the format the game's archive reader reads: the
// directory first, then each entry's data scrambled in groups of four and
// deflated as one zlib stream.
#include <cstdint>
#include <string>
#include <vector>

class ArchiveWriter {
public:
    void Add(const std::string& name, const std::vector<uint8_t>& data);
    // The whole archive as bytes.
    std::vector<uint8_t> Build() const;
    // Writes the archive to path through a temporary file, so a failed write
    // never leaves a half archive behind. False (with errno set) on failure.
    bool WriteTo(const std::string& path) const;

private:
    struct Entry {
        std::string name;
        uint32_t size;
        std::vector<uint8_t> stored;
    };
    std::vector<Entry> m_entries;
};
